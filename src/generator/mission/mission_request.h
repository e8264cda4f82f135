#pragma once

#include <optional>
#include <string>

#include "generator/side.h"

namespace sortiva {

class fmQuickMis;

// The checks of a Create Mission request, in their order: the points and landings of Multiple Waypoints,
// the routes, a flyable aircraft for the player's group and the AI's route; then, so that the mission names
// only chiefs it holds, no group with planes that takes off from or lands on a ship of a fleet whose route
// has fewer than two points (that fleet is not in the mission); then the records and directions of the
// routes. False after the warning of the first that fails.
bool QuickMissionRequestAccepted(fmQuickMis& window);

// Multiple Waypoints: groups 2 and 3 fly beside every leg of their side's route, so that route needs a
// leg, and each leg a direction. The first route that fails them while its side's group 2 or 3 has
// planes: the side and the point (counted from 1) that repeats the one before it, or 0 for a route of one
// point.
struct OffsetRouteFault {
    Side side;
    int point;
};
std::optional<OffsetRouteFault> OffsetRouteFaultOf(fmQuickMis& window);

// A mission names its map by the map's load file: without one the simulator could not load it. False,
// after a warning, when no map is chosen or the chosen map's load file is not known.
bool MapLoadPathKnown();

// Warns that the mission could not be put together, with the reason; nothing was written.
void WarnNotAssembled(const std::string& reason);

// Warns that a mission file could not be written; an earlier file of that name is whole.
void WarnNotWritten(const std::string& path);

}  // namespace sortiva
