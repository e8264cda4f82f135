// The target column roads of Sardegna, both series, against their data written out here: each section's
// point lines, its key lines with their n, the negative runs, the first and last lines, the extent of the
// allied table, and the one road that the axis columns share with the two pairs they part in at its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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

using Lines = std::vector<std::string>;

struct SectionData {
    int points;
    std::vector<std::pair<int, int>> keys;  // point line, n
    std::vector<NegativeRun> runs;
    const char* first;
    const char* last;
};

struct Table {
    const char* name;
    TableAppend append;
    int firstChief;
    int lines;  // headers included
    std::vector<SectionData> sections;
};

const Table axis{
    "axis",
    AddChiefRoads20Sardegna,
    20,
    253,
    {
        {62, {{1, 10}, {10, 2}, {11, 23}, {33, 19}, {51, 2}, {52, 6}, {57, 2}, {58, 2}, {59, 2}, {60, 2}, {61, 2}},
         {{"-25.00", 27}, {"-24.00", 45}},
         "  28499.87 14202.61 120.00 0 10 2.6388890743255615", "  30327.90 44101.12 120.00"},
        {63, {{1, 11}, {11, 2}, {12, 23}, {34, 19}, {52, 2}, {53, 6}, {58, 2}, {59, 2}, {60, 2}, {61, 2}, {62, 2}},
         {{"-25.00", 28}, {"-24.00", 46}},
         "  28264.23 13464.45 120.00 0 11 2.6388890743255615", "  30703.02 44247.33 120.00"},
        {61, {{1, 12}, {12, 2}, {13, 23}, {35, 19}, {53, 2}, {54, 8}},
         {{"-25.00", 29}, {"-24.00", 47}},
         "  27480.97 12680.70 120.00 0 12 2.6388890743255615", "  30793.58 44806.53 120.00"},
        {63, {{1, 14}, {14, 2}, {15, 23}, {37, 19}, {55, 2}, {56, 8}},
         {{"-27.00", 2}, {"-25.00", 31}, {"-24.00", 49}},
         "  26266.46 11466.08 120.00 0 14 2.6388890743255615", "  30999.67 44600.05 120.00"},
    },
};

const Table allied{
    "allied",
    AddChiefRoads30Sardegna,
    30,
    194,
    {
        {44, {{1, 36}, {36, 7}, {42, 2}, {43, 2}}, {{"-15.00", 32}},
         "  48692.51 93092.16 120.00 0 36 2.6388890743255615", "  29750.71 76756.91 120.00"},
        {45, {{1, 37}, {37, 7}, {43, 2}, {44, 2}}, {{"-15.00", 33}},
         "  49150.77 93551.18 120.00 0 37 2.6388890743255615", "  29781.22 77223.45 120.00"},
        {50, {{1, 4}, {4, 2}, {5, 39}, {43, 6}, {48, 2}, {49, 2}}, {{"-15.00", 39}},
         "  49499.86 94810.73 120.00 0 4 2.6388890743255615", "  29261.58 77392.13 120.00"},
        {51, {{1, 5}, {5, 2}, {6, 39}, {44, 6}, {49, 2}, {50, 2}}, {{"-15.00", 40}},
         "  49048.54 95951.45 120.00 0 5 2.6388890743255615", "  29390.29 77587.70 120.00"},
    },
};

const Table* const tables[] = {&axis, &allied};

std::vector<Lines> sectionsOf(const Table& t) {
    SCOPED_TRACE(t.name);
    return ChiefRoadSections(t.append, t.firstChief);
}

bool isKey(const std::string& line) {
    return ruleWords(line).size() == 6;
}

double metres(const std::string& a, const std::string& b) {
    const XY p = pointOf(a), q = pointOf(b);
    return std::hypot(double(p.x - q.x), double(p.y - q.y)) / 100.0;
}

double routeTo(const Lines& road, std::size_t to) {
    double sum = 0;
    for (std::size_t i = 0; i < to; ++i) sum += metres(road[i], road[i + 1]);
    return sum;
}

// Every key line where the data puts it, each n counting its segment through the next key line or the last
// line, the n of a section adding up to its point lines and key lines less one, and the first and last lines.
TEST(SardegnaColumnRoads, SectionsHoldTheirPointLinesAndKeyLinesWithTheirN) {
    for (const Table* t : tables) {
        EXPECT_EQ(int(AppendedLines(t->append).size()), t->lines) << t->name;
        const std::vector<Lines> sections = sectionsOf(*t);
        ASSERT_EQ(sections.size(), 4u) << t->name;
        for (std::size_t s = 0; s < 4; ++s) {
            const SectionData& data = t->sections[s];
            const Lines& points = sections[s];
            const std::string where = std::string(t->name) + " section " + std::to_string(t->firstChief + int(s));
            ASSERT_EQ(int(points.size()), data.points) << where;
            std::vector<std::pair<int, int>> keys;
            int nSum = 0;
            for (std::size_t p = 0; p < points.size(); ++p) {
                if (!isKey(points[p])) continue;
                const Lines f = ruleWords(points[p]);
                keys.push_back({int(p) + 1, std::atoi(f[4].c_str())});
                nSum += keys.back().second;
                EXPECT_EQ(f[2] + " " + f[3] + " " + f[5], "120.00 0 2.6388890743255615") << where << " line " << p + 1;
            }
            EXPECT_EQ(keys, data.keys) << where;
            for (std::size_t k = 0; k < keys.size(); ++k) {
                const int closing = k + 1 < keys.size() ? keys[k + 1].first : data.points;
                EXPECT_EQ(keys[k].second, closing - keys[k].first + 1) << where << " line " << keys[k].first;
            }
            EXPECT_EQ(nSum, data.points + int(keys.size()) - 1) << where;
            EXPECT_EQ(points.front(), data.first) << where;
            EXPECT_EQ(points.back(), data.last) << where;
        }
    }
    // The lines the data quotes by their place in the whole table.
    EXPECT_EQ(AppendedLines(AddChiefRoads20Sardegna).at(252), "  30999.67 44600.05 120.00");
    EXPECT_EQ(AppendedLines(AddChiefRoads30Sardegna).at(193), "  29390.29 77587.70 120.00");
}

// z: 120.00 on key lines and last lines alone, the negative runs as pairs at their places, 20.00 everywhere
// else; every point line with two blanks before it and none after; plain lines on the 200 m grid, key lines
// and last lines off it.
TEST(SardegnaColumnRoads, HeightsRunsAndTheGrid) {
    for (const Table* t : tables) {
        const std::vector<Lines> sections = sectionsOf(*t);
        ASSERT_EQ(sections.size(), 4u) << t->name;
        for (std::size_t s = 0; s < 4; ++s) {
            const SectionData& data = t->sections[s];
            const std::string where = std::string(t->name) + " section " + std::to_string(t->firstChief + int(s));
            std::map<int, std::string> expected;
            for (const auto& [line, n] : data.keys) expected[line] = "120.00";
            for (const NegativeRun& r : data.runs) expected[r.first] = expected[r.first + 1] = r.z;
            expected[data.points] = "120.00";
            for (std::size_t p = 0; p < sections[s].size(); ++p) {
                const std::string& line = sections[s][p];
                const auto stated = expected.find(int(p) + 1);
                EXPECT_EQ(ruleWords(line)[2], stated == expected.end() ? "20.00" : stated->second)
                    << where << " line " << p + 1;
                EXPECT_TRUE(line.starts_with("  ") && line[2] != ' ' && line.back() != ' ') << where << ": " << line;
                EXPECT_EQ(onGrid(pointOf(line)), !isKey(line) && int(p) + 1 < data.points) << where << ": " << line;
            }
        }
    }
    // The axis runs at the places the data gives them.
    const std::vector<Lines> s = sectionsOf(axis);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[3][1], "  26500.00 11700.00 -27.00");
    EXPECT_EQ(s[3][2], "  27300.00 12500.00 -27.00");
    for (std::size_t c = 0; c < 4; ++c) {
        const std::size_t runs[] = {26, 27, 28, 30};  // the -25.00 run, 0-based; the -24.00 run 18 lines on
        EXPECT_EQ(s[c][runs[c]], "  26700.00 26500.00 -25.00") << c;
        EXPECT_EQ(s[c][runs[c] + 1], "  27100.00 26900.00 -25.00") << c;
        EXPECT_EQ(s[c][runs[c] + 18], "  32300.00 35100.00 -24.00") << c;
        EXPECT_EQ(s[c][runs[c] + 19], "  32700.00 35500.00 -24.00") << c;
    }
}

// The allied table reaches x 28099.93 to 49683.48 and y 76756.91 to 95951.45; the x extremes stand on key
// lines of the road, off the grid.
TEST(SardegnaColumnRoads, AlliedExtentWithItsXExtremesOnKeyLines) {
    std::int64_t xmin = INT64_MAX, xmax = INT64_MIN, ymin = INT64_MAX, ymax = INT64_MIN;
    std::string westmost, eastmost;
    for (const Lines& points : sectionsOf(allied))
        for (const std::string& line : points) {
            const XY p = pointOf(line);
            if (p.x < xmin) xmin = p.x, westmost = line;
            if (p.x > xmax) xmax = p.x, eastmost = line;
            ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        }
    EXPECT_EQ(xmin, centimetres("28099.93"));
    EXPECT_EQ(xmax, centimetres("49683.48"));
    EXPECT_EQ(ymin, centimetres("76756.91"));
    EXPECT_EQ(ymax, centimetres("95951.45"));
    EXPECT_TRUE(isKey(westmost)) << westmost;
    EXPECT_TRUE(isKey(eastmost)) << eastmost;
}

// From the plain point (28500.00, 14500.00), their line 2, 3, 4 and 6, to (32500.00, 42700.00), their line
// 55, 56, 57 and 59, the four axis columns hold the same 49 plain points; before it they stand one behind
// another, after it they part in two pairs and end 292 to 845 m apart.
TEST(SardegnaColumnRoads, AxisColumnsShareOneRoadAndPartInTwoPairs) {
    const std::vector<Lines> s = sectionsOf(axis);
    ASSERT_EQ(s.size(), 4u);
    const std::size_t join[] = {1, 2, 3, 5}, leave[] = {54, 55, 56, 58};  // 0-based
    std::vector<Lines> shared(4);
    for (std::size_t c = 0; c < 4; ++c) {
        EXPECT_EQ(s[c][join[c]], "  28500.00 14500.00 20.00") << c;
        EXPECT_EQ(s[c][leave[c]], "  32500.00 42700.00 20.00") << c;
        for (std::size_t p = join[c]; p <= leave[c]; ++p)
            if (!isKey(s[c][p])) shared[c].push_back(s[c][p]);
        EXPECT_EQ(shared[c], shared[0]) << c;
    }
    EXPECT_EQ(shared[0].size(), 49u);
    // Column 20 about 0.3 km of road before the shared stretch, 21 about 1.1 km, 22 about 2.2 km and 23
    // about 4.0 km, over one, two and four plain points of their own.
    const double km[] = {0.3, 1.1, 2.2, 4.0};
    for (std::size_t c = 0; c < 4; ++c) EXPECT_NEAR(routeTo(s[c], join[c]) / 1000.0, km[c], 0.05) << c;
    // 20 and 21 pass (31500, 43700) into their five key lines of n 2; 22 and 23 end on plain points.
    for (std::size_t c : {0u, 1u}) {
        EXPECT_EQ(s[c][leave[c] + 1], "  31500.00 43700.00 20.00") << c;
        for (std::size_t p = leave[c] + 2; p + 1 < s[c].size(); ++p) EXPECT_EQ(ruleWords(s[c][p]).at(4), "2") << c;
    }
    for (std::size_t c : {2u, 3u}) {
        EXPECT_EQ(s[c][leave[c] + 1], "  31300.00 43900.00 20.00") << c;
        EXPECT_EQ(s[c][leave[c] + 2], "  31300.00 44300.00 20.00") << c;
    }
    EXPECT_EQ(s[2][leave[2] + 3], "  30900.00 44700.00 20.00");
    EXPECT_EQ(s[3][leave[3] + 3], "  31100.00 44500.00 20.00");
    double nearest = 1e9, furthest = 0;
    for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = a + 1; b < 4; ++b) {
            nearest = std::min(nearest, metres(s[a].back(), s[b].back()));
            furthest = std::max(furthest, metres(s[a].back(), s[b].back()));
        }
    EXPECT_EQ(std::lround(nearest), 292);
    EXPECT_EQ(std::lround(furthest), 845);
}

}  // namespace
}  // namespace sortiva::testing::roads
