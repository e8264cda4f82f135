// Two AI cases of the south-east to south-west turn, written out step by step on the solver's values,
// against the shared bodies that the AI families run: AI2PointsCase04 against the left side's row (the
// one of Plyr3PointsCase04), AI3PointsCase05 against the right side's (that of Plyr2PointsCase05).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "generator/offset_geometry/offset_test_routes.h"
#include "generator/offset_geometry/right_triangle.h"

namespace sortiva {
namespace {

using core::numberTextValue;
using testing::Leg3;
using testing::PointOf;
using testing::PointValue;

// A leg's angles with the x axis and with the y axis, as the solver gives them.
void LegAngles(RightTriangle& t, double dx, double dy, double& x, double& y) {
    // Side a gets the shorter delta, and the solver gives A as the arctangent of a over b. For dx
    // 3 and dy 4 the leg is steep, so A is 36.87 and B is 53.13, and the angle with the x axis
    // comes from B. Equal deltas count as not steep and give 45 for both.
    const bool steep = dy > dx;
    t.TriSideA = numberTextValue(steep ? dx : dy);
    t.TriSideB = numberTextValue(steep ? dy : dx);
    // Clears the angles and the hypotenuse left by the previous leg's solve, so only the two sides
    // just set are given.
    ResetTriAngles(t);
    // ASSERT in this void helper returns at once on failure, leaving x and y as the caller set
    // them.
    ASSERT_EQ(SolveTriangle(t), TriangleSolve::Complete);
    x = *(steep ? t.TriAngleB : t.TriAngleA);
    y = *(steep ? t.TriAngleA : t.TriAngleB);
}

enum class Twin { AI2PointsCase04, AI3PointsCase05 };

// Builds the text the family should give for the route's middle point at distance d: both legs'
// angles, then two triangle solves, then a sign choice per twin.
std::string WrittenOutK19(Twin twin, const std::vector<std::string>& route, double d) {
    const PointValue p = PointOf(route[0]), c = PointOf(route[1]), n = PointOf(route[2]);
    RightTriangle t;
    ResetTriAngles(t);
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    LegAngles(t, std::abs(c.x - p.x), std::abs(c.y - p.y), X1, Y1);
    LegAngles(t, std::abs(n.x - c.x), std::abs(n.y - c.y), X2, Y2);

    // Take p 10000 13000, c 11000 10000 and n 10000 8000. X1 is about 71.57 and 90 - Y2 about
    // 63.43, so M is 67.5 and A3 comes to 22.5.
    const double M = (X1 + (90 - Y2)) / 2;
    const double A3 = numberTextValue(Y2 + (M - X1));

    ResetTriAngles(t);
    // Only side b and angle A are given, so the solve finds B by the complement and c from b. With
    // d 100 and A3 22.5, c3 is about 108.24.
    t.TriSideB = numberTextValue(d);
    t.TriSideA.reset();
    t.TriAngleA = A3;
    EXPECT_EQ(SolveTriangle(t), TriangleSolve::Complete);
    const std::optional<double> c3 = t.TriHypotenuse;

    t.TriSideA.reset();
    t.TriSideB.reset();
    ResetTriAngles(t);
    t.TriHypotenuse = c3;
    // Now only c and angle A are given, so both legs come out. In the example A is about 4.07, a4
    // about 7.67 and b4 about 107.97.
    t.TriAngleA = numberTextValue(std::abs(A3 - Y2));
    EXPECT_EQ(SolveTriangle(t), TriangleSolve::Complete);
    // A solve that did not complete has already failed its expectation, and its legs count as 0.
    const double a4 = t.TriSideA.value_or(0), b4 = t.TriSideB.value_or(0);

    // Picks the sign of a4. In the example 63.43 is at most 71.57, so the AI2 point is about
    // 11107.97 9992.33.
    const bool atLeast90 = 90 - Y2 <= X1;
    if (twin == Twin::AI2PointsCase04) return core::mapPointText(c.x + b4, atLeast90 ? c.y - a4 : c.y + a4);
    return core::mapPointText(c.x - b4, atLeast90 ? c.y + a4 : c.y - a4);
}

TEST(OffsetTwinCases, TheWrittenOutAICasesGiveTheTextsOfTheSharedRows) {
    std::vector<std::vector<std::string>> routes{
        Leg3("10000 13000", "11000 10000", "10000 8000"),
        Leg3("10000 10500", "11000 10000", "10800 8000"),
        Leg3("10000 11000", "11000 10000", "8000 9000"),
        Leg3("19500 21000", "20000 20000", "19800 19000"),
        Leg3("19700 21000", "20000 20000", "19400 19000"),
        Leg3("19000 20200", "20000 20000", "19000 19600"),
        Leg3("19000 21000", "20000 20000", "19000 19000"),
    };
    // The fixed seed gives the same 300 routes on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> component(100, 2'000'000);
    for (int k = 0; k < 300; ++k) {
        const auto hundredths = [&] { return core::numberText(component(random) / 100.0); };
        // Each random route turns at the origin. It comes from a point with negative x and
        // positive y and goes to one with both negative, with components between 1.00 and 20000.00
        // in hundredths.
        routes.push_back(Leg3("-" + hundredths() + " " + hundredths(), "0 0", "-" + hundredths() + " -" + hundredths()));
    }
    for (const auto& route : routes) {
        for (const double d : {100.0, 250.0}) {
            // Index 1 is the point that WrittenOutK19 takes as c.
            EXPECT_EQ(OffsetPointText(route, 1, d, OffsetFamily::AI2Points),
                      WrittenOutK19(Twin::AI2PointsCase04, route, d))
                << route[0] << ", " << route[1] << ", " << route[2];
            EXPECT_EQ(OffsetPointText(route, 1, d, OffsetFamily::AI3Points),
                      WrittenOutK19(Twin::AI3PointsCase05, route, d))
                << route[0] << ", " << route[1] << ", " << route[2];
        }
    }
}

}  // namespace
}  // namespace sortiva
