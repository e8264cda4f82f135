// The chiefs' road sections: appending finished tables and writing roads held as points.
#include "targets/chief_roads.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "core/numbers.h"
#include "core/read_only_data.h"
#include "ui/crlf_lines.h"

namespace sortiva {
namespace {

// A table's sections, each laid out as the mission file holds it, with the texts they were made of: where they
// lie when every one is constant, else a copy of them.
struct LaidTable {
    LaidTable(TargetColumnRoadTable table, bool constant) : constant(constant) {
        if (constant) {
            from.assign(table.begin(), table.end());
        } else {
            ownTexts.reserve(2 * table.size());
            for (const ChiefRoadSection& section : table) {
                ownTexts.emplace_back(section.header);
                ownTexts.emplace_back(section.lines);
            }
            for (std::size_t s = 0; s < table.size(); ++s) from.push_back({ownTexts[2 * s], ownTexts[2 * s + 1]});
        }
        laid.reserve(table.size());
        for (const ChiefRoadSection& section : table) laid.push_back(ui::MakeCrlfLines(section.header, section.lines));
    }

    // Whether `table` is certainly the text this was made of. A constant text reads the same for as long as
    // the program runs, so a table whose texts lie where the constant ones this was made of lie is that text.
    bool madeOf(TargetColumnRoadTable table) const {
        const auto sameText = [this](std::string_view a, std::string_view b) {
            return constant ? a.data() == b.data() && a.size() == b.size() : a == b;
        };
        return std::equal(table.begin(), table.end(), from.begin(), from.end(),
                          [&sameText](const ChiefRoadSection& section, const ChiefRoadSection& made) {
                              return sameText(section.header, made.header) && sameText(section.lines, made.lines);
                          });
    }

    std::vector<std::string> ownTexts;
    std::vector<ChiefRoadSection> from;
    const bool constant;
    // A section's lines each: the store copies small runs quicker than a whole table's at once.
    std::vector<ui::CrlfLines> laid;
};

bool AllConstant(TargetColumnRoadTable table) {
    return std::all_of(table.begin(), table.end(), [](const ChiefRoadSection& section) {
        return core::inReadOnlyProgramData(section.header) && core::inReadOnlyProgramData(section.lines);
    });
}

// The road tables are constant and a mission names the same tables again and again, so each table is laid
// out with CR LF once, the first time a mission names it, and kept for the program's life (the tables of
// every map together are well under a megabyte). A table is found by where its first section's lines lie
// and taken only when it is certainly the same text: a table laid out from constant texts (in the
// program's read-only data) when its texts lie in the same places, any other when its texts read the same,
// so that a table made of texts that no longer live is laid out afresh.
std::shared_ptr<const LaidTable> LaidOut(TargetColumnRoadTable table) {
    static std::mutex guard;
    static std::unordered_map<const char*, std::shared_ptr<const LaidTable>> laidTables;
    const std::lock_guard lock(guard);
    std::shared_ptr<const LaidTable>& kept = laidTables[table.front().lines.data()];
    if (!kept || !kept->madeOf(table)) kept = std::make_shared<const LaidTable>(table, AllConstant(table));
    return kept;
}

}  // namespace

void AppendRoadTable(ui::ItemList& missionLineStore, TargetColumnRoadTable table) {
    if (table.empty()) return;
    for (const ui::CrlfLines& section : LaidOut(table)->laid) missionLineStore.addCrlfLines(section);
}

std::string ChiefRoadHeader(int chief) {
    return "[" + std::to_string(chief) + "_Chief_Road]";
}

std::vector<std::string> RoadPointLines(std::span<const RoadPoint> points, int indent) {
    std::vector<std::string> lines;
    lines.reserve(points.size());
    for (std::size_t p = 0; p < points.size(); ++p) {
        const RoadPoint& point = points[p];
        std::string line(static_cast<std::size_t>(indent), ' ');
        line += core::fixedDecimalText(point.x, 2) + ' ' + core::fixedDecimalText(point.y, 2) + ' ' +
                core::fixedDecimalText(point.z, 2);
        const bool last = p + 1 == points.size();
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
