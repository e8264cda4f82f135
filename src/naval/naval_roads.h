#pragma once

#include "generator/side.h"

namespace sortiva {

// The road sections of the lead ships of the player's and of the AI's fleet, each for a fleet whose route
// has more than one point, in the Mission Line Store; the player flies for `playerArmy`.
void AddNavalLeadRoads(Army playerArmy);

}  // namespace sortiva
