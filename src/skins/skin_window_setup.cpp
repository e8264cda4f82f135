// The quick-mission window's Skins command and the set-up of its skins window.
#include "skins/skin_window_setup.h"

#include <filesystem>
#include <string>

#include "catalogues/skin_folders.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/flight_groups.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "shell/quick_mission_display.h"
#include "skins/fmQuickMisSkins.h"

namespace sortiva {
namespace {

// The aircraft of the active group: the first Active option set, player groups first; empty when none is.
std::string ActiveGroupAircraft(fmQuickMis& window, fmQuickMisSkins& skins) {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            if (skins.groupOption(side, group)->value()) return window.planeCombo(side, group)->text();
    return {};
}

}  // namespace

std::string AircraftSkinFolder(const std::string& aircraft) {
    const std::string folder = GetSkinFolderName(aircraft);
    if (!IsPlainName(folder)) return {};
    return NativePath(mainSV().SkinsDir + folder);
}

std::string SkinFilePath(const std::string& folder, const std::string& fileName) {
    return (std::filesystem::path(folder) / fileName).string();
}

void SetSkinPlaneNames(fmQuickMis& window) {
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            skins.groupPlaneLabel(side, group)->setCaption(window.planeCombo(side, group)->text());
}

void SetupSkinWindow(fmQuickMis& window) {
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    const std::string aircraft = ActiveGroupAircraft(window, skins);
    const std::string folder = GetSkinFolderName(aircraft).empty() ? std::string() : AircraftSkinFolder(aircraft);
    if (folder.empty()) {
        window.imgSkins.setToolTipText("Skin directory not found for " + aircraft);
        return;
    }
    window.imgSkins.setToolTipText("");
    try {
        skins.filSkins.setPath(folder);
    } catch (const ui::InvalidValue&) {
        // The folder is not on the disk: the list stays on the folder it had.
    }
    skins.setCaption("Select Desired " + aircraft + " Skin");
    if (!skins.visible()) skins.showModal(&window);
}

void OpenQuickMissionSkins(fmQuickMis& window) {
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    const bool preview = ActiveSkinSlotsCustomised() && skins.filSkins.listIndex() >= 0;
    skins.imgSkins.setVisible(preview);
    skins.lblNoSkin.setVisible(!preview);
    SetSkinPlaneNames(window);
    SetupSkinWindow(window);
}

}  // namespace sortiva
