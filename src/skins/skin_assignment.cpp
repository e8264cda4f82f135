// The skins window's choices stored in the active group's list, and the apply-all boxes kept in step with
// the plane boxes they govern.
#include <array>
#include <functional>
#include <string>

#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/flight_groups.h"
#include "shell/quick_mission_display.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/plane_boxes.h"
#include "skins/skin_lists.h"

namespace sortiva {
namespace {

// Runs `assign` on the list of every group whose Active option is set, unless a parameter file is loading.
void ForSelectedGroups(fmQuickMisSkins& skins, const std::function<void(ui::TextList&)>& assign) {
    if (quickMisSV().QuickMisFileLoading) return;
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            if (skins.groupOption(side, group)->value()) assign(*skins.groupSkinList(side, group));
}

// The Click of an apply-all box: in One Skin For All mode its value goes to the four boxes it governs, and to
// the active group's list when a file is chosen; then the preview follows the group's skins.
void ApplyToAllPlanes(fmQuickMisSkins& skins, const ui::CheckBox& applyAll, const PlaneBoxes& boxes,
                      void (fmQuickMisSkins::*assign)()) {
    if (!skins.optAllAircraft.value()) return;
    SetPlaneBoxes(applyAll, boxes);
    if (skins.filSkins.listIndex() >= 0 && skins.optAllAircraft.value()) (skins.*assign)();
    skins.showPreview(ActiveSkinSlotsCustomised() && skins.filSkins.listIndex() >= 0);
}

}  // namespace

void fmQuickMisSkins::AssignOneForAll() {
    const std::string skin = filSkins.text();
    ForSelectedGroups(*this, [this, &skin](ui::TextList& list) {
        for (int plane = 1; plane <= 4; ++plane)
            SetSkinListItem(list, SkinItem(plane), useSkinBox(plane)->ticked() ? skin : std::string(NoSkin));
    });
}

void fmQuickMisSkins::AssignIndividualSkins() {
    const std::string skin = filSkins.text();
    ForSelectedGroups(*this, [this, &skin](ui::TextList& list) {
        const int plane = HighlightedPlane();
        if (plane == 0) return;
        SetSkinListItem(list, SkinItem(plane), useSkinBox(plane)->ticked() ? skin : std::string(NoSkin));
    });
}

void fmQuickMisSkins::AssignMarkings() {
    ForSelectedGroups(*this, [this](ui::TextList& list) {
        for (int plane = 1; plane <= 4; ++plane)
            SetSkinListItem(list, MarkingsItem(plane), markingsBox(plane)->ticked() ? "True" : "False");
    });
}

void fmQuickMisSkins::chkApplyAllMks_Click() {
    ApplyToAllPlanes(*this, chkApplyAllMks, {&chkMarkings1, &chkMarkings2, &chkMarkings3, &chkMarkings4},
                     &fmQuickMisSkins::AssignMarkings);
}

void fmQuickMisSkins::chkApplyAllSKins_Click() {
    ApplyToAllPlanes(*this, chkApplyAllSKins, {&chkPln1Skin, &chkPln2Skin, &chkPln3Skin, &chkPln4Skin},
                     &fmQuickMisSkins::AssignOneForAll);
}

void fmQuickMisSkins::SyncApplyAllMarkings() {
    FollowPlaneBoxes(chkApplyAllMks, {&chkMarkings1, &chkMarkings2, &chkMarkings3, &chkMarkings4});
}

void fmQuickMisSkins::SyncApplyAllSkins() {
    FollowPlaneBoxes(chkApplyAllSKins, {&chkPln1Skin, &chkPln2Skin, &chkPln3Skin, &chkPln4Skin});
}

}  // namespace sortiva
