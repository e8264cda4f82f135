/*
 * Builds attack arrows as plain lists of line segments, without drawing anything. Each group has a
 * fixed anchor, with player groups at x 5660 and AI groups at x 3330. Group 4 also has an icon
 * beside its column, joined to its anchor by a leg. AttackerArrows chains the attacker's leg, the
 * path between the two anchors and the target's leg, and places heads on them through ArrowHead,
 * which takes its direction from the ends of each path.
 */
#include "generator/dialogs/attack_arrows.h"

#include <cmath>
#include <string>

namespace sortiva {
namespace {

// The anchor of each group and, for groups 4, which sit outside their column, the icon point their leg
// runs to.
struct GroupPlace {
    ArrowPoint anchor;
    std::optional<ArrowPoint> icon;
};

// Indexed by group number minus 1.
constexpr GroupPlace playerPlaces[] = {
    {{5660, 2730}, std::nullopt},
    {{5660, 1200}, std::nullopt},
    {{5660, 4200}, std::nullopt},
    {{5660, 3540}, ArrowPoint{7680, 3540}},
};
constexpr GroupPlace aiPlaces[] = {
    {{3330, 2730}, std::nullopt},
    {{3330, 1200}, std::nullopt},
    {{3330, 4200}, std::nullopt},
    {{3330, 3540}, ArrowPoint{1530, 3540}},
};

// An arrowhead's strokes run this far back along the path and this far out to each side.
constexpr double headLength = 200;
// Each head stroke lies about 216 units from its tip: hypot(200, 80).
constexpr double headSpread = 80;

const GroupPlace& placeOf(FlightGroupId group) {
    // The group number must be 1 to 4; any other value indexes past the table.
    return (group.side == Side::Player ? playerPlaces : aiPlaces)[group.group - 1];
}

ArrowPoint along(ArrowPoint from, ArrowPoint to, double share) {
    // A share of 0 gives from and 1 gives to; from (5660,2730) to (3330,2730) at 0.5 gives
    // (4495,2730).
    return {from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share};
}

void addHead(std::vector<ArrowLine>& lines, ArrowPoint at, ArrowPoint attackerEnd, ArrowPoint targetEnd) {
    for (const ArrowLine& stroke : ArrowHead(at, attackerEnd, targetEnd))
        lines.push_back(stroke);
}

}  // namespace

std::optional<FlightGroupId> ParseFlightGroupId(std::string_view id) {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            if (id == std::string(SideTag(side)) + std::to_string(group)) return FlightGroupId{side, group};
    return std::nullopt;
}

ArrowPoint GroupAnchor(FlightGroupId group) {
    return placeOf(group).anchor;
}

std::vector<ArrowLine> ArrowHead(ArrowPoint at, ArrowPoint attackerEnd, ArrowPoint targetEnd) {
    const double dx = attackerEnd.x - targetEnd.x;
    const double dy = attackerEnd.y - targetEnd.y;
    const double length = std::hypot(dx, dy);
    // If the two ends coincide there is no direction, so no head is drawn.
    if (length == 0) return {};
    const double ux = dx / length, uy = dy / length;  // back toward the attacker
    const double nx = -uy, ny = ux;                   // across the path
    // For attacker (5660,2730) and target (3330,2730), u is (1,0) and n is (0,1), so a tip at
    // (3330,2730) gets its strokes ending at (3530,2810) and (3530,2650).
    const ArrowPoint back{at.x + headLength * ux, at.y + headLength * uy};
    return {{at, {back.x + headSpread * nx, back.y + headSpread * ny}, ArrowPen::Head},
            {at, {back.x - headSpread * nx, back.y - headSpread * ny}, ArrowPen::Head}};
}

std::vector<ArrowLine> AttackerArrows(FlightGroupId attacker, std::string_view target) {
    std::vector<ArrowLine> lines;
    const GroupPlace& from = placeOf(attacker);
    if (from.icon) {
        lines.push_back({*from.icon, from.anchor, ArrowPen::Path});
        // The attacker's group 4 leg gets one head at its midpoint, pointing toward the anchor.
        addHead(lines, along(*from.icon, from.anchor, 0.5), *from.icon, from.anchor);
    }
    const std::optional<FlightGroupId> attacked = ParseFlightGroupId(target);
    // An unknown target or a group on the same side leaves only the attacker's own leg.
    if (!attacked || attacked->side == attacker.side) return lines;

    const GroupPlace& to = placeOf(*attacked);
    lines.push_back({from.anchor, to.anchor, ArrowPen::Path});
    if (to.icon) lines.push_back({to.anchor, *to.icon, ArrowPen::Path});
    // Four heads go along the path, the last at the target's anchor.
    for (double share : {0.25, 0.5, 0.75, 1.0})
        addHead(lines, along(from.anchor, to.anchor, share), from.anchor, to.anchor);
    if (to.icon) {
        addHead(lines, along(to.anchor, *to.icon, 0.5), to.anchor, *to.icon);
        // The target's leg gets a head at its midpoint and another at the icon itself.
        addHead(lines, *to.icon, to.anchor, *to.icon);
    }
    return lines;
}

}  // namespace sortiva
