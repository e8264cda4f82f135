// The offset point against geometry computed directly: on seeded random routes, every family's point is
// the corner where the parallels of the two legs meet; the left point is the right one mirrored about
// the waypoint; each AI family gives its player twin's texts. Also the reversals, where there is no
// corner or a very far one.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "generator/offset_geometry/offset_test_routes.h"

namespace sortiva {
namespace {

using testing::Leg3;
using testing::PointOf;
using testing::PointValue;

// A coordinate rounded to 2 decimals is within half a hundredth of its value; two of them within a
// hundredth of each other's mirror image (the last term absorbs the doubles' own rounding).
constexpr double Hundredth = 0.01 + 1e-9;

// Turns closer than this to a reversal are left out of the oracle: there the corner runs away to
// hundreds of kilometres and the solver's 10-decimal radians, not the geometry, set the last centimetre.
constexpr double ReversalMarginDegrees = 2;

struct Vec {
    double x;
    double y;
};

Vec unit(Vec v) {
    const double length = std::hypot(v.x, v.y);
    return {v.x / length, v.y / length};
}

// The normal of a heading on a side: the right of (x, y) is (y, -x).
Vec sideNormal(Vec heading, OffsetSide side) {
    const Vec u = unit(heading);
    return side == OffsetSide::Right ? Vec{u.y, -u.x} : Vec{-u.y, u.x};
}

// The corner of the parallels at distance d on `side` of the legs P to C and C to N: the point q with
// (q - C) . n1 = d and (q - C) . n2 = d.
PointValue corner(PointValue p, PointValue c, PointValue n, double d, OffsetSide side) {
    const Vec n1 = sideNormal({c.x - p.x, c.y - p.y}, side);
    const Vec n2 = sideNormal({n.x - c.x, n.y - c.y}, side);
    const double det = n1.x * n2.y - n1.y * n2.x;
    return {c.x + d * (n2.y - n1.y) / det, c.y + d * (n1.x - n2.x) / det};
}

// The signed distance of q from the line through `from` along `heading`, positive on the right.
double distanceRightOf(PointValue q, PointValue from, Vec heading) {
    const Vec u = unit(heading);
    return (q.x - from.x) * u.y - (q.y - from.y) * u.x;
}

std::string text(PointValue p) {
    return core::numberText(p.x) + " " + core::numberText(p.y);
}

struct RandomWaypoint {
    PointValue p, c, n;
    double d;
};

// Routes over every pair of leg quadrants, each leg steep or flat, with coordinates in hundredths.
std::vector<RandomWaypoint> randomWaypoints() {
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> centre(0, 30'000'000);
    std::uniform_int_distribution<int> component(100, 2'000'000);  // 1 m to 20 km
    const double distances[] = {50, 100, 250, 500, 1000};
    std::uniform_int_distribution<int> distance(0, 4);
    const auto hundredths = [](int v) { return v / 100.0; };

    std::vector<RandomWaypoint> waypoints;
    for (int pattern = 0; pattern < 64; ++pattern) {
        const int sx1 = pattern & 1 ? 1 : -1, sy1 = pattern & 2 ? 1 : -1;
        const int sx2 = pattern & 4 ? 1 : -1, sy2 = pattern & 8 ? 1 : -1;
        const bool steep1 = pattern & 16, steep2 = pattern & 32;
        for (int sample = 0; sample < 20; ++sample) {
            const auto leg = [&](bool steep) {
                int a = component(random), b = component(random);
                if (a == b) ++b;
                return steep ? Vec{hundredths(std::min(a, b)), hundredths(std::max(a, b))}
                             : Vec{hundredths(std::max(a, b)), hundredths(std::min(a, b))};
            };
            const Vec in = leg(steep1), out = leg(steep2);
            const PointValue c{hundredths(centre(random)), hundredths(centre(random))};
            const PointValue p{c.x - sx1 * in.x, c.y - sy1 * in.y};
            const PointValue n{c.x + sx2 * out.x, c.y + sy2 * out.y};
            waypoints.push_back({p, c, n, distances[distance(random)]});
        }
    }
    return waypoints;
}

bool nearReversal(const RandomWaypoint& w) {
    const Vec u1 = unit({w.c.x - w.p.x, w.c.y - w.p.y});
    const Vec u2 = unit({w.n.x - w.c.x, w.n.y - w.c.y});
    const double turn = std::acos(std::clamp(u1.x * u2.x + u1.y * u2.y, -1.0, 1.0)) * 180 / M_PI;
    return turn > 180 - ReversalMarginDegrees;
}

std::vector<std::string> routeOf(const RandomWaypoint& w) {
    return Leg3(text(w.p), text(w.c), text(w.n));
}

TEST(OffsetOracle, EveryFamilysPointIsTheCornerOfTheParallels) {
    const OffsetFamily families[] = {OffsetFamily::Plyr2Points, OffsetFamily::Plyr3Points,
                                     OffsetFamily::AI2Points, OffsetFamily::AI3Points};
    int checked = 0;
    for (const RandomWaypoint& w : randomWaypoints()) {
        if (nearReversal(w)) continue;
        const auto route = routeOf(w);
        for (const OffsetFamily family : families) {
            const auto point = OffsetPointText(route, 1, w.d, family);
            ASSERT_TRUE(point.has_value()) << route[0] << ", " << route[1] << ", " << route[2];
            const PointValue got = PointOf(*point);
            const PointValue expected = corner(w.p, w.c, w.n, w.d, SideOf(family));
            EXPECT_NEAR(got.x, expected.x, Hundredth) << route[0] << ", " << route[1] << ", " << route[2];
            EXPECT_NEAR(got.y, expected.y, Hundredth) << route[0] << ", " << route[1] << ", " << route[2];
        }
        ++checked;
    }
    // The margin leaves out only the few turns that come close to a reversal.
    EXPECT_GT(checked, 1200);
}

TEST(OffsetOracle, TheLeftPointMirrorsTheRightOneAndEachAIFamilyGivesItsTwinsText) {
    std::vector<std::vector<std::string>> routes;
    for (const RandomWaypoint& w : randomWaypoints()) {
        if (!nearReversal(w)) routes.push_back(routeOf(w));
    }
    // Routes whose coordinates are moved 1 metre before a case runs.
    for (const char* n : {"0 1000", "0 -500", "700 1000", "-700 1000", "0 0"}) {
        routes.push_back(Leg3("0 -1000", "0 0", n));
        routes.push_back(Leg3("-1000 0", "0 0", std::string(n).substr(std::string(n).find(' ') + 1) + " 0"));
    }
    for (const auto& route : routes) {
        const double d = 250;
        const auto right = OffsetPointText(route, 1, d, OffsetFamily::Plyr2Points);
        const auto left = OffsetPointText(route, 1, d, OffsetFamily::Plyr3Points);
        ASSERT_TRUE(right && left) << route[0] << ", " << route[1] << ", " << route[2];
        const PointValue c = PointOf(route[1]), r = PointOf(*right), l = PointOf(*left);
        EXPECT_NEAR(r.x + l.x, 2 * c.x, Hundredth) << route[0] << ", " << route[1] << ", " << route[2];
        EXPECT_NEAR(r.y + l.y, 2 * c.y, Hundredth) << route[0] << ", " << route[1] << ", " << route[2];
        EXPECT_EQ(OffsetPointText(route, 1, d, OffsetFamily::AI3Points), right) << route[1];
        EXPECT_EQ(OffsetPointText(route, 1, d, OffsetFamily::AI2Points), left) << route[1];
    }
}

TEST(OffsetOracle, AnExactReversalGivesThePointBesideTheIncomingLegOnTheFamilysSide) {
    struct Case {
        const char* what;
        const char* p;
        const char* n;
    };
    // The waypoint is 20000 20000; each next point lies on the line back through P.
    const Case cases[] = {
        {"south-east, back to P", "19000 21000", "19000 21000"},
        {"south-west, back beyond P", "21000 21000", "22000 22000"},
        {"north-west, back short of P", "20600 19400", "20300 19700"},
        {"north-east, back to P", "19000 19000", "19000 19000"},
        {"due north, back to P", "20000 19000", "20000 19000"},
        {"due east, back to P", "19000 20000", "19000 20000"},
        {"steep north-east, back to P", "19999 17000", "19999 17000"},
    };
    const OffsetFamily families[] = {OffsetFamily::Plyr2Points, OffsetFamily::Plyr3Points,
                                     OffsetFamily::AI2Points, OffsetFamily::AI3Points};
    const double d = 250;
    for (const Case& k : cases) {
        const auto route = Leg3(k.p, "20000 20000", k.n);
        const PointValue p = PointOf(route[0]), c = PointOf(route[1]);
        for (const OffsetFamily family : families) {
            const auto point = OffsetPointText(route, 1, d, family);
            ASSERT_TRUE(point.has_value()) << k.what;
            EXPECT_EQ(point->find_first_of("in"), std::string::npos) << k.what << ": " << *point;
            const PointValue q = PointOf(*point);
            const double sideways = distanceRightOf(q, c, {c.x - p.x, c.y - p.y});
            EXPECT_NEAR(sideways, SideOf(family) == OffsetSide::Right ? d : -d, Hundredth) << k.what;
            EXPECT_NEAR(std::hypot(q.x - c.x, q.y - c.y), d, Hundredth) << k.what;
        }
    }
}

TEST(OffsetOracle, ANearReversalKeepsItsFarCorner) {
    // South-east, then north-west about 0.05 degrees away from straight back.
    const auto route = Leg3("10000 12000", "11000 10000", "10499 11000");
    const PointValue p = PointOf(route[0]), c = PointOf(route[1]), n = PointOf(route[2]);
    for (const OffsetFamily family : {OffsetFamily::AI2Points, OffsetFamily::Plyr2Points}) {
        const auto point = OffsetPointText(route, 1, 100, family);
        ASSERT_TRUE(point.has_value());
        const PointValue q = PointOf(*point);
        EXPECT_GT(std::hypot(q.x - c.x, q.y - c.y), 200'000) << *point;
        const double expected = SideOf(family) == OffsetSide::Right ? 100 : -100;
        EXPECT_NEAR(distanceRightOf(q, c, {c.x - p.x, c.y - p.y}), expected, Hundredth) << *point;
        EXPECT_NEAR(distanceRightOf(q, c, {n.x - c.x, n.y - c.y}), expected, Hundredth) << *point;
    }
}

}  // namespace
}  // namespace sortiva
