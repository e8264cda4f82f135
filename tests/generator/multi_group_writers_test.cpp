// The Multiple Waypoints writers of groups 1 and 4 of both sides: one waypoint per route point at the
// point's own altitude and speed, the attack point's rules, take-off and landing, and the carried group.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "generator/dialogs/fmMapList.h"
#include "generator/flight_groups/flight_group_writers.h"
#include "generator/mission/assembly_values.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/main_sv.h"
#include "support/quick_mission_program.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::QuickMissionProgram;
using Texts = std::vector<std::string>;

Texts operator+(Texts lines, const Texts& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Berlin's home bases.
const std::string AxisTakeOff = "  TAKEOFF 65095.68 72689.70 0 0";
const std::string AlliedTakeOff = "  TAKEOFF 30186.97 4053.48 0 0";
const std::string AxisLanding = "  LANDING 66670.13 73111.57 0 0";
const std::string AlliedLanding = "  LANDING 28546.97 4053.48 0 0";
const std::string PacificAxisTakeOff = "  TAKEOFF 37085.30 43846.32 0 0";
const std::string PacificAlliedTakeOff = "  TAKEOFF 10667.87 11728.06 0 0";

// The American player against the German AI on Berlin, with groups 1 and 4 of both sides. Each route has
// three points whose records give every group its own altitude and speed; point 1 is the attack point.
class MultiGroupWriters : public ::testing::Test {
protected:
    MultiGroupWriters() {
        ChooseMap("Berlin");
        for (Side side : BothSides)
            for (int group : {1, 4})
                w.planeNumCombo(side, group)->setListIndex(group == 1 ? 2 : 3);
        for (const char* point : {"1000 2000", "1500 2500", "2000 3000"})
            w.lstFlyPnts.addItem(point);
        for (const char* point : {"9000 8000", "8500 7500", "8000 7000"})
            w.lstFlyPntsAI.addItem(point);
        w.lstFlyPntsTwk.addItem("1620 2580");
        w.lstFlyPntsAITwk.addItem("8380 7420");
        for (Side side : BothSides) {
            SideValues& own = values.side(side);
            const bool player = side == Side::Player;
            for (int group : {0, 3}) {
                own.GroupID[group] = std::string(player ? "usa01" : "g01") + (group == 0 ? "00" : "03");
                own.PlaneNum[group] = group == 0 ? "2" : "3";
                own.Skill[group] = "1";
                own.Plane[group] = player ? "P_51D20NA" : "BF_109G6";
                own.Fuel[group] = "100";
                own.Weapons[group] = "default";
                own.GroupTarget[group] = player ? "g0100" : "usa0100";
            }
            own.GroupAlt = "1500";
            own.GroupSpd = "350";
            own.Pnt2 = (player ? w.lstFlyPnts : w.lstFlyPntsAI).list(2);
            own.AttackIndex = 1;
            // Groups 1 to 4: altitude columns of five characters, speed columns of three.
            own.PointAlts = {"1000 1000 1000 1300 ", "2000 2100 2200 2300 ", "500  550  600  650  "};
            own.PointSpds = {"350350350400", "300310320330", "250260270280"};
        }
        ResetAttack();
    }

    void ChooseMap(const std::string& map) {
        ui::ListBox& maps = app().form<fmMapList>().lstMaps;
        if (maps.findExact(map) < 0) maps.addItem(map);
        maps.setListIndex(maps.findExact(map));
    }

    // Nothing bombs, attacks, is assigned, excluded or forced; no fleet; one base per side.
    void ResetAttack() {
        w.optAirToAir.setValue(true);
        w.shpTeam.setFillColor(ui::colours::red);
        for (ui::CheckBox* box :
             {&w.chkPlyrBomb, &w.chkAIBomb, &w.chkAttackShips, &w.chkAttackAirBase, &w.chkAirbase,
              &w.chkShipping, &w.chkPlyrTakeOff, &w.chkAITakeOff, &options.chkForceGAttack,
              &options.chkPlyrAssign1, &options.chkPlyrAssign4, &options.chkAIAssign1, &options.chkAIAssign4,
              &options.chkExcludePlyrGrp1, &options.chkExcludePlyrGrp4, &options.chkExcludeAIGrp1,
              &options.chkExcludeAIGrp4})
            box->setValue(0);
        options.lstFormPnts.clear();
        for (ui::TextList* list : {&fleets.lstPlyrPlanes, &fleets.lstAIPlanesAINavy, &fleets.lstAIPlanes,
                                   &fleets.lstPlyrPlanesAINavy})
            list->clear();
        QuickMisSV& sv = quickMisSV();
        sv.MultiVariableBaseMap = false;
        mainSV().PlyrTakeOff = mainSV().PlyrLanding = mainSV().AITakeOff = mainSV().AILanding = "Base";
    }

    // Both fleets sail, each with ships 0 to 3; their first points are where carrier lines stand.
    void SailFleets() {
        for (ui::TextList* route : {&w.lstNavalX, &w.lstNavalXAI}) {
            route->clear();
            route->addItem("100");
            route->addItem("200");
        }
        w.lstNavalPnts.clear();
        w.lstNavalPnts.addItem("5000.5 6000");
        w.lstNavalPntsAI.clear();
        w.lstNavalPntsAI.addItem("7000 8000.25");
        for (int ship = 0; ship < 4; ++ship) {
            fleetClasses().AlliedFleetClasses[std::size_t(ship)] = "USSEssexCV9";
            fleetClasses().AxisFleetClasses[std::size_t(ship)] = "IJNAkagiCV";
        }
    }

    // What the writer of group 1 or 4 of the side appends, with fresh values.
    Texts Written(Side side, int group) {
        AssemblyValues copy = values;
        w.lstQuickMisFile.clear();
        if (side == Side::Player)
            (group == 1 ? SetMultiPlayer1 : SetMultiPlayer4)(w, copy);
        else
            (group == 1 ? SetMultiAI1 : SetMultiAI4)(w, copy);
        return Entries(w.lstQuickMisFile);
    }

    // The lines of the writer's first waypoint section.
    Texts Waypoints(Side side, int group) {
        Texts waypoints;
        bool inWay = false;
        for (const std::string& line : Written(side, group)) {
            if (line.starts_with("[")) {
                if (inWay) break;
                inWay = line.ends_with("_Way]");
                continue;
            }
            if (inWay) waypoints.push_back(line);
        }
        return waypoints;
    }

    std::string AttackLine(Side side, int group) { return Waypoints(side, group).at(1); }

    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    AssemblyValues values;
};

TEST_F(MultiGroupWriters, EachGroupFliesEveryRoutePointInItsOwnColumn) {
    // Beside the enemy fleet without a ship to attack, the attack point names the air target.
    for (const char* tag : {"1 1 None G1", "1 1 None G4"}) {
        fleets.lstPlyrPlanesAINavy.addItem(tag);
        fleets.lstAIPlanes.addItem(tag);
    }
    EXPECT_EQ(Written(Side::Player, 1),
              Texts({"[usa0100]", "  Planes 2", "  Skill 1", "  Class air.P_51D20NA", "  Fuel 100",
                     "  weapons default", "[usa0100_Way]", "  NORMFLY 1000 2000 1000 350 ",
                     "  NORMFLY 1500 2500 2000 300 g0100 0", "  NORMFLY 2000 3000 500 250 ", AlliedLanding}));
    EXPECT_EQ(Waypoints(Side::Player, 4),
              Texts({"  NORMFLY 1000 2000 1300 400 ", "  NORMFLY 1500 2500 2300 330 g0100 0",
                     "  NORMFLY 2000 3000 650 280 ", AlliedLanding}));
    EXPECT_EQ(Waypoints(Side::AI, 1),
              Texts({"  NORMFLY 9000 8000 1000 350 ", "  NORMFLY 8500 7500 2000 300 usa0100 0",
                     "  NORMFLY 8000 7000 500 250 ", AxisLanding}));
    EXPECT_EQ(Written(Side::AI, 4).at(0), "[g0103]");
    EXPECT_EQ(Waypoints(Side::AI, 4).at(2), "  NORMFLY 8000 7000 650 280 ");

    // Without an attack point no point names it; nor does an attack point that no rule gives a target.
    values.side(Side::Player).AttackIndex = -1;
    EXPECT_EQ(Waypoints(Side::Player, 1).at(1), "  NORMFLY 1500 2500 2000 300 ");
    values.side(Side::Player).AttackIndex = 1;
    fleets.lstPlyrPlanesAINavy.clear();
    EXPECT_EQ(Waypoints(Side::Player, 1).at(1), "  NORMFLY 1500 2500 2000 300 ");
}

TEST_F(MultiGroupWriters, AGroupWithoutPlanesOrRouteWritesWhatItHas) {
    w.cboPlyrPlaneNum4.setListIndex(0);
    AssemblyValues after = values;
    w.lstQuickMisFile.clear();
    SetMultiPlayer4(w, after);
    EXPECT_EQ(Entries(w.lstQuickMisFile), Texts{});
    EXPECT_EQ(after.side(Side::Player).GroupTarget[3], "g0100 0") << "the target is prepared all the same";

    values.side(Side::AI).GroupTarget[0] = " ";
    w.chkAITakeOff.setValue(1);
    w.lstFlyPntsAI.clear();
    EXPECT_EQ(Waypoints(Side::AI, 1), Texts({AxisTakeOff, AxisLanding}));
}

TEST_F(MultiGroupWriters, TheAttackPointRules) {
    ShipAttacks& ships = shipAttacks();
    struct Case {
        const char* name;
        Side side;
        int group;
        std::function<void()> set;
        std::string line;
    };
    // The attack point of player group 1 and of the AI's group 4 with their altitudes and speeds.
    const std::string p1 = "1500 2500 2000 300";
    const std::string a4 = "8500 7500 2300 330";
    const Case cases[] = {
        {"a bombing group without target", Side::Player, 1, [&] { w.chkPlyrBomb.setValue(1); },
         "  GATTACK " + p1 + " "},
        {"the bomb point at the moved aim", Side::AI, 4,
         [&] {
             w.chkAIBomb.setValue(1);
             options.lstFormPnts.addItem("120");
             options.lstFormPnts.addItem("80");
             w.lstFlyPntsAITwk.clear();
             w.lstFlyPntsAITwk.addItem("8380 7420");
         },
         "  GATTACK 8380 7420 2300 330 "},
        {"assigned to the populated airbase", Side::Player, 1,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkAirbase.setValue(1);
             options.chkPlyrAssign1.setValue(1);
             options.cboPlyrTarget.setListIndex(0);
         },
         "  GATTACK " + p1 + "  15_Static 0"},
        {"the AI's group 4 assigned to the anchored ships", Side::AI, 4,
         [&] {
             w.chkAIBomb.setValue(1);
             w.chkShipping.setValue(1);
             options.chkAIAssign4.setValue(1);
             options.cboAITarget.setListIndex(1);
         },
         "  GATTACK " + a4 + "  313_Static 0"},
        {"assigned to ships that are not there", Side::Player, 1,
         [&] {
             w.chkPlyrBomb.setValue(1);
             options.chkPlyrAssign1.setValue(1);
             options.cboPlyrTarget.setListIndex(1);
         },
         "  GATTACK " + p1 + " "},
        {"a bombing group excluded", Side::Player, 1,
         [&] {
             w.chkPlyrBomb.setValue(1);
             options.chkExcludePlyrGrp1.setValue(1);
         },
         "  NORMFLY " + p1 + " g0100 0"},
        {"anchored ships bombed", Side::Player, 1,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkAttackShips.setValue(1);
         },
         "  GATTACK " + p1 + "  73_Static 0"},
        {"anchored ships without the bomb: player group", Side::Player, 1,
         [&] { w.chkAttackShips.setValue(1); }, "  NORMFLY " + p1 + " g0100 0"},
        {"anchored ships without the bomb: AI group 1", Side::AI, 1, [&] { w.chkAttackShips.setValue(1); },
         "  NORMFLY 8500 7500 2000 300 "},
        {"anchored ships without the bomb: AI group 4", Side::AI, 4, [&] { w.chkAttackShips.setValue(1); },
         "  NORMFLY " + a4 + " usa0100 0"},
        {"the airbase bombed by the AI's group 4", Side::AI, 4,
         [&] {
             w.chkAIBomb.setValue(1);
             w.chkAttackAirBase.setValue(1);
         },
         "  GATTACK " + a4 + "  260_Static 0"},
        {"the target base 1 of a two-base map", Side::Player, 1,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkAttackAirBase.setValue(1);
             quickMisSV().MultiVariableBaseMap = true;
             quickMisSV().MultiVarPlyrTargetBase = "Base1";
         },
         "  GATTACK " + p1 + "  215_Static 0"},
        {"no target base", Side::Player, 1,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkAttackShips.setValue(1);
             quickMisSV().MultiVariableBaseMap = true;
             quickMisSV().MultiVarPlyrTargetBase = "Null";
         },
         "  GATTACK " + p1 + " "},
        {"the Allied ship attack", Side::Player, 1,
         [&] {
             w.optAntiShip.setValue(true);
             ships.AlliedShipAssign[1] = "2";
         },
         "  GATTACK " + p1 + " 51_Chief 0"},
        {"a ship attack without its ship", Side::Player, 4,
         [&] {
             w.optAntiShip.setValue(true);
             ships.AlliedShipAssign[4] = "";
         },
         "  GATTACK 1500 2500 2300 330  0"},
        {"the other side's ship attack", Side::AI, 4, [&] { w.optAntiShip.setValue(true); },
         "  NORMFLY " + a4 + " usa0100 0"},
        {"the Allied vehicle attack", Side::Player, 4, [&] { w.optGroundAttack.setValue(true); },
         "  GATTACK 1500 2500 2300 330 23_Chief 0"},
        {"the Axis vehicle attack", Side::AI, 1,
         [&] {
             w.optGroundAttack.setValue(true);
             w.shpTeam.setFillColor(ui::colours::blue);
         },
         "  GATTACK 8500 7500 2000 300 30_Chief 0"},
        {"a vehicle attack excluded", Side::AI, 4,
         [&] {
             w.optGroundAttack.setValue(true);
             w.shpTeam.setFillColor(ui::colours::blue);
             options.chkExcludeAIGrp4.setValue(1);
         },
         "  NORMFLY " + a4 + " usa0100 0"},
        {"the forced attack after the bomb", Side::Player, 1,
         [&] {
             w.chkPlyrBomb.setValue(1);
             w.chkAttackShips.setValue(1);
             options.chkForceGAttack.setValue(1);
         },
         "  GATTACK " + p1 + "  0_Static 0"},
        {"the forced attack excluded", Side::Player, 4,
         [&] {
             options.chkForceGAttack.setValue(1);
             options.chkExcludePlyrGrp4.setValue(1);
         },
         "  NORMFLY 1500 2500 2300 330 g0100 0"},
        {"the first entry with a ship of the enemy fleet", Side::Player, 1,
         [&] {
             SailFleets();
             for (const char* entry : {"1 1 None G1", "1 1 2 G4", "1 1 3 G1", "1 1 1 G1"})
                 fleets.lstPlyrPlanesAINavy.addItem(entry);
             w.chkPlyrBomb.setValue(1);
             options.chkForceGAttack.setValue(1);
         },
         "  GATTACK " + p1 + " 113_Chief 0"},
        {"the AI's fleet attack on the player's fleet", Side::AI, 4,
         [&] {
             SailFleets();
             fleets.lstAIPlanes.addItem("1 1 0 G4");
         },
         "  GATTACK " + a4 + " 100_Chief 0"},
        {"an entry without a ship", Side::Player, 1,
         [&] {
             SailFleets();
             fleets.lstPlyrPlanesAINavy.addItem("1 1 None G1");
         },
         "  NORMFLY " + p1 + " g0100 0"},
        {"an entry without a ship and a later rule", Side::Player, 1,
         [&] {
             SailFleets();
             fleets.lstPlyrPlanesAINavy.addItem("1 1 None G1");
             w.chkPlyrBomb.setValue(1);
         },
         "  GATTACK " + p1 + " "},
        {"a ship of a fleet that does not sail", Side::Player, 1,
         [&] {
             fleets.lstPlyrPlanesAINavy.addItem("1 1 2 G1");
             w.chkPlyrBomb.setValue(1);
             w.chkAttackShips.setValue(1);
         },
         "  GATTACK " + p1 + "  73_Static 0"},
    };
    for (const Case& c : cases) {
        ResetAttack();
        w.lstNavalX.clear();
        w.lstNavalXAI.clear();
        c.set();
        EXPECT_EQ(AttackLine(c.side, c.group), c.line) << c.name;
    }
}

TEST_F(MultiGroupWriters, TheVehicleColumnNearerTheAttackPoint) {
    struct Case {
        std::string map;
        const char* x;
        const char* y;
        const char* base1;
        const char* base2;
        std::string target;  // of player group 4
    };
    const Case cases[] = {
        // New Guinea: A (3400, 4950), B (6700, 1900).
        {"New Guinea", "3500", "4900", "Axis", "Axis", "33_Chief 0"},
        {"New Guinea", "6600", "2000", "Axis", "Axis", "23_Chief 0"},
        {"New Guinea", "6600", "2000", "Axis", "Allied", "33_Chief 0"},
        {"New Guinea", "3500", "4900", "Allied", "Allied", ""},
        // Okinawa: A (6750, 4400), B (9887, 1590); Kyushu: A (3510, 7350), B (4520, 1000).
        {"Okinawa", "9800", "1600", "Axis", "Axis", "23_Chief 0"},
        {"Okinawa", "6700", "4400", "Allied", "Axis", "23_Chief 0"},
        {"Kyushu", "3510", "7000", "Axis", "Allied", "33_Chief 0"},
        {"Kyushu", "4015", "4175", "Axis", "Axis", ""},  // as far from A as from B
        // A two-base map without reference points: both at (0, 0), always as far.
        {"Sakishima", "100", "100", "Axis", "Axis", ""},
    };
    for (const Case& c : cases) {
        ChooseMap(c.map);
        ResetAttack();
        w.optGroundAttack.setValue(true);
        quickMisSV().MultiVariableBaseMap = true;
        w.lstX.clear();
        w.lstY.clear();
        for (const char* x : {"0", c.x, "0"})
            w.lstX.addItem(x);
        for (const char* y : {"0", c.y, "0"})
            w.lstY.addItem(y);
        mainSV().CurBase1 = c.base1;
        mainSV().CurBase2 = c.base2;
        const std::string expected =
            c.target.empty() ? "  NORMFLY 1500 2500 2300 330 " : "  GATTACK 1500 2500 2300 330 " + c.target;
        EXPECT_EQ(AttackLine(Side::Player, 4), expected) << c.map << " " << c.x << " " << c.y;
    }
}

TEST_F(MultiGroupWriters, TakeOffAndLandingByKindAndBase) {
    QuickMisSV& sv = quickMisSV();
    MainSV& main = mainSV();
    struct Case {
        const char* name;
        Side side;
        int group;
        std::function<void()> set;
        std::string takeOff, landing;  // empty: none
        std::string map = "Berlin";
    };
    const Case cases[] = {
        {"player at home", Side::Player, 1, [] {}, AlliedTakeOff, AlliedLanding},
        {"AI at home", Side::AI, 4, [] {}, AxisTakeOff, AxisLanding},
        {"without the take-off box", Side::Player, 4, [&] { w.chkPlyrTakeOff.setValue(0); }, "",
         AlliedLanding},
        {"the last G1 entry names the ship", Side::Player, 1,
         [&] {
             main.PlyrTakeOff = main.PlyrLanding = "Carrier";
             for (const char* entry : {"1 1 2 G1", "1 1 0 G4", "1 1 3 G1"})
                 fleets.lstPlyrPlanes.addItem(entry);
         },
         "  TAKEOFF 5000.5 6000 0 0 103_Chief 0", "  LANDING 5000.5 6000 0 0 103_Chief 0"},
        {"the AI's group 4 on its carrier", Side::AI, 4,
         [&] {
             main.AITakeOff = main.AILanding = "Carrier";
             fleets.lstAIPlanesAINavy.addItem("1 1 1 G4");
         },
         "  TAKEOFF 7000 8000.25 0 0 111_Chief 0", "  LANDING 7000 8000.25 0 0 111_Chief 0"},
        {"take-off on the carrier, landing at home", Side::Player, 4,
         [&] {
             main.PlyrTakeOff = "Carrier";
             fleets.lstPlyrPlanes.addItem("1 1 0 G4");
         },
         "  TAKEOFF 5000.5 6000 0 0 100_Chief 0", AlliedLanding},
        {"a group without a ship", Side::Player, 1,
         [&] {
             main.PlyrTakeOff = main.PlyrLanding = "Carrier";
             fleets.lstPlyrPlanes.addItem("1 1 None G1");
         },
         AlliedTakeOff, AlliedLanding},
        {"a group without an entry", Side::Player, 4,
         [&] {
             main.PlyrTakeOff = main.PlyrLanding = "Carrier";
             fleets.lstPlyrPlanes.addItem("1 1 2 G1");
         },
         AlliedTakeOff, AlliedLanding},
        {"base 1 and base 2", Side::Player, 1,
         [&] {
             main.CurBase1 = "Allied";
             main.CurBase2 = "Allied";
             sv.MultiVariableBaseMap = true;
             sv.MultiVarPlyrTOffBase = "Base1";
             sv.MultiVarPlyrLandingBase = "Base2";
         },
         "  TAKEOFF 100974.07 25330.67 0 0", "  LANDING 111514.67 80112.72 0 0", "Okinawa"},
        {"a base of the other side", Side::AI, 1,
         [&] {
             main.CurBase1 = "Allied";
             main.CurBase2 = "Axis";
             sv.MultiVariableBaseMap = true;
             sv.MultiVarAITOffBase = "Base1";
             sv.MultiVarAILandingBase = "Base2";
         },
         "", "  LANDING 111514.67 80112.72 0 0", "Okinawa"},
        {"any other base", Side::Player, 1,
         [&] {
             main.CurBase1 = main.CurBase2 = "Allied";
             sv.MultiVariableBaseMap = true;
             sv.MultiVarPlyrTOffBase = "Null";
             sv.MultiVarPlyrLandingBase = "";
         },
         "", "", "Okinawa"},
        {"a seaplane of group 1 on the Pacific", Side::Player, 1,
         [&] { values.side(Side::Player).Plane[0] = "AR_196A3"; }, PacificAlliedTakeOff,
         "  NORMFLY 13787.31 19439.69 0 0", "Pacific"},
        {"a seaplane of group 4 on the Pacific", Side::Player, 4,
         [&] { values.side(Side::Player).Plane[3] = "PBN1"; }, PacificAlliedTakeOff,
         "  NORMFLY 14351.17 19639.55 0 0", "Pacific (Reduced Palms)"},
        {"the AI's seaplane of group 4", Side::AI, 4, [&] { values.side(Side::AI).Plane[3] = "JU_52_3MG5E"; },
         PacificAxisTakeOff, "  NORMFLY 37568.62 38944.07 0 0", "Pacific"},
        {"a seaplane elsewhere", Side::AI, 1, [&] { values.side(Side::AI).Plane[0] = "MBR_2AM34"; },
         AxisTakeOff, ""},
        {"a seaplane on its carrier", Side::AI, 1,
         [&] {
             values.side(Side::AI).Plane[0] = "MBR_2AM34";
             main.AILanding = "Carrier";
             fleets.lstAIPlanesAINavy.addItem("1 1 2 G1");
         },
         PacificAxisTakeOff, "  LANDING 7000 8000.25 0 0 112_Chief 0", "Pacific"},
    };
    const AssemblyValues fixture = values;
    for (const Case& c : cases) {
        values = fixture;
        ChooseMap(c.map);
        ResetAttack();
        SailFleets();
        sv.MultiVarPlyrTOffBase = sv.MultiVarPlyrLandingBase = sv.MultiVarAITOffBase =
            sv.MultiVarAILandingBase = "";
        w.chkPlyrTakeOff.setValue(1);
        w.chkAITakeOff.setValue(1);
        c.set();
        const Texts lines = Waypoints(c.side, c.group);
        ASSERT_GE(lines.size(), 3u) << c.name;
        const bool takesOff = lines.front().starts_with("  TAKEOFF");
        const bool lands = lines.size() == (takesOff ? 5u : 4u);
        EXPECT_EQ(takesOff ? lines.front() : "", c.takeOff) << c.name;
        EXPECT_EQ(lands ? lines.back() : "", c.landing) << c.name;
        EXPECT_EQ(lines.size(), 3u + !c.takeOff.empty() + !c.landing.empty()) << c.name;
    }
}

TEST_F(MultiGroupWriters, TheCompositeAircraftOfPlayerGroup1CarriesAGroup) {
    values.side(Side::Player).Plane[0] = "FW_190A8MSTL";
    values.side(Side::Player).Plane[3] = "FW_190A8MSTL";
    ASSERT_TRUE(w.optPlyr1.value());
    const Texts carried{"[g0120]",    "  Planes 1",        "  Skill 1",   "  Class air.JU_88MSTL",
                        "  Fuel 100", "  weapons default", "[g0120_Way]", "  NORMFLY 1000 2000 1500 350"};
    const Texts written = Written(Side::Player, 1);
    ASSERT_GE(written.size(), carried.size() + 1);
    EXPECT_EQ(Texts(written.end() - 9, written.end()), carried + Texts{"  NORMFLY 2000 3000 1500 350"});
    EXPECT_EQ(std::count(written.begin(), written.end(), "[g0120]"), 1);

    // On a route of two points the carried group flies to the route's last point.
    w.lstFlyPnts.removeItem(2);
    values.side(Side::Player).Pnt2.clear();
    EXPECT_EQ(Written(Side::Player, 1).back(), "  NORMFLY 1500 2500 1500 350");

    const Texts group4 = Written(Side::Player, 4);
    EXPECT_EQ(std::count(group4.begin(), group4.end(), "[g0120]"), 0) << "group 4 carries none";
    w.optPlyr2.setValue(true);
    const Texts notFlown = Written(Side::Player, 1);
    EXPECT_EQ(std::count(notFlown.begin(), notFlown.end(), "[g0120]"), 0)
        << "nor a group the user does not fly";
}

}  // namespace
}  // namespace sortiva
