#include "targets/ship_attacks.h"

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"

namespace sortiva {

ShipAttacks& shipAttacks() {
    return app().state<ShipAttacks>();
}

void InitShipAssignments() {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    ShipAttacks& ships = shipAttacks();
    const bool playerAllied = PlayerIsAllied();
    for (int group = 1; group <= 4; ++group) {
        const std::string player =
            quickMis.planeNumCombo(Side::Player, group)->listIndex() > 0 ? std::to_string(group) : "";
        const std::string ai =
            quickMis.planeNumCombo(Side::AI, group)->listIndex() > 0 ? std::to_string(group) : "";
        ships.AlliedShipAssign[group] = playerAllied ? player : ai;
        ships.AxisShipAssign[group] = playerAllied ? ai : player;
    }
}

std::string ShipNumToChief(const std::string& ship, const std::string& side) {
    if (ship.size() != 1 || ship[0] < '1' || ship[0] > '8') return {};
    const int first = side == "Allied" ? 50 : 60;
    return core::numberText(first + (ship[0] - '1')) + "_Chief";
}

void GetShipTargetChiefs() {
    ShipAttacks& ships = shipAttacks();
    const bool playerAllied = PlayerIsAllied();
    auto& alliedTargets = playerAllied ? ships.PlyrShipTarget : ships.AIShipTarget;
    auto& axisTargets = playerAllied ? ships.AIShipTarget : ships.PlyrShipTarget;
    for (int group = 1; group <= 4; ++group) {
        alliedTargets[group] = ShipNumToChief(ships.AlliedShipAssign[group], "Allied");
        axisTargets[group] = ShipNumToChief(ships.AxisShipAssign[group], "Axis");
    }
}

// Stand-in: the target ships of each map come with the attack targets.
void SetDefaultShips() {}

// Stand-in: the target ships' shapes come with the attack targets.
void SetShipShapeColors() {}

// Stand-in: the target ships' display comes with the attack targets.
void ShowTargetShips() {}

// Stand-in: the target ships' labels and the assignment dialog come with the target ships.
void ShowShipAssignments() {}

}  // namespace sortiva
