// The quick mission's files in the single-mission folder, and opening them in the mission editor.
#include "generator/mission/mission_output.h"

#include <string>
#include <vector>

#include "core/text_file.h"
#include "editor/editor_commands.h"
#include "editor/mission_opening.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

std::string QuickMisFilePath() {
    return QuickMissionFiles(mainSV().SingleMisDir, {}).misPath;
}

std::string QuickMisPropsPath() {
    return QuickMissionFiles(mainSV().SingleMisDir, {}).propsPath;
}

// The files go into the single-mission folder only, never into the folder the program runs in.
bool WriteIntoMissionFolder(const std::string& path, const std::vector<std::string>& lines) {
    return !mainSV().SingleMisDir.empty() && core::writeLines(path, lines);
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

bool WriteQuickMisFileData(fmQuickMis& window) {
    // The store's lines go as they stand, without a copy or a look at them (the store knows whether they
    // are plain ASCII), then the template's.
    std::vector<std::string> templateLines;
    if (window.chkUseTemplate.ticked())
        for (const std::string& line : quickMisSV().TemplateLines)
            if (WrittenFromTemplate(line)) templateLines.push_back(line);
    const ui::LineStore& store = window.lstQuickMisFile;
    return !mainSV().SingleMisDir.empty() &&
           core::writeLines(QuickMisFilePath(), {store.crlfText(), store.plainAscii()}, templateLines);
}

bool WriteQuickMisProperties() {
    const std::vector<std::string> properties{" Name Sortiva Quick Mission", " Short Sortiva Quick Mission",
                                              " Description Sortiva Quick Mission"};
    return WriteIntoMissionFolder(QuickMisPropsPath(), properties);
}

void OpenQuickMisEdit() {
    fmSortiva& main = app().form<fmSortiva>();
    const MissionFiles files = QuickMissionFiles(mainSV().SingleMisDir, main.editorStore.title);
    if (OpenInEditor(main, files)) main.lblMisName.setCaption("Mission - Sortiva Quick Mission!");
}

bool IsWrittenTemplateLine(const std::string& line) {
    return WrittenFromTemplate(line);
}

}  // namespace sortiva
