// The flight-group writers that are still to be built. The assembly calls each at its place; until its
// group is built a writer appends nothing, so the mission simply lacks that group.
#include "generator/fmQuickMis.h"

namespace sortiva {

// Player group 2 in the Union and Individual modes: the lead route moved sideways by the spacing.
void fmQuickMis::SetPlayer2(AssemblyValues&) {}
// Player groups 3 and 4 in the Union and Individual modes.
void fmQuickMis::SetPlayer3(AssemblyValues&) {}
void fmQuickMis::SetPlayer4(AssemblyValues&) {}
// AI group 2 in the Union and Individual modes: the AI's lead route moved sideways by the spacing.
void fmQuickMis::SetAI2(AssemblyValues&) {}
// AI groups 3 and 4 in the Union and Individual modes.
void fmQuickMis::SetAI3(AssemblyValues&) {}
void fmQuickMis::SetAI4(AssemblyValues&) {}
// Player groups 1 to 4 in the Multiple Waypoints mode, one waypoint per route point; group 1's writer
// also writes the composite aircraft's carried group.
void fmQuickMis::SetMultiPlayer1(AssemblyValues&) {}
void fmQuickMis::SetMultiPlayer2(AssemblyValues&) {}
void fmQuickMis::SetMultiPlayer3(AssemblyValues&) {}
void fmQuickMis::SetMultiPlayer4(AssemblyValues&) {}
// AI groups 1 to 4 in the Multiple Waypoints mode.
void fmQuickMis::SetMultiAI1(AssemblyValues&) {}
void fmQuickMis::SetMultiAI2(AssemblyValues&) {}
void fmQuickMis::SetMultiAI3(AssemblyValues&) {}
void fmQuickMis::SetMultiAI4(AssemblyValues&) {}

}  // namespace sortiva
