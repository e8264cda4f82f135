#pragma once

// The tests' way into the route map's editing state and its private steps: what a test sets up that no
// user input reaches directly, and what it reads back.
#include "generator/route_map/route_map.h"

namespace sortiva {

struct RouteMapPeer {
    static RouteMapState& state(RouteMap& map) { return map; }
    static void MoveMapPoints(RouteMap& map) { map.MoveMapPoints(); }
};

namespace testing {

inline RouteMapState& EditingState(RouteMap& map) {
    return RouteMapPeer::state(map);
}

}  // namespace testing
}  // namespace sortiva
