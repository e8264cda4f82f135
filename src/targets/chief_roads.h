#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "targets/chief_road_section.h"
#include "ui/item_list.h"

namespace sortiva {

// The header of a chief's road: "[20_Chief_Road]" for chief 20.
std::string ChiefRoadHeader(int chief);

// A road held as points rather than as finished lines: x, y and z in metres; a key point also carries w
// and the speed of the segment it opens in km/h.
struct RoadKey {
    int w = 0;
    double kmh = 0;
};

struct RoadPoint {
    double x = 0;
    double y = 0;
    double z = 0;
    std::optional<RoadKey> key;
};

// The point lines of a road held as points: `indent` blanks, then x, y and z with two decimals; a key
// line adds w, n (the points of the segment it opens: from itself to the next key point, or to the last
// point, both counted) and the speed text of its km/h. The last point is written as a plain line.
std::vector<std::string> RoadPointLines(std::span<const RoadPoint> points, int indent = 2);

}  // namespace sortiva
