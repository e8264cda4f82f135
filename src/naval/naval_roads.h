#pragma once

namespace sortiva {

// The road sections of the lead ships of the player's and of the AI's fleet, each for a fleet whose route
// has more than one point, in the Mission Line Store.
void AddNavalLeadRoads();
// The same where whether the player is on the Allied side is known already.
void AddNavalLeadRoads(bool playerAllied);

}  // namespace sortiva
