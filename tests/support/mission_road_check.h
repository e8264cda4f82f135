#pragma once

#include <string>
#include <vector>

namespace sortiva::testing {

// What the simulator needs of a mission's moving units, checked on its lines (without line ends):
// - every line of "[Chiefs]" is a chief: two blanks, "n_Chief", a class with its kind ("Vehicles.",
//   "Armor.", "Trains." or "Ships.") and the army digit, a fleet's ships also "0 1" and their rate of fire;
//   no number twice;
// - every road section "[n_Chief_Road]" stands after the chiefs and before the stationary objects, belongs
//   to a chief, and holds two or more point lines of two blanks and three or six fields with single blanks:
//   x, y and z, a key line also w, n and the speed; x and y without sign with at most two decimals, z
//   "120.00", "20.00" or a negative whole value with ".00", w a whole number, n at least 2 and the points
//   of the segment the key line opens (through the next key line or the last line), the speed a decimal;
// - the first point line is a key line and the last is not; a train's road (chiefs 24 and 34, or a
//   "Trains." chief) carries no 120.00, every other road carries it on its key lines and its last line;
// - a negative z stands on exactly two neighbouring lines that are neither key lines nor the last line,
//   each value once in a section, two pairs never touching;
// - every chief has its road, but the target ships (50 to 57 and 60 to 67), which drive none, and the
//   fleets' ships (100 to 119), whose roads the program does not write yet.
// The faults found, each with the line or section it concerns; none for a sound mission.
std::vector<std::string> MissionRoadFaults(const std::vector<std::string>& lines);

}  // namespace sortiva::testing
