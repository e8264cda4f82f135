// The quick-mission window's triangle routines and the formation offset that its writers build on them.
#include <gtest/gtest.h>

#include <cmath>

#include "support/quick_mission_program.h"

namespace sortiva {
namespace {

using testing::QuickMissionProgram;

// Pi as the routines convert with it: ten digits, not the full double.
constexpr double TenDigitPi = 3.141592654;

TEST(FormationTriangles, ArcSinIsExactAtBothEndsAndAnArctangentBetween) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    EXPECT_EQ(w.ArcSin(1), TenDigitPi / 2);
    EXPECT_EQ(w.ArcSin(-1), -TenDigitPi / 2);
    EXPECT_EQ(w.ArcSin(0), 0);
    EXPECT_NEAR(w.ArcSin(0.5), 0.5235987756, 1e-10);
    EXPECT_NEAR(w.ArcSin(-0.5), -0.5235987756, 1e-10);
}

TEST(FormationTriangles, TwoSidesAndTheAngleBetweenThem) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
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
        double c = 0, A = 0, B = 0;
        w.SolveTriangleSAS(k.a, k.b, k.C, c, A, B);
        EXPECT_NEAR(c, k.c, 1e-4) << k.a << " " << k.b << " " << k.C;
        EXPECT_NEAR(A, k.A, 1e-4) << k.a << " " << k.b << " " << k.C;
        EXPECT_NEAR(B, k.B, 1e-4) << k.a << " " << k.b << " " << k.C;
    }

    // A side of length 0 makes the other side the third one and A the arcsine of exactly 1.
    for (double a : {0.25, 7.0, 12345.0}) {
        double c = 0, A = 0, B = 0;
        w.SolveTriangleSAS(a, 0, 90, c, A, B);
        EXPECT_DOUBLE_EQ(c, a);
        EXPECT_DOUBLE_EQ(A, 90);
        EXPECT_NEAR(B, 0, 1e-12);
    }
}

TEST(FormationTriangles, TheRightAngleConvertsWithTheTenDigitPi) {
    QuickMissionProgram program;
    double c = 0, A = 0, B = 0;
    program.window().SolveTriangleSAS(3, 4, 90, c, A, B);
    // The converted right angle lies just above half of pi, so its cosine is not quite 0.
    EXPECT_NEAR(c, 5.0000000005, 2e-11);
    EXPECT_NE(c, 5.0);
}

TEST(FormationTriangles, OneSideAndTwoAngles) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    double b = 0, c = 0, C = 0;
    w.SolveTriangleAAS(1000, 90, 30, b, c, C);
    EXPECT_NEAR(C, 60, 1e-9);
    EXPECT_NEAR(b, 500, 1e-6);
    EXPECT_NEAR(c, 866.0254, 1e-4);

    w.SolveTriangleAAS(10, 30, 45, b, c, C);
    EXPECT_NEAR(C, 105, 1e-9);
    EXPECT_NEAR(b, 14.1421, 1e-4);
    EXPECT_NEAR(c, 19.3185, 1e-4);
}

// The writers lay a formation point beside a lead leg with extents |dx| and |dy| at the spacing d: the
// first solver gives the leg, the second the offset parts d·|dy|/L (x) and d·|dx|/L (y).
TEST(FormationTriangles, TheFormationOffsetOfALeadLeg) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    struct Leg {
        double dx, dy, d;
    };
    const Leg legs[] = {
        {300, 400, 100}, {1, 1000, 250}, {5000, 20, 1000}, {1234.5, 6789.25, 50}, {700, 700, 500}};
    for (const Leg& leg : legs) {
        w.SolveTriangleSAS(leg.dx, leg.dy, 90, w.LegLength, w.LegAngle, w.ThirdAngle);
        w.SolveTriangleAAS(leg.d, 90, w.LegAngle, w.OffsetDY, w.OffsetDX, w.ThirdAngle);

        const double length = std::hypot(leg.dx, leg.dy);
        const double tolerance = 1e-6 * leg.d;
        EXPECT_NEAR(w.LegLength, length, 1e-6 * length) << leg.dx << " " << leg.dy;
        EXPECT_NEAR(w.LegAngle, std::asin(leg.dx / length) * 180 / std::acos(-1.0), 1e-6)
            << leg.dx << " " << leg.dy;
        EXPECT_NEAR(w.ThirdAngle, 90 - w.LegAngle, 1e-9) << leg.dx << " " << leg.dy;
        EXPECT_NEAR(w.OffsetDX, leg.d * leg.dy / length, tolerance) << leg.dx << " " << leg.dy;
        EXPECT_NEAR(w.OffsetDY, leg.d * leg.dx / length, tolerance) << leg.dx << " " << leg.dy;
    }

    // The stated example.
    w.SolveTriangleSAS(300, 400, 90, w.LegLength, w.LegAngle, w.ThirdAngle);
    w.SolveTriangleAAS(100, 90, w.LegAngle, w.OffsetDY, w.OffsetDX, w.ThirdAngle);
    EXPECT_NEAR(w.LegLength, 500, 1e-6);
    EXPECT_NEAR(w.LegAngle, 36.87, 0.005);
    EXPECT_NEAR(w.OffsetDY, 60, 1e-6);
    EXPECT_NEAR(w.OffsetDX, 80, 1e-6);
}

}  // namespace
}  // namespace sortiva
