// The chiefs' road sections: appending finished tables and writing roads held as points.
#include "targets/chief_roads.h"

#include <string>

#include "core/numbers.h"

namespace sortiva {

void AppendRoadTable(ui::ItemList& missionLineStore, TargetColumnRoadTable table) {
    // Sections go in table order, each header followed by its lines.
    for (const ChiefRoadSection& section : table) missionLineStore.addCrlfSection(section.header, section.lines);
}

std::string ChiefRoadHeader(int chief) {
    return "[" + std::to_string(chief) + "_Chief_Road]";
}

std::vector<std::string> RoadPointLines(std::span<const RoadPoint> points, int indent) {
    std::vector<std::string> lines;
    lines.reserve(points.size());
    for (std::size_t p = 0; p < points.size(); ++p) {
        const RoadPoint& point = points[p];
        // Each line starts with `indent` blanks.
        std::string line(static_cast<std::size_t>(indent), ' ');
        line += core::fixedDecimalText(point.x, 2) + ' ' + core::fixedDecimalText(point.y, 2) + ' ' +
                core::fixedDecimalText(point.z, 2);
        const bool last = p + 1 == points.size();
        // A key on the last point is ignored, since it has no segment to open.
        if (point.key && !last) {
            std::size_t closing = p + 1;
            while (closing + 1 < points.size() && !points[closing].key) ++closing;
            const std::size_t n = closing - p + 1;
            line += ' ' + std::to_string(point.key->w) + ' ' + std::to_string(n) + ' ' +
                    core::roadSpeedText(point.key->kmh);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace sortiva
