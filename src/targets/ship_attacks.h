#pragma once

#include <array>
#include <string>

#include "generator/side.h"

namespace sortiva {

// Module-level variables of the ship attacks: for each side, the target ship that each of its flight
// groups attacks. Entries 1 to 4 are groups 1 to 4 (entry 0 is not used): the number of the ship as text,
// or empty for none.
struct ShipAttacks {
    std::array<std::string, 5> AlliedShipAssign;
    std::array<std::string, 5> AxisShipAssign;
    std::array<std::string, 5>& assignmentsOf(Army army) {
        return army == Army::Allied ? AlliedShipAssign : AxisShipAssign;
    }
    // The target ship chief that each of the player's and of the AI's groups attacks ("50_Chief" to
    // "67_Chief", or empty), as GetShipTargetChiefs last set it; entries 1 to 4 as above.
    std::array<std::string, 5> PlyrShipTarget;
    std::array<std::string, 5> AIShipTarget;

    bool operator==(const ShipAttacks&) const = default;
};
ShipAttacks& shipAttacks();

// Colours the target ships' shapes of the additional options with the side under attack: blue while the
// Allied side attacks, red otherwise.
void SetShipShapeColors();
// Shows the target ships of the side under attack in the additional options.
void ShowTargetShips();
// The assignments of the attacking side.
std::array<std::string, 5>& AttackingSideAssignments();
// The default assignments: each group with planes attacks the ship of its own number. The Allied side's
// groups are the player's when the player is Allied, else the AI's.
void InitShipAssignments();
// Shows the attacking side's assignments: on each target ship's mark the group that attacks it, "+" for
// several, nothing for none; and each group's ship in the assignment dialog.
void ShowShipAssignments();
// The chief a group of `side` attacks as target ship `ship` ("1" to "8"): "50_Chief" to "57_Chief" when
// the side is "Allied" (the Axis target ships), "60_Chief" to "67_Chief" for any other side; the empty
// text for any other ship text.
std::string ShipNumToChief(const std::string& ship, const std::string& side);
// Turns both sides' assignments into the target chiefs of the player's and the AI's groups; a group whose
// ship's slot is "None" has none.
void GetShipTargetChiefs();

}  // namespace sortiva
