// The axis target column roads of Murmansk (Winter and Summer) and Manchuria: each table's sections, point
// lines, key lines with their n in order, first and last lines, and the skeleton of each road: the
// waypoints the four columns share, where each column starts, the negative runs and where the columns part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/road_rules.h"
#include "data/road_table_sections.h"
#include "data/target_column_roads.h"
#include "support/test_app.h"
#include "targets/target_column_dispatch.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

using Append = void (*)(ui::ItemList&);
using Lines = std::vector<std::string>;

struct Point {
    double x, y;
};

Point pointOf(const std::string& line) {
    const Lines f = ruleWords(line);
    return {std::stod(f[0]), std::stod(f[1])};
}

double distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Metres from a point to the road through the lines `from` (0-based) to the end of a section.
double distanceToRoad(Point p, const Lines& road, std::size_t from = 0) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = from; i + 1 < road.size(); ++i) {
        const Point a = pointOf(road[i]), b = pointOf(road[i + 1]);
        const double vx = b.x - a.x, vy = b.y - a.y;
        const double u = std::clamp(((p.x - a.x) * vx + (p.y - a.y) * vy) / (vx * vx + vy * vy), 0.0, 1.0);
        nearest = std::min(nearest, distance(p, {a.x + u * vx, a.y + u * vy}));
    }
    return nearest;
}

// Metres of route from the first line of a section to its line `to` (0-based).
double routeTo(const Lines& road, std::size_t to) {
    double metres = 0;
    for (std::size_t i = 0; i < to; ++i) metres += distance(pointOf(road[i]), pointOf(road[i + 1]));
    return metres;
}

bool isKey(const std::string& line) {
    return ruleWords(line).size() == 6;
}

struct AxisTable {
    const char* name;
    Append append;
    int lines;  // headers included
    int points[4];
    std::vector<int> n[4];  // the n of every key line, in order
    const char* first[4];
    const char* last[4];
    const char* speed;
};

const AxisTable axisTables[] = {
    {"Murmansk",
     AddChiefRoads20Murmansk,
     847,
     {209, 209, 212, 213},
     {{23, 6, 4, 2, 6, 2, 2, 2, 4, 2, 6, 11, 5, 4, 55, 87, 4},
      {24, 6, 4, 2, 6, 2, 2, 2, 4, 2, 6, 11, 5, 4, 55, 87, 2, 2},
      {4, 24, 6, 4, 2, 6, 2, 2, 2, 4, 2, 6, 11, 5, 4, 55, 87, 2, 2},
      {2, 4, 24, 6, 4, 2, 6, 2, 2, 2, 4, 2, 6, 11, 5, 4, 55, 87, 2, 2}},
     {"  256850.13 139649.83 120.00 0 23 2.6388890743255615", "  257015.63 139814.92 120.00 0 24 2.6388890743255615",
      "  256699.95 140401.14 120.00 0 4 2.6388890743255615", "  256949.91 140749.36 120.00 0 2 2.6388890743255615"},
     {"  270011.53 30390.04 120.00", "  269858.69 30541.09 120.00", "  269814.06 30706.13 120.00",
      "  269772.88 30756.96 120.00"},
     "2.6388890743255615"},
    {"Manchuria",
     AddChiefRoads20Manchuria,
     389,
     {95, 94, 97, 99},
     {{4, 67, 26}, {4, 67, 25}, {5, 67, 25, 2, 2}, {7, 67, 25, 2, 2}},
     {"  220826.38 104626.59 120.00 0 4 3.055555582046509", "  221173.56 104973.14 120.00 0 4 3.055555582046509",
      "  222193.22 105500.20 120.00 0 5 3.055555582046509", "  223943.28 105299.78 120.00 0 7 3.055555582046509"},
     {"  202596.55 152998.14 120.00", "  202751.02 153150.03 120.00", "  202938.56 153077.48 120.00",
      "  203107.02 153139.20 120.00"},
     "3.055555582046509"},
};

TEST(AxisColumnRoadsMurmanskManchuria, EachTableHoldsItsSectionsKeyLinesAndEnds) {
    for (const AxisTable& t : axisTables) {
        SCOPED_TRACE(t.name);
        const std::vector<Lines> sections = ChiefRoadSections(t.append, 20);
        ASSERT_EQ(sections.size(), 4u);
        int lines = 0;
        for (std::size_t s = 0; s < 4; ++s) {
            SCOPED_TRACE("section " + std::to_string(20 + s));
            const Lines& points = sections[s];
            lines += 1 + int(points.size());
            EXPECT_EQ(int(points.size()), t.points[s]);
            EXPECT_EQ(points.front(), t.first[s]);
            EXPECT_EQ(points.back(), t.last[s]);
            std::vector<std::size_t> keys;
            for (std::size_t p = 0; p < points.size(); ++p)
                if (isKey(points[p])) keys.push_back(p);
            std::vector<int> ns;
            for (std::size_t k = 0; k < keys.size(); ++k) {
                const Lines f = ruleWords(points[keys[k]]);
                ns.push_back(std::stoi(f[4]));
                // n: the lines from this key line through the next one, or through the last line.
                const std::size_t closing = k + 1 < keys.size() ? keys[k + 1] : points.size() - 1;
                EXPECT_EQ(ns.back(), int(closing - keys[k] + 1)) << "line " << keys[k] + 1;
                EXPECT_EQ(f[2] + " " + f[3] + " " + f[5], std::string("120.00 0 ") + t.speed);
            }
            EXPECT_EQ(ns, t.n[s]);
            // Every other line is a plain point with z 20.00 or a negative z; no 120.00 but at the end.
            for (std::size_t p = 0; p + 1 < points.size(); ++p)
                if (!isKey(points[p])) {
                    EXPECT_NE(ruleWords(points[p])[2], "120.00") << "line " << p + 1;
                }
        }
        EXPECT_EQ(lines, t.lines);
    }
}

TEST(AxisColumnRoadsMurmanskManchuria, BothMurmanskMapsAndManchuriaNameTheirAxisTable) {
    const testing::TestApp test;
    for (const char* map : {"Murmansk Winter", "Murmansk Summer"}) {
        const TargetColumnRoads* row = TargetColumnRoadsOf(map);
        ASSERT_TRUE(row && row->series20) << map;
        EXPECT_EQ(row->series20->roads, AddChiefRoads20Murmansk) << map;
    }
    const TargetColumnRoads* manchuria = TargetColumnRoadsOf("Manchuria");
    ASSERT_TRUE(manchuria && manchuria->series20);
    EXPECT_EQ(manchuria->series20->roads, AddChiefRoads20Manchuria);
}

// Murmansk's 17 shared waypoints: their line in columns 20 to 23 (0: the column starts past it).
struct Waypoint {
    int lines[4];
    int n;
};
constexpr Waypoint murmanskWaypoints[] = {
    {{0, 0, 4, 5}, 24},         {{23, 24, 27, 28}, 6},      {{28, 29, 32, 33}, 4},      {{31, 32, 35, 36}, 2},
    {{32, 33, 36, 37}, 6},      {{37, 38, 41, 42}, 2},      {{38, 39, 42, 43}, 2},      {{39, 40, 43, 44}, 2},
    {{40, 41, 44, 45}, 4},      {{43, 44, 47, 48}, 2},      {{44, 45, 48, 49}, 6},      {{49, 50, 53, 54}, 11},
    {{59, 60, 63, 64}, 5},      {{63, 64, 67, 68}, 4},      {{66, 67, 70, 71}, 55},     {{120, 121, 124, 125}, 87},
    {{206, 207, 210, 211}, 2},  // n 4 in column 20
};

TEST(AxisColumnRoadsMurmanskManchuria, MurmanskColumnsDriveOneRoadThroughSeventeenWaypoints) {
    const std::vector<Lines> s = ChiefRoadSections(AddChiefRoads20Murmansk, 20);
    ASSERT_EQ(s.size(), 4u);
    for (std::size_t w = 0; w < std::size(murmanskWaypoints); ++w) {
        const Waypoint& wp = murmanskWaypoints[w];
        std::vector<Point> copies;
        for (std::size_t c = 0; c < 4; ++c) {
            if (!wp.lines[c]) continue;
            const std::string& line = s[c][std::size_t(wp.lines[c] - 1)];
            ASSERT_TRUE(isKey(line)) << "waypoint " << w + 1 << " column " << 20 + c;
            const int n = w == 16 && c == 0 ? 4 : wp.n;
            EXPECT_EQ(ruleWords(line)[4], std::to_string(n)) << "waypoint " << w + 1 << " column " << 20 + c;
            copies.push_back(pointOf(line));
        }
        for (const Point& a : copies)
            for (const Point& b : copies) EXPECT_LE(distance(a, b), 1.915) << "waypoint " << w + 1;
    }
    // From waypoint 2 through waypoint 17 the sections hold the same 184 lines but for the x and y of
    // their key lines and the n of waypoint 17.
    for (std::size_t i = 0; i < 184; ++i)
        for (std::size_t c = 1; c < 4; ++c) {
            const Lines a = ruleWords(s[0][22 + i]), b = ruleWords(s[c][std::size_t(murmanskWaypoints[1].lines[c] - 1) + i]);
            ASSERT_EQ(a.size(), b.size()) << "line " << 23 + i << " column " << 20 + c;
            if (a.size() == 3) {
                EXPECT_EQ(a, b) << "line " << 23 + i << " column " << 20 + c;
            } else if (i < 183) {
                EXPECT_EQ(Lines(a.begin() + 2, a.end()), Lines(b.begin() + 2, b.end()));
            }
        }
    // The four runs of negative z, the same points in every section.
    struct Run {
        const char* first;
        const char* second;
        int lines[4];
    };
    constexpr Run runs[] = {
        {"  244900.00 114900.00 -25.00", "  244100.00 114100.00 -25.00", {77, 78, 81, 82}},
        {"  249700.00 96300.00 -24.00", "  250500.00 95500.00 -24.00", {110, 111, 114, 115}},
        {"  254300.00 83100.00 -23.00", "  254900.00 82500.00 -23.00", {131, 132, 135, 136}},
        {"  267900.00 42700.00 -22.00", "  267900.00 40900.00 -22.00", {192, 193, 196, 197}},
    };
    for (std::size_t c = 0; c < 4; ++c) {
        int negatives = 0;
        for (const std::string& line : s[c]) negatives += ruleWords(line)[2].starts_with('-');
        EXPECT_EQ(negatives, 8) << "column " << 20 + c;
        for (const Run& run : runs) {
            EXPECT_EQ(s[c][std::size_t(run.lines[c] - 1)], run.first) << "column " << 20 + c;
            EXPECT_EQ(s[c][std::size_t(run.lines[c])], run.second) << "column " << 20 + c;
        }
    }
}

TEST(AxisColumnRoadsMurmanskManchuria, MurmanskColumnsStartInOrderAndPartAfterWaypoint17) {
    const std::vector<Lines> s = ChiefRoadSections(AddChiefRoads20Murmansk, 20);
    ASSERT_EQ(s.size(), 4u);
    // Column 23 opens with a key line of n 2 and then one of n 4; column 22 with n 4 up to waypoint 1.
    EXPECT_EQ(s[3][1], "  256700.17 140500.81 120.00 0 4 2.6388890743255615");
    // Each column starts on the road of the column behind it: 22 on 23's, 21 and 20 past waypoint 1.
    EXPECT_LE(distanceToRoad(pointOf(s[2][0]), s[3], 1), 0.5);
    EXPECT_LE(distanceToRoad(pointOf(s[1][0]), s[2], 3), 0.5);
    EXPECT_LE(distanceToRoad(pointOf(s[0][0]), s[1]), 0.5);
    // Measured along column 23's road: 22 about 450 m further along, 21 about 1.2 km, 20 about 1.5 km.
    const Lines& back = s[3];
    const auto along = [&](Point start) {
        for (std::size_t i = 0; i + 1 < back.size(); ++i)
            if (distanceToRoad(start, {back[i], back[i + 1]}) <= 0.5)
                return routeTo(back, i) + distance(pointOf(back[i]), start);
        return -1.0;
    };
    EXPECT_NEAR(along(pointOf(s[2][0])), 450, 50);
    EXPECT_NEAR(along(pointOf(s[1][0])), 1200, 100);
    EXPECT_NEAR(along(pointOf(s[0][0])), 1500, 100);

    // Column 20 drives on past waypoint 17 through two plain points; column 21 ends on that road about
    // 215 m short of it; columns 22 and 23 turn off and end about 85 m and 73 m beside it.
    const Lines& front = s[0];
    EXPECT_EQ(ruleWords(front[205])[4], "4");
    EXPECT_EQ(ruleWords(front[206]).size(), 3u);
    EXPECT_EQ(ruleWords(front[207]).size(), 3u);
    for (std::size_t c = 1; c < 4; ++c) {
        const Lines& lines = s[c];
        EXPECT_EQ(ruleWords(lines[lines.size() - 3])[4], "2") << "column " << 20 + c;
        EXPECT_EQ(ruleWords(lines[lines.size() - 2])[4], "2") << "column " << 20 + c;
    }
    EXPECT_LE(distanceToRoad(pointOf(s[1].back()), front, 205), 0.5);
    EXPECT_NEAR(distance(pointOf(s[1].back()), pointOf(front.back())), 215, 5);
    EXPECT_NEAR(distanceToRoad(pointOf(s[2].back()), front, 205), 85, 5);
    EXPECT_NEAR(distanceToRoad(pointOf(s[3].back()), front, 205), 73, 5);
}

TEST(AxisColumnRoadsMurmanskManchuria, ManchuriaKeyLinesAndSharedRoad) {
    const std::vector<Lines> s = ChiefRoadSections(AddChiefRoads20Manchuria, 20);
    ASSERT_EQ(s.size(), 4u);
    struct KeyLine {
        std::size_t column;
        std::size_t line;
        const char* text;
    };
    constexpr KeyLine keyLines[] = {
        {0, 4, "  219410.75 103500.02 120.00 0 67 3.055555582046509"},
        {0, 70, "  204100.67 143299.30 120.00 0 26 3.055555582046509"},
        {1, 4, "  219409.86 103500.27 120.00 0 67 3.055555582046509"},
        {1, 70, "  204099.75 143299.47 120.00 0 25 3.055555582046509"},
        {2, 5, "  219410.19 103500.00 120.00 0 67 3.055555582046509"},
        {2, 71, "  204100.14 143299.36 120.00 0 25 3.055555582046509"},
        {2, 95, "  203150.02 153300.05 120.00 0 2 3.055555582046509"},
        {2, 96, "  203108.89 153202.30 120.00 0 2 3.055555582046509"},
        {3, 7, "  219409.23 103500.27 120.00 0 67 3.055555582046509"},
        {3, 73, "  204100.47 143299.25 120.00 0 25 3.055555582046509"},
        {3, 97, "  203150.09 153299.83 120.00 0 2 3.055555582046509"},
        {3, 98, "  203108.75 153202.25 120.00 0 2 3.055555582046509"},
    };
    for (const KeyLine& k : keyLines) EXPECT_EQ(s[k.column][k.line - 1], k.text) << 20 + k.column;

    // From (219700, 103500), the line before the key line of n 67, to (207900, 153300), the 22nd plain
    // point after the next key line, all four hold the same plain lines, the run of -174.00 among them.
    const std::size_t offset[4] = {0, 0, 1, 3};
    for (std::size_t c = 0; c < 4; ++c) {
        SCOPED_TRACE("column " + std::to_string(20 + c));
        EXPECT_EQ(s[c][2 + offset[c]], "  219700.00 103500.00 20.00");
        EXPECT_EQ(s[c][57 + offset[c]], "  203900.00 134900.00 -174.00");
        EXPECT_EQ(s[c][58 + offset[c]], "  204300.00 135300.00 -174.00");
        EXPECT_EQ(s[c][91 + offset[c]], "  207900.00 153300.00 20.00");
        for (std::size_t line = 4; line < 92; ++line)
            if (line != 69) {
                EXPECT_EQ(s[c][line + offset[c]], s[0][line]) << "line " << line + 1;
            }
    }
    // Each column starts on the approach road of every column behind it, further back in turn.
    const double starts[4] = {1600, 2100, 3300, 5200};
    for (std::size_t c = 0; c < 4; ++c) {
        for (std::size_t behind = c + 1; behind < 4; ++behind)
            EXPECT_LE(distanceToRoad(pointOf(s[c][0]), s[behind]), 0.3) << 20 + c << " on " << 20 + behind;
        EXPECT_NEAR(routeTo(s[c], 2 + offset[c]), starts[c], 50) << 20 + c;
    }
    // Then they part: 20 and 21 down the 45-degree line through (202900, 153300), 21 ending about 211 m
    // down it and 20 about 217 m further; 22 and 23 turn off at (203300, 153300).
    for (std::size_t c : {0u, 1u}) EXPECT_EQ(s[c][92], "  202900.00 153300.00 20.00");
    EXPECT_EQ(s[0][93], "  202700.00 153100.00 20.00");
    EXPECT_NEAR(distance({202900, 153300}, pointOf(s[1].back())), 211, 2);
    EXPECT_NEAR(distance(pointOf(s[1].back()), pointOf(s[0].back())), 217, 2);
    EXPECT_EQ(s[2][93], "  203300.00 153300.00 20.00");
    EXPECT_EQ(s[3][95], "  203300.00 153300.00 20.00");
}

}  // namespace
}  // namespace sortiva::testing::roads
