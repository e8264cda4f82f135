#pragma once

#include <string>

namespace sortiva {

// A flight-group icon entry of the fleet editor ("x y ship group") with its ship set to "None"; an entry
// of another shape comes back unchanged.
std::string WithoutShip(const std::string& entry);

// Takes every flight group of both sides off its ship, in all four icon lists of the fleet editor: the
// groups take off and land at their airbases and attack no ship.
void RemoveAllCarrierAssoc();

}  // namespace sortiva
