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

// A radian value: rounded to 10 decimals, then kept as any other value.
bool storeRadians(std::optional<double>& kept, double value) {
    return store(kept, core::roundToDecimals(value, 10));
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

TriangleSolve SolveTriangle(RightTriangle& t) {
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

}  // namespace sortiva
