#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "generator/offset_geometry/offset_family.h"
#include "generator/offset_geometry/waypoint_configuration.h"

namespace sortiva {

// The last point each offset family computed, as a map point text; empty until the family's first one.
struct OffsetPoints {
    std::string Plyr2OffsetPnt;
    std::string Plyr3OffsetPnt;
    std::string AI2OffsetPnt;
    std::string AI3OffsetPnt;

    std::string& of(OffsetFamily family);
};
OffsetPoints& offsetPoints();

// The point, at waypoint i of a lead route of map point texts, of the route that runs parallel to it at
// the sideways distance d on the family's side: the corner where the parallels of the incoming and the
// outgoing leg meet, each coordinate rounded to 2 decimals. Where the route turns exactly back on itself
// there is no corner, and the point lies at the distance d from the waypoint at right angles to the
// incoming leg. Nothing when i is not an interior waypoint (1 to item count - 2), an item is not a map
// point, or the geometry has no finite result. Changes nothing but its own working values.
std::optional<std::string> OffsetPointText(std::span<const std::string> route, int i, double d,
                                           OffsetFamily family);

// A lead route's map points read once, for the points beside all its waypoints: each point is the one
// OffsetPointText gives for the route's texts.
class LeadRoute {
public:
    // Room for `count` points.
    void reserve(int count) { points_.reserve(std::size_t(count)); }
    // Reads the map point texts in their order.
    void add(std::string_view point);
    int size() const { return int(points_.size()); }
    // Point i's coordinates as read; nothing for a text that is not a map point.
    const std::optional<MapPointNumbers>& point(int i) const { return points_[std::size_t(i)]; }

    // The point as it is left in the family's offset text (until the family's next point); none when there
    // is none, and then the text keeps the point it held.
    const std::string* GetOffsetPnt(int i, double d, OffsetFamily family) const;

private:
    // The coordinates of waypoint i and its neighbours; nothing when one is not a map point.
    std::optional<WaypointCoordinates> waypoint(int i) const;

    // Nothing for a text that is not a map point.
    std::vector<std::optional<MapPointNumbers>> points_;
};

}  // namespace sortiva
