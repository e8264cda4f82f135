#include "generator/offset_geometry/right_triangle.h"

#include <cmath>

#include "core/numbers.h"

namespace sortiva {
namespace {

using Value = std::optional<double> RightTriangle::*;

// A computed value as its text reads back. A value that is not finite is refused and leaves the value as
// it was.
std::optional<double> textValue(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return core::numberTextValue(value);
}

bool store(std::optional<double>& kept, double value) {
    const std::optional<double> text = textValue(value);
    if (text) kept = text;
    return text.has_value();
}

// The radian value of an angle in degrees: pi times the degrees over 180, rounded to 10 decimals, then as
// any other value. Below 10^5 the rounded value is the double nearest a decimal of at most 15 digits, which
// is already its text's number (but -0, which reads back as 0).
std::optional<double> radiansOf(double degrees) {
    const double rounded = core::roundToDecimals(TriPi * degrees / 180, 10);
    if (std::fabs(rounded) < 1e5) return rounded == 0 ? 0.0 : rounded;
    return textValue(rounded);
}

std::optional<double> quotient(double dividend, double divisor) {
    if (divisor == 0) return std::nullopt;
    const double value = dividend / divisor;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

// ---- Side rules: `side` = `over` × ratio(angle), or `over` = `side` / ratio(angle) ----

enum class Ratio { Sine, Cosine, Tangent };

struct SideRule {
    Ratio ratio;
    Value angleRadians;
    Value side;  // the opposite side for the sine and the tangent, the adjacent one for the cosine
    Value over;  // the hypotenuse for the sine and the cosine, the adjacent side for the tangent
};

constexpr SideRule SideRules[] = {
    {Ratio::Sine, &RightTriangle::TriAngleBRad, &RightTriangle::TriSideB, &RightTriangle::TriHypotenuse},
    {Ratio::Sine, &RightTriangle::TriAngleARad, &RightTriangle::TriSideA, &RightTriangle::TriHypotenuse},
    {Ratio::Cosine, &RightTriangle::TriAngleBRad, &RightTriangle::TriSideA, &RightTriangle::TriHypotenuse},
    {Ratio::Cosine, &RightTriangle::TriAngleARad, &RightTriangle::TriSideB, &RightTriangle::TriHypotenuse},
    {Ratio::Tangent, &RightTriangle::TriAngleARad, &RightTriangle::TriSideA, &RightTriangle::TriSideB},
    {Ratio::Tangent, &RightTriangle::TriAngleBRad, &RightTriangle::TriSideB, &RightTriangle::TriSideA},
};

double ratioOf(Ratio ratio, double radians) {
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
bool applySideRule(RightTriangle& t, const SideRule& rule) {
    const std::optional<double>& angle = t.*rule.angleRadians;
    std::optional<double>& side = t.*rule.side;
    std::optional<double>& over = t.*rule.over;
    if (!angle || side.has_value() == over.has_value()) return true;
    const double ratio = ratioOf(rule.ratio, *angle);
    if (over) return store(side, *over * ratio);
    const auto value = quotient(*side, ratio);
    return value && store(over, *value);
}

// ---- Angle rules: `angle` from `opposite` / `other` ----

enum class Inverse { Arctangent, Arcsine };

struct AngleRule {
    Inverse inverse;
    Value angleRadians;  // the rule runs only while this is unknown
    Value angle;
    Value opposite;
    Value other;  // the adjacent side for the arctangent, the hypotenuse for the arcsine
};

constexpr AngleRule AngleRules[] = {
    {Inverse::Arctangent, &RightTriangle::TriAngleARad, &RightTriangle::TriAngleA, &RightTriangle::TriSideA,
     &RightTriangle::TriSideB},
    {Inverse::Arctangent, &RightTriangle::TriAngleBRad, &RightTriangle::TriAngleB, &RightTriangle::TriSideB,
     &RightTriangle::TriSideA},
    {Inverse::Arcsine, &RightTriangle::TriAngleARad, &RightTriangle::TriAngleA, &RightTriangle::TriSideA,
     &RightTriangle::TriHypotenuse},
    {Inverse::Arcsine, &RightTriangle::TriAngleBRad, &RightTriangle::TriAngleB, &RightTriangle::TriSideB,
     &RightTriangle::TriHypotenuse},
};

// The angle in radians; the arcsine goes through its ratio kept as a text's number.
std::optional<double> inverseRadians(const RightTriangle& t, const AngleRule& rule) {
    const auto q = quotient(*(t.*rule.opposite), *(t.*rule.other));
    if (!q) return std::nullopt;
    if (rule.inverse == Inverse::Arctangent) return std::atan(*q);
    const auto r = textValue(*q);
    if (!r || !(std::abs(*r) < 1)) return std::nullopt;
    return std::atan(*r / std::sqrt(1 - *r * *r));
}

bool applyAngleRule(RightTriangle& t, const AngleRule& rule) {
    if (t.*rule.angleRadians || !(t.*rule.opposite) || !(t.*rule.other)) return true;
    const auto radians = inverseRadians(t, rule);
    const auto kept = radians ? textValue(*radians) : std::nullopt;
    if (!kept) return false;
    const auto degrees = quotient(*kept * 180, TriPi);
    return degrees && store(t.*rule.angle, *degrees);
}

// ---- The steps of a pass ----

bool complementAngles(RightTriangle& t) {
    if (!t.TriAngleA && t.TriAngleB && !store(t.TriAngleA, 90 - *t.TriAngleB)) return false;
    if (t.TriAngleA && !t.TriAngleB && !store(t.TriAngleB, 90 - *t.TriAngleA)) return false;
    return true;
}

bool anglesToRadians(RightTriangle& t) {
    t.TriAngleARad.reset();
    t.TriAngleBRad.reset();
    if (t.TriAngleA && !(t.TriAngleARad = radiansOf(*t.TriAngleA))) return false;
    if (t.TriAngleB && !(t.TriAngleBRad = radiansOf(*t.TriAngleB))) return false;
    return true;
}

int knownValues(const RightTriangle& t) {
    return t.TriSideA.has_value() + t.TriSideB.has_value() + t.TriHypotenuse.has_value() +
           t.TriAngleA.has_value() + t.TriAngleB.has_value();
}

bool isComplete(const RightTriangle& t) {
    return t.TriSideA && t.TriSideB && t.TriAngleA && t.TriAngleB;
}

// ---- The usual solves at once ----
// What the first pass does with the values of the usual solves, step by step, without looking at the rules
// that cannot apply. Each computes its values apart and sets them only when the pass completes the triangle;
// where a step would end the solve (a division by zero, a value that is not finite) it sets nothing and
// gives false, and the passes run from the start.

// Two legs: the arctangents give A, then B.
std::optional<AnglesOfLegs> anglesOfLegs(double a, double b) {
    const double ab = a / b, ba = b / a;
    if (!std::isfinite(ab) || !std::isfinite(ba)) return std::nullopt;
    const auto degreesOf = [](double ratio) {
        return core::numberTextValue(core::numberTextValue(std::atan(ratio)) * 180 / TriPi);
    };
    return AnglesOfLegs{degreesOf(ab), degreesOf(ba)};
}

// The radian values are emptied.
bool legsSolved(RightTriangle& t) {
    const std::optional<AnglesOfLegs> angles = anglesOfLegs(*t.TriSideA, *t.TriSideB);
    if (!angles) return false;
    t.TriAngleARad.reset();
    t.TriAngleBRad.reset();
    t.TriAngleA = angles->A;
    t.TriAngleB = angles->B;
    return true;
}

// The angles of a solve that begins with one or both of them: completed to 90 (A first), in radians.
struct KnownAngles {
    double A, B, ARad, BRad;
};

std::optional<KnownAngles> anglesFrom(std::optional<double> A, std::optional<double> B) {
    if (!A) A = textValue(90 - *B);
    if (!A) return std::nullopt;
    if (!B) B = textValue(90 - *A);
    if (!B) return std::nullopt;
    const std::optional<double> ARad = radiansOf(*A);
    const std::optional<double> BRad = ARad ? radiansOf(*B) : std::nullopt;
    if (!BRad) return std::nullopt;
    return KnownAngles{*A, *B, *ARad, *BRad};
}

void setAngles(RightTriangle& t, const KnownAngles& angles) {
    t.TriAngleA = angles.A;
    t.TriAngleB = angles.B;
    t.TriAngleARad = angles.ARad;
    t.TriAngleBRad = angles.BRad;
}

// The hypotenuse from a leg by the sine of its opposite angle.
std::optional<double> hypotenuseOfLeg(KnownLeg known, double leg, const KnownAngles& angles) {
    const double opposite = std::sin(known == KnownLeg::B ? angles.BRad : angles.ARad);
    if (opposite == 0) return std::nullopt;
    return textValue(leg / opposite);
}

// The other leg from the hypotenuse: by the sine of A for a known b, by its cosine for a known a.
std::optional<double> otherLeg(KnownLeg known, double c, const KnownAngles& angles) {
    return textValue(c * (known == KnownLeg::B ? std::sin(angles.ARad) : std::cos(angles.ARad)));
}

// One leg and A: B, the radians, then the hypotenuse and the other leg.
bool legAndAngleSolved(RightTriangle& t) {
    const std::optional<KnownAngles> angles = anglesFrom(t.TriAngleA, t.TriAngleB);
    if (!angles) return false;
    const KnownLeg known = t.TriSideB ? KnownLeg::B : KnownLeg::A;
    const std::optional<double> c = hypotenuseOfLeg(known, known == KnownLeg::B ? *t.TriSideB : *t.TriSideA, *angles);
    const std::optional<double> other = c ? otherLeg(known, *c, *angles) : std::nullopt;
    if (!other) return false;
    setAngles(t, *angles);
    t.TriHypotenuse = c;
    (known == KnownLeg::B ? t.TriSideA : t.TriSideB) = other;
    return true;
}

// The legs by the sines of B and A.
std::optional<LegsOfHypotenuse> legsOfHypotenuse(double c, const KnownAngles& angles) {
    const std::optional<double> b = textValue(c * std::sin(angles.BRad));
    const std::optional<double> a = textValue(c * std::sin(angles.ARad));
    if (!a || !b) return std::nullopt;
    return LegsOfHypotenuse{*a, *b};
}

// The hypotenuse and an angle: the other angle, the radians, then b and a.
bool hypotenuseAndAngleSolved(RightTriangle& t) {
    const std::optional<KnownAngles> angles = anglesFrom(t.TriAngleA, t.TriAngleB);
    const std::optional<LegsOfHypotenuse> legs = angles ? legsOfHypotenuse(*t.TriHypotenuse, *angles) : std::nullopt;
    if (!legs) return false;
    setAngles(t, *angles);
    t.TriSideB = legs->b;
    t.TriSideA = legs->a;
    return true;
}

bool solvedAtOnce(RightTriangle& t) {
    const bool a = t.TriSideA.has_value(), b = t.TriSideB.has_value(), c = t.TriHypotenuse.has_value();
    const bool angle = t.TriAngleA || t.TriAngleB;
    if (a && b && !c && !angle) return legsSolved(t);
    if (a != b && !c && t.TriAngleA && !t.TriAngleB) return legAndAngleSolved(t);
    if (!a && !b && c && angle) return hypotenuseAndAngleSolved(t);
    return false;
}

}  // namespace

void ResetTriAngles(RightTriangle& triangle) {
    triangle.TriHypotenuse.reset();
    triangle.TriAngleA.reset();
    triangle.TriAngleB.reset();
}

void ResetTriSides(RightTriangle& triangle) {
    triangle.TriSideB.reset();
    triangle.TriSideA.reset();
    triangle.TriHypotenuse.reset();
}

TriangleSolve SolveTriangleInPasses(RightTriangle& t) {
    for (;;) {
        const int knownBefore = knownValues(t);
        if (!complementAngles(t)) return TriangleSolve::Unsolvable;
        if (!t.TriSideA && !t.TriSideB && !t.TriHypotenuse) return TriangleSolve::NoSide;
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

TriangleSolve SolveTriangle(RightTriangle& t) {
    return solvedAtOnce(t) ? TriangleSolve::Complete : SolveTriangleInPasses(t);
}

std::optional<AnglesOfLegs> SolveAnglesOfLegs(double a, double b) {
    return anglesOfLegs(a, b);
}

HypotenuseOfLeg SolveHypotenuseOfLeg(KnownLeg known, double leg, double A) {
    const std::optional<KnownAngles> angles = anglesFrom(A, std::nullopt);
    if (!angles) return {};
    const std::optional<double> c = hypotenuseOfLeg(known, leg, *angles);
    // The other leg, which the solve computes next, fails only where the hypotenuse is not finite.
    if (!c || !std::isfinite(*c)) return {std::nullopt, angles->ARad};
    return {c, angles->ARad};
}

std::optional<LegsOfHypotenuse> SolveLegsOfHypotenuse(double c, double A) {
    const std::optional<KnownAngles> angles = anglesFrom(A, std::nullopt);
    return angles ? legsOfHypotenuse(c, *angles) : std::nullopt;
}

}  // namespace sortiva
