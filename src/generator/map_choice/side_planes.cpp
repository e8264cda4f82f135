/*
 * Maps the Axis and Allied sides onto the player and AI sides through PlayerIsAllied, then checks
 * that side's four plane-count boxes in the quick-mission window by their text, returning at the
 * first one that is not "0".
 */
#include "generator/map_choice/side_planes.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"

namespace sortiva {
namespace {

bool GroupsHavePlanes(Side side) {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    for (int group = 1; group <= 4; ++group)
        if (quickMis.planeNumCombo(side, group)->text() != "0") return true;
    return false;
}

}  // namespace

bool AxisGroupsHavePlanes() {
    return GroupsHavePlanes(PlayerIsAllied() ? Side::AI : Side::Player);
}

bool AlliedGroupsHavePlanes() {
    return GroupsHavePlanes(PlayerIsAllied() ? Side::Player : Side::AI);
}

}  // namespace sortiva
