#pragma once

#include <cstdint>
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
    // The imported template has front markers: the army rules then rewrite its lines past the buildings
    // header too.
    bool TemplateHasFrontMarkers = false;
    // A quick-mission parameter file is being read: the handlers leave the resets it supplies alone.
    bool QuickMisFileLoading = false;
    // A sample parameter file is being opened: its open dialog is the sample files', and "AI Bomb Point 2"
    // stays ticked without AI planes.
    bool SampleFileOpening = false;
    // The airbase-flight aircraft type of a two-base map is to go back to its side's default: set when a
    // choice of group 1's aircraft changed that side's army, cleared when the army already matched.
    bool AllowResetTOffPlaneType = false;
    // Where the player's and the AI's groups land outside the Multiple Waypoints mode ("Carrier": the lead
    // ship of the side's fleet; anything else the land base), and the take-off the fleet dialog chose for
    // them, which only the parameter file keeps: "Base", "Carrier" or empty.
    std::string QuickMisPlyrLandPnt;
    std::string QuickMisAILandPnt;
    std::string QuickMisPlyrTOffPnt;
    std::string QuickMisAITOffPnt;
    // The take-off and landing place shown on the two-base maps (the marks and the fleet dialog's
    // preselection): "Base", "Carrier" or empty. No writer of the mission reads them.
    std::string MultiPlyrTOffPnt;
    std::string MultiPlyrLandPnt;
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
    // On a two-base map, the base under the pointer (1 or 2, 0 over neither) and the name of the base
    // last under it, which stays when the pointer leaves.
    std::int16_t MVBEditBase = 0;
    std::string MVBEditBaseName;

    bool operator==(const QuickMisSV&) const = default;
};
QuickMisSV& quickMisSV();

}  // namespace sortiva
