// The skins window's procedures over the Group Skin Lists and the state of its plane boxes and frames.
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/flight_groups.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/skin_lists.h"

namespace sortiva {

void fmQuickMisSkins::InitialiseSkinLists() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            SetDefaultSkinList(*groupSkinList(side, group));
}

// Returns whether any of the eight group lists had to be reset; a list of any other length than
// GroupSkinListItems loses all its items, not only the missing ones.
bool fmQuickMisSkins::RepairSkinLists() {
    bool repaired = false;
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            if (groupSkinList(side, group)->listCount() != GroupSkinListItems) {
                SetDefaultSkinList(*groupSkinList(side, group));
                repaired = true;
            }
    // A reset list, or a group showing put off earlier, has the first selected group shown again;
    // the put-off flag is cleared in either case.
    if (repaired || GroupShowingPutOff) ActivateFirstSelectedGroup();
    GroupShowingPutOff = false;
    return repaired;
}

// The first group with its Active option set, in BothSides order and groups 1 to 4; null when no
// group is active.
ui::TextList* fmQuickMisSkins::GetActiveGroupList() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            if (groupOption(side, group)->value()) return groupSkinList(side, group);
    return nullptr;
}

// Fills lstCompare with the skinned planes' files in plane order, skipping "default"; the result
// comes from AllSkinsAlike, not from lstCompare.
bool fmQuickMisSkins::CompareGroupSkins(const ui::ItemList& skinList) {
    lstCompare.clear();
    for (int plane = 1; plane <= 4; ++plane)
        if (skinList.list(SkinItem(plane)) != NoSkin) lstCompare.addItem(skinList.list(SkinItem(plane)));
    return AllSkinsAlike(skinList);
}

void fmQuickMisSkins::SetChkBoxVals(const ui::ItemList& skinList) {
    for (int plane = 1; plane <= 4; ++plane)
        useSkinBox(plane)->setValue(skinList.list(SkinItem(plane)) != NoSkin ? 1 : 0);
}

void fmQuickMisSkins::SetMarkingsChkBoxVals(const ui::ItemList& skinList) {
    for (int plane = 1; plane <= 4; ++plane)
        markingsBox(plane)->setValue(skinList.list(MarkingsItem(plane)) == "True" ? 1 : 0);
}

void fmQuickMisSkins::ProcessActiveSkins(const ui::ItemList& skinList) {
    // No plane has a skin, so there is no file to select; otherwise the first skinned plane's file
    // is the one sought.
    const int plane = FirstSkinnedPlane(skinList);
    if (plane == 0) return;
    // Each selection may run the group activation again, which may point the list elsewhere: the walk
    // keeps its count and reads the skin afresh at every step.
    const int count = filSkins.listCount();
    // Every exactly matching index is selected in turn, so the last match wins.
    for (int index = 0; index < count; ++index)
        if (index < filSkins.listCount() && filSkins.list(index) == skinList.list(SkinItem(plane)))
            filSkins.setListIndex(index);
}

// The highlighted plane is known only by its frame's fore colour: the first frame in
// highlightedPlane colour, 0 when none has it.
int fmQuickMisSkins::HighlightedPlane() {
    for (int plane = 1; plane <= 4; ++plane)
        if (planeFrame(plane)->foreColor() == highlightedPlane) return plane;
    return 0;
}

void fmQuickMisSkins::SortSkinFrames() {
    const int highlighted = HighlightedPlane();
    // With no highlight nothing changes, and the boxes stay as EnableSkinControls or earlier calls
    // left them.
    if (highlighted == 0) return;
    for (int plane = 1; plane <= 4; ++plane) {
        markingsBox(plane)->setEnabled(plane == highlighted);
        useSkinBox(plane)->setEnabled(plane == highlighted);
    }
}

void fmQuickMisSkins::EnableSkinControls() {
    for (int plane = 1; plane <= 4; ++plane) {
        markingsBox(plane)->setEnabled(true);
        useSkinBox(plane)->setEnabled(true);
    }
}

void fmQuickMisSkins::ResetSkinDefaults() {
    // While a parameter file loads, its lists stay as read; otherwise every group's four skins go
    // back to "default" and the markings keep their values.
    if (quickMisSV().QuickMisFileLoading) return;
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            for (int plane = 1; plane <= 4; ++plane)
                SetSkinListItem(*groupSkinList(side, group), SkinItem(plane), std::string(NoSkin));
}

void fmQuickMisSkins::SetAIActiveFalse() {
    for (int group = 1; group <= 4; ++group)
        groupOption(Side::AI, group)->setValue(false);
}

void fmQuickMisSkins::SetPlyrActiveFalse() {
    for (int group = 1; group <= 4; ++group)
        groupOption(Side::Player, group)->setValue(false);
}

}  // namespace sortiva
