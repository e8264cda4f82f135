// The right-triangle solver on the numbers of decimal texts: exact texts of its results, what the resets
// keep, and the inputs it cannot solve.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <utility>

#include "core/numbers.h"
#include "generator/offset_geometry/right_triangle.h"

namespace sortiva {
namespace {

// The values as their texts: empty for an unknown value.
struct Values {
    std::string a, b, A, B, c;
};

std::string textOf(const std::optional<double>& value) {
    return value ? core::numberText(*value) : std::string();
}

Values valuesOf(const RightTriangle& t) {
    return {textOf(t.TriSideA), textOf(t.TriSideB), textOf(t.TriAngleA), textOf(t.TriAngleB),
            textOf(t.TriHypotenuse)};
}

std::string describe(const Values& v) {
    return "a=" + v.a + " b=" + v.b + " A=" + v.A + " B=" + v.B + " c=" + v.c;
}

std::optional<double> valueOf(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<double>(core::valueOf(text));
}

// A new solve: the angles and c reset, then the given texts' numbers set.
RightTriangle given(const Values& v) {
    RightTriangle t;
    ResetTriAngles(t);
    t.TriSideA = valueOf(v.a);
    t.TriSideB = valueOf(v.b);
    t.TriAngleA = valueOf(v.A);
    t.TriAngleB = valueOf(v.B);
    t.TriHypotenuse = valueOf(v.c);
    return t;
}

TEST(RightTriangle, CompletesTheTriangleAsItsTextsGive) {
    struct Case {
        Values given;
        TriangleSolve outcome;
        Values result;
    };
    const Case cases[] = {
        // Two legs give both angles by the arctangent; c stays unknown.
        {{"3", "4", "", "", ""}, TriangleSolve::Complete, {"3", "4", "36.869897645844", "53.130102354156", ""}},
        {{"1", "1", "", "", ""}, TriangleSolve::Complete, {"1", "1", "45", "45", ""}},
        // The angles of the first row with a hypotenuse: the radians are rounded to 10 decimals.
        {{"", "", "36.869897645844", "53.130102354156", "10"},
         TriangleSolve::Complete,
         {"6.00000000005372", "7.99999999999033", "36.869897645844", "53.130102354156", "10"}},
        // A side and an angle: B by the complement, c by the sine of B, then the other side by the sine of
        // A; the shortened pi shows in the last digits.
        {{"", "100", "30", "", ""},
         TriangleSolve::Complete,
         {"57.7350269190191", "100", "30", "60", "115.470053837698"}},
        {{"", "", "30", "", "100"},
         TriangleSolve::Complete,
         {"50.0000000001473", "86.602540378614", "30", "60", "100"}},
        // No side: only the complement.
        {{"", "", "30", "", ""}, TriangleSolve::NoSide, {"", "", "30", "60", ""}},
        {{"", "", "", "", ""}, TriangleSolve::NoSide, {"", "", "", "", ""}},
        // Three sides: the arcsine overwrites the arctangent in the same pass, and A + B is not 90.
        {{"3", "4", "", "", "6"}, TriangleSolve::Complete, {"3", "4", "30", "41.8103148957787", "6"}},
        // A side and the hypotenuse: A by the arcsine, then in a second pass B by the complement and b by
        // the sine of B.
        {{"3", "", "", "", "5"},
         TriangleSolve::Complete,
         {"3", "3.99999999999516", "36.869897645844", "53.130102354156", "5"}},
    };
    for (const Case& k : cases) {
        RightTriangle t = given(k.given);
        EXPECT_EQ(SolveTriangle(t), k.outcome) << describe(k.given);
        EXPECT_EQ(describe(valuesOf(t)), describe(k.result)) << describe(k.given);
    }
}

TEST(RightTriangle, EachResetKeepsItsHalf) {
    RightTriangle t;
    t.TriSideA = 3;
    t.TriSideB = 4;
    ResetTriAngles(t);
    ASSERT_EQ(SolveTriangle(t), TriangleSolve::Complete);

    ResetTriSides(t);
    EXPECT_EQ(describe(valuesOf(t)), describe({"", "", "36.869897645844", "53.130102354156", ""}));
    t.TriHypotenuse = 10;
    ASSERT_EQ(SolveTriangle(t), TriangleSolve::Complete);
    EXPECT_EQ(describe(valuesOf(t)),
              describe({"6.00000000005372", "7.99999999999033", "36.869897645844", "53.130102354156", "10"}));

    ResetTriAngles(t);
    EXPECT_EQ(describe(valuesOf(t)), describe({"6.00000000005372", "7.99999999999033", "", "", ""}));
}

TEST(RightTriangle, InputsItCannotSolveEndTheSolveWithoutAnEndlessLoopOrANumberThatIsNotFinite) {
    struct Case {
        const char* why;
        Values given;
        Values result;
    };
    const Case cases[] = {
        {"one side and no angle", {"5", "", "", "", ""}, {"5", "", "", "", ""}},
        {"the hypotenuse alone", {"", "", "", "", "5"}, {"", "", "", "", "5"}},
        {"a zero side under the arctangent of B", {"0", "5", "", "", ""}, {"0", "5", "0", "", ""}},
        {"a zero side under the arctangent of A", {"5", "0", "", "", ""}, {"5", "0", "", "", ""}},
        {"a ratio of 1 under the arcsine", {"5", "", "", "", "5"}, {"5", "", "", "", "5"}},
        {"a ratio above 1 under the arcsine", {"6", "", "", "", "5"}, {"6", "", "", "", "5"}},
        {"the sine of 0 as a divisor", {"5", "", "0", "", ""}, {"5", "", "0", "90", ""}},
        {"the sine of B = 0 as a divisor", {"", "5", "90", "", ""}, {"", "5", "90", "0", ""}},
        {"a side too large for a number", {"1e999", "4", "", "", ""}, {"inf", "4", "", "", ""}},
    };
    for (const Case& k : cases) {
        RightTriangle t = given(k.given);
        EXPECT_EQ(SolveTriangle(t), TriangleSolve::Unsolvable) << k.why;
        EXPECT_EQ(describe(valuesOf(t)), describe(k.result)) << k.why;
        for (const std::optional<double>* radians : {&t.TriAngleARad, &t.TriAngleBRad})
            EXPECT_TRUE(!*radians || std::isfinite(**radians)) << k.why << ": " << textOf(*radians);
    }
}

// Random values of a triangle, the edges among them: a zero or negative side, sides too large for the next
// step and tiny ones, angles of 0, 45 and 90, beyond 90 and far beyond, and numbers of decimal texts.
class RandomTriangleValues {
public:
    explicit RandomTriangleValues(unsigned seed) : random_(seed) {}

    double between(double low, double high) { return std::uniform_real_distribution<double>(low, high)(random_); }
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

    double side() {
        switch (pick(8)) {
            case 0:
                return 0;
            case 1:
                return std::ldexp(between(0.5, 1), pick(2000) - 1000);
            case 2:
                // The largest double's text reads back as no number at all.
                return pick(2) == 0 ? 1.7e308 : std::numeric_limits<double>::max();
            case 3:
                return -between(0, 5000);
            default:
                return core::numberTextValue(between(0, 5000));
        }
    }

    double angle() {
        switch (pick(8)) {
            case 0:
                return pick(3) * 45;
            case 1:
                return core::numberTextValue(between(-400, 400));
            case 2:
                return pick(2) == 0 ? 1e308 : core::numberTextValue(std::ldexp(between(0.5, 1), pick(60) - 50));
            default:
                return core::numberTextValue(between(0, 90));
        }
    }

private:
    std::mt19937_64 random_;
};

// Both unknown, or the same number bit for bit.
bool sameBits(const std::optional<double>& x, const std::optional<double>& y) {
    return x.has_value() == y.has_value() && (!x || std::memcmp(&*x, &*y, sizeof(double)) == 0);
}

// The usual solves are done at once: over random values of each of their kinds, and of the kinds next to
// them, every value and the outcome are those of the solve in passes, bit for bit, the edges included.
TEST(RightTriangle, TheUsualSolvesAtOnceEndAsThePassesDo) {
    RandomTriangleValues random(14201);
    // a, b, A, B, c: each given or not.
    const char* const kinds[] = {"ab", "bA", "aA", "cA", "cB", "cAB", "abA", "bB", "abc", "A"};
    for (int n = 0; n < 50000; ++n) {
        const std::string kind = kinds[n % std::size(kinds)];
        RightTriangle t;
        ResetTriAngles(t);
        if (kind.find('a') != std::string::npos) t.TriSideA = random.side();
        if (kind.find('b') != std::string::npos) t.TriSideB = random.side();
        if (kind.find('c') != std::string::npos) t.TriHypotenuse = random.side();
        if (kind.find('A') != std::string::npos) t.TriAngleA = random.angle();
        if (kind.find('B') != std::string::npos) t.TriAngleB = random.angle();
        if (random.pick(2) == 0) t.TriAngleARad = random.between(0, 2);
        RightTriangle inPasses = t;
        const std::string given = describe(valuesOf(t));
        ASSERT_EQ(SolveTriangle(t), SolveTriangleInPasses(inPasses)) << given;
        ASSERT_TRUE(sameBits(t.TriSideA, inPasses.TriSideA) && sameBits(t.TriSideB, inPasses.TriSideB) &&
                    sameBits(t.TriAngleA, inPasses.TriAngleA) && sameBits(t.TriAngleB, inPasses.TriAngleB) &&
                    sameBits(t.TriHypotenuse, inPasses.TriHypotenuse) &&
                    sameBits(t.TriAngleARad, inPasses.TriAngleARad) && sameBits(t.TriAngleBRad, inPasses.TriAngleBRad))
            << given << ": " << describe(valuesOf(t)) << " against " << describe(valuesOf(inPasses));
    }
}

// A straight solve's two values against the two the triangle's solve left: nothing where the triangle did
// not complete, the same numbers bit for bit where it did.
::testing::AssertionResult sameAsTriangle(TriangleSolve solve,
                                          const std::optional<std::pair<double, double>>& straight,
                                          const std::optional<double>& first,
                                          const std::optional<double>& second) {
    const bool complete = solve == TriangleSolve::Complete;
    if (straight.has_value() != complete)
        return ::testing::AssertionFailure() << (complete ? "nothing where the triangle completes"
                                                          : "values where the triangle does not complete");
    if (straight && !(sameBits(straight->first, first) && sameBits(straight->second, second)))
        return ::testing::AssertionFailure() << "other values than the triangle's";
    return ::testing::AssertionSuccess();
}

// The straight solves of a point beside a route give what the triangle gives from the same values alone:
// over random legs, hypotenuses and angles, bit for bit, the solves that do not complete included, and A in
// radians where the solve from a leg ends.
TEST(RightTriangle, TheStraightSolvesAreThoseOfTheTriangle) {
    RandomTriangleValues random(14203);
    for (int n = 0; n < 30000; ++n) {
        const double a = random.side(), b = random.side(), c = random.side(), A = random.angle();

        RightTriangle legs;
        legs.TriSideA = a;
        legs.TriSideB = b;
        const TriangleSolve legsSolve = SolveTriangle(legs);
        const std::optional<AnglesOfLegs> angles = SolveAnglesOfLegs(a, b);
        ASSERT_TRUE(sameAsTriangle(legsSolve,
                                   angles ? std::optional(std::pair(angles->A, angles->B)) : std::nullopt,
                                   legs.TriAngleA, legs.TriAngleB))
            << a << ", " << b;

        for (const KnownLeg known : {KnownLeg::A, KnownLeg::B}) {
            RightTriangle fromLeg;
            (known == KnownLeg::A ? fromLeg.TriSideA : fromLeg.TriSideB) = a;
            fromLeg.TriAngleA = A;
            const bool complete = SolveTriangle(fromLeg) == TriangleSolve::Complete;
            const HypotenuseOfLeg hypotenuse = SolveHypotenuseOfLeg(known, a, A);
            ASSERT_TRUE(sameBits(hypotenuse.c, complete ? fromLeg.TriHypotenuse : std::nullopt)) << a << ", " << A;
            ASSERT_TRUE(sameBits(hypotenuse.ARad, fromLeg.TriAngleARad)) << a << ", " << A;
        }

        RightTriangle fromHypotenuse;
        fromHypotenuse.TriHypotenuse = c;
        fromHypotenuse.TriAngleA = A;
        const TriangleSolve hypotenuseSolve = SolveTriangle(fromHypotenuse);
        const std::optional<LegsOfHypotenuse> sides = SolveLegsOfHypotenuse(c, A);
        ASSERT_TRUE(sameAsTriangle(hypotenuseSolve,
                                   sides ? std::optional(std::pair(sides->a, sides->b)) : std::nullopt,
                                   fromHypotenuse.TriSideA, fromHypotenuse.TriSideB))
            << c << ", " << A;
    }
}

}  // namespace
}  // namespace sortiva
