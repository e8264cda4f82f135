#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace sortiva {

// The coordinates of the previous point P, the waypoint C and the next point N of a lead route, as read
// from their texts: an x text is its item up to and including the first blank, a y text what follows that
// blank. P and N may have been moved 1 metre (below); C never is.
struct WaypointCoordinates {
    double xP, xC, xN;
    double yP, yC, yN;
};

// How the incoming leg (P to C) and the outgoing leg (C to N) meet at a waypoint, numbered 1 to 28:
//  1 to 8   right-angle turns between legs along the axes, whose corner is computed directly;
//  9 to 16  both legs in one quadrant (NE, SE, SW, NW); the first of each pair is the turn across the
//           quadrant's diagonal towards the right (NE and SW: steep then flat; SE and NW: flat then steep);
//  17 to 20 turns to the right into the next quadrant, 21 to 24 turns to the left;
//  25 to 28 reversals into the opposite quadrant.
struct WaypointConfiguration {
    int configuration = 0;
    WaypointCoordinates coordinates;
    // Both legs lie on one axis and the outgoing leg runs back along the incoming one (N on the line from
    // C through P): an exact reversal, whatever the 1-metre moves made of it.
    bool axisBackTrack = false;
};

// The configuration of waypoint i of a route of map point texts. A coordinate of P or N that equals C's
// is moved 1 metre east or north (first xP, then xN, yP, yN, one at a time, each moved one kept as its
// number text reads back, core::numberTextValue) until a right-angle turn is recognised or all four
// differences are non-zero. Nothing when i is not an interior waypoint, an item is not a map point of
// finite numbers, or a move cannot separate a coordinate from C's.
std::optional<WaypointConfiguration> ClassifyWaypoint(std::span<const std::string> route, int i);

// The numbers of a map point text: its x text (up to and including the first blank, which reading passes
// over) and its y text (what follows the blank). Nothing for a text without a blank.
struct MapPointNumbers {
    double x;
    double y;
};
std::optional<MapPointNumbers> ReadMapPointNumbers(std::string_view item);

// The coordinates of waypoint i and its neighbours as read from their texts, before any move. Nothing when
// i is not an interior waypoint or an item is not a map point.
std::optional<WaypointCoordinates> ReadWaypoint(std::span<const std::string> route, int i);
// The same of three points read already.
WaypointCoordinates WaypointOf(MapPointNumbers p, MapPointNumbers c, MapPointNumbers n);

// The configuration of the waypoint of these coordinates, as read.
std::optional<WaypointConfiguration> ClassifyWaypoint(WaypointCoordinates read);

// Where the corner of a right-angle turn (configuration 1 to 8) lies from C on the right of both legs:
// the signs of its x and y offsets. The left corner is its mirror image about C.
struct CornerSigns {
    int x;
    int y;
};
CornerSigns AxisTurnCorner(int configuration);

}  // namespace sortiva
