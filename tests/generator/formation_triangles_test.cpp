// The triangle routines and the formation offset that the flight-group writers build on them.
#include "generator/flight_groups/formation_triangles.h"

#include <gtest/gtest.h>

#include <cmath>

namespace sortiva {
namespace {

// Pi as the routines convert with it: ten digits, not the full double.
constexpr double TenDigitPi = 3.141592654;

TEST(FormationTriangles, ArcSinIsExactAtBothEndsAndAnArctangentBetween) {
    EXPECT_EQ(ArcSin(1), TenDigitPi / 2);
    EXPECT_EQ(ArcSin(-1), -TenDigitPi / 2);
    EXPECT_EQ(ArcSin(0), 0);
    EXPECT_NEAR(ArcSin(0.5), 0.5235987756, 1e-10);
    EXPECT_NEAR(ArcSin(-0.5), -0.5235987756, 1e-10);
}

TEST(FormationTriangles, TwoSidesAndTheAngleBetweenThem) {
    struct Case {
        double a, b, C;
        double c, A, B;
    };
    const Case cases[] = {
        {3, 4, 90, 5, 36.8698976, 53.1301024},
        {1, 1, 60, 1, 60, 60},  // equilateral
        {2, 2, 120, std::sqrt(12.0), 30, 30},
        // An obtuse angle opposite a is not recognised: A is its supplement, B the rest to 180.
        {10, 2, 30, 8.3282, 36.8964, 113.1036},
    };
    for (const Case& k : cases) {
        const TriangleSAS t = SolveTriangleSAS(k.a, k.b, k.C);
        EXPECT_NEAR(t.c, k.c, 1e-4) << k.a << " " << k.b << " " << k.C;
        EXPECT_NEAR(t.A, k.A, 1e-4) << k.a << " " << k.b << " " << k.C;
        EXPECT_NEAR(t.B, k.B, 1e-4) << k.a << " " << k.b << " " << k.C;
    }

    // A side of length 0 makes the other side the third one and A the arcsine of exactly 1.
    for (double a : {0.25, 7.0, 12345.0}) {
        const TriangleSAS t = SolveTriangleSAS(a, 0, 90);
        EXPECT_DOUBLE_EQ(t.c, a);
        EXPECT_DOUBLE_EQ(t.A, 90);
        EXPECT_NEAR(t.B, 0, 1e-12);
    }
}

TEST(FormationTriangles, TheRightAngleConvertsWithTheTenDigitPi) {
    const TriangleSAS t = SolveTriangleSAS(3, 4, 90);
    // The converted right angle lies just above half of pi, so its cosine is not quite 0.
    EXPECT_NEAR(t.c, 5.0000000005, 2e-11);
    EXPECT_NE(t.c, 5.0);
}

TEST(FormationTriangles, OneSideAndTwoAngles) {
    TriangleAAS t = SolveTriangleAAS(1000, 90, 30);
    EXPECT_NEAR(t.C, 60, 1e-9);
    EXPECT_NEAR(t.b, 500, 1e-6);
    EXPECT_NEAR(t.c, 866.0254, 1e-4);

    t = SolveTriangleAAS(10, 30, 45);
    EXPECT_NEAR(t.C, 105, 1e-9);
    EXPECT_NEAR(t.b, 14.1421, 1e-4);
    EXPECT_NEAR(t.c, 19.3185, 1e-4);
}

// The writers lay a formation point beside a lead leg with extents |dx| and |dy| at the spacing d: the
// first solver gives the leg, the second the offset parts d·|dy|/L (x) and d·|dx|/L (y).
TEST(FormationTriangles, TheFormationOffsetOfALeadLeg) {
    struct Leg {
        double dx, dy, d;
    };
    const Leg legs[] = {
        {300, 400, 100}, {1, 1000, 250}, {5000, 20, 1000}, {1234.5, 6789.25, 50}, {700, 700, 500}};
    for (const Leg& leg : legs) {
        const FormationOffset o = LeadLegOffset(leg.dx, leg.dy, leg.d);

        const double length = std::hypot(leg.dx, leg.dy);
        const double tolerance = 1e-6 * leg.d;
        EXPECT_NEAR(o.LegLength, length, 1e-6 * length) << leg.dx << " " << leg.dy;
        EXPECT_NEAR(o.LegAngle, std::asin(leg.dx / length) * 180 / std::acos(-1.0), 1e-6)
            << leg.dx << " " << leg.dy;
        EXPECT_NEAR(o.ThirdAngle, 90 - o.LegAngle, 1e-9) << leg.dx << " " << leg.dy;
        EXPECT_NEAR(o.OffsetDX, leg.d * leg.dy / length, tolerance) << leg.dx << " " << leg.dy;
        EXPECT_NEAR(o.OffsetDY, leg.d * leg.dx / length, tolerance) << leg.dx << " " << leg.dy;

        // The offset is the two solvers chained, to the last bit.
        const TriangleSAS lead = SolveTriangleSAS(leg.dx, leg.dy, 90);
        const TriangleAAS side = SolveTriangleAAS(leg.d, 90, lead.A);
        EXPECT_EQ(o.LegLength, lead.c);
        EXPECT_EQ(o.OffsetDX, side.c);
        EXPECT_EQ(o.OffsetDY, side.b);
    }

    // The stated example.
    const FormationOffset o = LeadLegOffset(300, 400, 100);
    EXPECT_NEAR(o.LegLength, 500, 1e-6);
    EXPECT_NEAR(o.LegAngle, 36.87, 0.005);
    EXPECT_NEAR(o.OffsetDY, 60, 1e-6);
    EXPECT_NEAR(o.OffsetDX, 80, 1e-6);
}

}  // namespace
}  // namespace sortiva
