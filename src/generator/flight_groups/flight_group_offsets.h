#pragma once

#include <string>

namespace sortiva {

// Where a formation group flies beside its lead route, seen along the direction from the lead's start
// to its point 2 (x growing east, y north): on the lead route itself, or the spacing to its right or
// left.
enum class LeadOffset { None, Right, Left };

// How a moved point is written: each coordinate rounded to two decimals, then in the shortest form of a
// double, or of a single-precision number (at most seven significant digits).
enum class PointPrecision { Double, Single };

// The three waypoints of a formation group: the lead's start, midpoint and point 2, each moved alike.
struct FormationRoute {
    std::string start;
    std::string middle;
    std::string point2;
};

// The x and y of a map point text: the text before its first blank and the text after it, each read as
// a number (a text without a number reads 0).
struct MetreCoordinates {
    double x = 0;
    double y = 0;
};
MetreCoordinates ReadMapPoint(const std::string& text);

// True when the route's start and its point 2 are the same point: such a route has no direction, and no
// group can fly beside it.
bool SameMapPoint(const std::string& a, const std::string& b);

// The lead route moved square to its direction by `spacing` metres on `offset`'s side; every point is
// written anew, moved or not. With LeadOffset::None the lead's texts as they stand. A lead whose start and
// point 2 coincide has no direction: the three texts are empty (Create Mission refuses such a route).
FormationRoute OffsetRoute(const std::string& start, const std::string& middle, const std::string& point2,
                           double spacing, LeadOffset offset, PointPrecision precision);

// One end of that route: the start or point 2 moved, as OffsetRoute writes it.
enum class RouteEnd { Start, Point2 };
std::string OffsetRouteEnd(const std::string& start, const std::string& point2, RouteEnd end, double spacing,
                           LeadOffset offset, PointPrecision precision);
// The same from the two points' coordinates as read; `offset` is Right or Left.
std::string OffsetRouteEnd(const MetreCoordinates& start, const MetreCoordinates& point2, RouteEnd end,
                           double spacing, LeadOffset offset, PointPrecision precision);

}  // namespace sortiva
