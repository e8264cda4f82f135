#pragma once

#include <string_view>

#include "generator/side.h"

namespace ui {
class TextList;
}

namespace sortiva {

// The flight groups of a side with its own fleet in the fleet editor (lstPlyrPlanes, lstAIPlanesAINavy):
// the ship of each entry is where the group takes off and lands, "None" its airbase.
ui::TextList& OwnFleetGroups(Side side);

// Whether some group of the side is on a ship, and whether some flies from its airbase; false without
// groups.
bool IsCarrierAssoc(Side side);
bool IsAirBaseAssoc(Side side);

// Puts every group of the side that is on no ship onto ship "0", the lead ship.
void AssignGroupsToFirstShip(Side side);

// Whether a ship class code is one of the simulator's aircraft carriers.
bool IsCarrierClass(std::string_view code);

}  // namespace sortiva
