#include "generator/map_choice/attacking_side.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/maps.h"
#include "targets/ship_attacks.h"
#include "targets/target_columns.h"

namespace sortiva {

void SwitchAttackingSide(fmQuickMis& window) {
    ui::Shape& team = window.shpTeam;
    if (CurrentMap() == "Darwin" || team.fillColor() == ui::colours::red)
        team.setFillColor(ui::colours::blue);
    else if (team.fillColor() == ui::colours::blue)
        team.setFillColor(ui::colours::red);

    SetCarShapeColors();
    SetShipShapeColors();
    ShowTargetColumns();
    ShowTargetShips();
    if (window.optAntiShip.value()) ShowShipAssignments();
}

}  // namespace sortiva
