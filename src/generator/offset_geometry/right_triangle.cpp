#include "generator/offset_geometry/right_triangle.h"

#include <cmath>
#include <optional>

#include "core/numbers.h"

namespace sortiva {
namespace {

using Text = std::string RightTriangle::*;

bool known(const std::string& text) {
    return !text.empty();
}

double number(const std::string& text) {
    return core::valueOf(text);
}

// Stores a computed value as its text. A value that is not finite is refused and leaves the text as it
// was.
bool store(std::string& text, double value) {
    if (!std::isfinite(value)) return false;
    text = core::numberText(value);
    return true;
}

// A radian value: rounded to 10 decimals, then written as any other value.
bool storeRadians(std::string& text, double value) {
    return store(text, core::roundToDecimals(value, 10));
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
    Text angleRadians;
    Text side;  // the opposite side for the sine and the tangent, the adjacent one for the cosine
    Text over;  // the hypotenuse for the sine and the cosine, the adjacent side for the tangent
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

// The angle in radians; the arcsine goes through its stored ratio, as atan(r / sqrt(1 - r * r)).
std::optional<double> inverseRadians(RightTriangle& t, const AngleRule& rule) {
    const auto q = quotient(number(t.*rule.opposite), number(t.*rule.other));
    if (!q) return std::nullopt;
    if (rule.inverse == Inverse::Arctangent) return std::atan(*q);
    if (!store(t.TriWorkRatio, *q)) return std::nullopt;
    const double r = number(t.TriWorkRatio);
    if (!(std::abs(r) < 1)) return std::nullopt;
    return std::atan(r / std::sqrt(1 - r * r));
}

bool applyAngleRule(RightTriangle& t, const AngleRule& rule) {
    if (known(t.*rule.angleRadians) || !known(t.*rule.opposite) || !known(t.*rule.other)) return true;
    const auto radians = inverseRadians(t, rule);
    if (!radians || !store(t.TriWorkAngle, *radians)) return false;
    const auto degrees = quotient(number(t.TriWorkAngle) * 180, number(t.TriPiText));
    return degrees && store(t.*rule.angle, *degrees);
}

// ---- The steps of a pass ----

bool complementAngles(RightTriangle& t) {
    if (!known(t.TriAngleA) && known(t.TriAngleB) && !store(t.TriAngleA, 90 - number(t.TriAngleB)))
        return false;
    if (known(t.TriAngleA) && !known(t.TriAngleB) && !store(t.TriAngleB, 90 - number(t.TriAngleA)))
        return false;
    return true;
}

bool anglesToRadians(RightTriangle& t) {
    t.TriWorkAngle.clear();
    t.TriWorkRatio.clear();
    t.TriAngleARad.clear();
    t.TriAngleBRad.clear();
    const double pi = number(t.TriPiText);
    if (known(t.TriAngleA) && !storeRadians(t.TriAngleARad, pi * number(t.TriAngleA) / 180)) return false;
    if (known(t.TriAngleB) && !storeRadians(t.TriAngleBRad, pi * number(t.TriAngleB) / 180)) return false;
    return true;
}

int knownValues(const RightTriangle& t) {
    return known(t.TriSideA) + known(t.TriSideB) + known(t.TriHypotenuse) + known(t.TriAngleA) +
           known(t.TriAngleB);
}

bool isComplete(const RightTriangle& t) {
    return known(t.TriSideA) && known(t.TriSideB) && known(t.TriAngleA) && known(t.TriAngleB);
}

}  // namespace

void ResetTriAngles(RightTriangle& triangle) {
    triangle.TriHypotenuse.clear();
    triangle.TriAngleA.clear();
    triangle.TriAngleB.clear();
    triangle.TriPiText = TriPi;
}

void ResetTriSides(RightTriangle& triangle) {
    triangle.TriSideB.clear();
    triangle.TriSideA.clear();
    triangle.TriHypotenuse.clear();
    triangle.TriPiText = TriPi;
}

TriangleSolve SolveTriangle(RightTriangle& t) {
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

}  // namespace sortiva
