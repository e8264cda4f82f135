// The offset point of a waypoint as its exact text, family by family, and the family texts it leaves.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "generator/offset_geometry/offset_geometry.h"
#include "generator/offset_geometry/offset_test_routes.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::Leg3;

// One row of an example table: its label for failure messages, the route whose waypoint is item 1,
// the offset distance d and the exact text the family must produce.
struct Example {
    const char* what;
    std::vector<std::string> route;
    double d;
    const char* point;
};

// Compares texts exactly, so the rounding to two decimals and the dropped trailing zeros
// ("19646.45 20000", "19654.61 20452.2") are part of what is checked. An ASSERT in a void helper
// returns from the helper, so a missing point skips the rest of that table while the test goes on.
void ExpectPoints(OffsetFamily family, const std::vector<Example>& examples) {
    for (const Example& k : examples) {
        const auto point = OffsetPointText(k.route, 1, k.d, family);
        ASSERT_TRUE(point.has_value()) << k.what;
        EXPECT_EQ(*point, k.point) << k.what;
    }
}

// The examples of the right side share the waypoint 20000 20000 and d = 250.
std::vector<std::string> At20000(const std::string& p, const std::string& n) {
    // Only P and N vary; at d = 250 the right and left points of one route sum to 40000 40000, as
    // in K10: 20176.78 + 19823.22.
    return Leg3(p, "20000 20000", n);
}

// Worked K07: the leg north has its right towards +x and the leg east its right towards -y, so the
// corner at d = 100 is 0 + 100, 1000 - 100, giving "100 900".
TEST(OffsetPointExamples, PlayerGroup2OnTheRight) {
    ExpectPoints(OffsetFamily::Plyr2Points,
                 {
                     {"K07 north then east", Leg3("0 0", "0 1000", "1000 1000"), 100, "100 900"},
                     {"K01 west then north", Leg3("1000 0", "0 0", "0 1000"), 50, "50 50"},
                     {"K10 straight on at 45", At20000("19000 19000", "21000 21000"), 250, "20176.78 19823.22"},
                     {"K09", At20000("19500 18000", "22000 21000"), 250, "20214.65 19827.82"},
                     {"K11", At20000("18000 20500", "20500 18000"), 250, "19793.84 19793.84"},
                     {"K17 I > 0", At20000("21000 19000", "21000 20500"), 250, "20422.04 19931.51"},
                     {"K17 I > 0, again", At20000("20500 19000", "23000 20500"), 250, "20374.98 19809.05"},
                     {"K17 I < 0", At20000("21000 19800", "20200 21000"), 250, "20294.17 20196.12"},
                     {"K19 X1 + Y2 < 90", At20000("19500 21000", "19800 19000"), 250, "19738.03 19964.92"},
                     {"K19 X1 + Y2 > 90", At20000("19700 21000", "19400 19000"), 250, "19728.81 20033.93"},
                     {"K19 both at 45", At20000("19000 21000", "19000 19000"), 250, "19646.45 20000"},
                     {"K20", At20000("21000 20200", "19000 20577"), 250, "20043.35 20263.62"},
                     {"K21 outgoing at 45", At20000("19800 19000", "19000 21000"), 250, "20271.38 20082.17"},
                     {"K25 J < 0", At20000("19000 21000", "19500 20800"), 250, "21375.42 18271.03"},
                     {"K25 J > 0", At20000("19800 21000", "19000 20500"), 250, "19654.61 20452.2"},
                     {"K28", At20000("19000 19600", "19800 19100"), 250, "19653.24 19592.04"},
                 });
}

// Each point is the right one mirrored about C, 2C - right: K07 gives 0 - 100, 2000 - 900, that is
// "-100 1100".
TEST(OffsetPointExamples, PlayerGroup3OnTheLeft) {
    ExpectPoints(OffsetFamily::Plyr3Points,
                 {
                     {"K07 north then east", Leg3("0 0", "0 1000", "1000 1000"), 100, "-100 1100"},
                     {"K01 west then north", Leg3("1000 0", "0 0", "0 1000"), 50, "-50 -50"},
                     {"K10 straight on at 45", At20000("19000 19000", "21000 21000"), 250, "19823.22 20176.78"},
                     {"K09", At20000("19500 18000", "22000 21000"), 250, "19785.35 20172.18"},
                     {"K11", At20000("18000 20500", "20500 18000"), 250, "20206.16 20206.16"},
                     {"K16", At20000("20500 19000", "19500 20800"), 250, "19781.71 19877.57"},
                     {"K17 I > 0", At20000("21000 19000", "21000 20500"), 250, "19577.96 20068.49"},
                     {"K17 I < 0", At20000("21000 19000", "20500 21000"), 250, "19695.81 19950.64"},
                     {"K19 X1 + Y2 < 90", At20000("19500 21000", "19800 19000"), 250, "20261.97 20035.08"},
                     {"K19 X1 + Y2 > 90", At20000("19700 21000", "19400 19000"), 250, "20271.19 19966.07"},
                     {"K19 outgoing at 45", At20000("19000 20500", "18000 18000"), 250, "20422.04 20068.49"},
                     {"K19 both at 45", At20000("19000 21000", "19000 19000"), 250, "20353.55 20000"},
                     {"K20 incoming at 45", At20000("21000 21000", "19800 20600"), 250, "19890.75 19537.19"},
                     {"K21 outgoing at 45", At20000("19800 19000", "19000 21000"), 250, "19728.62 19917.83"},
                     {"K24", At20000("19000 20200", "21000 20500"), 250, "19964.92 20261.97"},
                     {"K25 J < 0", At20000("19000 21000", "19500 20800"), 250, "18624.58 21728.97"},
                     {"K25 J > 0", At20000("19800 21000", "19000 20500"), 250, "20345.39 19547.8"},
                     {"K28", At20000("19000 19600", "19800 19100"), 250, "20346.76 20407.96"},
                 });
}

// The left side again, with K07 and K01 as on the Plyr3 table and other routes around the waypoint
// 11000 10000 at d = 100.
TEST(OffsetPointExamples, AIGroup2OnTheLeft) {
    ExpectPoints(OffsetFamily::AI2Points,
                 {
                     {"K07 north then east", Leg3("0 0", "0 1000", "1000 1000"), 100, "-100 1100"},
                     {"K01 west then north", Leg3("1000 0", "0 0", "0 1000"), 50, "-50 -50"},
                     {"K19 X1 + Y2 > 90", Leg3("10000 13000", "11000 10000", "10000 8000"), 100, "11107.97 9992.33"},
                     {"K19 X1 + Y2 < 90", Leg3("10000 10500", "11000 10000", "10800 8000"), 100, "11106.36 10058.62"},
                     {"K19 incoming at 45", Leg3("10000 11000", "11000 10000", "8000 9000"), 100, "11185.12 9956.3"},
                     {"K28", Leg3("10000 10000", "11000 12000", "9000 11000"), 100, "10776.39 11776.39"},
                     {"K09", Leg3("10000 10000", "11000 13000", "14000 14000"), 100, "10920.94 13079.06"},
                 });
}

// The right side again: every row shared with the Plyr2 table expects the same text.
TEST(OffsetPointExamples, AIGroup3OnTheRight) {
    ExpectPoints(OffsetFamily::AI3Points,
                 {
                     {"K07 north then east", Leg3("0 0", "0 1000", "1000 1000"), 100, "100 900"},
                     {"K01 west then north", Leg3("1000 0", "0 0", "0 1000"), 50, "50 50"},
                     {"K19 X1 + Y2 < 90", At20000("19500 21000", "19800 19000"), 250, "19738.03 19964.92"},
                     {"K19 X1 + Y2 > 90", At20000("19700 21000", "19400 19000"), 250, "19728.81 20033.93"},
                     {"K19 sharp", At20000("19000 20200", "19000 19600"), 250, "19126.32 19919.79"},
                     {"K19 both at 45", At20000("19000 21000", "19000 19000"), 250, "19646.45 20000"},
                 });
}

// A route that runs back the way it came has no corner: whether the next point lies short of the previous
// one, beyond it or on it, and whether the legs lie along an axis or slant, the point is the one at the
// distance d from the waypoint at right angles to the incoming leg (the moves that part equal coordinates
// leave their 2 centimetres on an axis).
TEST(OffsetPointExamples, ABackTrackGivesThePointBesideTheIncomingLeg) {
    // One back-track: its next point and the expected right-side and left-side texts.
    struct Case {
        const char* what;
        const char* n;
        const char* right;
        const char* left;
    };
    // Every case runs at d = 500 in all four families; the right text is expected from Plyr2 and
    // AI3 and the left one from Plyr3 and AI2, so a twin that drifts from its player family fails
    // here too.
    const auto expect = [](const char* p, const char* c, std::initializer_list<Case> cases) {
        for (const Case& k : cases) {
            const auto route = Leg3(p, c, k.n);
            EXPECT_EQ(OffsetPointText(route, 1, 500, OffsetFamily::Plyr2Points), k.right) << k.what;
            EXPECT_EQ(OffsetPointText(route, 1, 500, OffsetFamily::AI3Points), k.right) << k.what;
            EXPECT_EQ(OffsetPointText(route, 1, 500, OffsetFamily::Plyr3Points), k.left) << k.what;
            EXPECT_EQ(OffsetPointText(route, 1, 500, OffsetFamily::AI2Points), k.left) << k.what;
        }
    };
    // Heading north, the right lies towards +x: 50000 + 500 = 50500 and 49500 on the left,
    // whichever side of C the next point stops.
    expect("50000 50000", "50000 80000",
           {{"north, back short of P", "50000 60000", "50500 80000.02", "49500 79999.98"},
            {"north, back beyond P", "50000 20000", "50500 80000.02", "49500 79999.98"},
            {"north, back to P", "50000 50000", "50500 80000.02", "49500 79999.98"}});
    // Heading east, the right lies towards -y: 50000 - 500 = 49500, and 50500 on the left.
    expect("50000 50000", "80000 50000",
           {{"east, back short of P", "60000 50000", "79999.98 49500", "80000.02 50500"},
            {"east, back beyond P", "10000 50000", "79999.98 49500", "80000.02 50500"},
            {"east, back to P", "50000 50000", "79999.98 49500", "80000.02 50500"}});
    // Heading north-east, the right lies south-east: 500 / √2 ≈ 353.55 is added to x and taken
    // from y.
    expect("50000 50000", "60000 60000",
           {{"north-east, back short of P", "55000 55000", "60353.55 59646.45", "59646.45 60353.55"},
            {"north-east, back to P", "50000 50000", "60353.55 59646.45", "59646.45 60353.55"}});
    // Along an axis but on to the far side of C: a straight run, not a back-track; the corner of the two
    // legs that the 1-metre moves part.
    EXPECT_EQ(OffsetPointText(Leg3("50000 50000", "50000 80000", "50000 90000"), 1, 500,
                              OffsetFamily::Plyr2Points),
              "50500 79999.98");
}

// With i = 2 only items 1 to 3 are read: they are K01's route, so the outer items 5 5 and -7 3
// change nothing and d = 50 gives K01's texts.
TEST(OffsetPointExamples, ALongRouteIsReadAroundItsWaypointOnly) {
    const std::vector<std::string> route{"5 5", "1000 0", "0 0", "0 1000", "-7 3"};
    EXPECT_EQ(OffsetPointText(route, 2, 50, OffsetFamily::Plyr2Points), "50 50");
    EXPECT_EQ(OffsetPointText(route, 2, 50, OffsetFamily::AI2Points), "-50 -50");
}

// A lead route read as the writers read it.
LeadRoute Read(const std::vector<std::string>& texts) {
    // Items are added in the given order, so the index i counts from the first text.
    LeadRoute route;
    for (const std::string& text : texts)
        route.add(text);
    return route;
}

// The point a writer takes from the family's text; nothing where it gets none.
std::optional<std::string> GetOffsetPnt(const LeadRoute& route, int i, double d, OffsetFamily family) {
    // The writer's call hands back a pointer, null where it produces no point.
    const std::string* point = route.GetOffsetPnt(i, d, family);
    if (!point) return std::nullopt;
    // Compares addresses: the point must be the very text held for the family in offsetPoints(),
    // not a copy of it.
    EXPECT_EQ(point, &offsetPoints().of(family)) << "the point lies in the family's text";
    // Copied out, so a later call that overwrites the family's text cannot change what this call
    // returned.
    return *point;
}

TEST(OffsetPointExamples, TheFamilyTextKeepsTheLastPointOfItsOwnFamily) {
    // Declared first, so it is built before every other object of the test and outlives them.
    testing::TestApp test;
    const LeadRoute route = Read(Leg3("0 0", "0 1000", "1000 1000"));
    EXPECT_EQ(GetOffsetPnt(route, 1, 100, OffsetFamily::Plyr3Points), "-100 1100");
    // Right side at d = 250: 0 + 250, 1000 - 250, giving "250 750".
    EXPECT_EQ(GetOffsetPnt(route, 1, 250, OffsetFamily::AI3Points), "250 750");
    // The shared texts are read after both calls: each call wrote only its own family's text.
    const OffsetPoints& points = offsetPoints();
    EXPECT_EQ(points.Plyr3OffsetPnt, "-100 1100");
    EXPECT_EQ(points.AI3OffsetPnt, "250 750");
    // Families that were never asked keep the empty text they start with.
    EXPECT_EQ(points.Plyr2OffsetPnt, "");
    EXPECT_EQ(points.AI2OffsetPnt, "");

    // No point (the first and the last point of a route are no waypoints; an item that is no map point):
    // the family's text keeps the point it held.
    EXPECT_EQ(GetOffsetPnt(route, 0, 100, OffsetFamily::Plyr3Points), std::nullopt);
    // Item 2 is the last point, with no next leg, so it has no offset point.
    EXPECT_EQ(GetOffsetPnt(route, 2, 100, OffsetFamily::Plyr3Points), std::nullopt);
    // "0,1000" has no blank, so it cannot be split into two coordinates.
    EXPECT_EQ(GetOffsetPnt(Read(Leg3("0 0", "0,1000", "1000 1000")), 1, 100, OffsetFamily::Plyr3Points),
              std::nullopt);
    // None of the three failed calls overwrote the point the first Plyr3 call left.
    EXPECT_EQ(points.Plyr3OffsetPnt, "-100 1100");
}

}  // namespace
}  // namespace sortiva
