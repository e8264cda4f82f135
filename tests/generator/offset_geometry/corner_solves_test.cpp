// The corner computed straight in double precision against the corner of the solves on the texts' numbers:
// wherever the quick way gives a text it is the solves' text, over random corners and over corners placed on
// the edges of its roundings (an angle's radians halfway between two decimals, a coordinate halfway between
// two hundredths).
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <string>

#include "core/numbers.h"
#include "generator/offset_geometry/corner_solves.h"
#include "generator/offset_geometry/right_triangle.h"

namespace sortiva {
namespace {

class RandomCorners {
public:
    explicit RandomCorners(unsigned seed) : random_(seed) {}

    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    // A coordinate as read from a map point text.
    double coordinate() { return core::coordinateTextValue(between(-2e6, 2e6)); }

    // The groups' spacings, an escort's distance (a single's quarter metres) or any distance.
    double distance() {
        const double spacings[] = {100, 250, 500, 1000};
        switch (pick(3)) {
            case 0:
                return spacings[pick(4)];
            case 1:
                return double(float(pick(4000) + 1) * 0.25f);
            default:
                return between(0.5, 5000);
        }
    }

    // The angles the cases hand over: halves and differences of leg angles.
    double angle() {
        switch (pick(6)) {
            case 0:
                return pick(5) * 22.5;
            case 1:
                return between(-1e-12, 1e-12);
            default:
                return between(-90, 180);
        }
    }

    // The distance as side b, or as side a as a reversal has it.
    KnownLeg distanceSide() { return pick(4) == 0 ? KnownLeg::A : KnownLeg::B; }

    Shift shift() {
        const Component components[] = {Component::A4, Component::B4};
        const Component x = components[pick(2)];
        const Component y = x == Component::A4 ? Component::B4 : Component::A4;
        return {{pick(2) == 0 ? 1 : -1, x}, {pick(2) == 0 ? 1 : -1, y}};
    }

private:
    std::mt19937_64 random_;
};

WaypointCoordinates cornerAt(double xC, double yC) {
    return {0, xC, 0, 0, yC, 0};
}

// An angle whose radians lie `off` tenth-decimal units from halfway between two of their 10 decimals.
double angleBesideRadiansHalf(double degrees, double off) {
    const double half = std::floor(TriPi * degrees / 180 * 1e10) + 0.5 + off;
    return half / 1e10 * 180 / TriPi;
}

std::optional<std::string> Text(const std::optional<core::MapPointText>& point) {
    if (!point) return std::nullopt;
    return std::string(point->view());
}

void expectSolvedText(const WaypointCoordinates& w, double d, CornerAngles angles, const Shift& shift,
                      int& quick) {
    const std::optional<std::string> quickText = Text(QuickCorner(w, d, angles, shift));
    const std::optional<std::string> solved = Text(SolvedCorner(w, d, angles, shift));
    if (quickText) {
        ++quick;
        ASSERT_EQ(quickText, solved) << w.xC << " " << w.yC << " at " << d << ", angles " << angles.first
                                     << " and " << angles.second;
    }
    ASSERT_EQ(Text(CornerPoint(w, d, angles, shift)), solved);
}

TEST(CornerSolves, TheQuickCornerIsTheSolvedCornerOverRandomCorners) {
    RandomCorners random(14301);
    int quick = 0;
    const int corners = 60000;
    for (int n = 0; n < corners; ++n) {
        const WaypointCoordinates w = cornerAt(random.coordinate(), random.coordinate());
        expectSolvedText(w, random.distance(), {random.angle(), random.angle(), random.distanceSide()},
                         random.shift(), quick);
    }
    // The quick way is the usual way: it leaves only the rare corner beside a rounding's edge to the solves.
    EXPECT_GT(quick, corners * 9 / 10);
}

TEST(CornerSolves, TheQuickCornerIsTheSolvedCornerOnTheEdgesOfItsRoundings) {
    RandomCorners random(14302);
    int quick = 0;
    const double offs[] = {0, 1e-9, -1e-9, 1e-6, -1e-6, 1e-4, -1e-4, 1e-3, -1e-3, 0.01, -0.01};
    for (int n = 0; n < 20000; ++n) {
        const double d = random.distance();
        const Shift shift = random.shift();
        const auto off = [&] { return offs[random.pick(std::size(offs))]; };
        // An angle of either solve, or the angle 90 less it, beside the half of its radians' last decimal.
        CornerAngles angles{random.angle(), random.angle(), random.distanceSide()};
        double& edged = random.pick(2) == 0 ? angles.first : angles.second;
        if (random.pick(4) != 0)
            edged = random.pick(2) == 0 ? angleBesideRadiansHalf(edged, off())
                                        : 90 - angleBesideRadiansHalf(90 - edged, off());
        expectSolvedText(cornerAt(random.coordinate(), random.coordinate()), d, angles, shift, quick);

        // The same corner with its coordinates about `off` hundredths from halfway between two hundredths: C
        // moved so that C plus the shift the solves give falls there.
        const std::optional<double> c3 =
            SolveHypotenuseOfLeg(angles.distanceSide, d, core::numberTextValue(angles.first)).c;
        const std::optional<LegsOfHypotenuse> sides =
            c3 ? SolveLegsOfHypotenuse(*c3, core::numberTextValue(angles.second)) : std::nullopt;
        if (!sides) continue;
        const auto shiftOf = [&](SignedComponent c) {
            return c.sign * (c.component == Component::A4 ? sides->a : sides->b);
        };
        const double xC = std::round(random.between(-1e5, 1e5)) + 0.005 - shiftOf(shift.x) + off() * 1e-2;
        const double yC = std::round(random.between(-1e5, 1e5)) + 0.015 - shiftOf(shift.y) + off() * 1e-2;
        expectSolvedText(cornerAt(xC, yC), d, angles, shift, quick);
    }
    // Some corners lie too near an edge for the quick way; most do not.
    EXPECT_GT(quick, 0);
}

}  // namespace
}  // namespace sortiva
