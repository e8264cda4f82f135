#pragma once

#include <string>
#include <string_view>

#include "generator/mission/assembly_values.h"
#include "ui/item_list.h"

namespace sortiva {

class fmQuickMis;

// The composite aircraft of player group 1 carries a second aircraft, which flies in the mission as a
// group of its own under a fixed id whatever the player's army.
inline constexpr std::string_view CarriedGroupID = "g0120";
inline constexpr std::string_view CarriedAircraft = "JU_88MSTL";

// Whether the mission holds the carried group: player group 1 has planes, flies the composite aircraft
// (its class code in the assembly's values) and is the group the user flies. The wing list names the
// carried group on the same condition as its section is written.
bool HasCarriedGroup(fmQuickMis& window, const AssemblyValues& values);

// Appends the carried group's section: one plane with player group 1's skill, fuel and loadout, no skins
// or markings, flying from `routeStart` to `second` at the player's group altitude and speed, with no
// target and no landing.
void AppendCarriedGroupSection(ui::ItemList& store, const AssemblyValues& values,
                               const std::string& routeStart, const std::string& second);

}  // namespace sortiva
