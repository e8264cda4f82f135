// The target column roads of Bessarabia as the real procedures append them: the axis table's single key
// line per section, its 62 shared lines with the three negative runs and the 120.00 line between them, and
// its ends along the north-west diagonal; the allied table's key lines with their n, its runs and its
// extent; and the two tables far apart on the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/road_rules.h"
#include "data/road_validator.h"
#include "data/target_column_roads.h"
#include "ui/text_list.h"

namespace sortiva::testing::bessarabia_roads {
namespace {

using roads::centimetres;
using roads::ruleWords;
using roads::XY;

using Lines = std::vector<std::string>;

struct Table {
    Lines lines;
    std::map<int, Lines> sections;  // chief -> point lines
};

Table appended(void (*append)(ui::ItemList&)) {
    ui::TextList store("lstQuickMisFile");
    append(store);
    Table t{store.items(), {}};
    int chief = 0;
    for (const std::string& line : t.lines) {
        if (line.starts_with('['))
            chief = std::atoi(line.c_str() + 1);
        else
            t.sections[chief].push_back(line);
    }
    return t;
}

// Line `pos` (counted from 1 after the header) of a section.
const std::string& at(const Lines& section, int pos) {
    return section.at(std::size_t(pos - 1));
}

std::string zOf(const std::string& line) {
    return ruleWords(line).at(2);
}

std::vector<XY> pointsOf(const Table& t) {
    std::vector<XY> found;
    for (const auto& [chief, points] : t.sections)
        for (const std::string& line : points)
            found.push_back(roads::pointOf(line));
    return found;
}

double metresApart(XY a, XY b) {
    return std::hypot(double(a.x - b.x), double(a.y - b.y)) / 100.0;
}

// Every key line of a section, as line -> n; each n counts its segment through the next key line or the
// last line, and the n of a section add up to its point lines and key lines less one.
std::map<int, int> checkedKeyLines(const Lines& section, const std::string& where) {
    std::map<int, int> keys;
    for (std::size_t p = 0; p < section.size(); ++p) {
        const Lines f = ruleWords(section[p]);
        EXPECT_TRUE(f.size() == 3 || f.size() == 6) << where << ": " << section[p];
        if (f.size() != 6) continue;
        EXPECT_EQ(f[2] + " " + f[3] + " " + f[5], "120.00 0 2.6388890743255615")
            << where << ": " << section[p];
        keys[int(p) + 1] = std::atoi(f[4].c_str());
    }
    int sum = 0;
    for (auto k = keys.begin(); k != keys.end(); ++k) {
        const auto next = std::next(k);
        const int closing = next == keys.end() ? int(section.size()) : next->first;
        EXPECT_EQ(k->second, closing - k->first + 1) << where << " key line " << k->first;
        sum += k->second;
    }
    EXPECT_EQ(sum, int(section.size() + keys.size()) - 1) << where;
    return keys;
}

// z of every point line: 120.00 on key lines, on the last line and on the stated inner lines, the stated
// negative runs on two lines each, 20.00 everywhere else.
void checkHeights(const Lines& section, const std::map<int, int>& keys,
                  const std::map<int, std::string>& runs, const std::vector<int>& inner,
                  const std::string& where) {
    std::map<int, std::string> expected;
    for (const auto& [line, n] : keys)
        expected[line] = "120.00";
    for (const auto& [first, z] : runs)
        expected[first] = expected[first + 1] = z;
    for (const int line : inner)
        expected[line] = "120.00";
    expected[int(section.size())] = "120.00";
    for (int p = 1; p <= int(section.size()); ++p) {
        const auto stated = expected.find(p);
        EXPECT_EQ(zOf(at(section, p)), stated == expected.end() ? "20.00" : stated->second)
            << where << " line " << p;
    }
    EXPECT_EQ(ruleWords(section.back()).size(), 3u) << where;
}

struct SectionCase {
    int chief;
    std::size_t points;
    std::map<int, int> keys;          // line -> n
    std::map<int, std::string> runs;  // first line -> z
    std::vector<int> inner;           // 120.00 lines inside the section
    const char* first;
    const char* last;
};

// Each section of a table in chief order: its point lines, first and last line, key lines and heights.
void checkSections(const Table& t, const std::vector<SectionCase>& cases) {
    ASSERT_EQ(t.sections.size(), cases.size());
    for (const SectionCase& s : cases) {
        const Lines& points = t.sections.at(s.chief);
        const std::string where = "section " + std::to_string(s.chief);
        ASSERT_EQ(points.size(), s.points) << where;
        EXPECT_EQ(points.front(), s.first) << where;
        EXPECT_EQ(points.back(), s.last) << where;
        EXPECT_EQ(checkedKeyLines(points, where), s.keys) << where;
        checkHeights(points, s.keys, s.runs, s.inner, where);
    }
}

TEST(BessarabiaColumnRoads, AxisSectionsHoldOneKeyLineEachFromTheirFirstToTheirLastLine) {
    const Table t = appended(AddChiefRoads20Bessarabia);
    ASSERT_EQ(t.lines.size(), 270u);
    EXPECT_EQ(t.lines.front(), "[20_Chief_Road]");
    EXPECT_EQ(t.lines.back(), "  105493.73 63706.03 120.00");
    const char* ends[][2] = {
        {"  120790.36 15409.94 120.00 0 65 2.6388890743255615", "  104938.60 64099.85 120.00"},
        {"  121099.91 14901.61 120.00 0 66 2.6388890743255615", "  105196.75 64002.71 120.00"},
        {"  121099.77 14514.84 120.00 0 67 2.6388890743255615", "  105339.32 63861.21 120.00"},
        {"  120663.04 14099.68 120.00 0 68 2.6388890743255615", "  105493.73 63706.03 120.00"},
    };
    std::vector<SectionCase> sections;
    for (const int o : {0, 1, 2, 3}) {
        // One key line: one n for the whole section, the inner 120.00 line and the last line included.
        const int points = 65 + o;
        sections.push_back({20 + o,
                            std::size_t(points),
                            {{1, points}},
                            {{30 + o, "-324.00"}, {53 + o, "-342.00"}, {56 + o, "-341.00"}},
                            {55 + o},
                            ends[o][0],
                            ends[o][1]});
    }
    checkSections(t, sections);
}

// 62 lines the same in every section, from (120500, 15700) to (106900, 62300), holding the three runs at
// their points and the 120.00 line between the last two; the named bends of the road among them.
TEST(BessarabiaColumnRoads, AxisColumnsDriveSixtyTwoSharedLinesWithTheRunsAndTheMidSectionLine) {
    const Table t = appended(AddChiefRoads20Bessarabia);
    ASSERT_EQ(t.sections.size(), 4u);
    const Lines shared(t.sections.at(20).begin() + 1, t.sections.at(20).begin() + 63);
    for (const int chief : {21, 22, 23}) {
        const Lines& points = t.sections.at(chief);
        const int o = chief - 20;
        EXPECT_EQ(Lines(points.begin() + 1 + o, points.begin() + 63 + o), shared) << chief;
    }
    EXPECT_EQ(shared.front(), "  120500.00 15700.00 20.00");
    EXPECT_EQ(shared.back(), "  106900.00 62300.00 20.00");
    const Lines runs(shared.begin() + 51, shared.begin() + 56);
    EXPECT_EQ(runs, (Lines{"  111300.00 60700.00 -342.00", "  110900.00 60700.00 -342.00",
                           "  110700.00 60700.00 120.00", "  110500.00 60700.00 -341.00",
                           "  110100.00 60700.00 -341.00"}));
    EXPECT_EQ(shared.at(28), "  121900.00 46500.00 -324.00");
    EXPECT_EQ(shared.at(29), "  121900.00 47100.00 -324.00");
    for (const char* bend :
         {"  122100.00 47900.00 20.00", "  111900.00 57300.00 20.00", "  111900.00 60500.00 20.00"})
        EXPECT_NE(std::find(shared.begin() + 30, shared.begin() + 51, bend), shared.begin() + 51) << bend;
    // The shared stretch goes north from its start to the first run and west past the last one.
    for (std::size_t i = 1; i <= 28; ++i)
        EXPECT_GT(roads::pointOf(shared[i]).y, roads::pointOf(shared[i - 1]).y) << shared[i];
    for (std::size_t i = 52; i < shared.size(); ++i)
        EXPECT_LT(roads::pointOf(shared[i]).x, roads::pointOf(shared[i - 1]).x) << shared[i];
}

// Column 20 drives from its key line straight onto the shared road; 21 to 23 join it through one, two and
// three points of their own, the last of them (121100, 15100). At the end each takes its own point on the
// diagonal north-west of the last shared point, and the last lines follow one another 200 to 280 m apart.
TEST(BessarabiaColumnRoads, AxisColumnsStartOneBehindAnotherAndEndAlongTheNorthWestDiagonal) {
    const Table t = appended(AddChiefRoads20Bessarabia);
    ASSERT_EQ(t.sections.size(), 4u);
    EXPECT_EQ(at(t.sections.at(20), 2), "  120500.00 15700.00 20.00");
    for (const int chief : {21, 22, 23}) {
        const Lines& points = t.sections.at(chief);
        EXPECT_EQ(at(points, chief - 19), "  121100.00 15100.00 20.00") << chief;
        for (int p = 2; p < chief - 19; ++p)
            EXPECT_LT(roads::pointOf(at(points, p)).y, 1510000) << chief << " line " << p;
    }
    const XY corner = roads::pointOf("  106900.00 62300.00 20.00");
    const char* ownEnds[] = {"  105100.00 64100.00 20.00", "  105300.00 63900.00 20.00",
                             "  105500.00 63700.00 20.00", "  105700.00 63500.00 20.00"};
    std::vector<XY> lasts;
    for (const int chief : {20, 21, 22, 23}) {
        const Lines& points = t.sections.at(chief);
        const std::string& own = points.at(points.size() - 2);
        EXPECT_EQ(own, ownEnds[chief - 20]) << chief;
        const XY p = roads::pointOf(own);
        EXPECT_EQ(corner.x - p.x, p.y - corner.y) << own;
        lasts.push_back(roads::pointOf(points.back()));
    }
    EXPECT_LT(lasts[0].x,
              roads::pointOf(ownEnds[0]).x);  // column 20 furthest on, west of its last plain point
    for (std::size_t c = 1; c < 4; ++c) {
        const double apart = metresApart(lasts[c - 1], lasts[c]);
        EXPECT_GE(apart, 200.0) << c;
        EXPECT_LE(apart, 280.0) << c;
        EXPECT_LT(metresApart(lasts[c], corner), metresApart(lasts[c - 1], corner)) << c;
    }
}

TEST(BessarabiaColumnRoads, AlliedSectionsHoldTheirKeyLinesRunsAndQuotedLines) {
    const Table t = appended(AddChiefRoads30Bessarabia);
    ASSERT_EQ(t.lines.size(), 253u);
    EXPECT_EQ(t.lines.at(252), "  239082.63 170499.84 120.00");
    // Sections 30 and 31 start further along the road, with the same key lines and runs.
    const std::map<int, int> frontKeys{{1, 7}, {7, 30}, {36, 25}, {60, 2}};
    const std::map<int, std::string> frontRuns{{30, "-492.00"}, {50, "-488.00"}};
    const SectionCase sections[] = {
        {30,
         61,
         frontKeys,
         frontRuns,
         {},
         "  183176.25 188099.86 120.00 0 7 2.6388890743255615",
         "  239122.44 170069.05 120.00"},
        {31,
         61,
         frontKeys,
         frontRuns,
         {},
         "  182551.08 188099.95 120.00 0 7 2.6388890743255615",
         "  238955.16 170239.06 120.00"},
        {32,
         63,
         {{1, 9}, {9, 30}, {38, 25}, {62, 2}},
         {{2, "-511.00"}, {32, "-492.00"}, {52, "-488.00"}},
         {},
         "  181074.98 188099.81 120.00 0 9 2.6388890743255615",
         "  239440.72 170642.98 120.00"},
        {33,
         64,
         {{1, 11}, {11, 30}, {40, 25}},
         {{4, "-511.00"}, {34, "-492.00"}, {54, "-488.00"}},
         {},
         "  180595.28 187998.95 120.00 0 11 2.6388890743255615",
         "  239082.63 170499.84 120.00"},
    };
    checkSections(t, {std::begin(sections), std::end(sections)});
    // Section 33 ends with its 25-point segment: 11 + 30 + 25 = 66 = 64 + 3 - 1.
    int sum = 0;
    for (const std::string& line : t.sections.at(33))
        if (ruleWords(line).size() == 6) sum += std::atoi(ruleWords(line)[4].c_str());
    EXPECT_EQ(sum, 66);
    EXPECT_EQ(ruleWords(t.sections.at(33).at(62)).size(), 3u);
    // Section 32's run of -511.00 starts at point 2, right after its opening key line.
    EXPECT_EQ(zOf(at(t.sections.at(32), 2)), "-511.00");
    EXPECT_EQ(ruleWords(at(t.sections.at(32), 1)).size(), 6u);
}

// The extent of the allied table, both ends of each range attained, and the two tables of the map more
// than 140 km apart at their nearest points.
TEST(BessarabiaColumnRoads, AlliedExtentAndTheTwoTablesFarApart) {
    const std::vector<XY> alliedPoints = pointsOf(appended(AddChiefRoads30Bessarabia));
    const std::vector<XY> axisPoints = pointsOf(appended(AddChiefRoads20Bessarabia));
    ASSERT_EQ(alliedPoints.size(), 249u);
    auto xmin = alliedPoints[0].x, xmax = xmin, ymin = alliedPoints[0].y, ymax = ymin;
    for (const XY& p : alliedPoints) {
        xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
        ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
    }
    EXPECT_EQ(xmin, centimetres("180595.28"));
    EXPECT_EQ(xmax, centimetres("239440.72"));
    EXPECT_EQ(ymin, centimetres("166900.00"));
    EXPECT_EQ(ymax, centimetres("188100.00"));
    double nearest = INFINITY;
    for (const XY& a : alliedPoints)
        for (const XY& b : axisPoints)
            nearest = std::min(nearest, metresApart(a, b));
    EXPECT_GT(nearest, 140000.0);
}

}  // namespace
}  // namespace sortiva::testing::bessarabia_roads
