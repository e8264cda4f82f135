// Which enemy base the bombing groups of each side attack on the maps with two variable bases.
#include "generator/airbases/target_base_choice.h"

#include <cmath>

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/army_side.h"

namespace sortiva {
namespace {

// The reference point of a base lies this far right of and below its icon's corner.
constexpr double baseReferenceOffset = 275;

double DistanceToBase(double x, double y, float cornerX, float cornerY) {
    return std::hypot(x - (cornerX + baseReferenceOffset), y - (cornerY + baseReferenceOffset));
}

std::string& TargetBaseOf(Side side) {
    QuickMisSV& sv = quickMisSV();
    return side == Side::Player ? sv.MultiVarPlyrTargetBase : sv.MultiVarAITargetBase;
}

void ChooseForSide(double x, double y, Side side, const BaseCorners& corners) {
    ChooseTargetBase(x, y, corners, ArmyOf(side), mainSV().CurBase1, mainSV().CurBase2, TargetBaseOf(side));
}

// The base corners the attack-point check measures from; zeros on the other two-base maps, where the
// choice therefore keeps the target base as it was.
struct BombPointCorners {
    MapName map;
    BaseCorners corners;
};
constexpr BombPointCorners bombPointCorners[] = {
    {212, {500, 2900, 5090, 120}},  // New Guinea
    {"Okinawa", {6770, 5600, 7380, 2280}},
};

}  // namespace


void ChooseTargetBase(double x, double y, const BaseCorners& corners, Army own, std::string_view base1Owner,
                      std::string_view base2Owner, std::string& target) {
    const double d1 = DistanceToBase(x, y, corners.base1X, corners.base1Y);
    const double d2 = DistanceToBase(x, y, corners.base2X, corners.base2Y);
    if (d1 == d2) return;
    const bool base1Nearer = d2 > d1;
    const std::string_view nearerOwner = base1Nearer ? base1Owner : base2Owner;
    const std::string_view fartherOwner = base1Nearer ? base2Owner : base1Owner;
    const std::string_view ownName = SideName(own);
    const std::string_view enemyName = SideName(own == Army::Allied ? Army::Axis : Army::Allied);
    if (nearerOwner == enemyName)
        target = base1Nearer ? "Base1" : "Base2";
    else if (nearerOwner == ownName && fartherOwner == enemyName)
        target = base1Nearer ? "Base2" : "Base1";
    else
        target = "Null";
}

void GetTargetBase(fmQuickMis& window, Side side, const BaseCorners& corners) {
    const bool player = side == Side::Player;
    const ui::TextList& xs = player ? window.lstX : window.lstXAI;
    const ui::TextList& ys = player ? window.lstY : window.lstYAI;
    if (xs.listCount() < 2 || ys.listCount() < 2) return;
    ChooseForSide(core::valueOf(xs.list(1)), core::valueOf(ys.list(1)), side, corners);
}

void GetBombPntBase(fmQuickMis& window, Side side, const BaseCorners& corners) {
    const AttackPoint attack = window.routeMap->attackPoint(side);
    ChooseForSide(attack.x, attack.y, side, corners);
}

void CheckBombPntBase(fmQuickMis& window, Side side) {
    if (!window.optMultiple.value() || !window.bombBox(side).ticked() || !quickMisSV().MultiVariableBaseMap)
        return;
    BaseCorners corners;
    const std::string map = CurrentMap();
    for (const BombPointCorners& row : bombPointCorners)
        if (MapDisplayName(row.map) == map) corners = row.corners;
    GetBombPntBase(window, side, corners);
}

}  // namespace sortiva
