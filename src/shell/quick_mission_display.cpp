/*
 * Brings what the advanced-options window shows of the eight flight groups, four per side, in line
 * with the quick-mission window, and checks the skins window's group skin lists. Each routine
 * reaches its windows through app().form and walks both sides with groups 1 to 4.
 */
#include "shell/quick_mission_display.h"

#include <string>

#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "skins/fmQuickMisSkins.h"

namespace sortiva {
namespace {

std::string groupId(Side side, int group) {
    // The side's tag is directly followed by the group number, with no separator between them.
    return std::string(SideTag(side)) + std::to_string(group);
}

}  // namespace

void ShowAdvancedGroupPlanes() {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    fmAdvanced& advanced = app().form<fmAdvanced>();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            // Entry 0 of the plane-count list stands for no planes; any later entry counts as
            // having planes.
            const bool hasPlanes = quickMis.planeNumCombo(side, group)->listIndex() >= 1;
            advanced.groupIcon(side, group)->setVisible(hasPlanes);
            advanced.groupShape(side, group)->setVisible(!hasPlanes);
            advanced.groupPlaneLabel(side, group)
                ->setCaption(hasPlanes ? quickMis.planeCombo(side, group)->text() : "None");
        }
}

void ResetAdvancedTargets() {
    fmAdvanced& advanced = app().form<fmAdvanced>();
    // All eight lists are cleared before any is filled, so each ends with exactly one entry: the
    // other side's group of the same number.
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            advanced.targetList(side, group)->clear();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            advanced.targetList(side, group)->addItem(groupId(OtherSide(side), group));
}

bool SkinSlotsCustomised(const ui::ItemList& list) {
    // Items 4 to 7 are the four planes' skins; the count check keeps a shorter list from being
    // read past its end.
    for (int item = 4; item <= 7 && item < list.listCount(); ++item)
        if (list.list(item) != "default") return true;
    return false;
}

bool ActiveSkinSlotsCustomised() {
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            if (skins.groupOption(side, group)->value())
                return SkinSlotsCustomised(*skins.groupSkinList(side, group));
    return false;
}

}  // namespace sortiva
