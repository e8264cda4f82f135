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

// A radian value: rounded to 10 decimals, then kept as any other value. Below 10^5 the rounded value is
// the double nearest a decimal of at most 15 digits, which is already its text's number (but -0, which
// reads back as 0).
bool storeRadians(std::optional<double>& kept, double value) {
    const double rounded = core::roundToDecimals(value, 10);
    if (std::fabs(rounded) < 1e5) {
        kept = rounded == 0 ? 0.0 : rounded;
        return true;
    }
    return store(kept, rounded);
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
    if (t.TriAngleA && !storeRadians(t.TriAngleARad, TriPi * *t.TriAngleA / 180)) return false;
    if (t.TriAngleB && !storeRadians(t.TriAngleBRad, TriPi * *t.TriAngleB / 180)) return false;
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
// that cannot apply: each works on a copy and gives it only when the pass completes the triangle. Where a
// step would end the solve (a division by zero, a value that is not finite) it gives nothing, and the
// passes run from the start.

// Two legs: the arctangents give A, then B; the radian values are emptied.
std::optional<RightTriangle> legsSolved(RightTriangle t) {
    const double a = *t.TriSideA, b = *t.TriSideB;
    const double ab = a / b, ba = b / a;
    if (!std::isfinite(ab) || !std::isfinite(ba)) return std::nullopt;
    const auto degreesOf = [](double ratio) {
        return core::numberTextValue(core::numberTextValue(std::atan(ratio)) * 180 / TriPi);
    };
    t.TriAngleARad.reset();
    t.TriAngleBRad.reset();
    t.TriAngleA = degreesOf(ab);
    t.TriAngleB = degreesOf(ba);
    return t;
}

// The angles completed to 90 and both converted to radians, as the first pass begins.
bool anglesCompletedInRadians(RightTriangle& t) {
    return complementAngles(t) && anglesToRadians(t);
}

// One leg and an angle: the other angle, the radians, then the hypotenuse from the leg by the sine of its
// opposite angle and the other leg by the sine (for a known b) or the cosine (for a known a) of A.
std::optional<RightTriangle> legAndAngleSolved(RightTriangle t) {
    if (!anglesCompletedInRadians(t)) return std::nullopt;
    const bool legB = t.TriSideB.has_value();
    const double leg = legB ? *t.TriSideB : *t.TriSideA;
    const double opposite = std::sin(legB ? *t.TriAngleBRad : *t.TriAngleARad);
    if (opposite == 0) return std::nullopt;
    const std::optional<double> c = textValue(leg / opposite);
    if (!c) return std::nullopt;
    t.TriHypotenuse = c;
    const std::optional<double> other =
        textValue(*c * (legB ? std::sin(*t.TriAngleARad) : std::cos(*t.TriAngleARad)));
    if (!other) return std::nullopt;
    (legB ? t.TriSideA : t.TriSideB) = other;
    return t;
}

// The hypotenuse and an angle: the other angle, the radians, then b and a by the sines of B and A.
std::optional<RightTriangle> hypotenuseAndAngleSolved(RightTriangle t) {
    if (!anglesCompletedInRadians(t)) return std::nullopt;
    const double c = *t.TriHypotenuse;
    t.TriSideB = textValue(c * std::sin(*t.TriAngleBRad));
    t.TriSideA = textValue(c * std::sin(*t.TriAngleARad));
    if (!t.TriSideA || !t.TriSideB) return std::nullopt;
    return t;
}

std::optional<RightTriangle> solvedAtOnce(const RightTriangle& t) {
    const bool a = t.TriSideA.has_value(), b = t.TriSideB.has_value(), c = t.TriHypotenuse.has_value();
    const bool angle = t.TriAngleA || t.TriAngleB;
    if (a && b && !c && !angle) return legsSolved(t);
    if (a != b && !c && t.TriAngleA && !t.TriAngleB) return legAndAngleSolved(t);
    if (!a && !b && c && angle) return hypotenuseAndAngleSolved(t);
    return std::nullopt;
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
    if (std::optional<RightTriangle> solved = solvedAtOnce(t)) {
        t = *solved;
        return TriangleSolve::Complete;
    }
    return SolveTriangleInPasses(t);
}

}  // namespace sortiva
