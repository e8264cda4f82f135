#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "generator/offset_geometry/offset_family.h"
#include "generator/offset_geometry/waypoint_configuration.h"

namespace sortiva {

// The corner of the parallel route at a waypoint of configuration 1 to 28 (ClassifyWaypoint), at the
// distance d on `side` of both legs, as a map point text. A right-angle turn's corner is C shifted by d
// along both axes; every other configuration runs its case with the triangle solves. An exact reversal has
// no corner: its point lies at the distance d from C at right angles to the incoming leg, on `side`.
// Nothing when a value is not finite.
std::optional<core::MapPointText> OffsetCorner(OffsetSide side, const WaypointConfiguration& waypoint,
                                               double d);

// The name of the case that a family runs for configuration 9 to 28 ("Plyr2PointsCase02"); empty for
// the right-angle turns, which have none.
std::string_view OffsetCaseName(OffsetFamily family, int configuration);

}  // namespace sortiva
