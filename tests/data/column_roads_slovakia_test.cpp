// The target column roads of Slovakia Winter and Slovakia: both tables' sections, point lines, key lines
// with their n, first and last lines and heights; the course of the axis road and where its columns part;
// the allied table's three key lines in a row and its stored key line with a three-decimal x.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/road_rules.h"
#include "data/road_table_sections.h"
#include "data/road_validator.h"
#include "data/target_column_roads.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

using Lines = std::vector<std::string>;

bool isKey(const std::string& line) {
    return ruleWords(line).size() == 6;
}

std::string zOf(const std::string& line) {
    return ruleWords(line).at(2);
}

struct KeyLine {
    int line;
    const char* xy;  // as stored; empty where only n is checked
    int n;
};

struct SectionData {
    int points;
    std::vector<KeyLine> keys;
    std::vector<NegativeRun> runs;
    const char* first;
    const char* last;
};

// Every key line at its place with its n, z 120.00, w 0 and the table's speed; n counts the lines through
// the next key line or the last line, and the n of a section add up to its point lines and key lines less
// one; the negative runs at their places; every other line but the last is a plain point with z 20.00, and
// the last is a three-field line with z 120.00.
void CheckSection(const Lines& points, const SectionData& data, const std::string& speed, const std::string& where) {
    SCOPED_TRACE(where);
    ASSERT_EQ(int(points.size()), data.points);
    EXPECT_EQ(points.front(), data.first);
    EXPECT_EQ(points.back(), data.last);
    std::vector<std::pair<int, int>> keys, expectedKeys;
    int nSum = 0;
    for (std::size_t p = 0; p < points.size(); ++p) {
        if (!isKey(points[p])) continue;
        const Lines f = ruleWords(points[p]);
        keys.push_back({int(p) + 1, std::stoi(f[4])});
        nSum += keys.back().second;
        EXPECT_EQ(f[2] + " " + f[3] + " " + f[5], "120.00 0 " + speed) << "line " << p + 1;
    }
    for (const KeyLine& k : data.keys) {
        expectedKeys.push_back({k.line, k.n});
        if (*k.xy) {
            EXPECT_EQ(points[std::size_t(k.line - 1)],
                      "  " + std::string(k.xy) + " 120.00 0 " + std::to_string(k.n) + " " + speed);
        }
    }
    EXPECT_EQ(keys, expectedKeys);
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const int closing = k + 1 < keys.size() ? keys[k + 1].first : int(points.size());
        EXPECT_EQ(keys[k].second, closing - keys[k].first + 1) << "line " << keys[k].first;
    }
    EXPECT_EQ(nSum, int(points.size() + keys.size()) - 1);
    std::vector<std::string> heights(points.size(), "20.00");
    for (const NegativeRun& r : data.runs) heights[std::size_t(r.first - 1)] = heights[std::size_t(r.first)] = r.z;
    heights.back() = "120.00";
    for (std::size_t p = 0; p < points.size(); ++p) {
        if (isKey(points[p])) continue;
        EXPECT_EQ(ruleWords(points[p]).size(), 3u) << "line " << p + 1;
        EXPECT_EQ(zOf(points[p]), heights[p]) << "line " << p + 1;
    }
}

constexpr const char* axisSpeed = "2.3611111640930176";  // 8.5 km/h
constexpr const char* alliedSpeed = "2.6388890743255615";  // 9.5 km/h

const std::vector<NegativeRun> axisRuns{{"-57.00", 17}, {"-21.00", 40}, {"-22.00", 89}};

const SectionData axisSections[] = {
    {95,
     {{1, "94500.40 99111.17", 22}, {22, "105700.54 106901.41", 4}, {25, "107100.04 108301.76", 4},
      {28, "107100.91 109698.92", 2}, {29, "107500.15 110099.88", 4}, {32, "108100.85 109501.95", 61},
      {92, "145290.80 102099.59", 2}, {93, "145297.88 102110.41", 2}, {94, "145297.08 102297.72", 2}},
     axisRuns, "  94500.40 99111.17 120.00 0 22 2.3611111640930176", "  145438.67 102441.93 120.00"},
    {95,
     {{1, "94500.41 98870.65", 22}, {22, "105700.70 106901.46", 4}, {25, "107099.76 108300.61", 4},
      {28, "107100.60 109698.84", 2}, {29, "107499.65 110098.94", 4}, {32, "108099.72 109502.25", 61},
      {92, "145290.36 102099.35", 2}, {93, "145297.50 102110.45", 2}, {94, "145295.50 102298.05", 2}},
     axisRuns, "  94500.41 98870.65 120.00 0 22 2.3611111640930176", "  145382.70 102385.62 120.00"},
    {94,
     {{1, "94500.22 98468.99", 22}, {22, "105700.54 106901.27", 4}, {25, "107099.98 108300.46", 4},
      {28, "107100.48 109698.75", 2}, {29, "107499.73 110098.77", 4}, {32, "108099.38 109502.96", 61},
      {92, "145291.80 102099.77", 2}, {93, "145298.14 102108.09", 2}},
     axisRuns, "  94500.22 98468.99 120.00 0 22 2.3611111640930176", "  145296.86 102206.98 120.00"},
    {94,
     {{1, "94407.34 98207.16", 2}, {2, "94499.96 98301.60", 22}, {23, "105701.16 106901.48", 4},
      {26, "107099.79 108300.81", 4}, {29, "107100.72 109698.92", 2}, {30, "107499.56 110098.70", 4},
      {33, "108099.76 109502.37", 62}},
     {{"-57.00", 18}, {"-21.00", 41}, {"-22.00", 90}},
     "  94407.34 98207.16 120.00 0 2 2.3611111640930176", "  145484.45 102100.27 120.00"},
};

std::vector<KeyLine> alliedKeys(int shift, int firstN) {
    std::vector<KeyLine> keys{{1, "", firstN}};
    for (const auto& [line, n] : std::vector<std::pair<int, int>>{
             {32, 2}, {33, 2}, {34, 11}, {44, 2}, {45, 9}, {53, 8}, {60, 2}, {61, 5}, {65, 2}})
        keys.push_back({line + shift, "", n});
    return keys;
}

const SectionData alliedSections[] = {
    {66, alliedKeys(0, 32), {}, "  27900.63 20703.96 120.00 0 32 2.6388890743255615", "  45462.70 62463.36 120.00"},
    {66, alliedKeys(0, 32), {}, "  27899.52 20452.00 120.00 0 32 2.6388890743255615", "  45400.52 62403.38 120.00"},
    {66, alliedKeys(0, 32), {}, "  28050.76 20149.34 120.00 0 32 2.6388890743255615", "  45470.67 61974.83 120.00"},
    {67, alliedKeys(1, 33), {}, "  28500.02 19508.84 120.00 0 33 2.6388890743255615", "  45376.68 61905.70 120.00"},
};

TEST(SlovakiaColumnRoads, BothTablesHoldTheirSectionsKeyLinesHeightsAndEnds) {
    const struct {
        const char* name;
        void (*append)(ui::ItemList&);
        int firstChief;
        int lines;
        const SectionData* sections;
        const char* speed;
    } tables[] = {
        {"axis", AddChiefRoads20Slovakia, 20, 382, axisSections, axisSpeed},
        {"allied", AddChiefRoads30Slovakia, 30, 269, alliedSections, alliedSpeed},
    };
    for (const auto& t : tables) {
        const Lines lines = AppendedLines(t.append);
        const std::vector<Lines> sections = ChiefRoadSections(lines, t.firstChief);
        EXPECT_EQ(int(lines.size()), t.lines) << t.name;
        ASSERT_EQ(sections.size(), 4u) << t.name;
        for (std::size_t s = 0; s < 4; ++s)
            CheckSection(sections[s], t.sections[s], t.speed,
                         std::string(t.name) + " section " + std::to_string(t.firstChief + int(s)));
    }
    // The n of section 20 and of section 30: 22 + 4 + 4 + 2 + 4 + 61 + 2 + 2 + 2 = 103 = 95 + 9 - 1, and
    // 32 + 2 + 2 + 11 + 2 + 9 + 8 + 2 + 5 + 2 = 75 = 66 + 10 - 1.
    for (const auto& [append, chief, sum] : {std::tuple<TableAppend, int, int>{AddChiefRoads20Slovakia, 20, 103},
                                             std::tuple<TableAppend, int, int>{AddChiefRoads30Slovakia, 30, 75}}) {
        int n = 0;
        const std::vector<Lines> sections = ChiefRoadSections(append, chief);
        for (const std::string& line : sections.front())
            if (isKey(line)) n += std::stoi(ruleWords(line)[4]);
        EXPECT_EQ(n, sum) << chief;
    }
}

// The x and y of a point line.
XY at(const std::string& line) {
    return pointOf(line);
}

XY metres(std::int64_t x, std::int64_t y) {
    return {x * 100, y * 100};
}

TEST(SlovakiaColumnRoads, TheAxisRoadRunsNorthThenEastToItsNorthernmostPointsThenSouthEast) {
    const std::vector<Lines> s = ChiefRoadSections(AddChiefRoads20Slovakia, 20);
    ASSERT_EQ(s.size(), 4u);
    // Each column's first plain point lies on x 94500 ahead of its start; column 23 reaches it from a
    // second key line, north-east of its first.
    const std::int64_t firstPlainY[4] = {99300, 99100, 98700, 98500};
    const std::size_t shift[4] = {0, 0, 0, 1};
    for (std::size_t c = 0; c < 4; ++c) {
        const XY start = at(s[c][shift[c]]), first = at(s[c][1 + shift[c]]);
        EXPECT_EQ(first, metres(94500, firstPlainY[c])) << 20 + c;
        EXPECT_LT(start.y, first.y) << 20 + c;
    }
    EXPECT_GT(at(s[3][1]).x, at(s[3][0]).x);
    EXPECT_GT(at(s[3][1]).y, at(s[3][0]).y);
    // The starts stand one behind another: column 20 in front.
    for (std::size_t c = 0; c + 1 < 4; ++c) EXPECT_GT(at(s[c][0]).y, at(s[c + 1][0]).y) << 20 + c;

    // From (94500, 99900) to (145100, 102100) all four hold the same plain points at the same places (one
    // line on in section 23); the key lines between them are each column's own copies of the waypoints.
    ASSERT_EQ(s[0][2], "  94500.00 99900.00 20.00");
    ASSERT_EQ(s[0][90], "  145100.00 102100.00 20.00");
    for (std::size_t c = 1; c < 4; ++c)
        for (std::size_t line = 2; line <= 90; ++line) {
            const std::string& mine = s[c][line + shift[c]];
            EXPECT_EQ(isKey(mine), isKey(s[0][line])) << 20 + c << " line " << line + 1;
            if (!isKey(mine)) {
                EXPECT_EQ(mine, s[0][line]) << 20 + c << " line " << line + 1;
            }
        }

    // The course, read from the plain points of section 20: north (and a little east) to (95700, 103500),
    // east and north-east to the northernmost points (108700, 110500) and (109300, 110500), then east and
    // south-east to (145100, 102100).
    std::vector<XY> road;
    for (std::size_t line = 2; line <= 90; ++line)
        if (!isKey(s[0][line])) road.push_back(at(s[0][line]));
    const auto indexOf = [&](XY p) { return std::size_t(std::find(road.begin(), road.end(), p) - road.begin()); };
    const std::size_t turn = indexOf(metres(95700, 103500)), top1 = indexOf(metres(108700, 110500)),
                      top2 = indexOf(metres(109300, 110500));
    ASSERT_LT(turn, top1);
    ASSERT_EQ(top2, top1 + 1);
    ASSERT_LT(top2, road.size());
    for (std::size_t i = 1; i < road.size(); ++i) {
        const std::int64_t dx = road[i].x - road[i - 1].x, dy = road[i].y - road[i - 1].y;
        if (i <= turn) {
            EXPECT_TRUE(dy > 0 && dx >= 0) << "step " << i << " before (95700, 103500)";
        } else if (i <= top1) {
            EXPECT_GE(dx, 0) << "step " << i << " on the way to the northernmost points";
        } else if (i > top2) {
            EXPECT_TRUE(dx > 0 && dy <= 0) << "step " << i << " after the northernmost points";
        }
    }
    for (std::size_t i = 0; i < road.size(); ++i)
        if (i != top1 && i != top2) {
            EXPECT_LT(road[i].y, metres(0, 110500).y) << i;
        }
    for (std::size_t c = 0; c < 4; ++c)
        for (const std::string& line : s[c]) EXPECT_LE(at(line).y, metres(0, 110500).y) << line;

    // They part at (145100, 102100): 20 to 22 drive on east to key line 92 and turn north at key line 93;
    // 20 and 21 go on north to key line 94 and end north-east of it, 20 further on; 22 ends north of its
    // key line 93; 23 drives straight on east through (145300, 102100) to its last line.
    for (std::size_t c = 0; c < 3; ++c) {
        const XY parting = at(s[c][90]), k92 = at(s[c][91]), k93 = at(s[c][92]);
        EXPECT_GT(k92.x, parting.x) << 20 + c;
        EXPECT_LT(std::abs(k92.y - parting.y), 100) << 20 + c;
        EXPECT_GT(k93.y, k92.y) << 20 + c;
    }
    for (std::size_t c = 0; c < 2; ++c) {
        const XY k93 = at(s[c][92]), k94 = at(s[c][93]), end = at(s[c].back());
        EXPECT_GT(k94.y - k93.y, 15000) << 20 + c;
        EXPECT_TRUE(end.x > k94.x && end.y > k94.y) << 20 + c;
    }
    EXPECT_GT(metresBetween(at(s[0].back()), at(s[0][93])), metresBetween(at(s[1].back()), at(s[1][93])));
    EXPECT_GT(at(s[2].back()).y, at(s[2][92]).y);
    EXPECT_EQ(s[3][91], "  145100.00 102100.00 20.00");
    EXPECT_EQ(s[3][92], "  145300.00 102100.00 20.00");
    EXPECT_GT(at(s[3].back()).x, at(s[3][92]).x);
    // The three negative runs are the same two points in every section.
    for (std::size_t c = 0; c < 4; ++c) {
        const std::size_t r = 16 + shift[c];
        EXPECT_EQ(Lines(s[c].begin() + long(r), s[c].begin() + long(r) + 2),
                  (Lines{"  101700.00 104900.00 -57.00", "  101900.00 105100.00 -57.00"}));
        EXPECT_EQ(s[c][39 + shift[c]], "  110300.00 110100.00 -21.00");
        EXPECT_EQ(s[c][40 + shift[c]], "  110700.00 110100.00 -21.00");
        EXPECT_EQ(s[c][88 + shift[c]], "  144700.00 102100.00 -22.00");
        EXPECT_EQ(s[c][89 + shift[c]], "  144900.00 102100.00 -22.00");
    }
}

TEST(SlovakiaColumnRoads, TheAlliedTableHasThreeKeyLinesInARowAndItsStoredKeyPoint) {
    const std::vector<Lines> s = ChiefRoadSections(AddChiefRoads30Slovakia, 30);
    ASSERT_EQ(s.size(), 4u);
    for (std::size_t c = 0; c < 4; ++c) {
        const std::size_t first = c == 3 ? 32 : 31;  // points 32 to 34, 33 to 35 in section 33
        std::vector<std::string> ns;
        for (std::size_t line = first - 1; line <= first + 3; ++line)
            ns.push_back(isKey(s[c][line]) ? ruleWords(s[c][line])[4] : "plain");
        EXPECT_EQ(ns, (std::vector<std::string>{"plain", "2", "2", "11", "plain"})) << 30 + c;
    }
    // The key point that opens the 9-point segment, stored with a three-decimal x in section 30.
    EXPECT_EQ(s[0][44], "  45499.100 51100.61 120.00 0 9 2.6388890743255615");
    EXPECT_EQ(s[1][44], "  45499.57 51100.57 120.00 0 9 2.6388890743255615");
    EXPECT_EQ(ruleWords(s[2][44])[0], "45499.41");
    EXPECT_EQ(ruleWords(s[3][45])[0], "45499.14");
    for (const std::string& line : {s[2][44], s[3][45]}) EXPECT_EQ(ruleWords(line)[4], "9") << line;
    for (const std::string& line : {s[1][44], s[2][44], s[3][45]})
        EXPECT_LT(metresBetween(at(s[0][44]), at(line)), 1.0) << line;
    // No negative run: every plain point has z 20.00 (checked with the heights above) and none is negative.
    for (const Lines& section : s)
        for (const std::string& line : section) EXPECT_FALSE(zOf(line).starts_with('-')) << line;

    // Plain points on the 200 m grid, key lines and last lines off it; the extent reached at both ends, the
    // easternmost point a plain point.
    std::int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
    for (const Lines& section : s)
        for (std::size_t p = 0; p < section.size(); ++p) {
            const XY xy = at(section[p]);
            EXPECT_EQ(onGrid(xy), !isKey(section[p]) && p + 1 < section.size()) << section[p];
            xmin = std::min(xmin, xy.x), xmax = std::max(xmax, xy.x);
            ymin = std::min(ymin, xy.y), ymax = std::max(ymax, xy.y);
        }
    EXPECT_EQ(xmin, centimetres("27899.52"));
    EXPECT_EQ(xmax, centimetres("46900.00"));
    EXPECT_EQ(ymin, centimetres("19508.84"));
    EXPECT_EQ(ymax, centimetres("62463.36"));

    // The 269th line of the table is the last line of section 33.
    ui::TextList store("lstQuickMisFile");
    AddChiefRoads30Slovakia(store);
    ASSERT_EQ(store.items().size(), 269u);
    EXPECT_EQ(store.items()[268], "  45376.68 61905.70 120.00");
}

}  // namespace
}  // namespace sortiva::testing::roads
