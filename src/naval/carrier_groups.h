#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
class TextList;
}

namespace sortiva {

// The flight groups beside a fleet (the fleet editor's group lists), one entry per group: x, y, ship ("0"
// to "9", or "None") and group ("G1" to "G4"), separated by single blanks. Every rewrite of an entry
// keeps it at its index.

// Whether a ship class code is a carrier's.
bool IsCarrierClass(std::string_view code);
// The ship ("0" to "9", or "None") of the last entry of group `tag` ("G1" to "G4"); the empty text when the
// list has no entry of the group.
std::string GroupShip(const ui::TextList& groups, std::string_view tag);
// Whether some group of the list is on a ship; whether some group flies from its airbase (ship "None").
bool HasCarrierGroup(const ui::TextList& groups);
bool HasAirbaseGroup(const ui::TextList& groups);
// Entry `index` rebuilt from its fields 1, 2 and 4 with the given ship; nothing for an index outside the
// list.
void SetGroupShip(ui::TextList& groups, int index, const std::string& ship);
// Every entry rebuilt in place from its fields 1, 2 and 4 with the given ship; order kept.
void SetGroupShips(ui::TextList& groups, const std::string& ship);
// Every group without a ship put on ship "0", the lead ship; the others kept.
void AssignGroupsToFirstShip(ui::TextList& groups);
// Every group on ship number `ship` given the ship field `released`; the others kept.
void ReleaseShipGroups(ui::TextList& groups, int ship, const std::string& released);
// The number of the ship a group entry names (its ship field's value, rounded to a whole number); none
// for "None".
std::optional<int> GroupShipNumber(const std::string& entry);
// Entry `index` put on the ship one number lower, as a ship before its own leaves the fleet.
void AdjustPlaneAssignment(ui::TextList& groups, int index);

// The group icons of one side beside a fleet: the side's own groups (ship: their carrier) or the other
// side's (ship: their target). A group that gains planes gets its icon at a place of its own along the
// top of the water picture: 1500 units apart, the own groups right of the middle, the others mirrored on
// the left.
enum class IconSide { Own, Opposing };
std::string DefaultGroupIconEntry(int group, IconSide side);
// The list in step with the plane counts of groups 1 to 4 (the selected index of each plane-count list,
// -1 for none): a group with no planes loses its entry, a group with planes and no entry gets its default
// entry at the end, and a group without a count, or with planes and an entry, keeps it as it is.
void SortIconGroups(ui::TextList& groups, const std::array<int, 4>& planeCounts, IconSide side);

}  // namespace sortiva
