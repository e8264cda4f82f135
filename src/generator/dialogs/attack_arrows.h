#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "generator/side.h"

namespace sortiva {

// The arrows of the advanced options' attack assignments, as lines in twips of the assignment picture.
// Pure geometry: the window draws the lines.

// A flight group by its id text: "Plyr1" to "Plyr4", "AI1" to "AI4".
struct FlightGroupId {
    Side side;
    int group;  // 1 to 4
    bool operator==(const FlightGroupId&) const = default;
};
std::optional<FlightGroupId> ParseFlightGroupId(std::string_view id);

struct ArrowPoint {
    double x, y;
};

// How a line is drawn: a dotted white path, or a solid stroke of an arrowhead in the attacker's colour.
enum class ArrowPen { Path, Head };

struct ArrowLine {
    ArrowPoint from, to;
    ArrowPen pen;
};

// Where the paths of a group start and end, beside its icon in the picture.
ArrowPoint GroupAnchor(FlightGroupId group);

// The two strokes of an arrowhead at `at` on a path drawn from `attackerEnd` to `targetEnd`: a V that
// opens back toward the attacker.
std::vector<ArrowLine> ArrowHead(ArrowPoint at, ArrowPoint attackerEnd, ArrowPoint targetEnd);

// Every line of one attacker's arrows toward the target named by `target`, in drawing order: a group 4
// attacker's own leg with its head whatever the target is, then, for a target of the other side, the
// path with its heads. A target of the attacker's own side, or a text that names no group, draws no path.
std::vector<ArrowLine> AttackerArrows(FlightGroupId attacker, std::string_view target);

}  // namespace sortiva
