#pragma once

// The offset geometry as it was first written, on decimal texts: the right-triangle solver keeps every
// number it computes as its text and reads it back from there, the waypoint's coordinates are texts, and a
// radian value is rounded on its decimal text. The geometry of the program computes on the numbers those
// texts hold; this is the reference it is compared with, kept as it was.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/numbers.h"
#include "core/table_text.h"
#include "generator/offset_geometry/offset_family.h"

namespace sortiva::testing::text_reference {

// `value` rounded to `decimals` decimals on its decimal text.
inline double roundedOnItsText(double value, int decimals) {
    std::array<char, 512> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals)
            .ptr;
    double rounded = 0;
    std::from_chars(buffer.data(), end, rounded);
    return rounded;
}

// ==== The right-triangle solver on texts ====

// Pi as every conversion of the solver reads it: 15 significant digits, not the full double.
inline constexpr std::string_view TriPi = "3.14159265358979";

// A right-angled triangle completed from two known values, worked on decimal texts. The right angle is
// at C; side a lies opposite angle A, side b opposite angle B, c is the hypotenuse; A and B are in degrees.
// An empty text is an unknown value. Every number the solver computes is stored at once as its text (15
// significant digits) and read back from that text before any later use, so the results are those texts
// and not the doubles behind them.
//
// The value belongs to its caller: a reset, the settings, the solve and the readings of one caller cannot
// be interleaved with another caller's.
struct RightTriangle {
    // The interface: the caller sets the values it knows and reads the ones it needs.
    std::string TriSideA;
    std::string TriSideB;
    std::string TriAngleA;
    std::string TriAngleB;
    std::string TriHypotenuse;

    // The working texts of a solve. Pi is read from its 15-digit text by every conversion between
    // degrees and radians; the radian values are those of the angles known at the start of a pass,
    // rounded to 10 decimals, and are not updated during the pass; the angle rules keep their result in
    // radians, and the arcsine its ratio, as texts before going on with them. Both resets set the pi
    // text; a new value starts with it too.
    std::string TriPiText{TriPi};
    std::string TriAngleARad;
    std::string TriAngleBRad;
    std::string TriWorkAngle;
    std::string TriWorkRatio;
};

// How a solve ended.
enum class TriangleSolve {
    Complete,    // a, b, A and B are known (c need not be)
    NoSide,      // no side was given: only the angles were completed
    Unsolvable,  // a pass added nothing, or a rule had no finite result: nothing further was written
};

using Text = std::string RightTriangle::*;

inline bool known(const std::string& text) {
    return !text.empty();
}

inline double number(const std::string& text) {
    return core::valueOf(text);
}

// Stores a computed value as its text. A value that is not finite is refused and leaves the text as it
// was.
inline bool store(std::string& text, double value) {
    if (!std::isfinite(value)) return false;
    text = core::numberText(value);
    return true;
}

// A radian value: rounded to 10 decimals, then written as any other value.
inline bool storeRadians(std::string& text, double value) {
    return store(text, roundedOnItsText(value, 10));
}

inline std::optional<double> quotient(double dividend, double divisor) {
    if (divisor == 0) return std::nullopt;
    const double value = dividend / divisor;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// ---- Side rules: `side` = `over` × ratio(angle), or `over` = `side` / ratio(angle) ----

enum class Ratio { Sine, Cosine, Tangent };

struct SideRule {
    Ratio ratio;
    Text angleRadians;
    Text side;  // the opposite side for the sine and the tangent, the adjacent one for the cosine
    Text over;  // the hypotenuse for the sine and the cosine, the adjacent side for the tangent
};

inline constexpr SideRule SideRules[] = {
    {Ratio::Sine, &RightTriangle::TriAngleBRad, &RightTriangle::TriSideB, &RightTriangle::TriHypotenuse},
    {Ratio::Sine, &RightTriangle::TriAngleARad, &RightTriangle::TriSideA, &RightTriangle::TriHypotenuse},
    {Ratio::Cosine, &RightTriangle::TriAngleBRad, &RightTriangle::TriSideA, &RightTriangle::TriHypotenuse},
    {Ratio::Cosine, &RightTriangle::TriAngleARad, &RightTriangle::TriSideB, &RightTriangle::TriHypotenuse},
    {Ratio::Tangent, &RightTriangle::TriAngleARad, &RightTriangle::TriSideA, &RightTriangle::TriSideB},
    {Ratio::Tangent, &RightTriangle::TriAngleBRad, &RightTriangle::TriSideB, &RightTriangle::TriSideA},
};

inline double ratioOf(Ratio ratio, double radians) {
    switch (ratio) {
        case Ratio::Sine:
            return std::sin(radians);
        case Ratio::Cosine:
            return std::cos(radians);
        case Ratio::Tangent:
            return std::tan(radians);
    }
    return 0;
}

// Computes the one missing side of the rule's pair; changes nothing when both or neither are known.
inline bool applySideRule(RightTriangle& t, const SideRule& rule) {
    const std::string& angle = t.*rule.angleRadians;
    std::string& side = t.*rule.side;
    std::string& over = t.*rule.over;
    if (!known(angle) || known(side) == known(over)) return true;
    const double ratio = ratioOf(rule.ratio, number(angle));
    if (known(over)) return store(side, number(over) * ratio);
    const auto value = quotient(number(side), ratio);
    return value && store(over, *value);
}

// ---- Angle rules: `angle` from `opposite` / `other` ----

enum class Inverse { Arctangent, Arcsine };

struct AngleRule {
    Inverse inverse;
    Text angleRadians;  // the rule runs only while this is unknown
    Text angle;
    Text opposite;
    Text other;  // the adjacent side for the arctangent, the hypotenuse for the arcsine
};

inline constexpr AngleRule AngleRules[] = {
    {Inverse::Arctangent, &RightTriangle::TriAngleARad, &RightTriangle::TriAngleA, &RightTriangle::TriSideA,
     &RightTriangle::TriSideB},
    {Inverse::Arctangent, &RightTriangle::TriAngleBRad, &RightTriangle::TriAngleB, &RightTriangle::TriSideB,
     &RightTriangle::TriSideA},
    {Inverse::Arcsine, &RightTriangle::TriAngleARad, &RightTriangle::TriAngleA, &RightTriangle::TriSideA,
     &RightTriangle::TriHypotenuse},
    {Inverse::Arcsine, &RightTriangle::TriAngleBRad, &RightTriangle::TriAngleB, &RightTriangle::TriSideB,
     &RightTriangle::TriHypotenuse},
};

// The angle in radians; the arcsine goes through its stored ratio, as atan(r / sqrt(1 - r * r)).
inline std::optional<double> inverseRadians(RightTriangle& t, const AngleRule& rule) {
    const auto q = quotient(number(t.*rule.opposite), number(t.*rule.other));
    if (!q) return std::nullopt;
    if (rule.inverse == Inverse::Arctangent) return std::atan(*q);
    if (!store(t.TriWorkRatio, *q)) return std::nullopt;
    const double r = number(t.TriWorkRatio);
    if (!(std::abs(r) < 1)) return std::nullopt;
    return std::atan(r / std::sqrt(1 - r * r));
}

inline bool applyAngleRule(RightTriangle& t, const AngleRule& rule) {
    if (known(t.*rule.angleRadians) || !known(t.*rule.opposite) || !known(t.*rule.other)) return true;
    const auto radians = inverseRadians(t, rule);
    if (!radians || !store(t.TriWorkAngle, *radians)) return false;
    const auto degrees = quotient(number(t.TriWorkAngle) * 180, number(t.TriPiText));
    return degrees && store(t.*rule.angle, *degrees);
}

// ---- The steps of a pass ----

inline bool complementAngles(RightTriangle& t) {
    if (!known(t.TriAngleA) && known(t.TriAngleB) && !store(t.TriAngleA, 90 - number(t.TriAngleB)))
        return false;
    if (known(t.TriAngleA) && !known(t.TriAngleB) && !store(t.TriAngleB, 90 - number(t.TriAngleA)))
        return false;
    return true;
}

inline bool anglesToRadians(RightTriangle& t) {
    t.TriWorkAngle.clear();
    t.TriWorkRatio.clear();
    t.TriAngleARad.clear();
    t.TriAngleBRad.clear();
    const double pi = number(t.TriPiText);
    if (known(t.TriAngleA) && !storeRadians(t.TriAngleARad, pi * number(t.TriAngleA) / 180)) return false;
    if (known(t.TriAngleB) && !storeRadians(t.TriAngleBRad, pi * number(t.TriAngleB) / 180)) return false;
    return true;
}

inline int knownValues(const RightTriangle& t) {
    return known(t.TriSideA) + known(t.TriSideB) + known(t.TriHypotenuse) + known(t.TriAngleA) +
           known(t.TriAngleB);
}

inline bool isComplete(const RightTriangle& t) {
    return known(t.TriSideA) && known(t.TriSideB) && known(t.TriAngleA) && known(t.TriAngleB);
}

inline void ResetTriAngles(RightTriangle& triangle) {
    triangle.TriHypotenuse.clear();
    triangle.TriAngleA.clear();
    triangle.TriAngleB.clear();
    triangle.TriPiText = TriPi;
}

inline void ResetTriSides(RightTriangle& triangle) {
    triangle.TriSideB.clear();
    triangle.TriSideA.clear();
    triangle.TriHypotenuse.clear();
    triangle.TriPiText = TriPi;
}

inline TriangleSolve SolveTriangle(RightTriangle& t) {
    for (;;) {
        const int knownBefore = knownValues(t);
        if (!complementAngles(t)) return TriangleSolve::Unsolvable;
        if (!known(t.TriSideA) && !known(t.TriSideB) && !known(t.TriHypotenuse)) return TriangleSolve::NoSide;
        if (!anglesToRadians(t)) return TriangleSolve::Unsolvable;
        for (const SideRule& rule : SideRules) {
            if (!applySideRule(t, rule)) return TriangleSolve::Unsolvable;
        }
        for (const AngleRule& rule : AngleRules) {
            if (!applyAngleRule(t, rule)) return TriangleSolve::Unsolvable;
        }
        if (isComplete(t)) return TriangleSolve::Complete;
        if (knownValues(t) == knownBefore) return TriangleSolve::Unsolvable;
    }
}

// ==== The waypoint configuration on texts ====

// The coordinate texts of the previous point P, the waypoint C and the next point N of a lead route. An
// x text is its item up to and including the first blank, a y text what follows that blank. P and N may
// have been moved 1 metre (below); C never is.
struct WaypointTexts {
    std::string xP, xC, xN;
    std::string yP, yC, yN;
};

// How the incoming leg (P to C) and the outgoing leg (C to N) meet at a waypoint, numbered 1 to 28:
//  1 to 8   right-angle turns between legs along the axes, whose corner is computed directly;
//  9 to 16  both legs in one quadrant (NE, SE, SW, NW); the first of each pair is the turn across the
//           quadrant's diagonal towards the right (NE and SW: steep then flat; SE and NW: flat then steep);
//  17 to 20 turns to the right into the next quadrant, 21 to 24 turns to the left;
//  25 to 28 reversals into the opposite quadrant.
struct WaypointConfiguration {
    int configuration = 0;
    WaypointTexts texts;
    // Both legs lie on one axis and the outgoing leg runs back along the incoming one (N on the line from
    // C through P): an exact reversal, whatever the 1-metre moves made of it.
    bool axisBackTrack = false;
};

// Where the corner of a right-angle turn (configuration 1 to 8) lies from C on the right of both legs:
// the signs of its x and y offsets. The left corner is its mirror image about C.
struct CornerSigns {
    int x;
    int y;
};

// The direction of a leg as the signs of its x and y differences: +1, 0 or -1.
struct Heading {
    int x;
    int y;
    friend constexpr bool operator==(Heading, Heading) = default;
};

inline constexpr Heading East{1, 0}, West{-1, 0}, North{0, 1}, South{0, -1};
inline constexpr Heading NE{1, 1}, SE{1, -1}, SW{-1, -1}, NW{-1, 1};

struct AxisTurn {
    int number;
    Heading incoming;
    Heading outgoing;
    CornerSigns rightCorner;
};

inline constexpr AxisTurn AxisTurns[] = {
    {1, West, North, {+1, +1}}, {2, West, South, {-1, +1}}, {3, East, North, {+1, -1}},
    {4, East, South, {-1, -1}}, {5, North, West, {+1, +1}}, {6, South, West, {-1, +1}},
    {7, North, East, {+1, -1}}, {8, South, East, {-1, -1}},
};

// The sub-test of the same-quadrant pairs: when it holds the configuration is the pair's first number,
// otherwise (ties included) the second.
enum class SubTest { None, SteepThenFlat, FlatThenSteep };

struct QuadrantTurn {
    int number;
    Heading incoming;
    Heading outgoing;
    SubTest subTest;
};

inline constexpr QuadrantTurn QuadrantTurns[] = {
    {9, NE, NE, SubTest::SteepThenFlat},   // 10 when it fails
    {11, SE, SE, SubTest::FlatThenSteep},  // 12
    {13, SW, SW, SubTest::SteepThenFlat},  // 14
    {15, NW, NW, SubTest::FlatThenSteep},  // 16
    {17, NW, NE, SubTest::None},          {18, NE, SE, SubTest::None}, {19, SE, SW, SubTest::None},
    {20, SW, NW, SubTest::None},          {21, NE, NW, SubTest::None}, {22, NW, SW, SubTest::None},
    {23, SW, SE, SubTest::None},          {24, SE, NE, SubTest::None}, {25, SE, NW, SubTest::None},
    {26, SW, NE, SubTest::None},          {27, NW, SE, SubTest::None}, {28, NE, SW, SubTest::None},
};

inline int compare(double a, double b) {
    return (a > b) - (a < b);
}

struct Coordinates {
    double xP, xC, xN, yP, yC, yN;

    explicit Coordinates(const WaypointTexts& t)
        : xP(core::valueOf(t.xP)),
          xC(core::valueOf(t.xC)),
          xN(core::valueOf(t.xN)),
          yP(core::valueOf(t.yP)),
          yC(core::valueOf(t.yC)),
          yN(core::valueOf(t.yN)) {}

    bool finite() const {
        return std::isfinite(xP) && std::isfinite(xC) && std::isfinite(xN) && std::isfinite(yP) &&
               std::isfinite(yC) && std::isfinite(yN);
    }
    Heading incoming() const { return {compare(xC, xP), compare(yC, yP)}; }
    Heading outgoing() const { return {compare(xN, xC), compare(yN, yC)}; }
};

inline bool subTestHolds(SubTest test, const Coordinates& c) {
    const double dx1 = std::abs(c.xP - c.xC), dy1 = std::abs(c.yP - c.yC);
    const double dx2 = std::abs(c.xC - c.xN), dy2 = std::abs(c.yC - c.yN);
    switch (test) {
        case SubTest::None:
            return true;
        case SubTest::SteepThenFlat:
            return dy1 > dx1 && dy2 < dx2;
        case SubTest::FlatThenSteep:
            return dy1 < dx1 && dy2 > dx2;
    }
    return false;
}

// Both legs on one axis, N on the side of C where P lies: the route runs back the way it came.
inline bool axisBackTrack(const Coordinates& c) {
    const bool alongY = c.xP == c.xC && c.xN == c.xC && compare(c.yP, c.yC) != 0 &&
                        compare(c.yP, c.yC) == compare(c.yN, c.yC);
    const bool alongX = c.yP == c.yC && c.yN == c.yC && compare(c.xP, c.xC) != 0 &&
                        compare(c.xP, c.xC) == compare(c.xN, c.xC);
    return alongY || alongX;
}

inline bool splitMapPoint(const std::string& item, std::string& x, std::string& y) {
    const auto blank = item.find(' ');
    if (blank == std::string::npos) return false;
    x = item.substr(0, blank + 1);
    y = item.substr(blank + 1);
    return true;
}

inline std::optional<WaypointConfiguration> ClassifyWaypoint(std::span<const std::string> route, int i) {
    if (i < 1 || static_cast<std::size_t>(i) + 1 >= route.size()) return std::nullopt;
    WaypointTexts t;
    if (!splitMapPoint(route[i - 1], t.xP, t.yP) || !splitMapPoint(route[i], t.xC, t.yC) ||
        !splitMapPoint(route[i + 1], t.xN, t.yN)) {
        return std::nullopt;
    }

    const bool backTrack = axisBackTrack(Coordinates(t));
    // Each of the four coordinates that can equal C's is moved at most once.
    std::array<bool, 4> moved{};
    for (;;) {
        const Coordinates c(t);
        if (!c.finite()) return std::nullopt;
        for (const AxisTurn& turn : AxisTurns) {
            if (c.incoming() == turn.incoming && c.outgoing() == turn.outgoing)
                return WaypointConfiguration{turn.number, t};
        }
        const std::array<std::pair<bool, std::string*>, 4> moves{{
            {c.xC == c.xP, &t.xP},
            {c.xN == c.xC, &t.xN},
            {c.yC == c.yP, &t.yP},
            {c.yN == c.yC, &t.yN},
        }};
        std::size_t move = 0;
        while (move < moves.size() && !moves[move].first)
            ++move;
        if (move == moves.size()) break;
        if (moved[move]) return std::nullopt;
        moved[move] = true;
        std::string& text = *moves[move].second;
        text = core::numberText(core::valueOf(text) + 1);
    }

    const Coordinates c(t);
    for (const QuadrantTurn& turn : QuadrantTurns) {
        if (c.incoming() == turn.incoming && c.outgoing() == turn.outgoing) {
            return WaypointConfiguration{subTestHolds(turn.subTest, c) ? turn.number : turn.number + 1, t,
                                         backTrack};
        }
    }
    return std::nullopt;
}

inline CornerSigns AxisTurnCorner(int configuration) {
    for (const AxisTurn& turn : AxisTurns) {
        if (turn.number == configuration) return turn.rightCorner;
    }
    return {0, 0};
}

// ==== The offset cases on texts ====
// The offset cases: for every configuration of two legs that are not both along the axes, how the corner
// of the parallel route is reached with the triangle solver. Each side of the lead route has 20 cases;
// the player family of a side and its AI twin (Plyr2Points and AI3Points on the right, Plyr3Points and
// AI2Points on the left) run the same rows. A row names two angles of the legs, E and F (X for the angle
// with the x axis, Y with the y axis; 1 for the incoming leg, 2 for the outgoing one), its formula, and
// the signs with which the two sides of its last solve, a4 and b4, shift C to the corner.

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

// A shift of C along an axis by a4 or b4, added or subtracted: written +A4, -B4.
enum class Component { A4, B4 };
struct SignedComponent {
    int sign;
    Component component;
};
inline constexpr SignedComponent operator+(Component c) {
    return {+1, c};
}
inline constexpr SignedComponent operator-(Component c) {
    return {-1, c};
}
struct Shift {
    SignedComponent x;
    SignedComponent y;
};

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
inline constexpr Comparison NoComparison{E, Always, E};
inline constexpr PreTest NoPreTest = PreTest::None;
inline constexpr PreTest HoldsBelow45 = PreTest::HoldsBelow45;
inline constexpr PreTest HoldsAbove45 = PreTest::HoldsAbove45;

// Each row: the names of the case in the player family and in its AI twin; the configuration; formula,
// E and F; the comparison of a turn and its 45-degree pre-test; the point (a turn's when its comparison
// holds) and a turn's point otherwise.

// clang-format off

// On the right of the lead's direction of travel.
inline constexpr OffsetCase RightSideCases[] = {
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
inline constexpr OffsetCase LeftSideCases[] = {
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

inline const OffsetCase* caseOf(OffsetSide side, int configuration) {
    const auto& cases = side == OffsetSide::Right ? RightSideCases : LeftSideCases;
    for (const OffsetCase& row : cases) {
        if (row.configuration == configuration) return &row;
    }
    return nullptr;
}

// The solver's text of a value the case hands over; nothing for a value that is not finite.
inline std::optional<std::string> solverText(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return core::numberText(value);
}

inline std::optional<std::string> pointText(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return core::mapPointText(x, y);
}

// A leg's angles with the x axis and with the y axis, in degrees, as the solver wrote them: the smaller
// of the two components is side a, so that A is at most 45 degrees.
struct LegAngles {
    std::string x;
    std::string y;
};

inline std::optional<LegAngles> legAngles(RightTriangle& t, double dx, double dy) {
    const bool steep = dy > dx;
    const auto sideA = solverText(steep ? dx : dy);
    const auto sideB = solverText(steep ? dy : dx);
    if (!sideA || !sideB) return std::nullopt;
    t.TriSideA = *sideA;
    t.TriSideB = *sideB;
    ResetTriAngles(t);
    if (SolveTriangle(t) != TriangleSolve::Complete) return std::nullopt;
    if (steep) return LegAngles{t.TriAngleB, t.TriAngleA};
    return LegAngles{t.TriAngleA, t.TriAngleB};
}

// The case's two solves: the first gives the hypotenuse c3 from d as side b (a for a reversal) and its
// first angle, the second the sides a4 and b4 from c3 and its second angle.
struct SideOffsets {
    double a4;
    double b4;
};

enum class DistanceSide { A, B };

inline std::optional<std::string> firstSolve(RightTriangle& t, DistanceSide distanceSide, double d,
                                             double angle) {
    const auto distance = solverText(d);
    const auto angleText = solverText(angle);
    if (!distance || !angleText) return std::nullopt;
    ResetTriAngles(t);
    t.TriSideA = distanceSide == DistanceSide::A ? *distance : std::string();
    t.TriSideB = distanceSide == DistanceSide::B ? *distance : std::string();
    t.TriAngleA = *angleText;
    if (SolveTriangle(t) != TriangleSolve::Complete) return std::nullopt;
    return t.TriHypotenuse;
}

inline std::optional<SideOffsets> secondSolve(RightTriangle& t, const std::string& c3, double angle) {
    const auto angleText = solverText(angle);
    if (!angleText) return std::nullopt;
    t.TriSideA.clear();
    t.TriSideB.clear();
    ResetTriAngles(t);
    t.TriHypotenuse = c3;
    t.TriAngleA = *angleText;
    if (SolveTriangle(t) != TriangleSolve::Complete) return std::nullopt;
    return SideOffsets{number(t.TriSideA), number(t.TriSideB)};
}

inline double termValue(Term term, double e, double f, double h) {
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

inline bool comparisonHolds(const OffsetCase& row, double e, double f, double h) {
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

inline std::optional<std::string> shiftedPoint(const WaypointTexts& w, const Shift& shift,
                                               const SideOffsets& offsets) {
    const auto value = [&](SignedComponent c) {
        return c.sign * (c.component == Component::A4 ? offsets.a4 : offsets.b4);
    };
    return pointText(number(w.xC) + value(shift.x), number(w.yC) + value(shift.y));
}

// Where a lead route turns exactly back on itself the parallel route has no corner: the point lies at
// the distance d from C at right angles to the incoming leg.
inline std::optional<std::string> besideIncomingLeg(OffsetSide side, const WaypointTexts& w, double d) {
    const double ux = number(w.xC) - number(w.xP);
    const double uy = number(w.yC) - number(w.yP);
    const double length = std::hypot(ux, uy);
    if (!(length > 0)) return std::nullopt;
    const double toSide = side == OffsetSide::Right ? d : -d;  // the right of (ux, uy) is (uy, -ux)
    return pointText(number(w.xC) + toSide * uy / length, number(w.yC) - toSide * ux / length);
}

inline std::optional<std::string> runCase(const OffsetCase& row, OffsetSide side, const WaypointTexts& w,
                                          double d, RightTriangle& t) {
    ResetTriAngles(t);
    const auto incoming =
        legAngles(t, std::abs(number(w.xC) - number(w.xP)), std::abs(number(w.yC) - number(w.yP)));
    if (!incoming) return std::nullopt;
    const auto outgoing =
        legAngles(t, std::abs(number(w.xN) - number(w.xC)), std::abs(number(w.yN) - number(w.yC)));
    if (!outgoing) return std::nullopt;
    const auto angle = [&](LegAngle which) {
        switch (which) {
            case LegAngle::X1:
                return number(incoming->x);
            case LegAngle::Y1:
                return number(incoming->y);
            case LegAngle::X2:
                return number(outgoing->x);
            case LegAngle::Y2:
                return number(outgoing->y);
        }
        return 0.0;
    };
    const double e = angle(row.e);
    const double f = angle(row.f);

    switch (row.formula) {
        case Formula::SameQuadrant: {
            const double i = (e + (f + 90)) / 2 - e;
            const auto c3 = firstSolve(t, DistanceSide::B, d, i - f);
            const auto offsets = c3 ? secondSolve(t, *c3, i) : std::nullopt;
            return offsets ? shiftedPoint(w, row.point, *offsets) : std::nullopt;
        }
        case Formula::Turn: {
            const double h = (e + (90 - f)) / 2;
            const double i = h - e;
            const auto c3 = firstSolve(t, DistanceSide::B, d, f + i);
            const auto offsets = c3 ? secondSolve(t, *c3, std::abs(i)) : std::nullopt;
            if (!offsets) return std::nullopt;
            return shiftedPoint(w, comparisonHolds(row, e, f, h) ? row.point : row.otherwise, *offsets);
        }
        case Formula::Reversal: {
            const double j = (90 - (f + e)) / 2;
            const auto c3 = firstSolve(t, DistanceSide::A, d, j);
            if (!c3) {
                // J, or its radian value, is 0: the route turns exactly back on itself.
                return t.TriAngleARad == "0" ? besideIncomingLeg(side, w, d) : std::nullopt;
            }
            const auto offsets = secondSolve(t, *c3, e + j);
            return offsets ? shiftedPoint(w, row.point, *offsets) : std::nullopt;
        }
    }
    return std::nullopt;
}

inline std::optional<std::string> OffsetCorner(OffsetSide side, const WaypointConfiguration& waypoint,
                                               double d, RightTriangle& solver) {
    // The moves that part a back-track's coordinates from C's leave its legs slightly apart; it is still
    // an exact reversal, not the corner of two nearly parallel legs far away.
    if (waypoint.axisBackTrack) return besideIncomingLeg(side, waypoint.texts, d);
    if (const OffsetCase* row = caseOf(side, waypoint.configuration))
        return runCase(*row, side, waypoint.texts, d, solver);
    const CornerSigns corner = AxisTurnCorner(waypoint.configuration);
    if (corner.x == 0) return std::nullopt;
    const double toSide = side == OffsetSide::Right ? d : -d;
    return pointText(number(waypoint.texts.xC) + corner.x * toSide,
                     number(waypoint.texts.yC) + corner.y * toSide);
}

// ==== The offset point ====

inline std::optional<std::string> OffsetPointText(std::span<const std::string> route, int i, double d,
                                                  OffsetFamily family) {
    const auto waypoint = ClassifyWaypoint(route, i);
    if (!waypoint) return std::nullopt;
    RightTriangle solver;
    return OffsetCorner(SideOf(family), *waypoint, d, solver);
}

}  // namespace sortiva::testing::text_reference
