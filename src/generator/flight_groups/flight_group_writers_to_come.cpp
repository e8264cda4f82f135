// The flight-group writers that are still to be built. The assembly calls each at its place; until its
// group is built a writer appends nothing, so the mission simply lacks that group.
#include "generator/flight_groups/flight_group_writers.h"

namespace sortiva {

// Stand-in: player group 2 in the Multiple Waypoints mode comes with the multiple-waypoint writers.
void SetMultiPlayer2(fmQuickMis&, AssemblyValues&) {}
// Stand-in: player group 3 in the Multiple Waypoints mode comes with the multiple-waypoint writers.
void SetMultiPlayer3(fmQuickMis&, AssemblyValues&) {}
// Stand-in: AI group 2 in the Multiple Waypoints mode comes with the multiple-waypoint writers.
void SetMultiAI2(fmQuickMis&, AssemblyValues&) {}
// Stand-in: AI group 3 in the Multiple Waypoints mode comes with the multiple-waypoint writers.
void SetMultiAI3(fmQuickMis&, AssemblyValues&) {}

}  // namespace sortiva
