#include "generator/offset_geometry/offset_geometry.h"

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
    const auto waypoint = ClassifyWaypoint(route, i);
    if (!waypoint) return std::nullopt;
    RightTriangle solver;
    return OffsetCorner(SideOf(family), *waypoint, d, solver);
}

std::optional<std::string> GetOffsetPnt(std::span<const std::string> route, int i, double d,
                                        OffsetFamily family) {
    auto point = OffsetPointText(route, i, d, family);
    if (point) offsetPoints().of(family) = *point;
    return point;
}

}  // namespace sortiva
