// The target column roads of Singapore: the axis table's sections with every key line, run and end, the
// one road its four columns drive from their staggered starts to where they part, and what sets the
// allied table apart: its columns opening with key lines of n 2, its northernmost point on a key line of
// ours and its last line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "data/road_rules.h"
#include "data/road_table_sections.h"
#include "data/road_validator.h"
#include "data/target_column_roads.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

using Lines = std::vector<std::string>;

// The point lines of the four sections, each read as the validator reads it, in chief order.
std::vector<std::vector<RoadLine>> sectionsOf(const Lines& lines, int firstChief) {
    std::vector<std::vector<RoadLine>> sections;
    for (const std::string& line : lines) {
        if (line.starts_with('[')) {
            EXPECT_EQ(line, "[" + std::to_string(firstChief + int(sections.size())) + "_Chief_Road]");
            sections.emplace_back();
        } else if (!sections.empty()) {
            sections.back().push_back({int(sections.back().size()) + 1, ruleWords(line), pointOf(line)});
        }
    }
    return sections;
}

// A point line as stored: two blanks and its fields.
std::string textOf(const RoadLine& line) {
    std::string text = " ";
    for (const std::string& field : line.fields) text += " " + field;
    return text;
}

const RoadLine& at(const std::vector<RoadLine>& section, int pos) {
    return section.at(std::size_t(pos - 1));
}

// Metres of route from a section's first line to its line `pos`.
double routeTo(const std::vector<RoadLine>& section, int pos) {
    double metres = 0;
    for (int p = 1; p < pos; ++p) metres += metresBetween(at(section, p).xy, at(section, p + 1).xy);
    return metres;
}

// ---- the axis table

struct AxisSection {
    int points;
    std::vector<std::pair<int, std::string>> keys;  // line, the key line as stored
    int runsAt[3];                                    // first lines of the runs -33.00, -32.00, -31.00
    const char* last;
};

const AxisSection axis[] = {
    {63,
     {{1, "  298699.78 186749.03 120.00 0 57 3.055555582046509"},
      {57, "  298700.25 251100.30 120.00 0 5 3.055555582046509"},
      {61, "  296297.28 252095.20 120.00 0 2 3.055555582046509"},
      {62, "  295915.19 252102.75 120.00 0 2 3.055555582046509"}},
     {3, 17, 36},
     "  295816.19 252018.70 120.00"},
    {64,
     {{1, "  298905.81 186094.22 120.00 0 58 3.055555582046509"},
      {58, "  298700.06 251099.84 120.00 0 5 3.055555582046509"},
      {62, "  296297.25 252095.33 120.00 0 2 3.055555582046509"},
      {63, "  295918.41 252102.02 120.00 0 2 3.055555582046509"}},
     {4, 18, 37},
     "  295913.41 252257.56 120.00"},
    {65,
     {{1, "  299500.13 184966.06 120.00 0 60 3.055555582046509"},
      {60, "  298700.16 251099.92 120.00 0 5 3.055555582046509"},
      {64, "  296304.66 252092.50 120.00 0 2 3.055555582046509"}},
     {6, 20, 39},
     "  296307.00 252212.33 120.00"},
    {65,
     {{1, "  299288.56 184288.69 120.00 0 60 3.055555582046509"},
      {60, "  298700.13 251099.88 120.00 0 5 3.055555582046509"},
      {64, "  296302.56 252095.31 120.00 0 2 3.055555582046509"}},
     {6, 20, 39},
     "  296080.50 252100.73 120.00"},
};

// Each run's two points, the same in every section, in the order the road meets them.
const std::pair<const char*, const char*> axisRuns[] = {
    {"  298700.00 187100.00 -33.00", "  298700.00 187500.00 -33.00"},
    {"  297900.00 202100.00 -32.00", "  297900.00 202500.00 -32.00"},
    {"  299900.00 216100.00 -31.00", "  300300.00 216500.00 -31.00"},
};

TEST(SingaporeColumnRoads, TheAxisSectionsHoldTheirKeyLinesRunsAndEnds) {
    const Lines lines = AppendedLines(AddChiefRoads20Singapore);
    ASSERT_EQ(lines.size(), 261u);
    EXPECT_EQ(lines.front(), "[20_Chief_Road]");
    EXPECT_EQ(lines.back(), "  296080.50 252100.73 120.00");
    const auto sections = sectionsOf(lines, 20);
    ASSERT_EQ(sections.size(), 4u);
    for (std::size_t s = 0; s < 4; ++s) {
        SCOPED_TRACE("section " + std::to_string(20 + s));
        const AxisSection& data = axis[s];
        const std::vector<RoadLine>& points = sections[s];
        ASSERT_EQ(int(points.size()), data.points);
        std::vector<std::pair<int, std::string>> keys;
        for (const RoadLine& line : points)
            if (line.key()) keys.push_back({line.pos, textOf(line)});
        EXPECT_EQ(keys, data.keys);
        // n: the lines from a key line through the next one, or through the last line.
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int closing = k + 1 < keys.size() ? keys[k + 1].first : data.points;
            EXPECT_EQ(std::stoi(at(points, keys[k].first).fields[4]), closing - keys[k].first + 1)
                << "line " << keys[k].first;
        }
        EXPECT_EQ(textOf(points.back()), data.last);
        // The three runs at their lines, in their order along the road; every other plain line 20.00.
        std::vector<int> negative;
        for (std::size_t r = 0; r < 3; ++r) {
            EXPECT_EQ(textOf(at(points, data.runsAt[r])), axisRuns[r].first);
            EXPECT_EQ(textOf(at(points, data.runsAt[r] + 1)), axisRuns[r].second);
            negative.insert(negative.end(), {data.runsAt[r], data.runsAt[r] + 1});
        }
        for (const RoadLine& line : points) {
            if (line.key() || line.pos == data.points) continue;
            const bool inRun = std::find(negative.begin(), negative.end(), line.pos) != negative.end();
            if (!inRun) {
                EXPECT_EQ(line.z(), "20.00") << "line " << line.pos;
            }
        }
    }
}

TEST(SingaporeColumnRoads, TheAxisColumnsDriveOneRoadFromStaggeredStarts) {
    const auto s = sectionsOf(AppendedLines(AddChiefRoads20Singapore), 20);
    ASSERT_EQ(s.size(), 4u);
    // From (298700, 186900) all four hold the same 55 plain points up to the key waypoint of n 5 and the
    // same 3 after it, through (296700, 251700): column 20 from line 2, 21 one line later, 22 and 23 three.
    const int offset[4] = {0, 1, 3, 3};
    EXPECT_EQ(at(s[0], 2).xy, (XY{29870000, 18690000}));
    EXPECT_EQ(at(s[0], 60).xy, (XY{29670000, 25170000}));
    for (std::size_t c = 1; c < 4; ++c)
        for (int pos = 2; pos <= 60; ++pos) {
            if (pos == 57) continue;  // each column's own copy of the waypoint
            EXPECT_EQ(at(s[c], pos + offset[c]).fields, at(s[0], pos).fields) << 20 + c << " line " << pos;
        }
    for (std::size_t c = 0; c < 4; ++c) {
        SCOPED_TRACE("column " + std::to_string(20 + c));
        // The key line of n 5 is one waypoint: every copy within half a metre of the others.
        for (std::size_t d = 0; d < 4; ++d)
            EXPECT_LE(metresBetween(at(s[c], 57 + offset[c]).xy, at(s[d], 57 + offset[d]).xy), 0.5);
        // Each column starts on the road of every column behind it.
        for (std::size_t behind = c + 1; behind < 4; ++behind)
            EXPECT_LE(metresToRoad(at(s[c], 1).xy, s[behind]), 0.22) << "on " << 20 + behind;
    }
    // Measured along the road to (298700, 186900): about 150 m, 0.9 km, 2.3 km and 3.0 km.
    const double starts[4] = {150, 900, 2300, 3000};
    for (std::size_t c = 0; c < 4; ++c)
        EXPECT_NEAR(routeTo(s[c], 2 + offset[c]), starts[c], 50) << 20 + c;
    // The first key line carries each column some 67 to 70 km, nearly the whole road, to the waypoint.
    for (std::size_t c = 0; c < 4; ++c) {
        const double km = routeTo(s[c], 57 + offset[c]) / 1000;
        EXPECT_GE(km, 67) << 20 + c;
        EXPECT_LE(km, 70.1) << 20 + c;
    }
}

TEST(SingaporeColumnRoads, TheAxisColumnsPartAtTheirKeyLinesOfNTwo) {
    const auto s = sectionsOf(AppendedLines(AddChiefRoads20Singapore), 20);
    ASSERT_EQ(s.size(), 4u);
    const RoadLine& first20 = at(s[0], 61);
    const RoadLine& first21 = at(s[1], 62);
    const RoadLine& first22 = at(s[2], 64);
    const RoadLine& first23 = at(s[3], 64);
    EXPECT_NEAR(metresBetween(first20.xy, first21.xy), 0.13, 0.005);
    EXPECT_NEAR(metresBetween(first22.xy, first23.xy), 3.51, 0.005);
    double widest = 0;
    for (const RoadLine* a : {&first20, &first21, &first22, &first23})
        for (const RoadLine* b : {&first20, &first21, &first22, &first23})
            widest = std::max(widest, metresBetween(a->xy, b->xy));
    EXPECT_NEAR(widest, 7.93, 0.005);
    EXPECT_NEAR(metresBetween(at(s[0], 62).xy, at(s[1], 63).xy), 3.30, 0.005);
    // Columns 22 and 23 end right after their one key line of n 2; 20 and 21 after their second.
    for (std::size_t c = 0; c < 4; ++c) {
        const std::vector<RoadLine>& section = s[c];
        const int last = int(section.size());
        EXPECT_TRUE(at(section, last - 1).key()) << 20 + c;
        EXPECT_EQ(at(section, last - 1).fields[4], "2") << 20 + c;
        EXPECT_EQ(at(section, last - 2).key(), c < 2) << 20 + c;
    }
    // The four final points lie 229 to 528 m apart.
    double nearest = 1e9, furthest = 0;
    for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = a + 1; b < 4; ++b) {
            const double metres = metresBetween(s[a].back().xy, s[b].back().xy);
            nearest = std::min(nearest, metres);
            furthest = std::max(furthest, metres);
        }
    EXPECT_EQ(int(nearest + 0.5), 229);
    EXPECT_EQ(int(furthest + 0.5), 528);
}

// ---- the allied table

TEST(SingaporeColumnRoads, TheAlliedColumnsBehindTheFirstOpenWithKeyLinesOfNTwo) {
    const Lines lines = AppendedLines(AddChiefRoads30Singapore);
    ASSERT_EQ(lines.size(), 450u);
    EXPECT_EQ(lines[449], "  109174.89 154624.31 120.00");
    const auto s = sectionsOf(lines, 30);
    ASSERT_EQ(s.size(), 4u);
    for (std::size_t c : {2u, 3u}) {
        EXPECT_EQ(at(s[c], 1).fields[4], "2") << 30 + c;
        EXPECT_TRUE(at(s[c], 2).key()) << 30 + c;
        EXPECT_NE(at(s[c], 2).fields[4], "2") << 30 + c;
    }
    for (std::size_t c : {0u, 1u}) EXPECT_NE(at(s[c], 1).fields[4], "2") << 30 + c;
    // Section 30 starts further along the road, past the run of -66.00 that the other three cross.
    for (std::size_t c = 0; c < 4; ++c) {
        const bool crosses =
            std::any_of(s[c].begin(), s[c].end(), [](const RoadLine& line) { return line.z() == "-66.00"; });
        EXPECT_EQ(crosses, c > 0) << 30 + c;
    }
    // A key line of n 2 at the next-to-last point of sections 31 and 32 alone.
    for (std::size_t c = 0; c < 4; ++c) {
        const RoadLine& nextToLast = s[c][s[c].size() - 2];
        EXPECT_EQ(nextToLast.key() && nextToLast.fields[4] == "2", c == 1 || c == 2) << 30 + c;
    }
}

// The table's northernmost point, y 159300.31, lies off the grid on a key line that the data leaves to us
// (one after the first of its section); no other line reaches it.
TEST(SingaporeColumnRoads, TheAlliedNorthernmostPointIsAKeyLineOfOurs) {
    const auto s = sectionsOf(AppendedLines(AddChiefRoads30Singapore), 30);
    ASSERT_EQ(s.size(), 4u);
    std::vector<const RoadLine*> northernmost;
    std::int64_t ymax = 0;
    for (const auto& section : s)
        for (const RoadLine& line : section) {
            if (line.xy.y > ymax) northernmost.clear(), ymax = line.xy.y;
            if (line.xy.y == ymax) northernmost.push_back(&line);
        }
    EXPECT_EQ(ymax, centimetres("159300.31"));
    ASSERT_EQ(northernmost.size(), 1u);
    EXPECT_TRUE(northernmost[0]->key());
    EXPECT_GT(northernmost[0]->pos, 1);
    EXPECT_FALSE(onGrid(northernmost[0]->xy));
}

}  // namespace
}  // namespace sortiva::testing::roads
