// Tools > Mission Templates: the import of a template mission and its dialog.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/paths.h"
#include "core/text_file.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/map_choice/map_choice.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/templates/template_import.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "shell/message_boxes.h"
#include "shell/program_paths.h"
#include "tools/fmTemplateList.h"

namespace sortiva {
namespace {

// Makes the map of each of the template's map lines the current map; false, after its warning, when the
// program does not support a map or the map list does not offer it. A template brings no routes: those
// laid on a map it replaces go with that map.
bool ChooseTemplateMaps(fmQuickMis& window, const std::vector<std::string>& mapLines) {
    ui::ListBox& maps = app().form<fmMapList>().lstMaps;
    for (const std::string& line : mapLines) {
        const std::string map = MapNameFromLoadIni(line);
        if (map == "No Support") {
            window.lblLoading.setVisible(false);
            Warn("Map Not Supported",
                 "Sorry, the map specified in this mission template, is not currently supported by Sortiva.");
            return false;
        }
        const int entry = maps.findExact(map);
        if (entry < 0) {
            window.lblLoading.setVisible(false);
            Warn("Map Not In Current List", "Sorry, that map is not in the current map list.");
            return false;
        }
        window.lblLoading.setVisible(true);
        const std::string previousMap = CurrentMap();
        // The map list's choice applies the map.
        maps.setListIndex(entry);
        ClearAirRoutesOffMap(window, previousMap);
    }
    return true;
}

void ShowTemplate(const TemplateReading& reading, const std::string& path, fmTemplateList& dialog) {
    dialog.lstTemplate.clear();
    dialog.lstAllied.clear();
    dialog.lstAxis.clear();
    for (const std::string& aircraft : reading.alliedPlanes)
        dialog.lstAllied.addItem(aircraft);
    for (const std::string& aircraft : reading.axisPlanes)
        dialog.lstAxis.addItem(aircraft);
    dialog.lblTemplatePath.setCaption("Imported File: " + core::pathText(std::filesystem::path(path).filename()));
    dialog.lblTemplatePath.setToolTipText(path);
}

}  // namespace

// The template is read whole before anything changes: a file that cannot be read, or a map that cannot
// be chosen, leaves the previous template, its lists and "Use Template" as they were.
void fmQuickMis::mnuImpTmplate_Click() {
    DialogOpenTmplate.title = "Open IL-2 Mission (Template) File";
    DialogOpenTmplate.filter = "IL-2 Mission File|*.mis";
    DialogOpenTmplate.fileName = "*.mis";
    DialogOpenTmplate.initialFolder = NativePath(mainSV().FBPath + "Missions\\Single\\");
    const std::optional<std::string> chosen = app().platform().openFileDialog(DialogOpenTmplate);
    if (!chosen) return;

    const std::optional<std::vector<std::string>> fileLines = core::readLines(*chosen);
    if (!fileLines) return;
    std::optional<TemplateReading> reading =
        ReadTemplate(*fileLines, {TemplateMarkingsCode(*this, Army::Allied), TemplateMarkingsCode(*this, Army::Axis)});
    if (!reading || !ChooseTemplateMaps(*this, reading->mapLines)) return;

    QuickMisSV& sv = quickMisSV();
    sv.TemplateLines = std::move(reading->lines);
    sv.TemplateHasFrontMarkers = reading->hasFrontMarkers;
    fmTemplateList& dialog = app().form<fmTemplateList>();
    ShowTemplate(*reading, *chosen, dialog);
    lblLoading.setVisible(false);
    mnuTemplateProps.setEnabled(true);
    chkUseTemplate.setEnabled(true);
    dialog.showModal(this);
}

void fmQuickMis::mnuTemplateProps_Click() {
    app().form<fmTemplateList>().showModal(this);
}

}  // namespace sortiva
