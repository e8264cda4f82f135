#pragma once

#include <string>
#include <vector>

namespace sortiva {

// Module-level variables of the quick mission that its windows and the route map share.
struct QuickMisSV {
    // Create Mission is running: the assembly writes the template variant of the stationary objects.
    bool QuickMisCreating = false;
    // The imported template mission from its "[NStationary]" line to its end; written after the
    // generated lines while "Use Template" is ticked.
    std::vector<std::string> TemplateLines;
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
    // On a map with variable bases, in the Multiple Waypoints mode: where the player's groups take off and
    // where the AI's take off and land, "Base" or "Carrier"; they decide the marks shown.
    std::string MultiPlyrTOffPnt;
    std::string MultiAITOffPnt;
    std::string MultiAILandPnt;
    // On a map with variable bases: the base ("Base1" or "Base2") where the player's and the AI's groups
    // land and take off, and the base that their bombing groups attack ("Base1", "Base2" or "Null"); any
    // other value names no base. The map choice and the airbase choices set them; empty on other maps.
    std::string MultiVarPlyrLandingBase;
    std::string MultiVarAILandingBase;
    std::string MultiVarPlyrTOffBase;
    std::string MultiVarAITOffBase;
    std::string MultiVarPlyrTargetBase;
    std::string MultiVarAITargetBase;
    // The current map has two airbases whose owners change (CurBase1 and CurBase2).
    bool MultiVariableBaseMap = false;
};
QuickMisSV& quickMisSV();

}  // namespace sortiva
