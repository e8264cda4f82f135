// The arrows of the attack assignments: anchors, legs and arrowheads, checked against worked examples.
#include "generator/dialogs/attack_arrows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace sortiva {
namespace {

using Point = ArrowPoint;

// A Head holds the expected tip and stroke ends. expectArrows accepts the two strokes in either
// order.
struct Head {
    Point at;
    Point strokeA, strokeB;  // in either order
};

// The paths and heads are listed in the order AttackerArrows is expected to emit them.
struct Expected {
    std::string attacker;
    std::string target;
    std::vector<std::pair<Point, Point>> paths;
    std::vector<Head> heads;
};

// The expected coordinates are written to two decimals, so each axis may differ by less than 0.01.
constexpr double tolerance = 0.01;

bool near(Point a, Point b) {
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

std::string text(Point p) {
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")";
}

// A head on a horizontal path at x, y whose strokes run 200 back toward the attacker's side.
Head level(double x, double y, double back) {
    return {{x, y}, {x + back, y - 80}, {x + back, y + 80}};
}

// An unparsable ID fails the test but still returns Plyr1, so the remaining checks run.
FlightGroupId group(const std::string& id) {
    const auto parsed = ParseFlightGroupId(id);
    EXPECT_TRUE(parsed) << id;
    return parsed.value_or(FlightGroupId{Side::Player, 1});
}

void expectArrows(const Expected& expected) {
    SCOPED_TRACE(expected.attacker + " -> " + expected.target);
    // The lines are split by pen: Path lines are legs, and every other line counts as a head
    // stroke.
    const std::vector<ArrowLine> lines = AttackerArrows(group(expected.attacker), expected.target);
    std::vector<ArrowLine> paths, strokes;
    for (const ArrowLine& line : lines)
        (line.pen == ArrowPen::Path ? paths : strokes).push_back(line);

    ASSERT_EQ(paths.size(), expected.paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto& [from, to] = expected.paths[i];
        EXPECT_TRUE(near(paths[i].from, from) && near(paths[i].to, to))
            << "path " << i << ": " << text(paths[i].from) << "-" << text(paths[i].to);
    }
    // Two strokes per head, from the head's point, in the order the heads run.
    ASSERT_EQ(strokes.size(), 2 * expected.heads.size());
    for (std::size_t i = 0; i < expected.heads.size(); ++i) {
        const Head& head = expected.heads[i];
        const ArrowLine& a = strokes[2 * i];
        const ArrowLine& b = strokes[2 * i + 1];
        EXPECT_TRUE(near(a.from, head.at) && near(b.from, head.at)) << "head " << i << " at " << text(a.from);
        // The two strokes may end at the two expected points in either order.
        const bool straight = near(a.to, head.strokeA) && near(b.to, head.strokeB);
        const bool crossed = near(a.to, head.strokeB) && near(b.to, head.strokeA);
        EXPECT_TRUE(straight || crossed) << "head " << i << " strokes end at " << text(a.to) << " and " << text(b.to);
    }
}

// Heads sit at quarter steps along a leg. For Plyr1 to AI1, the leg runs from 5660 to 3330, a
// length of 2330, so heads fall every 582.5: at 5077.5, 4495, 3912.5 and 3330. A group 4's first
// leg and a second leg from 3330 to 1530 get only a middle head and an end head.
TEST(AttackArrows, WorkedExamples) {
    const std::vector<Expected> cases = {
        {"Plyr1", "AI1", {{{5660, 2730}, {3330, 2730}}},
         {level(5077.5, 2730, 200), level(4495, 2730, 200), level(3912.5, 2730, 200), level(3330, 2730, 200)}},
        {"Plyr1", "AI4", {{{5660, 2730}, {3330, 3540}}, {{3330, 3540}, {1530, 3540}}},
         {{{5077.5, 2932.5}, {5240.14, 2791.26}, {5292.68, 2942.39}},
          {{4495, 3135}, {4657.64, 2993.76}, {4710.18, 3144.89}},
          {{3912.5, 3337.5}, {4075.14, 3196.26}, {4127.68, 3347.39}},
          {{3330, 3540}, {3492.64, 3398.76}, {3545.18, 3549.89}},
          level(2430, 3540, 200), level(1530, 3540, 200)}},
        {"AI1", "Plyr2", {{{3330, 2730}, {5660, 1200}}},
         {{{3912.5, 2347.5}, {3701.41, 2390.41}, {3789.23, 2524.15}},
          {{4495, 1965}, {4283.91, 2007.91}, {4371.73, 2141.65}},
          {{5077.5, 1582.5}, {4866.41, 1625.41}, {4954.23, 1759.15}},
          {{5660, 1200}, {5448.91, 1242.91}, {5536.73, 1376.65}}}},
        {"Plyr4", "AI2", {{{7680, 3540}, {5660, 3540}}, {{5660, 3540}, {3330, 1200}}},
         {level(6670, 3540, 200),
          {{5077.5, 2955}, {5161.93, 3153.17}, {5275.31, 3040.28}},
          {{4495, 2370}, {4579.43, 2568.17}, {4692.81, 2455.28}},
          {{3912.5, 1785}, {3996.93, 1983.17}, {4110.31, 1870.28}},
          {{3330, 1200}, {3414.43, 1398.17}, {3527.81, 1285.28}}}},
        {"AI4", "Plyr4", {{{1530, 3540}, {3330, 3540}}, {{3330, 3540}, {5660, 3540}}, {{5660, 3540}, {7680, 3540}}},
         {level(2430, 3540, -200), level(3912.5, 3540, -200), level(4495, 3540, -200), level(5077.5, 3540, -200),
          level(5660, 3540, -200), level(6670, 3540, -200), level(7680, 3540, -200)}},
        // A target of the attacker's own side: a group 4 keeps its own leg and head, any other draws nothing.
        {"Plyr4", "Plyr1", {{{7680, 3540}, {5660, 3540}}}, {level(6670, 3540, 200)}},
        {"AI2", "AI1", {}, {}},
        // A text that names no group.
        {"Plyr2", "AI5", {}, {}},
        {"AI4", "", {{{1530, 3540}, {3330, 3540}}}, {level(2430, 3540, -200)}},
    };
    // Each case runs under its own trace, so a failure names its attacker and target.
    for (const Expected& expected : cases)
        expectArrows(expected);
}

// The rows by group number are 1 at 2730, 2 at 1200, 3 at 4200 and 4 at 3540. Head strokes also
// start on the row.
TEST(AttackArrows, DefaultAssignmentsRunAlongTheirRows) {
    // Every default path is horizontal on its group's row; player heads point left, AI heads right.
    const double rows[] = {2730, 1200, 4200, 3540};
    for (int number = 1; number <= 4; ++number) {
        for (Side side : BothSides) {
            SCOPED_TRACE(std::string(SideTag(side)) + std::to_string(number));
            const std::string target = std::string(SideTag(OtherSide(side))) + std::to_string(number);
            for (const ArrowLine& line : AttackerArrows({side, number}, target)) {
                EXPECT_EQ(line.from.y, rows[number - 1]);
                if (line.pen == ArrowPen::Path) {
                    EXPECT_EQ(line.to.y, rows[number - 1]);
                } else {
                    // Strokes end 80 off the row and 200 behind the tip: to the right for player
                    // arrows, to the left for AI arrows.
                    EXPECT_EQ(std::abs(line.to.y - line.from.y), 80);
                    EXPECT_EQ(line.to.x - line.from.x, side == Side::Player ? 200 : -200);
                }
            }
        }
    }
}

// Parsing needs the exact case of "Plyr" or "AI", a number from 1 to 4 and nothing after it.
TEST(AttackArrows, GroupIds) {
    EXPECT_EQ(ParseFlightGroupId("Plyr3"), (FlightGroupId{Side::Player, 3}));
    EXPECT_EQ(ParseFlightGroupId("AI4"), (FlightGroupId{Side::AI, 4}));
    for (const char* other : {"", "plyr1", "AI0", "AI5", "Plyr1 ", "AI"})
        EXPECT_FALSE(ParseFlightGroupId(other)) << other;
}

}  // namespace
}  // namespace sortiva
