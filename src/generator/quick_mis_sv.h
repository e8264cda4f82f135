#pragma once

#include <string>

namespace sortiva {

// Module-level variables of the quick mission that its windows and the route map share.
struct QuickMisSV {
    // Create Mission is running: the assembly writes the template variant of the stationary objects.
    bool QuickMisCreating = false;
    // A quick-mission parameter file is being read: the handlers leave the resets it supplies alone.
    bool QuickMisFileLoading = false;
    // The airbase-flight aircraft type of a two-base map is to go back to its side's default: set when a
    // choice of group 1's aircraft changed that side's army, cleared when the army already matched.
    bool AllowResetTOffPlaneType = false;
    // Where the player's and the AI's groups land outside the Multiple Waypoints mode, and the player's
    // groups in that mode: "Base" or "Carrier".
    std::string QuickMisPlyrLandPnt;
    std::string QuickMisAILandPnt;
    std::string MultiPlyrLandPnt;
    // The current map has two airbases whose owners change (CurBase1 and CurBase2).
    bool MultiVariableBaseMap = false;
};
QuickMisSV& quickMisSV();

}  // namespace sortiva
