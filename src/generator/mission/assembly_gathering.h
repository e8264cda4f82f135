#pragma once

#include "generator/mission/assembly_values.h"

namespace sortiva {

class fmQuickMis;

// The working values of one assembly of the quick mission, gathered from the window and its dialogs:
// point 2 of both routes (a bomb point moved by the tweak in Individual Waypoints), altitudes, the map
// line, speeds, spacing and heights above the lead, each group's settings, id and air target, the
// player's army number, and the take-off and landing lines of the current map. The take-off and landing
// kinds still empty become "Base" on the way; nothing else changes.
AssemblyValues GatherAssemblyValues(fmQuickMis& window);

}  // namespace sortiva
