#include "generator/offset_geometry/offset_geometry.h"

#include "generator/offset_geometry/held_offset_geometry.h"
#include "generator/offset_geometry/offset_cases.h"
#include "generator/offset_geometry/right_triangle.h"
#include "generator/offset_geometry/waypoint_configuration.h"
#include "shell/app.h"

namespace sortiva {

std::string& OffsetPoints::of(OffsetFamily family) {
    switch (family) {
        case OffsetFamily::Plyr2Points:
            return Plyr2OffsetPnt;
        case OffsetFamily::Plyr3Points:
            return Plyr3OffsetPnt;
        case OffsetFamily::AI2Points:
            return AI2OffsetPnt;
        case OffsetFamily::AI3Points:
            return AI3OffsetPnt;
    }
    return Plyr2OffsetPnt;
}

OffsetPoints& offsetPoints() {
    return app().state<OffsetPoints>();
}

std::optional<std::string> OffsetPointText(std::span<const std::string> route, int i, double d,
                                           OffsetFamily family) {
    const std::optional<WaypointCoordinates> read = ReadWaypoint(route, i);
    if (!read) return std::nullopt;
    const OffsetSide side = SideOf(family);
    const auto point = [&]() -> std::optional<std::string> {
        const auto waypoint = ClassifyWaypoint(*read);
        if (!waypoint) return std::nullopt;
        RightTriangle solver;
        return OffsetCorner(side, *waypoint, d, solver);
    };
    HeldOffsetGeometry* const held = HeldOffsetGeometry::current();
    if (!held) return point();
    if (const std::optional<std::string>* kept = held->point(*read, d, side)) return *kept;
    return held->keepPoint(*read, d, side, point());
}

std::optional<std::string> GetOffsetPnt(std::span<const std::string> route, int i, double d,
                                        OffsetFamily family) {
    auto point = OffsetPointText(route, i, d, family);
    if (point) offsetPoints().of(family) = *point;
    return point;
}

}  // namespace sortiva
