// The offset cases: for every configuration of two legs that are not both along the axes, how the corner
// of the parallel route is reached with the triangle solver. Each side of the lead route has 20 cases;
// the player family of a side and its AI twin (Plyr2Points and AI3Points on the right, Plyr3Points and
// AI2Points on the left) run the same rows. A row names two angles of the legs, E and F (X for the angle
// with the x axis, Y with the y axis; 1 for the incoming leg, 2 for the outgoing one), its formula, and
// the signs with which the two sides of its last solve, a4 and b4, shift C to the corner.
#include "generator/offset_geometry/offset_cases.h"
#include "core/table_text.h"

#include <cmath>
#include <cstdlib>

#include "generator/offset_geometry/corner_solves.h"
#include "generator/offset_geometry/held_offset_geometry.h"
#include "generator/offset_geometry/right_triangle.h"

namespace sortiva {
namespace {

// Same-quadrant: I = (E + (F + 90)) / 2 - E; first solve b = d, A = I - F; second A = I.
// Turn:          H = (E + (90 - F)) / 2, I = H - E; first solve b = d, A = F + I; second A = |I|, and the
//                row's comparison chooses between its two points (it puts the sign of I back).
// Reversal:      J = (90 - (F + E)) / 2; first solve a = d, A = J; second A = E + J.
enum class Formula { SameQuadrant, Turn, Reversal };

enum class LegAngle { X1, Y1, X2, Y2 };

enum class Term { E, F, H, NinetyMinusE, NinetyMinusF };
enum class Relation { Always, Less, LessOrEqual, Greater };
struct Comparison {
    Term left;
    Relation relation;
    Term right;
};

// Some turn cases first compare E and F with 45 degrees: with both below 45, or both above, the outcome
// is settled there; otherwise the comparison decides.
enum class PreTest { None, HoldsBelow45, HoldsAbove45 };

struct OffsetCase {
    core::TableText<23> playerName;
    core::TableText<23> aiName;
    int configuration;
    Formula formula;
    LegAngle e;
    LegAngle f;
    Comparison comparison;
    PreTest preTest;
    Shift point;           // the point, or a turn's point when its comparison holds
    Shift otherwise = {};  // a turn's point when its comparison fails
};

using enum Formula;
using enum LegAngle;
using enum Term;
using enum Relation;
using enum Component;
constexpr Comparison NoComparison{E, Always, E};
constexpr PreTest NoPreTest = PreTest::None;
constexpr PreTest HoldsBelow45 = PreTest::HoldsBelow45;
constexpr PreTest HoldsAbove45 = PreTest::HoldsAbove45;

// Each row: the names of the case in the player family and in its AI twin; the configuration; formula,
// E and F; the comparison of a turn and its 45-degree pre-test; the point (a turn's when its comparison
// holds) and a turn's point otherwise.

// clang-format off

// On the right of the lead's direction of travel.
constexpr OffsetCase RightSideCases[] = {
    {"Plyr2PointsCase01", "AI3PointsCase01",
     9,  SameQuadrant, X2, Y1, NoComparison,                  NoPreTest,    {+B4, -A4}},
    {"Plyr2PointsCase02", "AI3PointsCase02",
     17, Turn,         X2, Y1, {H, Greater, E},               NoPreTest,    {+B4, -A4}, {+B4, +A4}},
    {"Plyr2PointsCase03", "AI3PointsCase03",
     18, Turn,         Y2, X1, {E, Greater, H},               NoPreTest,    {+A4, -B4}, {-A4, -B4}},
    {"Plyr2PointsCase04", "AI3PointsCase04",
     11, SameQuadrant, Y2, X1, NoComparison,                  NoPreTest,    {-A4, -B4}},
    {"Plyr2PointsCase05", "AI3PointsCase05",
     19, Turn,         X1, Y2, {NinetyMinusF, Greater, E},    HoldsBelow45, {-B4, -A4}, {-B4, +A4}},
    {"Plyr2PointsCase06", "AI3PointsCase06",
     13, SameQuadrant, X2, Y1, NoComparison,                  NoPreTest,    {-B4, +A4}},
    {"Plyr2PointsCase07", "AI3PointsCase07",
     20, Turn,         Y1, X2, {E, Greater, NinetyMinusF},    HoldsAbove45, {+A4, +B4}, {-A4, +B4}},
    {"Plyr2PointsCase08", "AI3PointsCase08",
     15, SameQuadrant, Y2, X1, NoComparison,                  NoPreTest,    {+A4, +B4}},
    {"Plyr2PointsCase09", "AI3PointsCase09",
     10, SameQuadrant, X1, Y2, NoComparison,                  NoPreTest,    {+B4, -A4}},
    {"Plyr2PointsCase10", "AI3PointsCase10",
     21, Turn,         X2, Y1, {NinetyMinusE, Greater, F},    HoldsBelow45, {+B4, +A4}, {+B4, -A4}},
    {"Plyr2PointsCase11", "AI3PointsCase11",
     22, Turn,         Y1, X2, {E, Greater, H},               NoPreTest,    {-A4, +B4}, {+A4, +B4}},
    {"Plyr2PointsCase12", "AI3PointsCase12",
     16, SameQuadrant, Y1, X2, NoComparison,                  NoPreTest,    {+A4, +B4}},
    {"Plyr2PointsCase13", "AI3PointsCase13",
     14, SameQuadrant, X1, Y2, NoComparison,                  NoPreTest,    {-B4, +A4}},
    {"Plyr2PointsCase14", "AI3PointsCase14",
     23, Turn,         X1, Y2, {H, Greater, E},               NoPreTest,    {-B4, +A4}, {-B4, -A4}},
    {"Plyr2PointsCase15", "AI3PointsCase15",
     12, SameQuadrant, Y1, X2, NoComparison,                  NoPreTest,    {-A4, -B4}},
    {"Plyr2PointsCase16", "AI3PointsCase16",
     24, Turn,         Y2, X1, {F, Greater, NinetyMinusE},    HoldsAbove45, {-A4, -B4}, {+A4, -B4}},
    {"Plyr2PointsCase17", "AI3PointsCase17",
     25, Reversal,     X2, Y1, NoComparison,                  NoPreTest,    {-B4, +A4}},
    {"Plyr2PointsCase18", "AI3PointsCase18",
     26, Reversal,     X2, Y1, NoComparison,                  NoPreTest,    {-B4, -A4}},
    {"Plyr2PointsCase19", "AI3PointsCase19",
     27, Reversal,     X2, Y1, NoComparison,                  NoPreTest,    {+B4, -A4}},
    {"Plyr2PointsCase20", "AI3PointsCase20",
     28, Reversal,     X2, Y1, NoComparison,                  NoPreTest,    {+B4, +A4}},
};

// On the left of the lead's direction of travel. Its comparisons are its own: several count the equal
// case the other way round from the right side's.
constexpr OffsetCase LeftSideCases[] = {
    {"Plyr3PointsCase01", "AI2PointsCase01",
     9,  SameQuadrant, Y1, X2, NoComparison,                  NoPreTest,    {-A4, +B4}},
    {"Plyr3PointsCase02", "AI2PointsCase02",
     18, Turn,         Y2, X1, {E, LessOrEqual, H},           NoPreTest,    {+A4, +B4}, {-A4, +B4}},
    {"Plyr3PointsCase03", "AI2PointsCase03",
     11, SameQuadrant, X1, Y2, NoComparison,                  NoPreTest,    {+B4, +A4}},
    {"Plyr3PointsCase04", "AI2PointsCase04",
     19, Turn,         X1, Y2, {NinetyMinusF, LessOrEqual, E}, HoldsAbove45, {+B4, -A4}, {+B4, +A4}},
    {"Plyr3PointsCase05", "AI2PointsCase05",
     13, SameQuadrant, Y1, X2, NoComparison,                  NoPreTest,    {+A4, -B4}},
    {"Plyr3PointsCase06", "AI2PointsCase06",
     20, Turn,         Y1, X2, {NinetyMinusE, Less, F},       HoldsAbove45, {-A4, -B4}, {+A4, -B4}},
    {"Plyr3PointsCase07", "AI2PointsCase07",
     15, SameQuadrant, Y2, X1, NoComparison,                  NoPreTest,    {-A4, -B4}},
    {"Plyr3PointsCase08", "AI2PointsCase08",
     17, Turn,         X2, Y1, {E, Less, H},                  NoPreTest,    {-B4, +A4}, {-B4, -A4}},
    {"Plyr3PointsCase09", "AI2PointsCase09",
     24, Turn,         Y2, X1, {NinetyMinusF, Less, E},       HoldsAbove45, {+A4, +B4}, {-A4, +B4}},
    {"Plyr3PointsCase10", "AI2PointsCase10",
     10, SameQuadrant, X1, Y2, NoComparison,                  NoPreTest,    {-B4, +A4}},
    {"Plyr3PointsCase11", "AI2PointsCase11",
     21, Turn,         X2, Y1, {NinetyMinusF, LessOrEqual, E}, HoldsAbove45, {-B4, +A4}, {-B4, -A4}},
    {"Plyr3PointsCase12", "AI2PointsCase12",
     16, SameQuadrant, Y1, X2, NoComparison,                  NoPreTest,    {-A4, -B4}},
    {"Plyr3PointsCase13", "AI2PointsCase13",
     22, Turn,         Y1, X2, {E, LessOrEqual, H},           NoPreTest,    {-A4, -B4}, {+A4, -B4}},
    {"Plyr3PointsCase14", "AI2PointsCase14",
     14, SameQuadrant, X1, Y2, NoComparison,                  NoPreTest,    {+B4, -A4}},
    {"Plyr3PointsCase15", "AI2PointsCase15",
     23, Turn,         X1, Y2, {E, Less, H},                  NoPreTest,    {+B4, -A4}, {+B4, +A4}},
    {"Plyr3PointsCase16", "AI2PointsCase16",
     12, SameQuadrant, Y1, X2, NoComparison,                  NoPreTest,    {+A4, +B4}},
    {"Plyr3PointsCase17", "AI2PointsCase17",
     25, Reversal,     X2, Y1, NoComparison,                  NoPreTest,    {+B4, -A4}},
    {"Plyr3PointsCase18", "AI2PointsCase18",
     26, Reversal,     X2, Y1, NoComparison,                  NoPreTest,    {+B4, +A4}},
    {"Plyr3PointsCase19", "AI2PointsCase19",
     27, Reversal,     X2, Y1, NoComparison,                  NoPreTest,    {-B4, +A4}},
    {"Plyr3PointsCase20", "AI2PointsCase20",
     28, Reversal,     X2, Y1, NoComparison,                  NoPreTest,    {-B4, -A4}},
};

// clang-format on

const OffsetCase* caseOf(OffsetSide side, int configuration) {
    const auto& cases = side == OffsetSide::Right ? RightSideCases : LeftSideCases;
    for (const OffsetCase& row : cases) {
        if (row.configuration == configuration) return &row;
    }
    return nullptr;
}

// A leg's angles as the solver gives them: the smaller of the two components is side a, so that A is at
// most 45 degrees. Kept for the Create Mission where one is held.
std::optional<LegAngles> solvedLegAngles(double dx, double dy) {
    const bool steep = dy > dx;
    const auto sideA = SolverValue(steep ? dx : dy);
    const auto sideB = SolverValue(steep ? dy : dx);
    if (!sideA || !sideB) return std::nullopt;
    const std::optional<AnglesOfLegs> angles = SolveAnglesOfLegs(*sideA, *sideB);
    if (!angles) return std::nullopt;
    if (steep) return LegAngles{angles->B, angles->A};
    return LegAngles{angles->A, angles->B};
}

std::optional<LegAngles> legAngles(double dx, double dy) {
    HeldOffsetGeometry* const held = HeldOffsetGeometry::current();
    if (!held) return solvedLegAngles(dx, dy);
    if (const std::optional<LegAngles>* kept = held->legAngles(dx, dy)) return *kept;
    return held->keepLegAngles(dx, dy, solvedLegAngles(dx, dy));
}

// A reversal's first solve: the hypotenuse c3 from d as side a and its angle.
HypotenuseOfLeg reversalFirstSolve(double d, double angle) {
    const auto distance = SolverValue(d);
    const auto angleValue = SolverValue(angle);
    if (!distance || !angleValue) return {};
    return SolveHypotenuseOfLeg(KnownLeg::A, *distance, *angleValue);
}

double termValue(Term term, double e, double f, double h) {
    switch (term) {
        case Term::E:
            return e;
        case Term::F:
            return f;
        case Term::H:
            return h;
        case Term::NinetyMinusE:
            return 90 - e;
        case Term::NinetyMinusF:
            return 90 - f;
    }
    return 0;
}

bool comparisonHolds(const OffsetCase& row, double e, double f, double h) {
    if (row.preTest != PreTest::None) {
        if (e < 45 && f < 45) return row.preTest == PreTest::HoldsBelow45;
        if (e > 45 && f > 45) return row.preTest == PreTest::HoldsAbove45;
    }
    const Comparison& comparison = row.comparison;
    const double left = termValue(comparison.left, e, f, h);
    const double right = termValue(comparison.right, e, f, h);
    switch (comparison.relation) {
        case Relation::Always:
            return true;
        case Relation::Less:
            return left < right;
        case Relation::LessOrEqual:
            return left <= right;
        case Relation::Greater:
            return left > right;
    }
    return false;
}

// Where a lead route turns exactly back on itself the parallel route has no corner: the point lies at
// the distance d from C at right angles to the incoming leg.
std::optional<core::MapPointText> besideIncomingLeg(OffsetSide side, const WaypointCoordinates& w, double d) {
    const double ux = w.xC - w.xP;
    const double uy = w.yC - w.yP;
    const double length = std::hypot(ux, uy);
    if (!(length > 0)) return std::nullopt;
    const double toSide = side == OffsetSide::Right ? d : -d;  // the right of (ux, uy) is (uy, -ux)
    return FinitePointText(w.xC + toSide * uy / length, w.yC - toSide * ux / length);
}

std::optional<core::MapPointText> runCase(const OffsetCase& row, OffsetSide side,
                                          const WaypointCoordinates& w, double d) {
    const auto incoming = legAngles(std::abs(w.xC - w.xP), std::abs(w.yC - w.yP));
    if (!incoming) return std::nullopt;
    const auto outgoing = legAngles(std::abs(w.xN - w.xC), std::abs(w.yN - w.yC));
    if (!outgoing) return std::nullopt;
    const auto angle = [&](LegAngle which) {
        switch (which) {
            case LegAngle::X1:
                return incoming->x;
            case LegAngle::Y1:
                return incoming->y;
            case LegAngle::X2:
                return outgoing->x;
            case LegAngle::Y2:
                return outgoing->y;
        }
        return 0.0;
    };
    const double e = angle(row.e);
    const double f = angle(row.f);

    switch (row.formula) {
        case Formula::SameQuadrant: {
            const double i = (e + (f + 90)) / 2 - e;
            return CornerPoint(w, d, {i - f, i}, row.point);
        }
        case Formula::Turn: {
            const double h = (e + (90 - f)) / 2;
            const double i = h - e;
            return CornerPoint(w, d, {f + i, std::abs(i)},
                               comparisonHolds(row, e, f, h) ? row.point : row.otherwise);
        }
        case Formula::Reversal: {
            const double j = (90 - (f + e)) / 2;
            if (std::optional<core::MapPointText> corner =
                    CornerPoint(w, d, {j, e + j, KnownLeg::A}, row.point))
                return corner;
            // No corner where J, or its radian value, is 0: the route turns exactly back on itself.
            const HypotenuseOfLeg first = reversalFirstSolve(d, j);
            return !first.c && first.ARad == 0.0 ? besideIncomingLeg(side, w, d) : std::nullopt;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<core::MapPointText> OffsetCorner(OffsetSide side, const WaypointConfiguration& waypoint,
                                               double d) {
    // The moves that part a back-track's coordinates from C's leave its legs slightly apart; it is still
    // an exact reversal, not the corner of two nearly parallel legs far away.
    if (waypoint.axisBackTrack) return besideIncomingLeg(side, waypoint.coordinates, d);
    if (const OffsetCase* row = caseOf(side, waypoint.configuration))
        return runCase(*row, side, waypoint.coordinates, d);
    const CornerSigns corner = AxisTurnCorner(waypoint.configuration);
    if (corner.x == 0) return std::nullopt;
    const double toSide = side == OffsetSide::Right ? d : -d;
    return FinitePointText(waypoint.coordinates.xC + corner.x * toSide,
                           waypoint.coordinates.yC + corner.y * toSide);
}

std::string_view OffsetCaseName(OffsetFamily family, int configuration) {
    const OffsetCase* row = caseOf(SideOf(family), configuration);
    if (!row) return {};
    const bool player = family == OffsetFamily::Plyr2Points || family == OffsetFamily::Plyr3Points;
    return player ? row->playerName : row->aiName;
}

}  // namespace sortiva
