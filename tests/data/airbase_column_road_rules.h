#pragma once

// The airbase column roads' profiles (tools/roads/airbase_columns_*.profile, their format in their heads)
// as the validator reads them, and the checks of the lines that the real road writers append against it.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace sortiva::testing::roads {

struct ColumnSectionProfile {
    int chief = 0;
    int points = 0;
    std::string kmh;
};

// Another section whose point lines this one repeats, but line `except` when given.
struct SameAs {
    std::string side, stem;
    int chief = 0;
    std::optional<int> except;
};

struct ColumnBlockProfile {
    std::string side, stem, map;
    double originX = 0, originY = 0;
    int lines = 0;
    std::vector<ColumnSectionProfile> sections;
    std::map<std::pair<int, int>, std::string> plains;                   // (chief, pos) -> height
    std::map<std::pair<int, int>, int> counts;                           // (chief, pos) -> count field
    std::map<std::pair<int, int>, std::string> kmhs;                     // (chief, pos) -> km/h
    std::map<std::pair<int, int>, std::pair<int, std::string>> texts;    // (chief, pos) -> (0 x, 1 y; text)
    std::map<std::pair<int, int>, std::string> quotes;                   // (chief, pos) -> line
    std::map<int, SameAs> sames;                                         // chief -> the section it repeats
    std::map<std::pair<int, int>, std::string> fourths;                  // (chief, pos) -> fourth field
    std::set<int> patches;                                               // chiefs that stay within 200 m
    int indent = 2;                                                      // leading blanks of the point lines
    int digits = 4;                                                      // least digits before the point
    int base = 0;                                                        // 1 or 2 on a two-base map
};

struct ColumnTotals {
    int sections = 0, points = 0, keys = 0, plains = 0, countTwo = 0;
};

struct ColumnProfile {
    std::vector<ColumnBlockProfile> blocks;
    std::map<std::string, ColumnTotals> totals;  // by side
};

// Reads the profile; throws std::runtime_error naming the line of a statement it cannot read.
ColumnProfile readColumnProfile(const std::string& path);

// The faults of one block's appended lines (headers and point lines in order) against its profile: the
// headers and line counts, the line forms, heights, fourth fields, count fields and speeds, the verbatim
// lines and three-decimal texts, the grid of the plain lines, the reach from the take-off point and the
// patch of a shunting column.
std::vector<std::string> columnBlockFaults(const ColumnBlockProfile& block, const std::vector<std::string>& lines);

// The faults of the speeds of a block's appended key lines against the road tables' speeds
// (airbase_column_speeds.h), whatever its profile gives.
std::vector<std::string> columnSpeedFaults(const ColumnBlockProfile& block, const std::vector<std::string>& lines);

// The point lines of each section of a block's appended lines, by chief.
std::map<int, std::vector<std::string>> columnSections(const std::vector<std::string>& lines);

}  // namespace sortiva::testing::roads
