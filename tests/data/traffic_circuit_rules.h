#pragma once

// The rules that the airbase traffic circuits must keep, checked on the program's own tables: each
// circuit's line count, kinds, altitudes and speeds in order, the smallest and largest x and y of its
// points, the number form of its lines, the lines quoted for it, and the shape of its loop against the
// base's take-off and landing lines (how far its first point lies from the take-off point and its last
// point from the landing point, how far any point strays, how long its path is).

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/traffic_circuits.h"
#include "generator/side.h"

namespace sortiva::rules {

// Distances in metres; a limit of 0 is not checked.
struct CircuitShape {
    std::pair<double, double> first, last;
    double farthest = 0;
    std::pair<double, double> path{0, 0};
    // The same figures widened by `by` metres on every side.
    CircuitShape widened(double by) const;
};
extern const CircuitShape europeanShape, wideShape, pacificShape;

struct CircuitRule {
    Army side;
    // The maps of one circuit (string-table entries or fixed names), all in one row of the side's table.
    std::vector<MapName> maps;
    int base = 0;    // 1 or 2 on a map with variable bases
    int nation = 0;  // Allied Crimea: 157 for the Russian circuit, -1 for the other nations'
    int lines;
    // Altitude/speed of every line in order, as "500/300, 5 x 1200/400, attack 2500/280".
    std::string altitudes;
    std::array<double, 4> bounds;  // x from, x to, y from, y to
    CircuitShape shape;
    std::string suffix;  // a field after the speed on every line (" &0")
};
CircuitRule Rule(Army side, std::vector<MapName> maps, int base, int nation, int lines, std::string altitudes,
                 std::array<double, 4> bounds, const CircuitShape& shape, std::string suffix = "");
std::vector<CircuitRule> CircuitRules();

struct Point {
    double x, y;
};
// The point of a whole waypoint line ("  KIND x y ..."); none for a line of another form.
std::optional<Point> LinePoint(std::string_view line);

// What a circuit's lines break of its rule, with the base's take-off and landing points; empty when they
// keep it. `speed` replaces the rule's speed of every line where it is not 0 (the second flights at
// 300 km/h).
std::vector<std::string> CircuitFaults(const CircuitRule& rule, core::TableLines lines, Point takeOff,
                                       Point landing, int speed = 0);

// The circuit of a rule in the program's tables; null when no row holds it.
const TrafficCircuit* FindCircuit(const CircuitRule& rule);
// The base's take-off and landing lines of the first map of a rule, from the take-off and landing table.
std::pair<Point, Point> BasePoints(const CircuitRule& rule);

}  // namespace sortiva::rules
