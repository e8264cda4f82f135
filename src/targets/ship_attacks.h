#pragma once

#include <array>
#include <string>

namespace sortiva {

// Module-level variables of the ship attacks: for each side, the target ship that each of its flight
// groups attacks. Entries 1 to 4 are groups 1 to 4 (entry 0 is not used): the number of the ship as text,
// or empty for none.
struct ShipAttacks {
    std::array<std::string, 5> AlliedShipAssign;
    std::array<std::string, 5> AxisShipAssign;
};
ShipAttacks& shipAttacks();

// The default assignments: each group with planes attacks the ship of its own number. The Allied side's
// groups are the player's when the player is Allied, else the AI's.
void InitShipAssignments();
// Shows the assignments on the target ships of the additional options.
void ShowShipAssignments();

}  // namespace sortiva
