#pragma once

#include <string>
#include <string_view>

namespace ui {
class TextList;
}

namespace sortiva {

// The flight groups beside a fleet (the fleet editor's group lists), one entry per group: x, y, ship ("0"
// to "9", or "None") and group ("G1" to "G4"), separated by single blanks.

// Whether a ship class code is a carrier's.
bool IsCarrierClass(std::string_view code);
// Whether some group of the list is on a ship; whether some group flies from its airbase (ship "None").
bool HasCarrierGroup(const ui::TextList& groups);
bool HasAirbaseGroup(const ui::TextList& groups);
// Every entry rebuilt in place from its fields 1, 2 and 4 with the given ship; order kept.
void SetGroupShips(ui::TextList& groups, const std::string& ship);
// Every group without a ship put on ship "0", the lead ship; the others kept.
void AssignGroupsToFirstShip(ui::TextList& groups);

}  // namespace sortiva
