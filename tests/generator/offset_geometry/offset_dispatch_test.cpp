// Which configuration a waypoint's two legs form, after the 1-metre moves of coordinates equal to the
// waypoint's, and which case each family runs for it.
#include <gtest/gtest.h>

#include <string>

#include "generator/offset_geometry/offset_cases.h"
#include "generator/offset_geometry/waypoint_configuration.h"
#include "generator/offset_geometry/offset_test_routes.h"

namespace sortiva {
namespace {

using testing::Leg3;

// Each row gives the previous point p and next point n around a waypoint at 0 0, the configuration
// ClassifyWaypoint must return, and the case name OffsetCaseName must give in each family. The
// first eight rows are right-angle turns along the axes, for which every family names the empty
// text. The tie row shows that a leg at exactly 45 degrees against a flat one classifies as 10,
// the same as NE flat then NE steep.
TEST(OffsetDispatch, EveryConfigurationReachesItsCaseInEachFamily) {
    struct Case {
        const char* what;
        // Map point text "x y" of the point before the waypoint; the row's name gives the travel
        // direction into and out of 0 0, so "100 0" then "0 100" is west, then north.
        const char* p;
        const char* n;
        // Expected number from 1 to 28, which also selects the row's case names.
        int configuration;
        // The case of Plyr2Points, AI3Points, Plyr3Points and AI2Points; none for a right-angle turn.
        const char* cases[4];
    };
    // The waypoint is 0 0 throughout.
    const Case cases[] = {
        {"west, north", "100 0", "0 100", 1, {"", "", "", ""}},
        {"west, south", "100 0", "0 -100", 2, {"", "", "", ""}},
        {"east, north", "-100 0", "0 100", 3, {"", "", "", ""}},
        {"east, south", "-100 0", "0 -100", 4, {"", "", "", ""}},
        {"north, west", "0 -100", "-100 0", 5, {"", "", "", ""}},
        {"south, west", "0 100", "-100 0", 6, {"", "", "", ""}},
        {"north, east", "0 -100", "100 0", 7, {"", "", "", ""}},
        {"south, east", "0 100", "100 0", 8, {"", "", "", ""}},
        {"NE steep, NE flat", "-100 -300", "300 100", 9,
         {"Plyr2PointsCase01", "AI3PointsCase01", "Plyr3PointsCase01", "AI2PointsCase01"}},
        {"NE flat, NE steep", "-300 -100", "100 300", 10,
         {"Plyr2PointsCase09", "AI3PointsCase09", "Plyr3PointsCase10", "AI2PointsCase10"}},
        {"NE at 45, NE flat: a tie", "-100 -100", "300 100", 10,
         {"Plyr2PointsCase09", "AI3PointsCase09", "Plyr3PointsCase10", "AI2PointsCase10"}},
        {"SE flat, SE steep", "-300 100", "100 -300", 11,
         {"Plyr2PointsCase04", "AI3PointsCase04", "Plyr3PointsCase03", "AI2PointsCase03"}},
        {"SE steep, SE flat", "-100 300", "300 -100", 12,
         {"Plyr2PointsCase15", "AI3PointsCase15", "Plyr3PointsCase16", "AI2PointsCase16"}},
        {"SW steep, SW flat", "100 300", "-300 -100", 13,
         {"Plyr2PointsCase06", "AI3PointsCase06", "Plyr3PointsCase05", "AI2PointsCase05"}},
        {"SW flat, SW steep", "300 100", "-100 -300", 14,
         {"Plyr2PointsCase13", "AI3PointsCase13", "Plyr3PointsCase14", "AI2PointsCase14"}},
        {"NW flat, NW steep", "300 -100", "-100 300", 15,
         {"Plyr2PointsCase08", "AI3PointsCase08", "Plyr3PointsCase07", "AI2PointsCase07"}},
        {"NW steep, NW flat", "100 -300", "-300 100", 16,
         {"Plyr2PointsCase12", "AI3PointsCase12", "Plyr3PointsCase12", "AI2PointsCase12"}},
        {"NW, NE", "100 -100", "100 100", 17,
         {"Plyr2PointsCase02", "AI3PointsCase02", "Plyr3PointsCase08", "AI2PointsCase08"}},
        {"NE, SE", "-100 -100", "100 -100", 18,
         {"Plyr2PointsCase03", "AI3PointsCase03", "Plyr3PointsCase02", "AI2PointsCase02"}},
        {"SE, SW", "-100 100", "-100 -100", 19,
         {"Plyr2PointsCase05", "AI3PointsCase05", "Plyr3PointsCase04", "AI2PointsCase04"}},
        {"SW, NW", "100 100", "-100 100", 20,
         {"Plyr2PointsCase07", "AI3PointsCase07", "Plyr3PointsCase06", "AI2PointsCase06"}},
        {"NE, NW", "-100 -100", "-100 100", 21,
         {"Plyr2PointsCase10", "AI3PointsCase10", "Plyr3PointsCase11", "AI2PointsCase11"}},
        {"NW, SW", "100 -100", "-100 -100", 22,
         {"Plyr2PointsCase11", "AI3PointsCase11", "Plyr3PointsCase13", "AI2PointsCase13"}},
        {"SW, SE", "100 100", "100 -100", 23,
         {"Plyr2PointsCase14", "AI3PointsCase14", "Plyr3PointsCase15", "AI2PointsCase15"}},
        {"SE, NE", "-100 100", "100 100", 24,
         {"Plyr2PointsCase16", "AI3PointsCase16", "Plyr3PointsCase09", "AI2PointsCase09"}},
        {"SE, NW", "-100 100", "-100 200", 25,
         {"Plyr2PointsCase17", "AI3PointsCase17", "Plyr3PointsCase17", "AI2PointsCase17"}},
        {"SW, NE", "100 100", "100 200", 26,
         {"Plyr2PointsCase18", "AI3PointsCase18", "Plyr3PointsCase18", "AI2PointsCase18"}},
        {"NW, SE", "100 -100", "100 -200", 27,
         {"Plyr2PointsCase19", "AI3PointsCase19", "Plyr3PointsCase19", "AI2PointsCase19"}},
        {"NE, SW", "-100 -100", "-100 -200", 28,
         {"Plyr2PointsCase20", "AI3PointsCase20", "Plyr3PointsCase20", "AI2PointsCase20"}},
    };
    // Same order as the cases[4] columns, so index f pairs each family with its expected name.
    const OffsetFamily families[] = {OffsetFamily::Plyr2Points, OffsetFamily::AI3Points,
                                     OffsetFamily::Plyr3Points, OffsetFamily::AI2Points};
    for (const Case& k : cases) {
        // The waypoint is the middle text, index 1, of the three-point route.
        const auto waypoint = ClassifyWaypoint(Leg3(k.p, "0 0", k.n), 1);
        // ASSERT ends the whole test rather than just this row, because the next lines dereference
        // the optional.
        ASSERT_TRUE(waypoint.has_value()) << k.what;
        EXPECT_EQ(waypoint->configuration, k.configuration) << k.what;
        for (int f = 0; f < 4; ++f) {
            EXPECT_EQ(OffsetCaseName(families[f], waypoint->configuration), k.cases[f]) << k.what;
        }
    }
}

// Where a neighbour's coordinate equals the waypoint's, ClassifyWaypoint may move it by 1 metre
// before classifying; each row gives the coordinates it must hand back. For example, in "due north
// twice", xP and xN both equal xC = 0, so both become 1 while C stays at 0, and the legs classify
// as 17 (NW, NE).
TEST(OffsetDispatch, CoordinatesEqualToTheWaypointsAreMovedOneMetreEastOrNorth) {
    struct Case {
        const char* what;
        const char* p;
        const char* c;
        const char* n;
        int configuration;
        WaypointCoordinates coordinates;  // as the moves left them
    };
    // The "no move" row shows that a right-angle turn keeps its equal coordinates. When the
    // waypoint equals its previous point and the route then goes north-east, both xP and yP move:
    // 7.5 to 8.5 and 3 to 4. A moved "-.5" reads as -0.5 and lands on .5. 0.1234567890123456 plus
    // 1 comes back as 1.12345678901235, rounded to 15 significant digits, while the unmoved C
    // keeps every digit.
    const Case cases[] = {
        {"due north twice", "0 -100", "0 0", "0 100", 17, {1, 0, 1, -100, 0, 100}},
        {"due east twice", "-100 0", "0 0", "100 0", 24, {-100, 0, 100, 1, 0, 1}},
        {"due north, then due south", "0 -100", "0 0", "0 -50", 27, {1, 0, 1, -100, 0, -50}},
        {"due north, then north-east", "0 -100", "0 0", "100 100", 17, {1, 0, 100, -100, 0, 100}},
        {"due west, then due north: no move", "1000 0", "0 0", "0 1000", 1, {1000, 0, 0, 0, 0, 1000}},
        {"a waypoint equal to its previous point, then due north", "7.5 3", "7.5 3", "7.5 90", 1,
         {8.5, 7.5, 7.5, 3, 3, 90}},
        {"a waypoint equal to its previous point, then north-east", "7.5 3", "7.5 3", "9 90", 26,
         {8.5, 7.5, 9, 4, 3, 90}},
        {"moved coordinates are their number texts' numbers", "-0.5 -100", "-.5 0", "-.5 100", 17,
         {.5, -.5, .5, -100, 0, 100}},
        {"a moved coordinate keeps 15 digits", "0.1234567890123456 -100", "0.1234567890123456 0",
         "0.1234567890123456 100", 17, {1.12345678901235, 0.1234567890123456, 1.12345678901235, -100, 0, 100}},
    };
    for (const Case& k : cases) {
        const auto waypoint = ClassifyWaypoint(Leg3(k.p, k.c, k.n), 1);
        ASSERT_TRUE(waypoint.has_value()) << k.what;
        EXPECT_EQ(waypoint->configuration, k.configuration) << k.what;
        const WaypointCoordinates& c = waypoint->coordinates;
        const WaypointCoordinates& e = k.coordinates;
        // Exact double equality, so a moved value must equal the rounded number itself. Wrapping
        // both sides in vectors makes a failure print all six numbers at once.
        EXPECT_EQ((std::vector<double>{c.xP, c.xC, c.xN, c.yP, c.yC, c.yN}),
                  (std::vector<double>{e.xP, e.xC, e.xN, e.yP, e.yC, e.yN}))
            << k.what;
    }
}

// ClassifyWaypoint needs an in-range index with a point on each side, and three texts that each
// read as two finite numbers.
TEST(OffsetDispatch, NoConfigurationWithoutAnInteriorWaypointOfFiniteMapPoints) {
    const std::vector<std::string> route{"0 0", "0 100", "100 100"};
    // The first and last points have only one leg, and -1 is out of range.
    EXPECT_FALSE(ClassifyWaypoint(route, 0).has_value());
    EXPECT_FALSE(ClassifyWaypoint(route, 2).has_value());
    EXPECT_FALSE(ClassifyWaypoint(route, -1).has_value());
    EXPECT_FALSE(ClassifyWaypoint(std::vector<std::string>{"0 0", "0 100"}, 1).has_value());
    // "100" has no y coordinate.
    EXPECT_FALSE(ClassifyWaypoint(Leg3("0 0", "100", "100 100"), 1).has_value());
    // 1e999 overflows a double to infinity, which is not a finite map point.
    EXPECT_FALSE(ClassifyWaypoint(Leg3("0 0", "1e999 100", "100 100"), 1).has_value());
    // Past 2^53 a 1-metre move leaves a coordinate equal to C's: no configuration rather than an endless
    // search for one.
    EXPECT_FALSE(ClassifyWaypoint(Leg3("1e17 0", "1e17 100", "0 200"), 1).has_value());
}

}  // namespace
}  // namespace sortiva
