#include "shell/quick_mission_display.h"

#include <string>

#include "generator/fmAdvanced.h"
#include "generator/fmQuickMis.h"
#include "shell/app.h"
#include "skins/fmQuickMisSkins.h"

namespace sortiva {
namespace {

std::string groupId(bool player, int group) {
    return (player ? "Plyr" : "AI") + std::to_string(group);
}

}  // namespace

void ShowAdvancedGroupPlanes() {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    fmAdvanced& advanced = app().form<fmAdvanced>();
    for (bool player : {true, false})
        for (int group = 1; group <= 4; ++group) {
            const bool hasPlanes = quickMis.planeNumCombo(player, group)->listIndex() >= 1;
            advanced.groupIcon(player, group)->setVisible(hasPlanes);
            advanced.groupShape(player, group)->setVisible(!hasPlanes);
            advanced.groupPlaneLabel(player, group)
                ->setCaption(hasPlanes ? quickMis.planeCombo(player, group)->text() : "None");
        }
}

void ResetAdvancedTargets() {
    fmAdvanced& advanced = app().form<fmAdvanced>();
    for (bool player : {true, false})
        for (int group = 1; group <= 4; ++group)
            advanced.targetList(player, group)->clear();
    for (bool player : {true, false})
        for (int group = 1; group <= 4; ++group)
            advanced.targetList(player, group)->addItem(groupId(!player, group));
}

bool SkinSlotsCustomised(const ui::ItemList& list) {
    for (int item = 4; item <= 7; ++item)
        if (list.list(item) != "default") return true;
    return false;
}

bool ActiveSkinSlotsCustomised() {
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    for (bool player : {true, false})
        for (int group = 1; group <= 4; ++group)
            if (skins.groupOption(player, group)->value())
                return SkinSlotsCustomised(*skins.groupSkinList(player, group));
    return false;
}

}  // namespace sortiva
