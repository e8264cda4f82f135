#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sortiva::testing {

// One road section "[n_Chief_Road]" of a mission: its chief, the line of its header and its lines, each
// with its line number (counted from 1).
struct RoadSection {
    int chief;
    int header;
    std::vector<std::pair<int, std::string>> lines;
};

// What the simulator needs of a road, checked on its lines:
// - two or more point lines of up to two leading blanks (the stored roads of some maps keep one, or none
//   on every line) and three or six fields with single blanks: x, y and z, a key
//   line also w, n and the speed; x and y without sign with at most two decimals, z "120.00", "20.00" or
//   a negative whole value with ".00", w a whole number, n at least 2 and the points of the segment the
//   key line opens (through the next key line or the last line), the speed a decimal; a fleet's road
//   (chiefs 100 to 119) may run off the map's edge, so its x and y may carry a "-", and its speed below 1
//   is written without its 0 (".2778");
// - the first point line is a key line and the last is not; a train's road carries no 120.00, every other
//   road carries it on its key lines and its last line;
// - a negative z stands on exactly two neighbouring lines that are neither key lines nor the last line,
//   each value once in a road, two pairs never touching.
// The faults found, each with its line; none for a sound road.
std::vector<std::string> RoadFaults(const RoadSection& road, bool train);

}  // namespace sortiva::testing
