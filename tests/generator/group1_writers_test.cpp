// The writers of player group 1 and AI group 1 in the Union and Individual Waypoints modes, with the
// group carried by the composite aircraft.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "generator/mission/assembly_values.h"
#include "generator/flight_groups/carried_group.h"
#include "generator/flight_groups/flight_group_writers.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "skins/fmQuickMisSkins.h"
#include "support/quick_mission_program.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::QuickMissionProgram;
using Texts = std::vector<std::string>;

// Takes the left list by value, so the copy is extended and returned and named lists such as
// PlayerHeadToHead stay unchanged. For example, PlayerHeadToHead + Texts{AlliedHome} yields four
// lines.
Texts operator+(Texts lines, const Texts& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Each side has a home landing line and the lines for base 1 and base 2 of a variable-base map.
// The waypoint sections are compared with them verbatim, so the two leading spaces are part of the
// match.
const std::string AlliedHome = "  LANDING 100 200 0 0";
const std::string AlliedBase1 = "  LANDING 110 210 0 0";
const std::string AlliedBase2 = "  LANDING 120 220 0 0";
const std::string AxisHome = "  LANDING 900 800 0 0";
const std::string AxisBase1 = "  LANDING 910 810 0 0";
const std::string AxisBase2 = "  LANDING 920 820 0 0";

// Head To Head in the Union mode: the player flies his route from the start, the AI comes the other way.
const Texts PlayerHeadToHead{"  NORMFLY 1000 2000 1500 350", "  NORMFLY 1500 2500 1500 350 g0100 0",
                             "  NORMFLY 2100 3100 1500 350"};
// In the Union mode the AI flies the player's route backwards at its own altitude and speed (2500,
// 400) and names the player's group at the middle point. It starts at the player's passed point 2
// (2100 3100), not at the third listed point (2000 3000).
const Texts AIHeadToHead{"  NORMFLY 2100 3100 2500 400", "  NORMFLY 1500 2500 2500 400 usa0100 0",
                         "  NORMFLY 1000 2000 2500 400"};

// The American player's group 1 (two planes) against the German AI group 1 (three planes), on routes of
// their own. The player's point 2 is passed apart from his route, as a moved bomb point is.
class Group1Writers : public ::testing::Test {
protected:
    // Window controls are set before the assembly values. The values are plain data that the
    // writers read later, so setting them rebuilds nothing.
    Group1Writers() {
        // The plane counts before the routes: with complete routes a count change rebuilds the mission.
        w.cboPlyrPlaneNum1.setListIndex(2);
        w.cboAIPlaneNum1.setListIndex(3);
        // The third listed point (2000 3000) differs from Pnt2 below (2100 3100). The expected
        // lines therefore show which source the writer uses, and every player case expects 2100
        // 3100.
        for (const char* point : {"1000 2000", "1500 2500", "2000 3000"})
            w.lstFlyPnts.addItem(point);
        // In the Individual mode the AI's section takes its first two points from this list and
        // its last from the AI's Pnt2 (7900 6900). In the Union mode these points do not appear.
        for (const char* point : {"9000 8000", "8500 7500", "8000 7000"})
            w.lstFlyPntsAI.addItem(point);

        // Index 0 of each per-group array is group 1. The group ID is also the section header
        // written, as in "[usa0100]" and "[usa0100_Way]".
        values.side(Side::Player).GroupID[0] = "usa0100";
        values.side(Side::AI).GroupID[0] = "g0100";
        values.side(Side::Player).PlaneNum[0] = "2";
        values.side(Side::AI).PlaneNum[0] = "3";
        values.side(Side::Player).Skill[0] = "2";
        values.side(Side::AI).Skill[0] = "1";
        values.side(Side::Player).Plane[0] = "P_51D20NA";
        values.side(Side::AI).Plane[0] = "BF_109G6";
        values.side(Side::Player).Fuel[0] = "80";
        values.side(Side::AI).Fuel[0] = "60";
        values.side(Side::Player).Weapons[0] = "default";
        values.side(Side::AI).Weapons[0] = "1xSC500";
        values.side(Side::Player).GroupAlt = "1500";
        values.side(Side::AI).GroupAlt = "2500";
        values.side(Side::Player).GroupSpd = "350";
        values.side(Side::AI).GroupSpd = "400";
        // Each group 1 targets the other side's group 1. A writer turns the target into its
        // prepared form with a " 0" suffix, so "g0100" becomes "g0100 0", as the target tests
        // check.
        values.side(Side::Player).GroupTarget[0] = "g0100";
        values.side(Side::AI).GroupTarget[0] = "usa0100";
        // The final point comes from this value, not from the third entry of the route list.
        values.side(Side::Player).Pnt2 = "2100 3100";
        values.side(Side::AI).Pnt2 = "7900 6900";
        values.AlliedLanding = AlliedHome;
        values.AlliedLanding1 = AlliedBase1;
        values.AlliedLanding2 = AlliedBase2;
        values.AxisLanding = AxisHome;
        values.AxisLanding1 = AxisBase1;
        values.AxisLanding2 = AxisBase2;
    }

    // What a writer appends to the Mission Line Store, with fresh values.
    Texts Written(Side side) {
        // The writer gets a copy, so every call starts from the fixture's unprepared values. An
        // earlier call's "g0100 0" therefore never reaches a later one.
        AssemblyValues copy = values;
        // Clearing the store first makes the returned entries exactly what this one writer
        // appended.
        w.lstQuickMisFile.clear();
        if (side == Side::Player)
            SetPlayer1(w, copy);
        else
            SetAI1(w, copy);
        return Entries(w.lstQuickMisFile);
    }

    // The lines of the writer's first waypoint section, its landing line included.
    Texts Waypoints(Side side) {
        // The written lines may hold further sections after group 1's own, such as the composite
        // aircraft's carried group.
        const Texts lines = Written(side);
        Texts waypoints;
        bool inWay = false;
        for (const std::string& line : lines) {
            // Headers themselves are never kept. Once inside a "_Way]" section, the next header
            // stops the scan, which leaves out a later "[g0120_Way]".
            if (line.starts_with("[")) {
                if (inWay) break;
                // The "[usa0100]" header leaves inWay false, so its Planes, Skill and Class lines
                // are skipped. With no "_Way]" header at all the result is empty.
                inWay = line.ends_with("_Way]");
                continue;
            }
            if (inWay) waypoints.push_back(line);
        }
        return waypoints;
    }

    // Air to air by level flight, nobody bombing, excluded or forced, on a map with one base per side.
    void ResetAttack() {
        // The ground-attack tests depend on this fill colour. Under red the expected lines make
        // the player's side attack, and under blue the AI's side.
        w.optAirToAir.setValue(true);
        w.shpTeam.setFillColor(ui::colours::red);
        // At index 0 the tests expect each group to keep its own altitude; cases that want an
        // attack altitude set text instead.
        w.cboPlyrAttackAlt.setListIndex(0);
        w.cboAIAttackAlt.setListIndex(0);
        // Every attack-related box is cleared, including the two on the options form. Each table
        // case therefore starts from the same state whatever the previous case ticked.
        for (ui::CheckBox* box :
             {&w.chkPlyrMeetAltitude, &w.chkPlyrBomb, &w.chkAIBomb, &w.chkAttackShips, &w.chkAttackAirBase,
              &options.chkForceGAttack, &options.chkExcludePlyrGrp1, &options.chkExcludeAIGrp1})
            box->setValue(0);
        // On a single-base map the landing stays the plain home line, and bombing targets ignore
        // the target-base settings.
        quickMisSV().MultiVariableBaseMap = false;
    }

    // Adds the map once and selects it; findExact gives a negative index for a name not yet
    // listed. Selecting a map resets other state, which is why later tests lay fleets and pick
    // ground attack only after choosing it.
    void ChooseMap(const std::string& map) {
        ui::ListBox& maps = app().form<fmMapList>().lstMaps;
        if (maps.findExact(map) < 0) maps.addItem(map);
        maps.setListIndex(maps.findExact(map));
    }

    // Members are built in declaration order, and w is taken from program.window(). Declaring
    // program after w would bind w to an unbuilt object.
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    // Only the tests change these values; Written and Waypoints hand the writers a copy.
    AssemblyValues values;
};

// In the expected lines, skin-list entry 4 yields "skin0" and entry 7 yields "skin3". A "False" at
// entry 1 or 2 yields "numberOn1 0" or "numberOn2 0".
TEST_F(Group1Writers, EachGroupWritesItsWingSectionWithItsOwnSkins) {
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    skins.lstSkinPlyr1.setList(1, "False");
    skins.lstSkinPlyr1.setList(4, "P-51 Red Tail.bmp");
    skins.lstSkinAI1.setList(2, "False");
    skins.lstSkinAI1.setList(7, "JG26.bmp");
    // These asserts are preconditions: the landing lines expected below are the Allied home for
    // the player and the Axis home for the AI.
    ASSERT_EQ(w.cboPlyrArmy.text(), "USA");
    ASSERT_EQ(w.cboAIArmy.text(), "Germany");

    // Head To Head in the Union mode is the fixture's starting state. Each writer's waypoint
    // section ends with its side's home landing line.
    EXPECT_EQ(Written(Side::Player),
              Texts({"[usa0100]", "  Planes 2", "  Skill 2", "  skin0 P-51 Red Tail.bmp", "  numberOn1 0 ",
                     "  Class air.P_51D20NA", "  Fuel 80", "  weapons default", "[usa0100_Way]"}) +
                  PlayerHeadToHead + Texts{AlliedHome});
    EXPECT_EQ(Written(Side::AI),
              Texts({"[g0100]", "  Planes 3", "  Skill 1", "  skin3 JG26.bmp", "  numberOn2 0 ",
                     "  Class air.BF_109G6", "  Fuel 60", "  weapons 1xSC500", "[g0100_Way]"}) +
                  AIHeadToHead + Texts{AxisHome});
}

// Both group 1s get zero planes, and the player's plane is the composite aircraft.
TEST_F(Group1Writers, AGroupWithoutPlanesWritesNothingButStillPreparesItsTarget) {
    // The user flies in group 2 (the group the user flies in always has a plane); group 1 has none, and
    // even the composite aircraft's carried group stays out.
    w.optPlyr2.setValue(true);
    w.cboPlyrPlaneNum1.setListIndex(0);
    w.cboAIPlaneNum1.setListIndex(0);
    values.side(Side::Player).Plane[0] = "FW_190A8MSTL";
    // (A count change with complete routes rebuilt the store.)
    w.lstQuickMisFile.clear();
    // The writers only append, so a store still holding just this marker afterwards shows that
    // neither wrote any line.
    w.lstQuickMisFile.addItem("[Wing]");

    AssemblyValues after = values;
    SetPlayer1(w, after);
    SetAI1(w, after);
    EXPECT_EQ(Entries(w.lstQuickMisFile), Texts{"[Wing]"});
    // Even with no section written, each target is still turned into its prepared form.
    EXPECT_EQ(after.side(Side::Player).GroupTarget[0], "g0100 0");
    EXPECT_EQ(after.side(Side::AI).GroupTarget[0], "usa0100 0");
}

TEST_F(Group1Writers, TheAirTargetOfAWriter) {
    struct Case {
        std::string target, prepared, midpoint;
    };
    // A named target gets " 0" both in the midpoint and in the values. An empty or all-space
    // target leaves the prepared value empty, and the midpoint ends in a single trailing space.
    const Case cases[] = {
        {"g0102", "g0102 0", "  NORMFLY 1500 2500 1500 350 g0102 0"},
        {"", "", "  NORMFLY 1500 2500 1500 350 "},
        {"  ", "", "  NORMFLY 1500 2500 1500 350 "},
    };
    for (const Case& c : cases) {
        values.side(Side::Player).GroupTarget[0] = c.target;
        // Waypoints works on its own copy, so this check does not see the preparation done by
        // SetPlayer1 below. Index 1 is the middle point of the route.
        EXPECT_EQ(Waypoints(Side::Player).at(1), c.midpoint) << "[" << c.target << "]";
        AssemblyValues after = values;
        SetPlayer1(w, after);
        EXPECT_EQ(after.side(Side::Player).GroupTarget[0], c.prepared) << "[" << c.target << "]";
        // The player's writer must leave the AI's target unprepared.
        EXPECT_EQ(after.side(Side::AI).GroupTarget[0], "usa0100") << "only its own group's target changes";
    }
}

// In these cases the meet box raises the player's middle and last points to the AI's altitude
// under Head To Head and Enemy In Front. Under Enemy Behind the player drops his first point and
// keeps 1500. The box never changes the AI's lines. For the AI, Enemy In Front drops its first
// point, and Enemy Behind puts its middle point at the player's 1500. With no position only the
// landing line is left.
TEST_F(Group1Writers, UnionWaypointsByTheAttackPosition) {
    // Positions of the attack-position list: 0 Enemy In Front, 1 Enemy Behind, 2 Head To Head, -1 none.
    struct Case {
        const char* name;
        Side side;
        int position;
        bool meet;
        Texts lines;
    };
    const Case cases[] = {
        {"player, head to head", Side::Player, 2, false, PlayerHeadToHead + Texts{AlliedHome}},
        {"player, head to head at the AI's altitude",
         Side::Player,
         2,
         true,
         {"  NORMFLY 1000 2000 1500 350", "  NORMFLY 1500 2500 2500 350 g0100 0",
          "  NORMFLY 2100 3100 2500 350", AlliedHome}},
        {"player, enemy in front at the AI's altitude",
         Side::Player,
         0,
         true,
         {"  NORMFLY 1000 2000 1500 350", "  NORMFLY 1500 2500 2500 350 g0100 0",
          "  NORMFLY 2100 3100 2500 350", AlliedHome}},
        {"player, enemy behind",
         Side::Player,
         1,
         true,
         {"  NORMFLY 1500 2500 1500 350 g0100 0", "  NORMFLY 2100 3100 1500 350", AlliedHome}},
        {"player, no attack position", Side::Player, -1, false, {AlliedHome}},
        {"AI, head to head", Side::AI, 2, true, AIHeadToHead + Texts{AxisHome}},
        {"AI, enemy in front",
         Side::AI,
         0,
         false,
         {"  NORMFLY 1500 2500 2500 400 usa0100 0", "  NORMFLY 2100 3100 2500 400", AxisHome}},
        {"AI, enemy behind",
         Side::AI,
         1,
         false,
         {"  NORMFLY 1000 2000 2500 400", "  NORMFLY 1500 2500 1500 400 usa0100 0",
          "  NORMFLY 2100 3100 2500 400", AxisHome}},
        {"AI, no attack position", Side::AI, -1, false, {AxisHome}},
    };
    // Union is the window's default mode. The assertion keeps these cases from silently running in
    // the Individual mode.
    ASSERT_TRUE(w.optUnion.value());
    for (const Case& c : cases) {
        // Each case sets both controls its lines depend on, so no reset is needed between cases.
        w.cboAttackPos.setListIndex(c.position);
        w.chkPlyrMeetAltitude.setValue(c.meet ? 1 : 0);
        EXPECT_EQ(Waypoints(c.side), c.lines) << c.name;
    }
}

// Individual Waypoints without an attack of the group's own side: each group flies its own route, and a
// bomb-point group attacks at its point 2.
TEST_F(Group1Writers, IndividualWaypointsOfARouteFlight) {
    struct Case {
        const char* name;
        Side side;
        std::function<void()> set;
        Texts lines;
    };
    // From these cases: an attack altitude drops the middle point and flies point 2 at that
    // altitude with the air target. A bombing group loses the air target at its middle point and
    // makes point 2 a GATTACK, unless its group is excluded. The player's first point ends in a
    // space here, and the comparison is exact.
    const Case cases[] = {
        {"player",
         Side::Player,
         [] {},
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 1500 350 g0100 0",
          "  NORMFLY 2100 3100 1500 350"}},
        {"player meeting the AI's altitude",
         Side::Player,
         [&] { w.chkPlyrMeetAltitude.setValue(1); },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 2500 350 g0100 0",
          "  NORMFLY 2100 3100 2500 350"}},
        {"player at an attack altitude",
         Side::Player,
         [&] { w.cboPlyrAttackAlt.setText("500"); },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 2100 3100 500 350 g0100 0"}},
        {"AI",
         Side::AI,
         [] {},
         {"  NORMFLY 9000 8000 2500 400", "  NORMFLY 8500 7500 2500 400 usa0100 0",
          "  NORMFLY 7900 6900 2500 400"}},
        {"AI at an attack altitude, no meeting for the AI",
         Side::AI,
         [&] {
             w.chkPlyrMeetAltitude.setValue(1);
             w.cboAIAttackAlt.setText("300");
         },
         {"  NORMFLY 9000 8000 2500 400", "  NORMFLY 7900 6900 300 400 usa0100 0"}},
        {"the other side's vehicle attack",
         Side::Player,
         [&] {
             w.optGroundAttack.setValue(true);
             w.shpTeam.setFillColor(ui::colours::blue);
         },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 1500 350 g0100 0",
          "  NORMFLY 2100 3100 1500 350"}},

        {"bombing player",
         Side::Player,
         [&] { w.chkPlyrBomb.setValue(1); },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 1500 350", "  GATTACK 2100 3100 1500 350"}},
        {"bombing player excluded from the attack",
         Side::Player,
         [&] {
             w.chkPlyrBomb.setValue(1);
             options.chkExcludePlyrGrp1.setValue(1);
         },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 1500 350 g0100 0",
          "  NORMFLY 2100 3100 1500 350"}},
        {"bombing player on the AI's anchored ships",
         Side::Player,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkAttackShips.setValue(1);
         },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 1500 350",
          "  GATTACK 2100 3100 1500 350 73_Static 0"}},
        {"bombing player at an attack altitude on the AI's airbase",
         Side::Player,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.cboPlyrAttackAlt.setText("700");
             w.chkAttackAirBase.setValue(1);
             options.chkForceGAttack.setValue(1);
         },
         {"  NORMFLY 1000 2000 1500 350 ", "  GATTACK 2100 3100 700 350 15_Static 0"}},
        {"bombing player meeting the AI's altitude, airbase",
         Side::Player,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkPlyrMeetAltitude.setValue(1);
             w.chkAttackAirBase.setValue(1);
         },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 2500 350", "  GATTACK 2100 3100 2500 350"}},
        {"bombing player meeting the AI's altitude, ships",
         Side::Player,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkPlyrMeetAltitude.setValue(1);
             w.chkAttackShips.setValue(1);
         },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 2500 350",
          "  GATTACK 2100 3100 2500 350 73_Static 0"}},
        {"bombing player meeting the AI's altitude, forced",
         Side::Player,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkPlyrMeetAltitude.setValue(1);
             options.chkForceGAttack.setValue(1);
         },
         {"  NORMFLY 1000 2000 1500 350 ", "  NORMFLY 1500 2500 2500 350 g0100 0",
          "  GATTACK 2100 3100 2500 350 0_Static 0"}},

        {"bombing AI",
         Side::AI,
         [&] { w.chkAIBomb.setValue(1); },
         {"  NORMFLY 9000 8000 2500 400", "  NORMFLY 8500 7500 2500 400 usa0100 0",
          "  GATTACK 7900 6900 2500 400"}},
        {"bombing AI on the player's airbase",
         Side::AI,
         [&] {
             w.chkAIBomb.setValue(1);
             w.chkAttackAirBase.setValue(1);
         },
         {"  NORMFLY 9000 8000 2500 400", "  NORMFLY 8500 7500 2500 400",
          "  GATTACK 7900 6900 2500 400 215_Static 0"}},
        {"bombing AI at an attack altitude on the player's ships",
         Side::AI,
         [&] {
             w.chkAIBomb.setValue(1);
             w.cboAIAttackAlt.setText("200");
             // The last of the two "Attack" boxes ticked is the one that stays.
             w.chkAttackAirBase.setValue(1);
             w.chkAttackShips.setValue(1);
         },
         {"  NORMFLY 9000 8000 2500 400", "  GATTACK 7900 6900 200 400 310_Static 0"}},
        {"bombing AI, forced",
         Side::AI,
         [&] {
             w.chkAIBomb.setValue(1);
             options.chkForceGAttack.setValue(1);
         },
         {"  NORMFLY 9000 8000 2500 400", "  NORMFLY 8500 7500 2500 400 usa0100 0",
          "  GATTACK 7900 6900 2500 400 0_Static 0"}},
        {"the player's bomb point is not the AI's",
         Side::AI,
         [&] { w.chkPlyrBomb.setValue(1); },
         {"  NORMFLY 9000 8000 2500 400", "  NORMFLY 8500 7500 2500 400 usa0100 0",
          "  NORMFLY 7900 6900 2500 400"}},
    };
    // The mode is set once; ResetAttack does not touch it.
    w.optIndividual.setValue(true);
    for (const Case& c : cases) {
        ResetAttack();
        c.set();
        EXPECT_EQ(Waypoints(c.side), c.lines + Texts{c.side == Side::Player ? AlliedHome : AxisHome})
            << c.name;
    }
}

// The anchored ship or airbase that a bombing group attacks belongs to the other side; on a map with
// variable bases the side's target base decides.
TEST_F(Group1Writers, TheBombingTargetBelongsToTheAttackedSide) {
    // The player becomes Axis. Each bombing group's object then swaps with its side, which shows
    // that the object follows the attacked side: Allied ships 310 and airbase 215, Axis ships 73
    // and airbase 15.
    w.cboPlyrArmy.setText("Germany");
    w.cboAIArmy.setText("USA");
    ASSERT_EQ(w.cboAIArmy.text(), "USA");
    w.optIndividual.setValue(true);
    QuickMisSV& sv = quickMisSV();

    struct Case {
        const char* name;
        Side side;
        bool ships;
        bool twoBases;
        const char* targetBase;
        std::string point2;
    };
    // With variable bases the target base alone picks the object: Base1 gives the Allied objects
    // and Base2 the Axis ones, whichever side bombs. "Null" or an empty base turns point 2 into
    // normal flight.
    const Case cases[] = {
        {"player on the Allied ships", Side::Player, true, false, "",
         "  GATTACK 2100 3100 1500 350 310_Static 0"},
        {"player on the Allied airbase", Side::Player, false, false, "",
         "  GATTACK 2100 3100 1500 350 215_Static 0"},
        {"AI on the Axis ships", Side::AI, true, false, "", "  GATTACK 7900 6900 2500 400 73_Static 0"},
        {"AI on the Axis airbase", Side::AI, false, false, "", "  GATTACK 7900 6900 2500 400 15_Static 0"},
        {"player, ships of base 2", Side::Player, true, true, "Base2",
         "  GATTACK 2100 3100 1500 350 73_Static 0"},
        {"player, airbase 1", Side::Player, false, true, "Base1",
         "  GATTACK 2100 3100 1500 350 215_Static 0"},
        {"player without a target base", Side::Player, true, true, "Null", "  NORMFLY 2100 3100 1500 350"},
        {"AI, ships of base 1", Side::AI, true, true, "Base1", "  GATTACK 7900 6900 2500 400 310_Static 0"},
        {"AI, airbase 2", Side::AI, false, true, "Base2", "  GATTACK 7900 6900 2500 400 15_Static 0"},
        {"AI without a target base", Side::AI, false, true, "", "  NORMFLY 7900 6900 2500 400"},
    };
    for (const Case& c : cases) {
        ResetAttack();
        w.bombBox(c.side).setValue(1);
        (c.ships ? w.chkAttackShips : w.chkAttackAirBase).setValue(1);
        sv.MultiVariableBaseMap = c.twoBases;
        // Both target bases are cleared before one is set, so the other side's value from the
        // previous case cannot carry over.
        sv.MultiVarPlyrTargetBase = sv.MultiVarAITargetBase = "";
        (c.side == Side::Player ? sv.MultiVarPlyrTargetBase : sv.MultiVarAITargetBase) = c.targetBase;
        // The landing bases only matter when twoBases is true, where the expected landing is base
        // 2.
        sv.MultiVarPlyrLandingBase = sv.MultiVarAILandingBase = "Base2";

        const Texts lines = Waypoints(c.side);
        // The four lines are the first point, the middle point, point 2 and the landing line.
        ASSERT_EQ(lines.size(), 4u) << c.name;
        EXPECT_EQ(lines[2], c.point2) << c.name;
        // The player is Axis now: each group lands at its own side's base.
        const std::string landing = c.twoBases ? (c.side == Side::Player ? AxisBase2 : AlliedBase2)
                                               : (c.side == Side::Player ? AxisHome : AlliedHome);
        EXPECT_EQ(lines[3], landing) << c.name;
    }
}

// When the group's own side attacks vehicles, its middle point is dropped and point 2 attacks a
// column: 20_Chief for the Allied player and 30_Chief for the Axis AI. An excluded group instead
// flies both later points as GATTACK at its attack altitude, with the air target kept at the
// middle point.
TEST_F(Group1Writers, AVehicleAttackOfTheGroupsOwnSide) {
    w.optIndividual.setValue(true);
    struct Case {
        const char* name;
        Side side;
        std::function<void()> set;
        Texts lines;
    };
    const Case cases[] = {
        {"the Allied player attacks the Axis column",
         Side::Player,
         [&] { w.cboPlyrAttackAlt.setText("300"); },
         {"  NORMFLY 1000 2000 1500 350", "  GATTACK 2100 3100 300 350 20_Chief 0"}},
        {"the Axis AI attacks the Allied column",
         Side::AI,
         [&] { w.shpTeam.setFillColor(ui::colours::blue); },
         {"  NORMFLY 9000 8000 2500 400", "  GATTACK 7900 6900 2500 400 30_Chief 0"}},
        {"an excluded group attacks nothing",
         Side::Player,
         [&] {
             options.chkExcludePlyrGrp1.setValue(1);
             w.cboPlyrAttackAlt.setText("400");
         },
         {"  NORMFLY 1000 2000 1500 350", "  GATTACK 1500 2500 400 350 g0100 0",
          "  GATTACK 2100 3100 400 350"}},
        {"an excluded AI group",
         Side::AI,
         [&] {
             w.shpTeam.setFillColor(ui::colours::blue);
             options.chkExcludeAIGrp1.setValue(1);
         },
         {"  NORMFLY 9000 8000 2500 400", "  GATTACK 8500 7500 2500 400 usa0100 0",
          "  GATTACK 7900 6900 2500 400"}},
        {"the AI while the player's side attacks",
         Side::AI,
         [] {},
         {"  NORMFLY 9000 8000 2500 400", "  NORMFLY 8500 7500 2500 400 usa0100 0",
          "  NORMFLY 7900 6900 2500 400"}},
    };
    for (const Case& c : cases) {
        ResetAttack();
        // ResetAttack chooses air to air, so the ground attack is picked again after it and before
        // the case's own changes.
        w.optGroundAttack.setValue(true);
        c.set();
        EXPECT_EQ(Waypoints(c.side), c.lines + Texts{c.side == Side::Player ? AlliedHome : AxisHome})
            << c.name;
    }
}

// On a map with variable bases the attacked side's columns stand at its bases: the group takes the column
// of the base whose reference point lies nearer its point 2 on the route map.
TEST_F(Group1Writers, AVehicleAttackOnAMapWithVariableBases) {
    w.optIndividual.setValue(true);
    quickMisSV().MultiVarPlyrLandingBase = "Base1";
    quickMisSV().MultiVarAILandingBase = "Base2";
    struct Case {
        const char* map;
        const char* base1;
        const char* base2;
        double x, y;  // the player's point 2 on the route map
        std::string point2;
    };
    const std::string column20 = "  GATTACK 2100 3100 1500 350 20_Chief 0";
    const std::string column30 = "  GATTACK 2100 3100 1500 350 30_Chief 0";
    // The mixed-owner and Sakishima cases show that 30_Chief is base 1's column and 20_Chief base
    // 2's. On New Guinea, 6600,2000 therefore lies nearer base 2's reference point, and 3500,5000
    // nearer base 1's. With no base of the attacked side, point 2 stays normal flight.
    const Case cases[] = {
        {"New Guinea", "Axis", "Axis", 6600, 2000, column20},
        {"New Guinea", "Axis", "Axis", 3500, 5000, column30},
        {"New Guinea", "Axis", "Allied", 6600, 2000, column30},
        {"New Guinea", "Allied", "Axis", 3500, 5000, column20},
        {"New Guinea", "Allied", "Allied", 6600, 2000, "  NORMFLY 2100 3100 1500 350"},
        {"Okinawa", "Axis", "Axis", 9800, 1600, column20},
        {"Okinawa", "Axis", "Axis", 6800, 4300, column30},
        {"Kyushu", "Axis", "Axis", 4500, 1100, column20},
        {"Kyushu", "Axis", "Axis", 3500, 7000, column30},
        // Without reference points both distances are equal: base 1's column first.
        {"Sakishima", "Axis", "Axis", 6600, 2000, column30},
        {"Sakishima", "Allied", "Axis", 6600, 2000, column20},
    };
    for (const Case& c : cases) {
        ResetAttack();
        // The map first: a map without target columns of its own gives up "Vehicles" when it is chosen.
        ChooseMap(c.map);
        w.optGroundAttack.setValue(true);
        quickMisSV().MultiVariableBaseMap = true;
        // These name the side owning each base; the player is Allied, so Axis bases hold the
        // columns he can attack.
        mainSV().CurBase1 = c.base1;
        mainSV().CurBase2 = c.base2;
        // The lists are cleared so each case has exactly two entries: a filler at 100,100 and the
        // case's point.
        w.lstX.clear();
        w.lstY.clear();
        w.lstX.addItem("100");
        w.lstY.addItem("100");
        w.lstX.addItem(core::numberText(c.x));
        w.lstY.addItem(core::numberText(c.y));
        EXPECT_EQ(Waypoints(Side::Player), (Texts{"  NORMFLY 1000 2000 1500 350", c.point2, AlliedBase1}))
            << c.map << " " << c.base1 << " " << c.base2 << " " << c.x << "," << c.y;
    }

    // The AI's group looks at its own point 2: the Axis AI attacks the Allied columns.
    ResetAttack();
    ChooseMap("New Guinea");
    w.optGroundAttack.setValue(true);
    w.shpTeam.setFillColor(ui::colours::blue);
    quickMisSV().MultiVariableBaseMap = true;
    // With both bases Allied, the Axis AI picks between both columns by its own point.
    mainSV().CurBase1 = mainSV().CurBase2 = "Allied";
    for (const char* x : {"100", "6600"})
        w.lstX.addItem(x);  // the player's near reference point 2
    for (const char* y : {"100", "2000"})
        w.lstY.addItem(y);
    for (const char* x : {"100", "3500"})
        w.lstXAI.addItem(x);  // the AI's near reference point 1
    for (const char* y : {"100", "5000"})
        w.lstYAI.addItem(y);
    // The AI lands at base 2 because MultiVarAILandingBase was set to "Base2" before the loop and
    // never changed.
    EXPECT_EQ(Waypoints(Side::AI),
              (Texts{"  NORMFLY 9000 8000 2500 400", "  GATTACK 7900 6900 2500 400 30_Chief 0", AxisBase2}));
}

TEST_F(Group1Writers, AShippingAttackOfTheGroupsOwnSide) {
    w.optIndividual.setValue(true);
    ShipAttacks& ships = shipAttacks();
    struct Case {
        const char* name;
        Side side;
        std::function<void()> set;
        Texts lines;
    };
    // Slot 1 of the ship-assignment arrays is the one group 1's writer reads in these cases.
    // Allied ship 3 gives 52_Chief and Axis ship 2 gives 61_Chief. An empty assignment leaves an
    // empty object name, hence the double space before " 0".
    const Case cases[] = {
        {"the Allied player on Axis ship 3",
         Side::Player,
         [&] { ships.AlliedShipAssign[1] = "3"; },
         {"  NORMFLY 1000 2000 1500 350", "  GATTACK 2100 3100 1500 350 52_Chief 0"}},
        {"a player without a ship",
         Side::Player,
         [&] { ships.AlliedShipAssign[1] = ""; },
         {"  NORMFLY 1000 2000 1500 350", "  GATTACK 2100 3100 1500 350  0"}},
        {"the Axis AI on Allied ship 2 at an attack altitude",
         Side::AI,
         [&] {
             w.shpTeam.setFillColor(ui::colours::blue);
             ships.AxisShipAssign[1] = "2";
             w.cboAIAttackAlt.setText("600");
         },
         {"  NORMFLY 9000 8000 2500 400", "  GATTACK 7900 6900 600 400 61_Chief 0"}},
        {"an excluded AI group",
         Side::AI,
         [&] {
             w.shpTeam.setFillColor(ui::colours::blue);
             // The box takes the group off its ship; it is given one again all the same.
             options.chkExcludeAIGrp1.setValue(1);
             ships.AxisShipAssign[1] = "2";
             ships.AlliedShipAssign[1] = "";  // choosing the ship attack gave every group a ship
         },
         {"  NORMFLY 9000 8000 2500 400", "  GATTACK 8500 7500 2500 400 usa0100 0",
          "  GATTACK 7900 6900 2500 400"}},
    };
    for (const Case& c : cases) {
        ResetAttack();
        // The ship attack is chosen after ResetAttack and before the case's own assignments.
        w.optAntiShip.setValue(true);
        c.set();
        EXPECT_EQ(Waypoints(c.side), c.lines + Texts{c.side == Side::Player ? AlliedHome : AxisHome})
            << c.name;
    }
    // The writers leave the chosen object, without " 0", in the ship-target arrays. The player's
    // slot is empty from the empty-assignment case, and the AI's holds ship 2's object, which both
    // AI cases assign.
    EXPECT_EQ(ships.PlyrShipTarget[1], "");
    EXPECT_EQ(ships.AIShipTarget[1], "61_Chief");
}

TEST_F(Group1Writers, TheLandingLine) {
    QuickMisSV& sv = quickMisSV();
    struct Case {
        const char* name;
        Side side;
        std::function<void()> set;
        std::string landing;  // empty: none
    };
    // A seaplane on either Pacific map lands at a normal-flight point at zero altitude and speed,
    // taking precedence even over the AI's carrier. A seaplane on another map writes no landing
    // line. A carrier landing uses the side's first fleet point with its own object and takes
    // precedence over the variable bases.
    const Case cases[] = {
        {"player at home", Side::Player, [] {}, AlliedHome},
        {"AI at home", Side::AI, [] {}, AxisHome},
        {"player seaplane on the Pacific", Side::Player,
         [&] {
             values.side(Side::Player).Plane[0] = "AR_196A3";
             ChooseMap("Pacific");
         },
         "  NORMFLY 13787.31 19439.69 0 0"},
        {"AI seaplane on its carrier on the Pacific with fewer palms", Side::AI,
         [&] {
             values.side(Side::AI).Plane[0] = "PBN1";
             sv.QuickMisAILandPnt = "Carrier";
             ChooseMap("Pacific (Reduced Palms)");
         },
         "  NORMFLY 37810.28 39461.91 0 0"},
        {"seaplane elsewhere", Side::Player,
         [&] {
             values.side(Side::Player).Plane[0] = "MBR_2AM34";
             ChooseMap("Crimea");
         },
         ""},
        {"player on the carrier", Side::Player, [&] { sv.QuickMisPlyrLandPnt = "Carrier"; },
         "  LANDING 5000.5 6000 0 0 100_Chief 0"},
        {"AI on the carrier", Side::AI, [&] { sv.QuickMisAILandPnt = "Carrier"; },
         "  LANDING 7000 8000.25 0 0 110_Chief 0"},
        {"the carrier before the variable bases", Side::Player,
         [&] {
             sv.QuickMisPlyrLandPnt = "Carrier";
             sv.MultiVariableBaseMap = true;
             sv.MultiVarPlyrLandingBase = "Base1";
         },
         "  LANDING 5000.5 6000 0 0 100_Chief 0"},
        {"player at base 2", Side::Player,
         [&] {
             sv.MultiVariableBaseMap = true;
             sv.MultiVarPlyrLandingBase = "Base2";
         },
         AlliedBase2},
        {"AI at base 1", Side::AI,
         [&] {
             sv.MultiVariableBaseMap = true;
             sv.MultiVarAILandingBase = "Base1";
         },
         AxisBase1},
        {"no landing base", Side::Player,
         [&] {
             sv.MultiVariableBaseMap = true;
             sv.MultiVarPlyrLandingBase = "Null";
         },
         ""},
    };
    // The cases change the plane types in values, so the snapshot is restored at the start of each
    // iteration.
    const AssemblyValues fixture = values;
    for (const Case& c : cases) {
        values = fixture;
        // All landing state is reset so a case's carrier or base choice cannot reach the next
        // case.
        sv.QuickMisPlyrLandPnt = sv.QuickMisAILandPnt = "Base";
        sv.MultiVariableBaseMap = false;
        sv.MultiVarPlyrLandingBase = sv.MultiVarAILandingBase = "";
        ChooseMap("Berlin");
        // The fleets, laid after the map, which starts them afresh.
        w.lstNavalPnts.addItem("5000.5 6000");
        w.lstNavalPntsAI.addItem("7000 8000.25");
        c.set();
        const Texts route = c.side == Side::Player ? PlayerHeadToHead : AIHeadToHead;
        // An empty landing means the section ends right after the route.
        EXPECT_EQ(Waypoints(c.side), c.landing.empty() ? route : route + Texts{c.landing}) << c.name;
    }
}

// The carried group has one plane, flies from the player's first point to his point 2, and has no
// landing line. Its nine lines are the last nine a writer appends.
const Texts CarriedGroup{"[g0120]",
                         "  Planes 1",
                         "  Skill 2",
                         "  Class air.JU_88MSTL",
                         "  Fuel 80",
                         "  weapons default",
                         "[g0120_Way]",
                         "  NORMFLY 1000 2000 1500 350",
                         "  NORMFLY 2100 3100 1500 350"};

TEST_F(Group1Writers, TheCompositeAircraftCarriesAGroupOfItsOwn) {
    // Entry 0 set to "False" shows up as "numberOn0 0".
    app().form<fmQuickMisSkins>().lstSkinPlyr1.setList(0, "False");
    values.side(Side::Player).Plane[0] = "FW_190A8MSTL";
    values.side(Side::Player).PlaneNum[0] = "4";
    // The list index matches the value "4" written as "  Planes 4".
    w.cboPlyrPlaneNum1.setListIndex(4);
    ASSERT_TRUE(w.optPlyr1.value());
    EXPECT_TRUE(HasCarriedGroup(w, values));

    // Union Waypoints: group 1's lines do not name the carried group.
    EXPECT_EQ(Written(Side::Player),
              Texts({"[usa0100]", "  Planes 4", "  Skill 2", "  numberOn0 0 ", "  Class air.FW_190A8MSTL",
                     "  Fuel 80", "  weapons default", "[usa0100_Way]"}) +
                  PlayerHeadToHead + Texts{AlliedHome} + CarriedGroup);

    // Individual Waypoints: the start of group 1's route names it.
    w.optIndividual.setValue(true);
    // In the Individual mode the first point names the carried group, and the carried group still
    // follows the landing line.
    EXPECT_EQ(Written(Side::Player),
              Texts({"[usa0100]", "  Planes 4", "  Skill 2", "  numberOn0 0 ", "  Class air.FW_190A8MSTL",
                     "  Fuel 80", "  weapons default", "[usa0100_Way]", "  NORMFLY 1000 2000 1500 350 g0120",
                     "  NORMFLY 1500 2500 1500 350 g0100 0", "  NORMFLY 2100 3100 1500 350", AlliedHome}) +
                  CarriedGroup);

    // It flies to the point 2 the writer is given, whatever the player's army.
    w.cboPlyrArmy.setText("Germany");
    // Point 2 changes with the army switched to Germany, yet the carried group still flies to the
    // given point.
    values.side(Side::Player).Pnt2 = "2222.5 3333";
    const Texts lines = Written(Side::Player);
    EXPECT_EQ(Texts(lines.end() - 2, lines.end()),
              (Texts{"  NORMFLY 1000 2000 1500 350", "  NORMFLY 2222.5 3333 1500 350"}));
    // Its header sits nine lines from the end, the length of CarriedGroup.
    EXPECT_EQ(lines.at(lines.size() - 9), "[g0120]");
}

// The carried group is written only for a group 1 that the user flies; the first waypoint still names it.
TEST_F(Group1Writers, AnAIFlownCompositeAircraftCarriesNoGroup) {
    values.side(Side::Player).Plane[0] = "FW_190A8MSTL";
    // The user flies group 3, so group 1 is AI-flown.
    w.optPlyr3.setValue(true);
    EXPECT_FALSE(HasCarriedGroup(w, values));
    w.optIndividual.setValue(true);
    EXPECT_EQ(Written(Side::Player),
              Texts({"[usa0100]", "  Planes 2", "  Skill 2", "  Class air.FW_190A8MSTL", "  Fuel 80",
                     "  weapons default", "[usa0100_Way]", "  NORMFLY 1000 2000 1500 350 g0120",
                     "  NORMFLY 1500 2500 1500 350 g0100 0", "  NORMFLY 2100 3100 1500 350", AlliedHome}));

    // And no other aircraft carries one, whoever flies it.
    values.side(Side::Player).Plane[0] = "FW_190A8";
    w.optPlyr1.setValue(true);
    EXPECT_FALSE(HasCarriedGroup(w, values));
    // A plain FW_190A8 adds nothing after the home landing line.
    EXPECT_EQ(Written(Side::Player).back(), AlliedHome);
}

}  // namespace
}  // namespace sortiva
