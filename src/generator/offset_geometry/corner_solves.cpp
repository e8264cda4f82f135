#include "generator/offset_geometry/corner_solves.h"

#include <cmath>

#include "core/numbers.h"

namespace sortiva {

std::optional<double> SolverValue(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    return core::numberTextValue(value);
}

std::optional<core::MapPointText> FinitePointText(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
    return core::mapPoint(x, y);
}

namespace {

double shiftOf(SignedComponent c, double a4, double b4) {
    return c.sign * (c.component == Component::A4 ? a4 : b4);
}

std::optional<core::MapPointText> shiftedPoint(const WaypointCoordinates& w, const Shift& shift, double a4,
                                               double b4) {
    return FinitePointText(w.xC + shiftOf(shift.x, a4, b4), w.yC + shiftOf(shift.y, a4, b4));
}

// ---- The quick way and its bounds ----
// The solves keep every number as its text's number: the number written rounded to fifteen significant
// digits, which moves it by at most 5e-15 of itself, and then the double nearest that decimal. The quick
// way computes the same expressions on the numbers themselves, so each of its values lies within a known
// bound of the solves' value. Where a rounding the solves make (an angle's radians to 10 decimals, a
// coordinate to hundredths) falls the same way for every value within the bound, the result is the
// solves' to the bit; elsewhere the quick way gives nothing. The bounds below are generous: a double's
// operation is off by at most 2^-53 of its result, a text's number by 5.2e-15.
constexpr double RoundingBound = 0x1p-53;
constexpr double TextNumberBound = 5.2e-15;

// An angle and the angle that completes it to 90, as the solves take them (each its text's number) and
// as the quick way does, within `error` degrees of the solves' values.
struct QuickAngles {
    double A;
    double B;
    double error;
};

QuickAngles quickAngles(double A) {
    const double B = 90 - A;
    // The solves' A is A's text number; their B is the text number of 90 less that A.
    return {A, B, 2 * TextNumberBound * (std::fabs(A) + std::fabs(B))};
}

// The solver's radian value of an angle (pi times its degrees over 180, rounded to 10 decimals) for every
// angle within `error` degrees of `degrees`; nothing where they might not all round to the same decimal.
std::optional<double> sureRadians(double degrees, double error) {
    const double scaled = TriPi * degrees / 180 * 1e10;
    if (!(std::fabs(scaled) < 0x1p45)) return std::nullopt;  // also not finite
    const double whole = core::roundToWhole(scaled);
    // pi / 180 x 10^10 is below 1.75e8; the two products of the solves' value and this one's are off by
    // at most three roundings each.
    const double spread = 1.75e8 * error + 8 * RoundingBound * std::fabs(scaled);
    if (!(std::fabs(scaled - whole) + spread < 0.5)) return std::nullopt;
    // Below 10^5 radians the rounded value is its own text's number; 0 is written without sign.
    return whole == 0 ? 0.0 : whole / 1e10;
}

// Whether every coordinate within `error` of `metres` has the same hundredths, so that each has its text.
bool sureHundredths(double metres, double error) {
    const double scaled = metres * 100;
    if (!(std::fabs(scaled) < 0x1p45)) return false;  // also not finite
    const double spread = 100 * error + 4 * RoundingBound * std::fabs(scaled);
    return std::fabs(scaled - core::roundToWhole(scaled)) + spread < 0.5;
}

// The corner as C shifted by the sides of the second solve from the hypotenuse c3 at the angle given.
std::optional<core::MapPointText> CornerOfSecondSolve(const WaypointCoordinates& w, double c3, double angle,
                                                      const Shift& shift) {
    const std::optional<double> angleValue = SolverValue(angle);
    if (!angleValue) return std::nullopt;
    const std::optional<LegsOfHypotenuse> offsets = SolveLegsOfHypotenuse(c3, *angleValue);
    return offsets ? shiftedPoint(w, shift, offsets->a, offsets->b) : std::nullopt;
}

}  // namespace

std::optional<core::MapPointText> SolvedCorner(const WaypointCoordinates& w, double d, CornerAngles angles,
                                               const Shift& shift) {
    const std::optional<double> distance = SolverValue(d);
    const std::optional<double> angle = SolverValue(angles.first);
    if (!distance || !angle) return std::nullopt;
    const std::optional<double> c3 = SolveHypotenuseOfLeg(angles.distanceSide, *distance, *angle).c;
    return c3 ? CornerOfSecondSolve(w, *c3, angles.second, shift) : std::nullopt;
}

std::optional<core::MapPointText> QuickCorner(const WaypointCoordinates& w, double d, CornerAngles angles,
                                              const Shift& shift) {
    const std::optional<double> distance = SolverValue(d);
    if (!distance || !std::isfinite(angles.first) || !std::isfinite(angles.second)) return std::nullopt;

    // The first solve: c3 = d / sin B, or d / sin A where d is side a.
    const QuickAngles first = quickAngles(angles.first);
    const bool sideA = angles.distanceSide == KnownLeg::A;
    const std::optional<double> opposite = sureRadians(sideA ? first.A : first.B, first.error);
    if (!opposite) return std::nullopt;
    const double sinOpposite = std::sin(*opposite);
    if (sinOpposite == 0) return std::nullopt;
    const double c3 = *distance / sinOpposite;
    if (!(std::fabs(c3) < 1e300)) return std::nullopt;

    // The second solve: a4 = c3 sin A, b4 = c3 sin B.
    const QuickAngles second = quickAngles(angles.second);
    const std::optional<double> secondA = sureRadians(second.A, second.error);
    const std::optional<double> secondB = secondA ? sureRadians(second.B, second.error) : std::nullopt;
    if (!secondB) return std::nullopt;
    const double a4 = c3 * std::sin(*secondA);
    const double b4 = c3 * std::sin(*secondB);

    // c3 is off by a text's number and a4 and b4 by another, beside three roundings of a product.
    const double sidesError = 3 * TextNumberBound;
    const double x = w.xC + shiftOf(shift.x, a4, b4);
    const double y = w.yC + shiftOf(shift.y, a4, b4);
    // The sum is off by the error of its shift and by its own rounding in either way.
    const auto coordinateError = [&](SignedComponent c, double coordinate) {
        return sidesError * std::fabs(shiftOf(c, a4, b4)) + 3 * RoundingBound * std::fabs(coordinate) +
               1e-300;
    };
    if (!sureHundredths(x, coordinateError(shift.x, x)) || !sureHundredths(y, coordinateError(shift.y, y)))
        return std::nullopt;
    return core::mapPoint(x, y);
}

std::optional<core::MapPointText> CornerPoint(const WaypointCoordinates& w, double d, CornerAngles angles,
                                              const Shift& shift) {
    if (std::optional<core::MapPointText> quick = QuickCorner(w, d, angles, shift)) return quick;
    return SolvedCorner(w, d, angles, shift);
}

}  // namespace sortiva
