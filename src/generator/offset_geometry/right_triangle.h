#pragma once

#include <optional>

namespace sortiva {

// Pi as every conversion of the solver reads it: 15 significant digits, not the full double.
inline constexpr double TriPi = 3.14159265358979;

// A right-angled triangle completed from two known values. The right angle is at C; side a lies opposite
// angle A, side b opposite angle B, c is the hypotenuse; A and B are in degrees. A value without a number
// is unknown.
//
// The solver's numbers are those of decimal texts: every number it computes is kept as its ordinary text
// (15 significant digits) reads back, `core::numberTextValue`, before any later use, so the results are
// those texts' numbers and not the doubles behind them. A value a caller sets is taken as it stands: a
// caller that holds a number as its text sets the text's number.
//
// The value belongs to its caller: a reset, the settings, the solve and the readings of one caller cannot
// be interleaved with another caller's.
struct RightTriangle {
    // The interface: the caller sets the values it knows and reads the ones it needs.
    std::optional<double> TriSideA;
    std::optional<double> TriSideB;
    std::optional<double> TriAngleA;
    std::optional<double> TriAngleB;
    std::optional<double> TriHypotenuse;

    // The radian values of the angles known at the start of a pass, rounded to 10 decimals; they are not
    // updated during the pass.
    std::optional<double> TriAngleARad;
    std::optional<double> TriAngleBRad;
};

// How a solve ended.
enum class TriangleSolve {
    Complete,    // a, b, A and B are known (c need not be)
    NoSide,      // no side was given: only the angles were completed
    Unsolvable,  // a pass added nothing, or a rule had no finite result: nothing further was written
};

// Empties c, A and B; the sides a and b keep their values.
void ResetTriAngles(RightTriangle& triangle);
// Empties a, b and c; the angles keep their values.
void ResetTriSides(RightTriangle& triangle);

// Completes the triangle in passes until a, b, A and B are known. Each pass: the angles complete each
// other to 90; with no side known it stops; the known angles are converted to radians (pi times degrees
// over 180, rounded to 10 decimals); the side rules (sine on B, sine on A, cosine on B, cosine on A,
// tangent on A, tangent on B) each compute the one missing side of their pair; the angle rules (arctangent
// for A, then for B, arcsine for A, then for B) run for every angle that was unknown when the pass began,
// so with three sides the arcsine overwrites the arctangent. An angle rule keeps its result in radians,
// and the arcsine its ratio (as atan(r / sqrt(1 - r * r))), as a text's number before going on with it;
// the radians become degrees as radians times 180 over pi. A solve that cannot go on (one side and no
// angle, a division by zero, a ratio of 1 or more under the arcsine, a value that is not finite) ends as
// Unsolvable; no value is ever set to a number that is not finite.
//
// The usual solves (two legs; one leg and A; the hypotenuse and an angle) complete in the first pass: they
// are done at once, step by step, without looking at the rules that cannot apply, with the same result.
TriangleSolve SolveTriangle(RightTriangle& triangle);

// The same solve, always in passes over every rule.
TriangleSolve SolveTriangleInPasses(RightTriangle& triangle);

// The solves of a point beside a route, straight: each gives what SolveTriangle gives for a triangle that
// holds the values named alone (the others empty), without the triangle; nothing where that solve does not
// complete.

// A and B from the legs a and b.
struct AnglesOfLegs {
    double A;
    double B;
};
std::optional<AnglesOfLegs> SolveAnglesOfLegs(double a, double b);

// The hypotenuse from one leg (a or b) and A, which is finite. Also A in radians as the solve leaves it
// (nothing where it did not get that far), by which a caller tells a solve that ended on an angle of 0.
enum class KnownLeg { A, B };
struct HypotenuseOfLeg {
    std::optional<double> c;
    std::optional<double> ARad;
};
HypotenuseOfLeg SolveHypotenuseOfLeg(KnownLeg known, double leg, double A);

// The legs a and b from the hypotenuse and A.
struct LegsOfHypotenuse {
    double a;
    double b;
};
std::optional<LegsOfHypotenuse> SolveLegsOfHypotenuse(double c, double A);

}  // namespace sortiva
