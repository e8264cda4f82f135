#include "generator/flight_groups/formation_triangles.h"

#include <cmath>

namespace sortiva {
namespace {

constexpr double Pi = 3.141592654;

double Radians(double degrees) {
    return degrees * Pi / 180;
}

}  // namespace

TriangleSAS SolveTriangleSAS(double a, double b, double C) {
    TriangleSAS t;
    t.c = std::sqrt(b * b + a * a - 2 * a * b * std::cos(Radians(C)));
    const double r = std::sin(Radians(C)) * a / t.c;
    t.A = ArcSin(r) * 180 / Pi;
    t.B = 180 - (t.A + C);
    return t;
}

TriangleAAS SolveTriangleAAS(double a, double A, double B) {
    TriangleAAS t;
    t.C = 180 - (A + B);
    t.b = std::sin(Radians(B)) * a / std::sin(Radians(A));
    t.c = std::sin(Radians(t.C)) * a / std::sin(Radians(A));
    return t;
}

double ArcSin(double x) {
    if (x == 1) return Pi / 2;
    if (x == -1) return -Pi / 2;
    return std::atan(x / std::sqrt(1 - x * x));
}

// The leg's right triangle first (its hypotenuse and the angle opposite dx), then the offset triangle
// with the spacing as its hypotenuse and the leg's angle at its base.
FormationOffset LeadLegOffset(double dx, double dy, double spacing) {
    const TriangleSAS leg = SolveTriangleSAS(dx, dy, 90);
    const TriangleAAS offset = SolveTriangleAAS(spacing, 90, leg.A);
    return {leg.c, leg.A, offset.C, offset.c, offset.b};
}

}  // namespace sortiva
