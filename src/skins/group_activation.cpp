// The group options of the skins window: the chosen group becomes the active one and the window shows its
// list: the file list on the group's skin folder, the plane boxes, the group's skin selected and previewed.
// The activation writes no list itself; the file list's Click that its selections run does, and runs the
// activation again for the same group, which ends once the selection no longer changes.
#include <filesystem>
#include <string>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/quick_mission_display.h"
#include "shell/shared_routines.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/skin_lists.h"
#include "skins/skin_window_setup.h"

namespace sortiva {
namespace {

// Points the file list at the group's skin folder; false when the folder is not there, and the list stays
// on the folder it shows.
bool PointAtGroupFolder(fmQuickMisSkins& skins, Side side, int group) {
    const std::string folder = AircraftSkinFolder(app().form<fmQuickMis>().planeCombo(side, group)->text());
    if (folder.empty() || !FolderExists(folder)) return false;
    try {
        skins.filSkins.setPath(folder);
    } catch (const ui::InvalidValue&) {
        return false;
    }
    return true;
}

// With nothing selected, the preview takes the folder's first file; it selects nothing.
void PreviewFirstFile(fmQuickMisSkins& skins) {
    if (skins.filSkins.listIndex() >= 0 || skins.filSkins.listCount() == 0) return;
    skins.loadPreview(SkinFilePath(skins.filSkins.path(), skins.filSkins.list(0)));
}

}  // namespace

void fmQuickMisSkins::ActivateGroup(Side side, int group) {
    if (side == Side::Player)
        SetAIActiveFalse();
    else
        SetPlyrActiveFalse();
    ui::TextList& list = *groupSkinList(side, group);
    // While a parameter file is read, a list its lines have not filled yet has nothing to show: the group
    // is shown once the reading has made every list whole.
    if (quickMisSV().QuickMisFileLoading && list.listCount() != GroupSkinListItems) {
        GroupShowingPutOff = true;
        return;
    }

    if (optAllAircraft.value()) {
        if (!SkinSlotsCustomised(list) || filSkins.listIndex() < 0) {
            showPreview(false);
            if (filSkins.listIndex() < 0) ProcessActiveSkins(list);
        }
        if (PointAtGroupFolder(*this, side, group)) PreviewFirstFile(*this);
        SetChkBoxVals(list);
        SetMarkingsChkBoxVals(list);
        if (SkinSlotsCustomised(list)) {
            showPreview(true);
            if (CompareGroupSkins(list)) ProcessActiveSkins(list);
        }
        SyncApplyAllSkins();
        SyncApplyAllMarkings();
        return;
    }

    PointAtGroupFolder(*this, side, group);
    SetMarkingsChkBoxVals(list);
    SetChkBoxVals(list);
    int plane = 0;
    for (int candidate = 1; candidate <= 4 && plane == 0; ++candidate)
        if (planeFrame(candidate)->foreColor() == highlightedPlane && useSkinBox(candidate)->ticked())
            plane = candidate;
    if (plane != 0) {
        showPreview(true);
        const int count = filSkins.listCount();
        for (int index = 0; index < count; ++index) {
            if (index < filSkins.listCount() && filSkins.list(index) == list.list(SkinItem(plane))) {
                filSkins.setListIndex(index);
                return;
            }
        }
        if (PointAtGroupFolder(*this, side, group)) PreviewFirstFile(*this);
    }
    if (const int highlighted = HighlightedPlane()) planeFrame(highlighted)->Click();
}

void fmQuickMisSkins::ActivateFirstSelectedGroup() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            if (groupOption(side, group)->value()) {
                groupOption(side, group)->Click();
                return;
            }
}

}  // namespace sortiva
