// The writers of groups 2 to 4 of both sides in the Union and Individual Waypoints modes: the side of the
// lead route each flies beside, the heights each adds, its own targets and its own habits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/mission/assembly_values.h"
#include "generator/flight_groups/flight_group_offsets.h"
#include "generator/flight_groups/flight_group_writers.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/language.h"
#include "support/quick_mission_program.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::QuickMissionProgram;
using Texts = std::vector<std::string>;

// The sideways moves of the lead route, with the examples the groups' own descriptions give.
TEST(OffsetRoute, MovesTheLeadRouteSquareToItsDirection) {
    struct Case {
        const char* name;
        const char* start;
        const char* point2;
        double spacing;
        LeadOffset offset;
        FormationRoute expected;
    };
    const Case cases[] = {
        {"slanted leg, right", "1000 5000", "1300 4600", 100, LeadOffset::Right,
         {"920 4940", "1070 4740", "1220 4540"}},
        {"slanted leg, left", "1000 5000", "1300 4600", 100, LeadOffset::Left,
         {"1080 5060", "1230 4860", "1380 4660"}},
        {"due east, right", "1000 5000", "4000 5000", 250, LeadOffset::Right,
         {"1000 4750", "1150 4550", "4000 4750"}},
        {"due north, right", "1000 1000", "1000 9000", 250, LeadOffset::Right,
         {"1250 1000", "1400 4800", "1250 9000"}},
        {"due north, left", "1000 1000", "1000 9000", 250, LeadOffset::Left,
         {"750 1000", "900 4800", "750 9000"}},
        {"due west, left", "9000 1000", "1000 1000", 250, LeadOffset::Left,
         {"9000 750", "1150 4550", "1000 750"}},
        {"due east, left", "1000 1000", "3000 1000", 250, LeadOffset::Left,
         {"1000 1250", "1150 5050", "3000 1250"}},
        {"due east, right of it", "1000 1000", "3000 1000", 250, LeadOffset::Right,
         {"1000 750", "1150 4550", "3000 750"}},
        {"no offset keeps the texts", "1000.50 5000", "1300 4600", 100, LeadOffset::None,
         {"1000.50 5000", "1150 4800", "1300 4600"}},
        {"a route without direction", "1000 5000", "1000.00 5000", 100, LeadOffset::Right, {}},
    };
    for (const Case& c : cases) {
        const FormationRoute route =
            OffsetRoute(c.start, "1150 4800", c.point2, c.spacing, c.offset, PointPrecision::Double);
        EXPECT_EQ(route.start, c.expected.start) << c.name;
        EXPECT_EQ(route.middle, c.expected.middle) << c.name;
        EXPECT_EQ(route.point2, c.expected.point2) << c.name;
    }
}

TEST(OffsetRoute, WritesMovedPointsInTheGroupsPrecision) {
    // 123457.78 has eight significant digits: a single-precision point keeps seven.
    const FormationRoute doubled =
        OffsetRoute("123456.78 .25", "0 0", "123456.78 900", 1, LeadOffset::Right, PointPrecision::Double);
    const FormationRoute single =
        OffsetRoute("123456.78 .25", "0 0", "123456.78 900", 1, LeadOffset::Right, PointPrecision::Single);
    EXPECT_EQ(doubled.start, "123457.78 .25");
    EXPECT_EQ(single.start, "123457.8 .25");
}

const std::string AlliedHome = "  LANDING 100 200 0 0";
const std::string AxisHome = "  LANDING 900 800 0 0";

// An American player against a German AI. The player's lead leg runs from (1000, 5000) to (1300, 4600):
// a spacing of 100 moves it by (-80, -60) to its right and (80, 60) to its left. The AI's own route runs
// due west, so its right lies 100 to the north and its left 100 to the south. Every group flies, each
// side's groups with heights of their own above the lead.
class GroupWriters : public ::testing::Test {
protected:
    GroupWriters() {
        for (Side side : BothSides)
            for (int group = 2; group <= 4; ++group)
                w.planeNumCombo(side, group)->setListIndex(group);
        for (const char* point : {"1000 5000", "1150 4800", "1300 4600"})
            w.lstFlyPnts.addItem(point);
        for (const char* point : {"9000 8000", "8500 8000", "8000 8000"})
            w.lstFlyPntsAI.addItem(point);
        for (ui::TextList* list : {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI})
            for (const char* twips : {"1200", "4800"})
                list->addItem(twips);

        SideValues& player = values.side(Side::Player);
        SideValues& ai = values.side(Side::AI);
        for (int i = 1; i < 4; ++i) {
            const std::string n = std::to_string(i);
            player.GroupID[i] = "usa010" + n;
            ai.GroupID[i] = "g010" + n;
            player.PlaneNum[i] = ai.PlaneNum[i] = std::to_string(i + 1);
            player.Skill[i] = ai.Skill[i] = "1";
            player.Plane[i] = "P_51D20NA";
            ai.Plane[i] = "BF_109G6";
            player.Fuel[i] = ai.Fuel[i] = "100";
            player.Weapons[i] = ai.Weapons[i] = "default";
            player.GroupTarget[i] = "g010" + n;
            ai.GroupTarget[i] = "usa010" + n;
        }
        player.GroupAlt = "1500";
        ai.GroupAlt = "2500";
        player.GroupSpd = "350";
        ai.GroupSpd = "400";
        player.GroupingDist = ai.GroupingDist = 100;
        player.Pnt2 = "1300 4600";
        ai.Pnt2 = "8000 8000";
        player.Grp2AboveLead = 0;
        player.Grp3AboveLead = 300;
        player.Grp4AboveLead = 100;
        ai.Grp2AboveLead = 100;
        ai.Grp3AboveLead = 0;
        ai.Grp4AboveLead = 500;
        values.AlliedLanding = AlliedHome;
        values.AxisLanding = AxisHome;

        w.optAirToAir.setValue(true);
        w.shpTeam.setFillColor(ui::colours::red);
        w.cboPlyrAttackAlt.setListIndex(0);
        w.cboAIAttackAlt.setListIndex(0);
        quickMisSV().MultiVariableBaseMap = false;
    }

    using Writer = void (*)(fmQuickMis&, AssemblyValues&);
    static Writer WriterOf(Side side, int group) {
        static const Writer player[] = {SetPlayer2, SetPlayer3, SetPlayer4};
        static const Writer ai[] = {SetAI2, SetAI3, SetAI4};
        return (side == Side::Player ? player : ai)[group - 2];
    }

    // Everything a writer appends to the Mission Line Store, from fresh values.
    Texts Written(Side side, int group) {
        AssemblyValues copy = values;
        w.lstQuickMisFile.clear();
        WriterOf(side, group)(w, copy);
        return Entries(w.lstQuickMisFile);
    }

    // The lines after the waypoint header: the waypoint lines and the landing line.
    Texts Waypoints(Side side, int group) {
        const Texts lines = Written(side, group);
        for (auto line = lines.begin(); line != lines.end(); ++line)
            if (line->ends_with("_Way]")) return Texts(line + 1, lines.end());
        return {};
    }

    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    AssemblyValues values;
};

struct WriterCase {
    Side side;
    int group;
    Texts expected;
};

std::string Name(const WriterCase& c) {
    return std::string(SideTag(c.side)) + std::to_string(c.group);
}

TEST_F(GroupWriters, AGroupWithoutPlanesWritesNothingButStillPreparesItsTarget) {
    for (Side side : BothSides)
        for (int group = 2; group <= 4; ++group) {
            w.planeNumCombo(side, group)->setListIndex(0);
            w.lstQuickMisFile.clear();
            WriterOf(side, group)(w, values);
            EXPECT_EQ(w.lstQuickMisFile.listCount(), 0) << SideTag(side) << group;
            EXPECT_EQ(values.side(side).GroupTarget[group - 1],
                      (side == Side::Player ? "g010" : "usa010") + std::to_string(group - 1) + " 0");
        }
}

TEST_F(GroupWriters, UnionHeadToHeadFliesBesideThePlayersRouteAtEachGroupsHeight) {
    w.optUnion.setValue(true);
    w.cboAttackPos.setText(UIString(459));
    // Player group 2 on the right, group 3 on the left, 300 above; group 4 on the lead route, 100 above.
    const std::vector<WriterCase> table{
        {Side::Player, 2,
         {"  NORMFLY 920 4940 1500 350", "  NORMFLY 1070 4740 1500 350 g0101 0", "  NORMFLY 1220 4540 1500 350",
          AlliedHome}},
        {Side::Player, 3,
         {"  NORMFLY 1080 5060 1800 350", "  NORMFLY 1230 4860 1800 350 g0102 0", "  NORMFLY 1380 4660 1800 350",
          AlliedHome}},
        {Side::Player, 4,
         {"  NORMFLY 1000 5000 1600 350", "  NORMFLY 1150 4800 1600 350 g0103 0", "  NORMFLY 1300 4600 1600 350",
          AlliedHome}},
        // The AI comes the other way: group 2 on the right of the player's direction, 100 above; group 3 on
        // its left; group 4 on the player's route, 500 above.
        {Side::AI, 2,
         {"  NORMFLY 1220 4540 2600 400", "  NORMFLY 1070 4740 2600 400 usa0101 0", "  NORMFLY 920 4940 2600 400",
          AxisHome}},
        {Side::AI, 3,
         {"  NORMFLY 1380 4660 2500 400", "  NORMFLY 1230 4860 2500 400 usa0102 0", "  NORMFLY 1080 5060 2500 400",
          AxisHome}},
        {Side::AI, 4,
         {"  NORMFLY 1300 4600 3000 400", "  NORMFLY 1150 4800 3000 400 usa0103 0", "  NORMFLY 1000 5000 3000 400",
          AxisHome}},
    };
    for (const WriterCase& c : table)
        EXPECT_EQ(Waypoints(c.side, c.group), c.expected) << Name(c);
}

TEST_F(GroupWriters, TheSectionHeadsWithTheGroupsOwnSettings) {
    w.optUnion.setValue(true);
    w.cboAttackPos.setText(UIString(458));
    EXPECT_EQ(Written(Side::AI, 3),
              (Texts{"[g0102]", "  Planes 3", "  Skill 1", "  Class air.BF_109G6", "  Fuel 100", "  weapons default",
                     "[g0102_Way]", "  NORMFLY 1080 5060 2500 400", "  NORMFLY 1230 4860 1500 400 usa0102 0",
                     "  NORMFLY 1380 4660 2500 400", AxisHome}));
}

// Each side attacks the other's vehicle columns in the Individual mode; the attacking shape is red (the
// Allied player) for the player's groups and blue for the AI's. Group n attacks column 19 + n of the Axis
// or 29 + n of the Allied side. The attack heights: player group 2 and AI group 3 fly 50 higher, player
// group 3 and AI group 2 50 lower, group 4 as it is.
TEST_F(GroupWriters, IndividualVehicleAttackNamesEachGroupsColumnAtItsAttackHeight) {
    w.optIndividual.setValue(true);
    w.optGroundAttack.setValue(true);
    const std::vector<WriterCase> table{
        {Side::Player, 2, {"  NORMFLY 920 4940 1550 350", "  GATTACK 1220 4540 1550 350 21_Chief 0", AlliedHome}},
        {Side::Player, 3, {"  NORMFLY 1080 5060 1750 350", "  GATTACK 1380 4660 1750 350 22_Chief 0", AlliedHome}},
        {Side::Player, 4, {"  NORMFLY 1000 5000 1600 350", "  GATTACK 1300 4600 1600 350 23_Chief 0", AlliedHome}},
        {Side::AI, 2, {"  NORMFLY 9000 7900 2550 400", "  GATTACK 8000 7900 2550 400 31_Chief 0", AxisHome}},
        {Side::AI, 3, {"  NORMFLY 9000 8100 2550 400", "  GATTACK 8000 8100 2550 400 32_Chief 0", AxisHome}},
        {Side::AI, 4, {"  NORMFLY 9000 8000 3000 400", "  GATTACK 8000 8000 3000 400 33_Chief 0", AxisHome}},
    };
    for (const WriterCase& c : table) {
        w.shpTeam.setFillColor(c.side == Side::Player ? ui::colours::red : ui::colours::blue);
        EXPECT_EQ(Waypoints(c.side, c.group), c.expected) << Name(c);
    }
}

// The step of 50 becomes 25 when the player's group 4 flies 50 above its lead and the stepping side's
// group 4 flies; the height of the player's group 4 decides for both sides.
TEST_F(GroupWriters, TheAttackStepIsHalvedBesideAGroup4Flying50Above) {
    w.optIndividual.setValue(true);
    w.optGroundAttack.setValue(true);
    struct Case {
        std::int16_t playerGroup4Height;
        int group4Planes;
        const char* playerStart;
        const char* aiStart;
    };
    for (const Case& c : {Case{50, 1, "  NORMFLY 920 4940 1525 350", "  NORMFLY 9000 8100 2525 400"},
                          Case{50, 0, "  NORMFLY 920 4940 1550 350", "  NORMFLY 9000 8100 2550 400"},
                          Case{100, 1, "  NORMFLY 920 4940 1550 350", "  NORMFLY 9000 8100 2550 400"}}) {
        values.side(Side::Player).Grp4AboveLead = c.playerGroup4Height;
        values.side(Side::AI).Grp4AboveLead = 50;
        for (Side side : BothSides)
            w.planeNumCombo(side, 4)->setListIndex(c.group4Planes);
        w.shpTeam.setFillColor(ui::colours::red);
        EXPECT_EQ(Waypoints(Side::Player, 2).at(0), c.playerStart) << c.playerGroup4Height << c.group4Planes;
        w.shpTeam.setFillColor(ui::colours::blue);
        EXPECT_EQ(Waypoints(Side::AI, 3).at(0), c.aiStart) << c.playerGroup4Height << c.group4Planes;
    }
}

// Bombing the anchored ships at an attack altitude of 300: each group names its own ship of the attacked
// side, the German AI's for the player's groups and the American player's for the AI's.
TEST_F(GroupWriters, BombingNamesEachGroupsShipOfTheAttackedSide) {
    w.optIndividual.setValue(true);
    w.chkAttackShips.setValue(1);
    w.cboPlyrAttackAlt.setText("300");
    w.cboAIAttackAlt.setText("300");
    const std::vector<WriterCase> table{
        {Side::Player, 2, {"  NORMFLY 920 4940 1550 350", "  GATTACK 1220 4540 350 350 70_Static 0", AlliedHome}},
        {Side::Player, 3, {"  NORMFLY 1080 5060 1750 350", "  GATTACK 1380 4660 550 350 71_Static 0", AlliedHome}},
        {Side::Player, 4, {"  NORMFLY 1000 5000 1600 350", "  GATTACK 1300 4600 400 350 72_Static 0", AlliedHome}},
        {Side::AI, 2, {"  NORMFLY 9000 7900 2550 400", "  GATTACK 8000 7900 350 400 311_Static 0", AxisHome}},
        {Side::AI, 3, {"  NORMFLY 9000 8100 2550 400", "  GATTACK 8000 8100 350 400 312_Static 0", AxisHome}},
        {Side::AI, 4, {"  NORMFLY 9000 8000 3000 400", "  GATTACK 8000 8000 800 400 313_Static 0", AxisHome}},
    };
    for (const WriterCase& c : table) {
        // One side bombs at a time: ticking one bomb box clears the other.
        w.bombBox(c.side).setValue(1);
        EXPECT_EQ(Waypoints(c.side, c.group), c.expected) << Name(c);
    }
}

// Without a ground attack at an attack altitude the groups fly straight to point 2 at it with their air
// target; AI group 4 keeps its midpoint with the target, both at that altitude.
TEST_F(GroupWriters, AIGroup4KeepsItsMidpointFlyingAtAnAttackAltitude) {
    w.optIndividual.setValue(true);
    w.cboAIAttackAlt.setText("300");
    EXPECT_EQ(Waypoints(Side::AI, 3),
              (Texts{"  NORMFLY 9000 8100 2500 400", "  NORMFLY 8000 8100 300 400 usa0102 0", AxisHome}));
    EXPECT_EQ(Waypoints(Side::AI, 4), (Texts{"  NORMFLY 9000 8000 3000 400", "  NORMFLY 8500 8000 800 400 usa0103 0",
                                             "  NORMFLY 8000 8000 800 400", AxisHome}));
}

// A group kept out of the attack flies over its own route's midpoint, AI group 4 included.
TEST_F(GroupWriters, AnExcludedGroupAttacksAtItsOwnRoutesMidpoint) {
    w.optIndividual.setValue(true);
    w.optGroundAttack.setValue(true);
    w.shpTeam.setFillColor(ui::colours::blue);
    options.chkExcludeAIGrp4.setValue(1);
    options.chkExcludeAIGrp2.setValue(1);
    EXPECT_EQ(Waypoints(Side::AI, 4), (Texts{"  NORMFLY 9000 8000 3000 400", "  GATTACK 8500 8000 3000 400 usa0103 0",
                                             "  GATTACK 8000 8000 3000 400", AxisHome}));
    EXPECT_EQ(Waypoints(Side::AI, 2), (Texts{"  NORMFLY 9000 7900 2550 400", "  GATTACK 8500 7900 2550 400 usa0101 0",
                                             "  GATTACK 8000 7900 2550 400", AxisHome}));
}

// A seaplane ends at its own group's water point on the Pacific maps.
TEST_F(GroupWriters, ASeaplaneEndsAtItsGroupsWaterPoint) {
    w.optUnion.setValue(true);
    w.cboAttackPos.setText(UIString(459));
    ui::ListBox& maps = app().form<fmMapList>().lstMaps;
    maps.addItem(UIString(216));
    maps.setListIndex(maps.findExact(UIString(216)));
    const std::vector<WriterCase> table{
        {Side::Player, 2, {"  NORMFLY 14158.20 20211.74 0 0"}}, {Side::Player, 3, {"  NORMFLY 14855.30 19302.77 0 0"}},
        {Side::Player, 4, {"  NORMFLY 14351.17 19639.55 0 0"}}, {Side::AI, 2, {"  NORMFLY 38172.77 38944.07 0 0"}},
        {Side::AI, 3, {"  NORMFLY 37188.87 39410.13 0 0"}},     {Side::AI, 4, {"  NORMFLY 37568.62 38944.07 0 0"}},
    };
    for (const WriterCase& c : table) {
        values.side(c.side).Plane[c.group - 1] = "PBN1";
        const Texts lines = Waypoints(c.side, c.group);
        ASSERT_EQ(lines.size(), 4u) << Name(c);
        EXPECT_EQ(lines.back(), c.expected.at(0)) << Name(c);
    }
}

}  // namespace
}  // namespace sortiva
