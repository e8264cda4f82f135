// The quick mission's files in the single-mission folder, and opening them in the mission editor.
#include <span>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "editor/editor_lists.h"
#include "editor/editor_sv.h"
#include "editor/mission_loading.h"
#include "generator/fmQuickMis.h"
#include "generator/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

std::string QuickMisFilePath() {
    return mainSV().SingleMisDir + "SortivaQuick.mis";
}

std::string QuickMisPropsPath() {
    return mainSV().SingleMisDir + "SortivaQuick.properties";
}

// The files go into the single-mission folder only, never into the folder the program runs in.
bool WriteIntoMissionFolder(const std::string& path, std::span<const std::string> lines,
                            std::span<const std::string> moreLines = {}) {
    return !mainSV().SingleMisDir.empty() && core::writeLines(path, lines, moreLines);
}

// A template line is written unless it is empty or its header line, blanks around it aside (a tab counts
// as text); the store already ends with that header.
bool WrittenFromTemplate(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return false;
    const std::size_t last = line.find_last_not_of(' ');
    return line.compare(first, last - first + 1, "[NStationary]") != 0;
}

}  // namespace

bool fmQuickMis::WriteQuickMisFileData() {
    // The store's lines go as they stand, without a copy, then the template's.
    std::vector<std::string> templateLines;
    if (chkUseTemplate.ticked())
        for (const std::string& line : quickMisSV().TemplateLines)
            if (WrittenFromTemplate(line)) templateLines.push_back(line);
    return WriteIntoMissionFolder(QuickMisFilePath(), lstQuickMisFile.items(), templateLines);
}

bool fmQuickMis::WriteQuickMisProperties() {
    const std::vector<std::string> properties{" Name Sortiva Quick Mission", " Short Sortiva Quick Mission",
                                              " Description Sortiva Quick Mission"};
    return WriteIntoMissionFolder(QuickMisPropsPath(), properties);
}

// This is the beginning of the editor link: the main window's editor gets the new mission's files, its
// lines and its commands. The main window's fields that the mission fills, the all-flights dialog's lists
// and its "Fly in this group" command, and the co-op save commands come with the mission editor.
void fmQuickMis::OpenQuickMisEdit() {
    fmSortiva& main = app().form<fmSortiva>();
    EditorSV& editor = editorSV();
    editor.MisUnsupported = false;
    PopulateFlightPosList(main.cboFlightPos);
    mainSV().MisFileOpening = true;
    editor.OpenMisPath = QuickMisFilePath();
    editor.OpenPropsPath = QuickMisPropsPath();
    LoadMisFile();
    LoadPropsFile();
    main.lblMisName.setCaption("Mission - Sortiva Quick Mission!");
    main.lblApply.setEnabled(true);
    SortFlyableFlights();
    mainSV().MisFileOpening = false;

    const bool supported = !editor.MisUnsupported;
    for (ui::Control* command :
         {static_cast<ui::Control*>(&main.lblOtherFlights), static_cast<ui::Control*>(&main.imgEdSettings)})
        command->setEnabled(supported);
    if (!supported) {
        main.cboPlaneLists.setEnabled(false);
        main.lblMisName.setCaption("Mission File Unsupported!");
        main.lblMap.setCaption("");
    }
    main.imgApply.setEnabled(supported);
    main.lblApply.setEnabled(supported);
    main.lblWeapons.setCaption(UIString(20) + " " + main.cboWeapons.text());
    main.ManageComboVis(main.cboFlightPos);
}

}  // namespace sortiva
