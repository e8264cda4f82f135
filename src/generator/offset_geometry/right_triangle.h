#pragma once

#include <string>
#include <string_view>

namespace sortiva {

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

// Empties c, A and B; the sides a and b keep their values.
void ResetTriAngles(RightTriangle& triangle);
// Empties a, b and c; the angles keep their values.
void ResetTriSides(RightTriangle& triangle);

// Completes the triangle in passes until a, b, A and B are known. Each pass: the angles complete each
// other to 90; with no side known it stops; the known angles are converted to radians; the side rules
// (sine on B, sine on A, cosine on B, cosine on A, tangent on A, tangent on B) each compute the one
// missing side of their pair; the angle rules (arctangent for A, then for B, arcsine for A, then for B)
// run for every angle that was unknown when the pass began, so with three sides the arcsine overwrites
// the arctangent. A solve that cannot go on (one side and no angle, a division by zero, a ratio of 1
// or more under the arcsine, a value that is not finite) ends as Unsolvable; no text ever holds "nan"
// or "inf".
TriangleSolve SolveTriangle(RightTriangle& triangle);

}  // namespace sortiva
