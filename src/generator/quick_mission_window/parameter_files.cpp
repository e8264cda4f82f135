#include "generator/quick_mission_window/parameter_files.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/text_file.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/parameter_file/parameter_file_reader.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/message_texts.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

constexpr const char* savedFolder = "Saved Sortiva Files";
constexpr const char* sampleFolder = "Sortiva Sample Files";

// The window's height at its first save (twips); 0 until then. Later saves give the window that height
// again.
struct SavedWindowHeight {
    int twips = 0;
};

bool overwriteConfirmed() {
    const std::string title = IsFrench() ? UIString(945) : "File Exists";
    const std::string text =
        IsFrench() ? UIString(905) : "That file already exists. Do you wish to overwrite it?";
    return ShowMessage(title, text, ui::MessageIcon::Warning, ui::MessageButtons::YesNo, 2) ==
           ui::MessageAnswer::Yes;
}

void warnSaveError() {
    if (IsFrench())
        Warn(UIString(946), UIString(906));
    else
        Warn("Unable To Save File", "An error has occurred while saving the Sortiva file.");
}

// Refuses lines that the file's single-byte Windows text cannot hold (a text pasted into a saved box),
// naming the first such line and its character; false when there is none.
bool refusedForCharacter(const std::string& path, const std::vector<std::string>& lines) {
    const auto line = std::ranges::find_if(lines, [](const std::string& text) { return !core::fitsCp1252(text); });
    if (line == lines.end()) return false;
    ShowMessage(CharacterNotKeptMessage(UIString(946), UIString(1778) + " " + Quoted(*line), *line,
                                        UIString(1779) + " " + Quoted(path), UIString(1196)));
    return true;
}

}  // namespace

std::string WithSvtExtension(const std::string& path) {
    if (path.size() >= 4 && LowerCase(path.substr(path.size() - 4)) == ".svt") return path;
    return path + ".svt";
}

void OpenSortivaFromFile(const std::string& path) {
    OpenParameterFile(path);
}

void OpenSortivaFile(fmQuickMis& window) {
    const bool sample = quickMisSV().SampleFileOpening;
    ui::FileDialogRequest& dialog = sample ? window.DialogOpenSample : window.DialogOpen;
    dialog.title = "Open Sortiva Parameter File";
    dialog.fileName = "*.svt";
    dialog.filter = "Sortiva (*.svt)|*.svt";
    dialog.initialFolder = ProgramPath(sample ? sampleFolder : savedFolder);
    const std::optional<std::string> path = app().platform().openFileDialog(dialog);
    if (!path) return;
    OpenParameterFile(*path);
}

void SaveSortivaFile(fmQuickMis& window) {
    int& savedHeight = app().state<SavedWindowHeight>().twips;
    if (savedHeight >= 100)
        window.setHeight(savedHeight);
    else
        savedHeight = window.height();

    ui::FileDialogRequest& dialog = window.DialogSave;
    dialog.title = "Save Sortiva Parameter File";
    dialog.fileName = "*.svt";
    dialog.filter = "(*.svt)";
    dialog.overwritePrompt = false;  // the command asks itself
    dialog.initialFolder = ProgramPath(savedFolder);
    const std::optional<std::string> chosen = app().platform().saveFileDialog(dialog);
    if (!chosen) return;
    const std::string path = WithSvtExtension(*chosen);
    if (FileExists(path) && !overwriteConfirmed()) return;
    if (window.lstX.listCount() == 0) {
        Warn("Save Failed", "There must be player waypoints added to the map to save the file!");
        return;
    }
    // The whole file is made and checked first and replaces the old one in one step: a refused or failed
    // save leaves it whole.
    const std::vector<std::string> lines = ParameterFileLines();
    if (refusedForCharacter(path, lines)) return;
    if (!core::writeLines(path, lines)) {
        warnSaveError();
        return;
    }
    window.setCaption(UIString(400) + " - " + path);
}

}  // namespace sortiva
