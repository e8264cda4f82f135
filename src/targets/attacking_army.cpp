// The attacking side of the vehicle and ship attacks, and what the additional options show of it.
#include "targets/attacking_army.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "targets/ship_attacks.h"
#include "targets/target_columns.h"

namespace sortiva {

Army AttackingArmyOf(ui::Colour colour) {
    return colour == ArmyColour(Army::Allied) ? Army::Allied : Army::Axis;
}

Army AttackingArmy() {
    return AttackingArmyOf(app().form<fmQuickMis>().shpTeam.fillColor());
}

Army AttackedArmy() {
    return OtherArmy(AttackingArmy());
}

Side AttackingSide() {
    return ArmyOf(Side::Player) == AttackingArmy() ? Side::Player : Side::AI;
}

void SetAttackingArmy(Army army) {
    fmQuickMis& window = app().form<fmQuickMis>();
    window.shpTeam.setFillColor(ArmyColour(army));
    SetCarShapeColors();
    SetShipShapeColors();
    ShowTargetColumns();
    ShowTargetShips();
    if (window.optAntiShip.value()) ShowShipAssignments();
}

}  // namespace sortiva
