// The triangle routines that lay a formation route beside its lead route: a lead leg's extents give its
// length and angle, and that angle with the spacing gives the sideways offset of a formation point.
// Angles are in degrees. Every conversion uses pi to ten digits, 3.141592654, so that all callers place
// their points alike.
#include <cmath>

#include "generator/fmQuickMis.h"

namespace sortiva {
namespace {

constexpr double Pi = 3.141592654;

double Radians(double degrees) {
    return degrees * Pi / 180;
}

}  // namespace

// Side c by the law of cosines, then angle A by the law of sines (its principal value: an obtuse A comes
// out as its supplement) and B as the rest to 180.
void fmQuickMis::SolveTriangleSAS(double a, double b, double C, double& c, double& A, double& B) {
    c = std::sqrt(b * b + a * a - 2 * a * b * std::cos(Radians(C)));
    const double r = std::sin(Radians(C)) * a / c;
    A = ArcSin(r) * 180 / Pi;
    B = 180 - (A + C);
}

// Angle C as the rest to 180, then sides b and c by the law of sines.
void fmQuickMis::SolveTriangleAAS(double a, double A, double B, double& b, double& c, double& C) {
    C = 180 - (A + B);
    const double angleC = C;
    b = std::sin(Radians(B)) * a / std::sin(Radians(A));
    c = std::sin(Radians(angleC)) * a / std::sin(Radians(A));
}

// The arcsine in radians; exact at both ends. Outside -1 to 1 the result is not a number.
double fmQuickMis::ArcSin(double x) {
    if (x == 1) return Pi / 2;
    if (x == -1) return -Pi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

}  // namespace sortiva
