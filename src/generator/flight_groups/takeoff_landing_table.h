#pragma once

#include <span>
#include <string_view>

#include "core/table_text.h"
#include "shell/maps.h"

namespace sortiva {

// The take-off and landing lines of the home airbases of every map: whole waypoint lines ("  TAKEOFF"
// or "  LANDING", the point, " 0 0") that the flight-group writers append as they stand. The points are
// text with exactly two decimals and are never reformatted. Map names compare whole and exactly, a
// string-table name in the interface language only.

// A map with one airbase per side, or with a single land base whose lines serve both sides.
// The lines are held in the rows, so that the tables hold no pointer for the loader to fix up at start-up.
using WaypointLine = core::TableText<39>;
struct BasePairLines {
    MapName map;
    WaypointLine axisTakeOff, alliedTakeOff, axisLanding, alliedLanding;
};
std::span<const BasePairLines> BasePairTable();

// A map with two bases whose owners change: each base's lines go to the side that owns it.
struct TwoBaseLines {
    MapName map;
    WaypointLine base1TakeOff, base1Landing, base2TakeOff, base2Landing;
};
std::span<const TwoBaseLines> TwoBaseTable();

}  // namespace sortiva
