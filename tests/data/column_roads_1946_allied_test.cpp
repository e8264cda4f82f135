// The allied target column road tables of Manchuria, Murmansk and Singapore, against their data written
// out here line place by line place: each section's point lines, its key lines with their n, the negative
// runs, the plain 120.00 lines, the first and last lines, and the rules that every line of them keeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "data/road_rules.h"
#include "data/road_table_sections.h"
#include "data/road_validator.h"
#include "data/target_column_roads.h"
#include "ui/text_list.h"

namespace sortiva::testing::roads {
namespace {

struct SectionData {
    int points;
    std::vector<std::pair<int, int>> keys;  // point line, n
    std::vector<NegativeRun> runs;
    std::vector<int> inner;  // plain 120.00 lines
    const char* first;
    const char* last;
};

struct AlliedTable {
    const char* name;
    TableAppend append;
    int lines;
    const char* speed;
    std::vector<std::string> innerLines;  // the plain 120.00 lines, in road order
    std::vector<SectionData> sections;    // 30 to 33
    const char* xmin;
    const char* xmax;
    const char* ymin;
    const char* ymax;
};

const AlliedTable manchuria{
    "Manchuria",
    AddChiefRoads30Manchuria,
    491,
    "2.6388890743255615",
    {"  79100.00 90300.00 120.00"},
    {
        {117, {{1, 34}, {34, 55}, {88, 10}, {97, 21}},
         {{"-55.00", 11}, {"-57.00", 27}, {"-204.00", 45}, {"-78.00", 61}, {"-94.00", 94}}, {51},
         "  66947.01 80299.83 120.00 0 34 2.6388890743255615", "  122900.76 95107.38 120.00"},
        {120, {{1, 36}, {36, 22}, {57, 35}, {91, 10}, {100, 21}},
         {{"-55.00", 13}, {"-57.00", 29}, {"-204.00", 47}, {"-78.00", 64}, {"-94.00", 97}}, {53},
         "  67788.13 80099.85 120.00 0 36 2.6388890743255615", "  122899.43 95495.83 120.00"},
        {124, {{1, 37}, {37, 22}, {58, 35}, {92, 10}, {101, 20}, {120, 5}},
         {{"-55.00", 14}, {"-57.00", 30}, {"-204.00", 48}, {"-78.00", 65}, {"-94.00", 98}}, {54},
         "  68291.00 80099.91 120.00 0 37 2.6388890743255615", "  123876.72 96099.73 120.00"},
        {126, {{1, 39}, {39, 22}, {60, 35}, {94, 10}, {103, 20}, {122, 4}, {125, 2}},
         {{"-55.00", 16}, {"-57.00", 32}, {"-204.00", 50}, {"-78.00", 67}, {"-94.00", 100}}, {56},
         "  69688.20 80700.05 120.00 0 39 2.6388890743255615", "  123607.29 96193.23 120.00"},
    },
    "64900.00", "123876.72", "80099.85", "102100.27",
};

const AlliedTable murmansk{
    "Murmansk",
    AddChiefRoads30Murmansk,
    689,
    "3.055555582046509",
    {"  152700.00 181100.00 120.00", "  154300.00 180900.00 120.00"},
    {
        {169, {{1, 34}, {34, 46}, {79, 61}, {139, 5}, {143, 2}, {144, 26}},
         {{"-39.00", 45}, {"-28.00", 126}, {"-27.00", 153}}, {120, 124},
         "  87400.39 183699.63 120.00 0 34 3.055555582046509", "  165904.92 197369.94 120.00"},
        {171, {{1, 36}, {36, 46}, {81, 61}, {141, 5}, {145, 2}, {146, 26}},
         {{"-54.00", 2}, {"-39.00", 47}, {"-28.00", 128}, {"-27.00", 155}}, {122, 126},
         "  86192.23 184607.56 120.00 0 36 3.055555582046509", "  165892.84 197411.30 120.00"},
        {172, {{1, 2}, {2, 36}, {37, 46}, {82, 61}, {142, 5}, {146, 2}, {147, 26}},
         {{"-54.00", 3}, {"-39.00", 48}, {"-28.00", 129}, {"-27.00", 156}}, {123, 127},
         "  85991.05 184697.63 120.00 0 2 3.055555582046509", "  165908.66 197337.73 120.00"},
        {173, {{1, 2}, {2, 2}, {3, 36}, {38, 46}, {83, 61}, {143, 5}, {147, 2}, {148, 26}},
         {{"-54.00", 4}, {"-39.00", 49}, {"-28.00", 130}, {"-27.00", 157}}, {124, 128},
         "  85817.70 184774.75 120.00 0 2 3.055555582046509", "  165909.02 197296.95 120.00"},
    },
    "85817.70", "165909.02", "176500.00", "197411.30",
};

const AlliedTable singapore{
    "Singapore",
    AddChiefRoads30Singapore,
    450,
    "2.6388890743255615",
    {},
    {
        {108, {{1, 26}, {26, 12}, {37, 9}, {45, 16}, {60, 13}, {72, 2}, {73, 11}, {83, 26}},
         {{"-65.00", 6}, {"-62.00", 75}, {"-77.00", 103}}, {},
         "  174585.16 107899.20 120.00 0 26 2.6388890743255615", "  108963.78 154836.20 120.00"},
        {112, {{1, 30}, {30, 12}, {41, 9}, {49, 16}, {64, 13}, {76, 2}, {77, 11}, {87, 25}, {111, 2}},
         {{"-66.00", 3}, {"-65.00", 10}, {"-62.00", 79}, {"-77.00", 107}}, {},
         "  175621.31 107900.34 120.00 0 30 2.6388890743255615", "  109098.23 155025.64 120.00"},
        {113, {{1, 2}, {2, 30}, {31, 12}, {42, 9}, {50, 16}, {65, 13}, {77, 2}, {78, 11}, {88, 25}, {112, 2}},
         {{"-66.00", 4}, {"-65.00", 11}, {"-62.00", 80}, {"-77.00", 108}}, {},
         "  175809.25 107784.03 120.00 0 2 2.6388890743255615", "  109098.72 154850.63 120.00"},
        {113, {{1, 2}, {2, 31}, {32, 12}, {43, 9}, {51, 16}, {66, 13}, {78, 2}, {79, 11}, {89, 25}},
         {{"-66.00", 5}, {"-65.00", 12}, {"-62.00", 81}, {"-77.00", 109}}, {},
         "  176179.17 107821.63 120.00 0 2 2.6388890743255615", "  109174.89 154624.31 120.00"},
    },
    "108963.78", "176179.17", "107784.03", "159300.31",
};

const AlliedTable* const tables[] = {&manchuria, &murmansk, &singapore};

// Runs `check` on every section of both tables: the table, the section's data, its point lines as
// appended, and its name for the messages.
template <typename Check>
void forEachSection(Check check) {
    for (const AlliedTable* t : tables) {
        const auto sections = ChiefRoadSections(t->append, 30);
        ASSERT_EQ(sections.size(), 4u) << t->name;
        for (std::size_t s = 0; s < 4; ++s)
            check(*t, t->sections[s], sections[s], std::string(t->name) + " section " + std::to_string(30 + s));
    }
}

TEST(AlliedColumnRoads1946, FourSectionsInOrderWithTheirLineCounts) {
    for (const AlliedTable* t : tables) {
        const std::vector<std::string> lines = AppendedLines(t->append);
        EXPECT_EQ(int(lines.size()), t->lines) << t->name;
        std::vector<std::string> headers;
        for (const std::string& line : lines)
            if (line.starts_with('[')) headers.push_back(line);
        EXPECT_EQ(headers, (std::vector<std::string>{"[30_Chief_Road]", "[31_Chief_Road]", "[32_Chief_Road]",
                                                     "[33_Chief_Road]"}))
            << t->name;
        ASSERT_EQ(lines.front(), "[30_Chief_Road]") << t->name;
        const auto sections = ChiefRoadSections(lines, 30);
        ASSERT_EQ(sections.size(), 4u) << t->name;
        for (std::size_t s = 0; s < 4; ++s)
            EXPECT_EQ(int(sections[s].size()), t->sections[s].points) << t->name << " section " << 30 + s;
    }
}

// Every key line where the data puts it with its n, the n of a segment counting its lines through the next
// key line or the last line, and the n of a section adding up to its point lines and key lines less one.
TEST(AlliedColumnRoads1946, KeyLinesStandAtTheirPlacesAndTheirNCountsTheirSegment) {
    forEachSection([](const AlliedTable& t, const SectionData& data, const std::vector<std::string>& points,
                      const std::string& where) {
        std::vector<std::pair<int, int>> keys;
        int nSum = 0;
        for (std::size_t p = 0; p < points.size(); ++p) {
            const std::vector<std::string> f = ruleWords(points[p]);
            if (f.size() != 6) continue;
            keys.push_back({int(p) + 1, std::atoi(f[4].c_str())});
            nSum += std::atoi(f[4].c_str());
            EXPECT_EQ(f[2] + " " + f[3], "120.00 0") << where << " line " << p + 1;
            EXPECT_EQ(f[5], t.speed) << where << " line " << p + 1;
        }
        EXPECT_EQ(keys, data.keys) << where;
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const int closing = k + 1 < keys.size() ? keys[k + 1].first : int(points.size());
            EXPECT_EQ(keys[k].second, closing - keys[k].first + 1) << where << " line " << keys[k].first;
        }
        EXPECT_EQ(nSum, int(points.size() + keys.size()) - 1) << where;
    });
    // Manchuria's first section: 34 + 55 + 10 + 21 = 117 + 4 - 1.
    const auto first = ChiefRoadSections(AddChiefRoads30Manchuria, 30).front();
    int sum = 0;
    for (const std::string& line : first)
        if (ruleWords(line).size() == 6) sum += std::atoi(ruleWords(line)[4].c_str());
    EXPECT_EQ(sum, 120);
}

TEST(AlliedColumnRoads1946, SectionsOfMurmanskBehindTheFirstOpenWithKeyLinesOfNTwo) {
    const auto sections = ChiefRoadSections(AddChiefRoads30Murmansk, 30);
    ASSERT_EQ(sections.size(), 4u);
    const auto nOf = [&](std::size_t s, std::size_t line) { return ruleWords(sections[s][line - 1]).at(4); };
    EXPECT_EQ(nOf(2, 1), "2");
    EXPECT_EQ(nOf(2, 2), "36");
    EXPECT_EQ(nOf(3, 1), "2");
    EXPECT_EQ(nOf(3, 2), "2");
    EXPECT_EQ(nOf(3, 3), "36");
    // Section 30 starts further along the road: no run of -54.00 on its way.
    for (const std::string& line : sections[0]) EXPECT_NE(ruleWords(line)[2], "-54.00") << line;
}

// z: 120.00 on key lines, last lines and the inner lines alone, the negative runs as pairs at their places,
// 20.00 everywhere else; the inner lines the same points in every section.
TEST(AlliedColumnRoads1946, HeightsRunsAndInnerLinesStandWhereTheDataPutsThem) {
    forEachSection([](const AlliedTable& t, const SectionData& data, const std::vector<std::string>& points,
                      const std::string& where) {
        std::map<int, std::string> expected;
        for (const auto& [line, n] : data.keys) expected[line] = "120.00";
        for (const NegativeRun& r : data.runs) expected[r.first] = expected[r.first + 1] = r.z;
        for (std::size_t k = 0; k < data.inner.size(); ++k) {
            expected[data.inner[k]] = "120.00";
            EXPECT_EQ(points.at(std::size_t(data.inner[k] - 1)), t.innerLines[k]) << where;
        }
        expected[data.points] = "120.00";
        for (std::size_t p = 0; p < points.size(); ++p) {
            const auto stated = expected.find(int(p) + 1);
            EXPECT_EQ(ruleWords(points[p])[2], stated == expected.end() ? "20.00" : stated->second)
                << where << " line " << p + 1;
        }
    });
}

// The quoted lines verbatim; two blanks before every point line and none after it; plain lines but the last
// on the 200 m grid, key lines and last lines off it; the extent of every table reached at both ends.
TEST(AlliedColumnRoads1946, QuotedLinesGridAndExtent) {
    for (const AlliedTable* t : tables) {
        const std::vector<std::string> lines = AppendedLines(t->append);
        const auto sections = ChiefRoadSections(lines, 30);
        ASSERT_EQ(sections.size(), 4u);
        std::int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
        for (std::size_t s = 0; s < 4; ++s) {
            const std::vector<std::string>& points = sections[s];
            const std::string where = std::string(t->name) + " section " + std::to_string(30 + s);
            EXPECT_EQ(points.front(), t->sections[s].first) << where;
            EXPECT_EQ(points.back(), t->sections[s].last) << where;
            for (std::size_t p = 0; p < points.size(); ++p) {
                const std::string& line = points[p];
                EXPECT_TRUE(line.starts_with("  ") && line[2] != ' ' && line.back() != ' ') << where << ": " << line;
                const XY xy = pointOf(line);
                xmin = std::min(xmin, xy.x), xmax = std::max(xmax, xy.x);
                ymin = std::min(ymin, xy.y), ymax = std::max(ymax, xy.y);
                const bool plain = ruleWords(line).size() == 3 && p + 1 < points.size();
                EXPECT_EQ(onGrid(xy), plain) << where << ": " << line;
            }
        }
        EXPECT_EQ(xmin, centimetres(t->xmin)) << t->name;
        EXPECT_EQ(xmax, centimetres(t->xmax)) << t->name;
        EXPECT_EQ(ymin, centimetres(t->ymin)) << t->name;
        EXPECT_EQ(ymax, centimetres(t->ymax)) << t->name;
    }
    EXPECT_EQ(AppendedLines(AddChiefRoads30Manchuria).at(490), "  123607.29 96193.23 120.00");
    EXPECT_EQ(AppendedLines(AddChiefRoads30Murmansk).back(), "  165909.02 197296.95 120.00");
}

}  // namespace
}  // namespace sortiva::testing::roads
