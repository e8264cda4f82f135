#pragma once

#include <string_view>

namespace sortiva {

// Whether the map has two airbases whose owners change: New Guinea, "Okinawa", "Kyushu", "The Slot 1944"
// and "Sakishima".
bool IsTwoBaseMap(std::string_view map);

// On a map with two variable bases, their defaults: base 1 Allied and the player's, base 2 Axis and the
// AI's, each side attacking the other's base and landing at a base; on other maps it changes nothing.
void SetMultiVarBaseDefaults();

// On a map with two variable bases, gives each base to the other side ("Allied" becomes "Axis", anything
// else "Allied"); on other maps it changes nothing.
void SwapMultiVarBaseArmies();

}  // namespace sortiva
