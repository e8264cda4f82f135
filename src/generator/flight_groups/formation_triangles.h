#pragma once

namespace sortiva {

// The triangle routines that lay a formation route beside its lead route: a lead leg's extents give its
// length and angle, and that angle with the spacing gives the sideways offset of a formation point.
// Angles are in degrees. Every conversion uses pi to ten digits, 3.141592654, so that all callers place
// their points alike.

// Two sides a and b and the angle C between them: the third side c and the two other angles.
struct TriangleSAS {
    double c = 0;
    double A = 0;
    double B = 0;
};
// c by the law of cosines, then A by the law of sines (its principal value: an obtuse A comes out as its
// supplement) and B as the rest to 180.
TriangleSAS SolveTriangleSAS(double a, double b, double C);

// One side a, the angle A opposite it and a second angle B: the third angle C and the two other sides.
struct TriangleAAS {
    double b = 0;
    double c = 0;
    double C = 0;
};
TriangleAAS SolveTriangleAAS(double a, double A, double B);

// The arcsine in radians; exact at both ends. Outside -1 to 1 the result is not a number.
double ArcSin(double x);

// A lead leg with extents |dx| and |dy| and a formation point at `spacing` beside it: the leg's length
// and angle, the third angle of the offset triangle, and the offset's parts across (OffsetDX) and along
// (OffsetDY) the map's axes.
struct FormationOffset {
    double LegLength = 0;
    double LegAngle = 0;
    double ThirdAngle = 0;
    double OffsetDX = 0;
    double OffsetDY = 0;
};
FormationOffset LeadLegOffset(double dx, double dy, double spacing);

}  // namespace sortiva
