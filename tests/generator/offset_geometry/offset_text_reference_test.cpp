// The geometry on the numbers of texts against the geometry as first written on the texts themselves
// (offset_text_reference.h): over seeded random triangles and routes of every kind, the solver's results
// are the numbers of the reference's texts, and every offset point is the reference's text to the byte.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "generator/offset_geometry/held_offset_geometry.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "generator/offset_geometry/offset_text_reference.h"
#include "generator/offset_geometry/right_triangle.h"

namespace sortiva {
namespace {

namespace reference = testing::text_reference;

std::string shownText(const std::optional<double>& value) {
    return value ? core::numberText(*value) : std::string();
}

std::optional<double> givenNumber(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<double>(core::valueOf(text));
}

// Random numbers as the program writes them: map coordinates with two decimals, texts of 15 digits
// and the full 17 of a double, over every size the geometry meets.
class RandomTexts {
public:
    explicit RandomTexts(unsigned seed) : random_(seed) {}

    std::string coordinate() { return core::coordinateText(between(-2e6, 2e6)); }

    std::string any() {
        const double value = std::ldexp(between(0.5, 1), int(next(0, 50)) - 16);
        switch (next(0, 3)) {
            case 0:
                return core::coordinateText(value);
            case 1:
                return core::numberText(value);
            case 2:
                return core::roundTripText(value);
            default:
                return std::to_string(next(1, 500000));
        }
    }

    double between(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int next(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

private:
    std::mt19937_64 random_;
};

TEST(OffsetTextReference, TheSolverGivesTheNumbersOfTheReferenceTexts) {
    // The values each caller gives: two legs, a side and an angle, the hypotenuse and an angle, and the
    // unusual ones (three sides, a side and the hypotenuse, an angle alone).
    struct Given {
        bool a, b, A, B, c;
    };
    const Given kinds[] = {{true, true, false, false, false}, {false, true, true, false, false},
                           {true, false, true, false, false}, {false, false, true, false, true},
                           {false, false, true, true, true},  {true, true, false, false, true},
                           {true, false, false, false, true}, {false, false, true, false, false}};
    RandomTexts random(14101);
    for (int n = 0; n < 40000; ++n) {
        const Given& kind = kinds[n % std::size(kinds)];
        const auto angle = [&] {
            return random.next(0, 9) == 0 ? std::to_string(random.next(0, 90))
                                          : core::numberText(random.between(0, 90));
        };
        reference::RightTriangle old;
        reference::ResetTriAngles(old);
        old.TriSideA = kind.a ? random.any() : "";
        old.TriSideB = kind.b ? random.any() : "";
        old.TriAngleA = kind.A ? angle() : "";
        old.TriAngleB = kind.B ? angle() : "";
        old.TriHypotenuse = kind.c ? random.any() : "";

        RightTriangle now;
        now.TriSideA = givenNumber(old.TriSideA);
        now.TriSideB = givenNumber(old.TriSideB);
        now.TriAngleA = givenNumber(old.TriAngleA);
        now.TriAngleB = givenNumber(old.TriAngleB);
        now.TriHypotenuse = givenNumber(old.TriHypotenuse);
        const std::string given = "a=" + old.TriSideA + " b=" + old.TriSideB + " A=" + old.TriAngleA +
                                  " B=" + old.TriAngleB + " c=" + old.TriHypotenuse;

        ASSERT_EQ(int(SolveTriangle(now)), int(reference::SolveTriangle(old))) << given;
        // Each value is the number of the reference's text, exactly: a given one, or a computed one.
        const auto sameNumber = [](const std::optional<double>& value, const std::string& text) {
            return value ? !text.empty() && *value == core::valueOf(text) : text.empty();
        };
        const std::pair<const std::optional<double>*, const std::string*> values[] = {
            {&now.TriSideA, &old.TriSideA},           {&now.TriSideB, &old.TriSideB},
            {&now.TriAngleA, &old.TriAngleA},         {&now.TriAngleB, &old.TriAngleB},
            {&now.TriHypotenuse, &old.TriHypotenuse}, {&now.TriAngleARad, &old.TriAngleARad},
            {&now.TriAngleBRad, &old.TriAngleBRad}};
        for (const auto& [value, text] : values)
            ASSERT_TRUE(sameNumber(*value, *text)) << given << ": " << shownText(*value) << " against " << *text;
    }
}

// Routes of three points of every kind the offset point meets: oblique legs, coordinates shared with
// the waypoint's (the right-angle turns, the 1-metre moves, the back-tracks), reversals onto the line
// back through the previous point, legs of a metre or less, and numbers of every length and size.
std::vector<std::string> RandomRoute(RandomTexts& random) {
    const int kind = random.next(0, 5);
    const auto text = [&] { return kind == 5 ? random.any() : random.coordinate(); };
    std::string xP = text(), yP = text(), xC = text(), yC = text(), xN = text(), yN = text();
    if (kind == 1 || kind == 2) {
        // Each coordinate of P and N equal to C's now and then.
        if (random.next(0, 2) == 0) xP = xC;
        if (random.next(0, 2) == 0) yP = yC;
        if (random.next(0, 2) == 0) xN = xC;
        if (random.next(0, 2) == 0) yN = yC;
    }
    if (kind == 3) {
        // N on the line from C back through P, or P itself.
        const double k = random.next(0, 3) == 0 ? 1 : random.between(0.1, 3);
        const double cx = core::valueOf(xC), cy = core::valueOf(yC);
        xN = core::coordinateText(cx + k * (core::valueOf(xP) - cx));
        yN = core::coordinateText(cy + k * (core::valueOf(yP) - cy));
    }
    if (kind == 4) {
        // Legs of a metre or less.
        const double cx = core::valueOf(xC), cy = core::valueOf(yC);
        xP = core::coordinateText(cx + random.between(-1, 1));
        yP = core::coordinateText(cy + random.between(-1, 1));
        xN = core::coordinateText(cx + random.between(-1, 1));
        yN = core::coordinateText(cy + random.between(-1, 1));
    }
    return {xP + " " + yP, xC + " " + yC, xN + " " + yN};
}

TEST(OffsetTextReference, EveryOffsetPointIsTheReferenceText) {
    const OffsetFamily families[] = {OffsetFamily::Plyr2Points, OffsetFamily::Plyr3Points,
                                     OffsetFamily::AI2Points, OffsetFamily::AI3Points};
    RandomTexts random(14102);
    for (int n = 0; n < 4000; ++n) {
        const std::vector<std::string> route = RandomRoute(random);
        // The groups' spacings, an escort's distance (a single's quarter metres) or any distance.
        const double spacings[] = {100, 250, 500, 1000};
        const double d = n % 3 == 0   ? spacings[random.next(0, 3)]
                         : n % 3 == 1 ? double(float(random.next(1, 4000)) * 0.25f)
                                      : random.between(0.5, 5000);
        for (const OffsetFamily family : families) {
            ASSERT_EQ(OffsetPointText(route, 1, d, family), reference::OffsetPointText(route, 1, d, family))
                << route[0] << ", " << route[1] << ", " << route[2] << " at " << d << ", family "
                << int(family);
        }
    }
}

// While a Create Mission holds its offset geometry, the points and leg angles found again are those
// computed first: over random routes whose legs come back in other waypoints, each side and distance asked
// twice, every point is still the reference's text.
TEST(OffsetTextReference, PointsAndLegsHeldForOneMissionAreTheReferenceTexts) {
    RandomTexts random(14103);
    for (int n = 0; n < 300; ++n) {
        // Three random waypoints' neighbourhoods strung together, then the same legs again.
        std::vector<std::string> route;
        for (int part = 0; part < 3; ++part)
            for (std::string& point : RandomRoute(random))
                route.push_back(std::move(point));
        route.insert(route.end(), route.begin() + 1, route.begin() + 5);
        const double distances[] = {100, double(float(random.next(1, 4000)) * 0.25f)};
        const HeldOffsetGeometry held;
        for (int pass = 0; pass < 2; ++pass) {
            for (const OffsetFamily family : {OffsetFamily::Plyr2Points, OffsetFamily::AI2Points}) {
                for (const double d : distances) {
                    for (int i = 1; i + 1 < int(route.size()); ++i) {
                        ASSERT_EQ(OffsetPointText(route, i, d, family),
                                  reference::OffsetPointText(route, i, d, family))
                            << route[i - 1] << ", " << route[i] << ", " << route[i + 1] << " at " << d;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace sortiva
