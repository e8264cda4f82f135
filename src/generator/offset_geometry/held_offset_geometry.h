#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "generator/offset_geometry/offset_family.h"
#include "generator/offset_geometry/waypoint_configuration.h"

namespace sortiva {

// A leg's angles with the x axis and with the y axis, in degrees, as the triangle solver gives them.
struct LegAngles {
    double x;
    double y;
};

// The offset points and leg angles of one Create Mission. The groups beside a route and the escorts of a
// fleet meet the same legs again and again, and escorts on one side of their lead at one distance share
// every point. While one of these lives, the offset geometry keeps each point and each leg's angles it
// computes and gives them again for the same numbers (bit for bit: a point depends on nothing else); the
// innermost one alive is used. Nothing is kept beyond its life.
class HeldOffsetGeometry {
public:
    HeldOffsetGeometry();
    ~HeldOffsetGeometry();
    HeldOffsetGeometry(const HeldOffsetGeometry&) = delete;
    HeldOffsetGeometry& operator=(const HeldOffsetGeometry&) = delete;

    // The innermost one alive; none while none lives.
    static HeldOffsetGeometry* current();

    // The angles kept for a leg of these extents; none when they were not computed yet.
    const std::optional<LegAngles>* legAngles(double dx, double dy) const;
    const std::optional<LegAngles>& keepLegAngles(double dx, double dy, std::optional<LegAngles> angles);

    // The point kept for the waypoint of these coordinates (as read, before any 1-metre move), at the
    // distance d on `side`; none when it was not computed yet.
    const std::optional<core::MapPointText>* point(const WaypointCoordinates& read, double d,
                                                   OffsetSide side) const;
    const std::optional<core::MapPointText>& keepPoint(const WaypointCoordinates& read, double d,
                                                       OffsetSide side,
                                                       std::optional<core::MapPointText> point);

private:
    struct Leg {
        double dx;
        double dy;
        std::optional<LegAngles> angles;
    };
    struct Point {
        WaypointCoordinates read;
        double d;
        OffsetSide side;
        std::optional<core::MapPointText> text;
    };
    std::vector<Leg> legs_;
    std::vector<Point> points_;
    HeldOffsetGeometry* outer_;
};

}  // namespace sortiva
