/*
 * Keeps each side's group-to-ship assignments in app state and turns them into display and mission
 * data. InitShipAssignments seeds them from the quick mission's plane-number combos.
 * ShowShipAssignments paints the attacking side's assignments onto the ship marks and the
 * assignment dialog. GetShipTargetChiefs maps both sides' assignments to the chiefs of the
 * player's and the AI's targets through ShipNumToChief, which accepts only the ship texts "1" to
 * "8". Ship names and colours follow the side under attack, while the assignments shown follow the
 * attacking side.
 */
#include "targets/ship_attacks.h"

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/text_routines.h"
#include "targets/attacking_army.h"
#include "targets/fmAddOptions.h"
#include "targets/fmShipAttackAssign.h"
#include "targets/target_ships.h"

namespace sortiva {

ShipAttacks& shipAttacks() {
    return app().state<ShipAttacks>();
}

void InitShipAssignments() {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    ShipAttacks& ships = shipAttacks();
    // Entry 0 stays unused. A group whose plane-number combo is on its first entry gets no ship.
    for (int group = 1; group <= 4; ++group)
        for (const Side side : BothSides)
            ships.assignmentsOf(ArmyOf(side))[group] =
                quickMis.planeNumCombo(side, group)->listIndex() > 0 ? std::to_string(group) : "";
}

std::string ShipNumToChief(const std::string& ship, const std::string& side) {
    // Only a single digit from 1 to 8 passes, so "", "9" or "10" give the empty text.
    if (ship.size() != 1 || ship[0] < '1' || ship[0] > '8') return {};
    // Example: ship "3" gives 50 + 2 = 52, so "52_Chief" for "Allied" and "62_Chief" for any other
    // side.
    const int first = side == "Allied" ? 50 : 60;
    return core::numberText(first + (ship[0] - '1')) + "_Chief";
}

void GetShipTargetChiefs() {
    ShipAttacks& ships = shipAttacks();
    const bool playerAllied = PlayerIsAllied();
    // The player's and the AI's arrays swap by side, so Allied assignments land in whichever array
    // holds the Allied groups.
    auto& alliedTargets = playerAllied ? ships.PlyrShipTarget : ships.AIShipTarget;
    auto& axisTargets = playerAllied ? ships.AIShipTarget : ships.PlyrShipTarget;
    // A ship whose slot is empty is no target: the mission holds no chief for it.
    const TargetShipsSV& targets = targetShipsSV();
    // The empty-name test comes first, so ship[0] is only used as an index once the text is a
    // valid digit.
    const auto chief = [](const std::string& ship, const std::array<std::string, 8>& attacked, const char* side) {
        const std::string name = ShipNumToChief(ship, side);
        return name.empty() || attacked[std::size_t(ship[0] - '1')] == NoShip ? std::string() : name;
    };
    for (int group = 1; group <= 4; ++group) {
        // Allied groups attack Axis ships, so their assignments are checked against the Axis
        // slots, and the Axis assignments against the Allied slots.
        alliedTargets[group] = chief(ships.AlliedShipAssign[group], targets.AxisShips, "Allied");
        axisTargets[group] = chief(ships.AxisShipAssign[group], targets.AlliedShips, "Axis");
    }
}

void SetShipShapeColors() {
    // The ships shown are those of the side that does not attack.
    for (ui::Shape* shape : app().form<fmAddOptions>().shipShapes())
        shape->setFillColor(ArmyColour(AttackedArmy()));
}

void ShowTargetShips() {
    fmAddOptions& options = app().form<fmAddOptions>();
    const auto& shown = targetShipsSV().of(AttackedArmy());
    for (std::size_t slot = 0; slot < 8; ++slot)
        options.shipNameLabels()[slot]->setCaption(shown[slot]);
}

std::array<std::string, 5>& AttackingSideAssignments() {
    return shipAttacks().assignmentsOf(AttackingArmy());
}

void ShowShipAssignments() {
    // Every mark is cleared first, so the blank test below sees only groups placed in this pass.
    const std::array<ui::Label*, 8> marks = app().form<fmAddOptions>().shipMarkLabels();
    for (ui::Label* mark : marks)
        mark->setCaption("");
    const std::array<std::string, 5>& assignments = AttackingSideAssignments();
    for (int group = 1; group <= 4; ++group) {
        const std::string& ship = assignments[std::size_t(group)];
        if (ship.size() != 1 || ship[0] < '1' || ship[0] > '8') continue;
        ui::Label& mark = *marks[std::size_t(ship[0] - '1')];
        // The first group on a blank mark writes its number, and any later group on the same ship
        // turns it into "+". Example: groups 1 and 3 on ship "2" leave mark 2 showing "1" and then
        // "+".
        mark.setCaption(TrimBlanks(mark.caption()).empty() ? std::to_string(group) : "+");
    }
    fmShipAttackAssign& dialog = app().form<fmShipAttackAssign>();
    for (int group = 1; group <= 4; ++group) {
        const std::string& ship = assignments[std::size_t(group)];
        dialog.groupShipLabel(group).setCaption(ship.empty() ? "" : "Ship " + ship);
    }
}

}  // namespace sortiva
