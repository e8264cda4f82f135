#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "ui/item_list.h"

namespace sortiva {

// One chief's road as the mission holds it: the header "[<chief>_Chief_Road]" and the point lines in
// driving order, each a finished line.
struct ChiefRoadSection {
    std::string_view header;
    std::span<const std::string_view> lines;
};

// A Target Column Road Table: the road sections of one series of target columns (and of its train) on
// one map, in ascending chief order.
using TargetColumnRoadTable = std::span<const ChiefRoadSection>;

// Appends the section's header and then its point lines, unchanged, one line per append. A failing
// append reaches the caller; the lines appended before it stay in the store.
void AppendChiefRoadSection(ui::ItemList& missionLineStore, const ChiefRoadSection& section);

// Appends every section of the table in its order.
void AppendRoadTable(ui::ItemList& missionLineStore, TargetColumnRoadTable table);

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
