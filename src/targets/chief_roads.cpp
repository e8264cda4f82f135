// The chiefs' road sections: appending finished tables and writing roads held as points.
#include "targets/chief_roads.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "core/numbers.h"
#include "core/read_only_data.h"
#include "ui/crlf_lines.h"

namespace sortiva {
namespace {

// A section's header and lines laid out as the mission file holds them, with the texts they were made of:
// where they lie when they are constant, else a copy of them.
struct LaidSection {
    explicit LaidSection(const ChiefRoadSection& section, bool constant)
        : ownHeader(constant ? "" : section.header), ownLines(constant ? "" : section.lines),
          from(constant ? section : ChiefRoadSection{ownHeader, ownLines}), constant(constant),
          laid(ui::MakeCrlfLines(section.header, section.lines)) {}

    // Whether `section` is certainly the text this was made of.
    bool madeOf(const ChiefRoadSection& section, bool sectionConstant) const {
        // Two constant texts are the same where they lie in the same place, for as long as the program runs.
        if (constant && sectionConstant)
            return section.header.data() == from.header.data() && section.header.size() == from.header.size() &&
                   section.lines.data() == from.lines.data() && section.lines.size() == from.lines.size();
        return section.header == from.header && section.lines == from.lines;
    }

    const std::string ownHeader;
    const std::string ownLines;
    const ChiefRoadSection from;
    const bool constant;
    const ui::CrlfLines laid;
};

// The road tables are constant and a mission names the same sections again and again, so each section is
// laid out with CR LF once, the first time a mission names it, and kept for the program's life (the
// tables of every map together are well under a megabyte). A section is found by where its lines lie and
// taken only when it is certainly the same text: a constant section (in the program's read-only data) when
// it lies in the same place, any other when its texts read the same, so that a section made of texts
// that no longer live is laid out afresh.
std::shared_ptr<const LaidSection> LaidOut(const ChiefRoadSection& section) {
    static std::mutex guard;
    static std::unordered_map<const char*, std::shared_ptr<const LaidSection>> laidSections;
    const bool constant = core::inReadOnlyProgramData(section.header) && core::inReadOnlyProgramData(section.lines);
    const std::lock_guard lock(guard);
    std::shared_ptr<const LaidSection>& kept = laidSections[section.lines.data()];
    if (!kept || !kept->madeOf(section, constant)) kept = std::make_shared<const LaidSection>(section, constant);
    return kept;
}

}  // namespace

void AppendChiefRoadSection(ui::ItemList& missionLineStore, const ChiefRoadSection& section) {
    missionLineStore.addCrlfLines(LaidOut(section)->laid);
}

void AppendRoadTable(ui::ItemList& missionLineStore, TargetColumnRoadTable table) {
    for (const ChiefRoadSection& section : table) AppendChiefRoadSection(missionLineStore, section);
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
