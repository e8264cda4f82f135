// The Multiple Waypoints writers of the eight groups: one waypoint per route point at the point's own
// altitude and speed, on the route (groups 1 and 4) or beside it (groups 2 and 3), the attack point's
// rules, take-off and landing, and the carried group.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "generator/dialogs/fmMapList.h"
#include "generator/flight_groups/flight_group_writers.h"
#include "generator/mission/assembly_values.h"
#include "generator/offset_geometry/offset_geometry.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "support/quick_mission_program.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::QuickMissionProgram;
using Texts = std::vector<std::string>;

// Takes the left list by value and appends to that copy, so `carried + Texts{...}` yields a new
// list and leaves both operands unchanged.
Texts operator+(Texts lines, const Texts& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// Berlin's home bases.
const std::string AxisTakeOff = "  TAKEOFF 65095.68 72689.70 0 0";
const std::string AlliedTakeOff = "  TAKEOFF 30186.97 4053.48 0 0";
const std::string AxisLanding = "  LANDING 66670.13 73111.57 0 0";
const std::string AlliedLanding = "  LANDING 28546.97 4053.48 0 0";
// Home-base take-off lines of the Pacific maps, expected in the seaplane cases.
const std::string PacificAxisTakeOff = "  TAKEOFF 37085.30 43846.32 0 0";
const std::string PacificAlliedTakeOff = "  TAKEOFF 10667.87 11728.06 0 0";

// The American player against the German AI on Berlin, with groups 1 and 4 of both sides. Each route has
// three points whose records give every group its own altitude and speed; point 1 is the attack point.
class MultiGroupWriters : public ::testing::Test {
protected:
    // A non-zero plane-number index marks a group that flies; index 0 makes a writer append
    // nothing (see AGroupWithoutPlanesOrRouteWritesWhatItHas).
    MultiGroupWriters() {
        ChooseMap("Berlin");
        for (Side side : BothSides)
            for (int group : {1, 4})
                w.planeNumCombo(side, group)->setListIndex(group == 1 ? 2 : 3);
        for (const char* point : {"1000 2000", "1500 2500", "2000 3000"})
            w.lstFlyPnts.addItem(point);
        for (const char* point : {"9000 8000", "8500 7500", "8000 7000"})
            w.lstFlyPntsAI.addItem(point);
        // The single tweaked point of each side is where a bombing group's attack point moves when
        // formation points are set ("the bomb point at the moved aim").
        w.lstFlyPntsTwk.addItem("1620 2580");
        w.lstFlyPntsAITwk.addItem("8380 7420");
        for (Side side : BothSides) {
            SideValues& own = values.side(side);
            const bool player = side == Side::Player;
            for (int group : {0, 3}) {
                // Index 0 of the player gives "usa01" + "00" = "usa0100"; index 3 of the AI gives
                // "g0103", the header expected from AI group 4.
                own.GroupID[group] = std::string(player ? "usa01" : "g01") + (group == 0 ? "00" : "03");
                own.PlaneNum[group] = group == 0 ? "2" : "3";
                own.Skill[group] = "1";
                own.Plane[group] = player ? "P_51D20NA" : "BF_109G6";
                own.Fuel[group] = "100";
                own.Weapons[group] = "default";
                // Each group targets the other side's group 1; the writers append " 0" to this
                // value, giving "g0100 0".
                own.GroupTarget[group] = player ? "g0100" : "usa0100";
            }
            own.GroupAlt = "1500";
            own.GroupSpd = "350";
            // Pnt2 is the route's third point (list index 2), where the carried group of a
            // composite aircraft flies.
            own.Pnt2 = (player ? w.lstFlyPnts : w.lstFlyPntsAI).list(2);
            // Index 1 makes the middle route point the attack point; AttackLine reads it as the
            // second waypoint line.
            own.AttackIndex = 1;
            // Groups 1 to 4: altitude columns of five characters, speed columns of three.
            w.routeMap->Alts(side) = {"1000 1000 1000 1300 ", "2000 2100 2200 2300 ", "500  550  600  650  "};
            w.routeMap->Spds(side) = {"350350350400", "300310320330", "250260270280"};
            own.PointAlts = w.routeMap->Alts(side);
            own.PointSpds = w.routeMap->Spds(side);
        }
        ResetAttack();
    }

    // Adds the map to the list if it is missing and selects it, so cases on other maps get that
    // map's bases and reference points.
    void ChooseMap(const std::string& map) {
        ui::ListBox& maps = app().form<fmMapList>().lstMaps;
        if (maps.findExact(map) < 0) maps.addItem(map);
        maps.setListIndex(maps.findExact(map));
    }

    // Nothing bombs, attacks, is assigned, excluded or forced; no fleet; one base per side.
    void ResetAttack() {
        // The red team fill is kept by the Allied vehicle-attack cases; the Axis cases switch it
        // to blue.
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
        // Single-base map by default, so base choices such as "Base1" only count where a case sets
        // this to true.
        sv.MultiVariableBaseMap = false;
        // Every take-off and landing starts at the home base, not a carrier.
        mainSV().PlyrTakeOff = mainSV().PlyrLanding = mainSV().AITakeOff = mainSV().AILanding = "Base";
    }

    // Both fleets sail, each with ships 0 to 3; their first points are where carrier lines stand.
    void SailFleets() {
        // Two entries in each X list make that fleet sail; the attack-rule loop clears these lists
        // so a fleet sails only where a case calls SailFleets.
        for (ui::TextList* route : {&w.lstNavalX, &w.lstNavalXAI}) {
            route->clear();
            route->addItem("100");
            route->addItem("200");
        }
        w.lstNavalPnts.clear();
        // These first naval points become the coordinates of carrier take-off and landing lines,
        // such as "TAKEOFF 5000.5 6000 0 0 103_Chief 0".
        w.lstNavalPnts.addItem("5000.5 6000");
        w.lstNavalPntsAI.clear();
        w.lstNavalPntsAI.addItem("7000 8000.25");
        for (int ship = 0; ship < 4; ++ship) {
            // Four carriers per side, so ship numbers 0 to 3 in the plane entries name real ships.
            fleetClasses().AlliedFleetClasses[std::size_t(ship)] = "USSEssexCV9";
            fleetClasses().AxisFleetClasses[std::size_t(ship)] = "IJNAkagiCV";
        }
    }

    // What the writer of group 1 to 4 of the side appends, with fresh values.
    Texts Written(Side side, int group) {
        using Writer = void (*)(fmQuickMis&, AssemblyValues&);
        const Writer player[] = {SetMultiPlayer1, SetMultiPlayer2, SetMultiPlayer3, SetMultiPlayer4};
        const Writer ai[] = {SetMultiAI1, SetMultiAI2, SetMultiAI3, SetMultiAI4};
        AssemblyValues copy = values;
        w.lstQuickMisFile.clear();
        (side == Side::Player ? player : ai)[group - 1](w, copy);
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

    // Index 1 is the attack point only while there is no take-off line; ResetAttack clears both
    // take-off boxes for this reason.
    std::string AttackLine(Side side, int group) { return Waypoints(side, group).at(1); }

    // Declared before `w`, which is initialised from it; members are initialised in declaration
    // order.
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    AssemblyValues values;
};

// An entry without a ship ("None") gives the attack point the air target, written as the group
// target plus " 0"; the other points end in a single blank.
TEST_F(MultiGroupWriters, EachGroupFliesEveryRoutePointInItsOwnColumn) {
    // Beside the enemy fleet without a ship to attack, the attack point names the air target.
    for (const char* tag : {"1 1 None G1", "1 1 None G4"}) {
        fleets.lstPlyrPlanesAINavy.addItem(tag);
        fleets.lstAIPlanes.addItem(tag);
    }
    // With take-off off, the section holds three route points and the home landing; altitude and
    // speed come from column 1 of each record.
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
    // With no attack index, point 1 is written like any other point.
    EXPECT_EQ(Waypoints(Side::Player, 1).at(1), "  NORMFLY 1500 2500 2000 300 ");
    values.side(Side::Player).AttackIndex = 1;
    fleets.lstPlyrPlanesAINavy.clear();
    // Once the navy entries are cleared, no rule gives the attack point a target, so it loses the
    // air target as well.
    EXPECT_EQ(Waypoints(Side::Player, 1).at(1), "  NORMFLY 1500 2500 2000 300 ");
}

TEST_F(MultiGroupWriters, AGroupWithoutPlanesOrRouteWritesWhatItHas) {
    // Index 0 gives player group 4 no planes.
    w.cboPlyrPlaneNum4.setListIndex(0);
    AssemblyValues after = values;
    w.lstQuickMisFile.clear();
    SetMultiPlayer4(w, after);
    EXPECT_EQ(Entries(w.lstQuickMisFile), Texts{});
    EXPECT_EQ(after.side(Side::Player).GroupTarget[3], "g0100 0") << "the target is prepared all the same";

    // With take-off on and the route emptied, only the home take-off and landing remain; the blank
    // target is never written.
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
             // An empty assignment still gives GATTACK, with an empty target followed by " 0".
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
             // The attack takes the first G1 entry that names a ship (ship 3), on the enemy fleet
             // whose chief prefix is 11: "113_Chief".
             for (const char* entry : {"1 1 None G1", "1 1 2 G4", "1 1 3 G1", "1 1 1 G1"})
                 fleets.lstPlyrPlanesAINavy.addItem(entry);
             w.chkPlyrBomb.setValue(1);
             options.chkForceGAttack.setValue(1);
         },
         "  GATTACK " + p1 + " 113_Chief 0"},
        {"the AI's fleet attack on the player's fleet", Side::AI, 4,
         [&] {
             SailFleets();
             // The AI's entry names ship 0 of the player's fleet, prefix 10: "100_Chief".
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
             // This fleet does not sail, so the ship entry is ignored and the anchored-ships rule
             // gives the static target.
             fleets.lstPlyrPlanesAINavy.addItem("1 1 2 G1");
             w.chkPlyrBomb.setValue(1);
             w.chkAttackShips.setValue(1);
         },
         "  GATTACK " + p1 + "  73_Static 0"},
    };
    // Every case starts from ResetAttack with both fleets stopped, so no case's settings carry
    // into the next one.
    for (const Case& c : cases) {
        ResetAttack();
        w.lstNavalX.clear();
        w.lstNavalXAI.clear();
        c.set();
        EXPECT_EQ(AttackLine(c.side, c.group), c.line) << c.name;
    }
}

// Player group 4's vehicle target depends on which map reference point is nearer the attack point
// and on who holds the two bases; a tie gives no target.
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
        // Only the middle X/Y entries (the attack index) are non-zero; the written point still
        // comes from lstFlyPnts, so these lists feed only the distance check.
        for (const char* x : {"0", c.x, "0"})
            w.lstX.addItem(x);
        for (const char* y : {"0", c.y, "0"})
            w.lstY.addItem(y);
        mainSV().CurBase1 = c.base1;
        mainSV().CurBase2 = c.base2;
        // An empty target means the attack point is flown over: NORMFLY with a trailing blank.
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
        // An empty string means the section has no such line.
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
             // Take-off uses the last G1 entry (ship 3, prefix 10: "103_Chief"), whereas the
             // attack rule uses the first entry that names a ship.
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
             // No G4 entry exists, so player group 4 falls back to the home base.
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
             // Base1 is Allied, so the AI gets no take-off line; Base2 is Axis, so it keeps its
             // landing.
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
             // A carrier landing comes before the seaplane rule, and the map is Pacific, so
             // take-off uses the Pacific home base.
             fleets.lstAIPlanesAINavy.addItem("1 1 2 G1");
         },
         PacificAxisTakeOff, "  LANDING 7000 8000.25 0 0 112_Chief 0", "Pacific"},
    };
    // Restored before each case, because some cases change the planes in `values`.
    const AssemblyValues fixture = values;
    for (const Case& c : cases) {
        values = fixture;
        ChooseMap(c.map);
        ResetAttack();
        SailFleets();
        // Cleared so that base choices from the last case do not carry over into the next one.
        sv.MultiVarPlyrTOffBase = sv.MultiVarPlyrLandingBase = sv.MultiVarAITOffBase =
            sv.MultiVarAILandingBase = "";
        w.chkPlyrTakeOff.setValue(1);
        w.chkAITakeOff.setValue(1);
        c.set();
        const Texts lines = Waypoints(c.side, c.group);
        ASSERT_GE(lines.size(), 3u) << c.name;
        // The route has three points, so five lines mean take-off and landing, and four without
        // take-off mean a landing. Example: "a seaplane elsewhere" has take-off plus three points,
        // four lines, so no landing.
        const bool takesOff = lines.front().starts_with("  TAKEOFF");
        const bool lands = lines.size() == (takesOff ? 5u : 4u);
        EXPECT_EQ(takesOff ? lines.front() : "", c.takeOff) << c.name;
        EXPECT_EQ(lands ? lines.back() : "", c.landing) << c.name;
        // Checks that the line count matches the expected lines.
        EXPECT_EQ(lines.size(), 3u + !c.takeOff.empty() + !c.landing.empty()) << c.name;
    }
}

TEST_F(MultiGroupWriters, TheCompositeAircraftOfPlayerGroup1CarriesAGroup) {
    // This composite aircraft in group 1 appends a carried group, one JU_88MSTL, after the lead's
    // section.
    values.side(Side::Player).Plane[0] = "FW_190A8MSTL";
    values.side(Side::Player).Plane[3] = "FW_190A8MSTL";
    ASSERT_TRUE(w.optPlyr1.value());
    const Texts carried{"[g0120]",    "  Planes 1",        "  Skill 1",   "  Class air.JU_88MSTL",
                        "  Fuel 100", "  weapons default", "[g0120_Way]", "  NORMFLY 1000 2000 1500 350"};
    const Texts written = Written(Side::Player, 1);
    ASSERT_GE(written.size(), carried.size() + 1);
    // The carried group's last nine lines: its eight header and waypoint lines, then a flight to
    // Pnt2. Unlike the lead's lines, these use GroupAlt and GroupSpd (1500, 350), with no trailing
    // blank.
    EXPECT_EQ(Texts(written.end() - 9, written.end()), carried + Texts{"  NORMFLY 2000 3000 1500 350"});
    EXPECT_EQ(std::count(written.begin(), written.end(), "[g0120]"), 1);

    // On a route of two points the carried group flies to the route's last point.
    w.lstFlyPnts.removeItem(2);
    // Removes the third route point and clears Pnt2; the carried group then flies to the route's
    // last point, 1500 2500.
    values.side(Side::Player).Pnt2.clear();
    EXPECT_EQ(Written(Side::Player, 1).back(), "  NORMFLY 1500 2500 1500 350");

    const Texts group4 = Written(Side::Player, 4);
    EXPECT_EQ(std::count(group4.begin(), group4.end(), "[g0120]"), 0) << "group 4 carries none";
    // Selects group 2 as the user's group, so group 1 no longer carries one.
    w.optPlyr2.setValue(true);
    const Texts notFlown = Written(Side::Player, 1);
    EXPECT_EQ(std::count(notFlown.begin(), notFlown.end(), "[g0120]"), 0)
        << "nor a group the user does not fly";
}

// Groups 2 and 3 of both sides on the same routes, 50 metres beside them.
class MultiOffsetGroupWriters : public MultiGroupWriters {
protected:
    // Groups 2 and 3 fly one plane each, 50 m (GroupingDist) beside the route. Their IDs come from
    // the index: player 1 gives "usa0101", AI 2 gives "g0102".
    MultiOffsetGroupWriters() {
        for (Side side : BothSides) {
            SideValues& own = values.side(side);
            const bool player = side == Side::Player;
            own.GroupingDist = 50;
            for (int group : {2, 3}) {
                w.planeNumCombo(side, group)->setListIndex(1);
                const int index = group - 1;
                own.GroupID[index] = std::string(player ? "usa010" : "g010") + std::to_string(index);
                own.PlaneNum[index] = "1";
                own.Skill[index] = "2";
                own.Plane[index] = player ? "P_47D27" : "FW_190A8";
                own.Fuel[index] = "100";
                own.Weapons[index] = "default";
                own.GroupTarget[index] = player ? "g0101" : "usa0102";
            }
        }
    }

    // Both sides fly `points`, each point with the same records.
    void LayRoutes(const Texts& points) {
        for (Side side : BothSides) {
            ui::TextList& route = side == Side::Player ? w.lstFlyPnts : w.lstFlyPntsAI;
            route.clear();
            for (const std::string& point : points)
                route.addItem(point);
            w.routeMap->Alts(side).assign(points.size(), "1000 1100 1200 1300 ");
            w.routeMap->Spds(side).assign(points.size(), "350360370380");
            values.side(side).PointAlts = w.routeMap->Alts(side);
            values.side(side).PointSpds = w.routeMap->Spds(side);
        }
    }

    // The points of the group's waypoint lines ("  NORMFLY x y altitude speed target").
    Texts Points(Side side, int group) {
        Texts points;
        for (const std::string& line : Waypoints(side, group)) {
            if (!line.starts_with("  NORMFLY ") && !line.starts_with("  GATTACK ")) continue;
            const std::size_t x = line.find_first_not_of(' ', 10);
            const std::size_t afterY = line.find(' ', line.find(' ', x) + 1);
            points.push_back(line.substr(x, afterY - x));
        }
        return points;
    }
};

// The order here matches the four entries of each case's `targets` array.
constexpr struct {
    Side side;
    int group;
} OffsetGroups[] = {{Side::Player, 2}, {Side::Player, 3}, {Side::AI, 2}, {Side::AI, 3}};

// The first and last points lie beside the route's first and last legs: player group 2 and AI group 3 on
// the right of the direction of flight, player group 3 and AI group 2 on its left.
TEST_F(MultiOffsetGroupWriters, TheEndPointsLieBesideTheEndLegs) {
    struct Case {
        Texts route;
        Texts right;  // first and last point on the right
        Texts left;
    };
    const Case cases[] = {
        {{"100 100", "100 500"}, {"150 100", "150 500"}, {"50 100", "50 500"}},
        {{"0 0", "300 400"}, {"40 -30", "340 370"}, {"-40 30", "260 430"}},
        {{"500 200", "100 200"}, {"500 250", "100 250"}, {"500 150", "100 150"}},
        {{"0 0", "0 100", "100 100"}, {"50 0", "100 50"}, {"-50 0", "100 150"}},
    };
    for (const Case& k : cases) {
        LayRoutes(k.route);
        for (const auto& g : OffsetGroups) {
            // True for player group 2 (both sides of == true) and for AI group 3 (both false).
            const bool right = (g.side == Side::Player) == (g.group == 2);
            const Texts points = Points(g.side, g.group);
            ASSERT_EQ(points.size(), k.route.size()) << k.route[0];
            EXPECT_EQ((Texts{points.front(), points.back()}), right ? k.right : k.left)
                << k.route[0] << " " << (g.side == Side::Player ? "player " : "AI ") << g.group;
        }
    }
}

TEST_F(MultiOffsetGroupWriters, EachGroupWritesItsWholeSectionBesideTheRoute) {
    w.chkPlyrTakeOff.setValue(1);
    const AssemblyValues before = values;
    AssemblyValues after = values;
    w.lstQuickMisFile.clear();
    // The route runs along (500, 500)/|...| = (0.7071, 0.7071). The right offset (35.36, -35.36)
    // moves 1000 2000 to 1035.36 1964.64. Both legs are parallel, so the middle corner is 1535.36
    // 2464.64.
    SetMultiPlayer2(w, after);
    // Group 2's columns of the records; the middle point at the corner of the two legs' parallels, which
    // the group's offset text keeps.
    EXPECT_EQ(Entries(w.lstQuickMisFile),
              Texts({"[usa0101]", "  Planes 1", "  Skill 2", "  Class air.P_47D27", "  Fuel 100",
                     "  weapons default", "[usa0101_Way]", AlliedTakeOff, "  NORMFLY 1035.36 1964.64 1000 350 ",
                     "  NORMFLY 1535.36 2464.64 2100 310 g0101 0", "  NORMFLY 2035.36 2964.64 550 260 ",
                     AlliedLanding}));
    // The writer records group 2's attack-point position for later use.
    EXPECT_EQ(offsetPoints().Plyr2OffsetPnt, "1535.36 2464.64");
    EXPECT_EQ(after.side(Side::Player).GroupTarget[1], "g0101 0");

    // Group 3 lies on the left, (-35.36, 35.36), and reads column 3 (2200, 320 at point 1).
    EXPECT_EQ(Waypoints(Side::Player, 3),
              Texts({AlliedTakeOff, "  NORMFLY 964.64 2035.36 1000 350 ", "  NORMFLY 1464.64 2535.36 2200 320 g0101 0",
                     "  NORMFLY 1964.64 3035.36 600 270 ", AlliedLanding}));
    EXPECT_EQ(Waypoints(Side::AI, 2),
              Texts({"  NORMFLY 9035.36 7964.64 1000 350 ", "  NORMFLY 8535.36 7464.64 2100 310 usa0102 0",
                     "  NORMFLY 8035.36 6964.64 550 260 ", AxisLanding}));
    EXPECT_EQ(Written(Side::AI, 3).at(0), "[g0102]");
    EXPECT_EQ(offsetPoints().AI2OffsetPnt, "8535.36 7464.64");

    // A group without planes appends nothing; its target is prepared all the same.
    w.cboAIPlaneNum3.setListIndex(0);
    // Restored so that the AI group 3 call starts from the targets before any writer ran.
    after = before;
    w.lstQuickMisFile.clear();
    SetMultiAI3(w, after);
    EXPECT_EQ(Entries(w.lstQuickMisFile), Texts{});
    EXPECT_EQ(after.side(Side::AI).GroupTarget[2], "usa0102 0");
}

// The targets of the attack point differ by member: the statics' numbers, the fleet's chief prefix, the
// vehicle columns and the side that attacks.
TEST_F(MultiOffsetGroupWriters, TheAttackPointRulesOfEachMember) {
    struct Case {
        const char* name;
        // The choices, with the bomb box of the member's side where the case bombs (one side at a time).
        std::function<void(Side)> set;
        // Player group 2, player group 3, AI group 2, AI group 3: the kind's first letter ("G" an attack,
        // "N" flown over) and the target.
        std::string targets[4];
    };
    // An empty base leaves the single-base map; otherwise both sides' target base is set.
    const auto targetBase = [&](const char* base) {
        if (!*base) return;
        quickMisSV().MultiVariableBaseMap = true;
        quickMisSV().MultiVarPlyrTargetBase = quickMisSV().MultiVarAITargetBase = base;
    };
    // All four assign boxes are ticked whatever the member, so each member's target comes from its
    // own assign box.
    const auto assignAirbase = [&](Side side, const char* base) {
        w.bombBox(side).setValue(1);
        w.chkAirbase.setValue(1);
        for (ui::CheckBox* box : {&options.chkPlyrAssign2, &options.chkPlyrAssign3, &options.chkAIAssign2,
                                  &options.chkAIAssign3})
            box->setValue(1);
        options.cboPlyrTarget.setListIndex(0);
        options.cboAITarget.setListIndex(0);
        targetBase(base);
    };
    const auto attack = [&](Side side, ui::CheckBox& box, const char* base) {
        w.bombBox(side).setValue(1);
        box.setValue(1);
        targetBase(base);
    };
    const Case cases[] = {
        {"the assigned airbase", [&](Side side) { assignAirbase(side, ""); },
         {"G 25_Static 0", "G 105_Static 0", "G 255_Static 0", "G 235_Static 0"}},
        {"the assigned airbase at base 1", [&](Side side) { assignAirbase(side, "Base1"); },
         {"G 225_Static 0", "G 235_Static 0", "G 255_Static 0", "G 235_Static 0"}},
        {"the assigned airbase at base 2", [&](Side side) { assignAirbase(side, "Base2"); },
         {"G 25_Static 0", "G 105_Static 0", "G 25_Static 0", "G 105_Static 0"}},
        {"the airbase attack", [&](Side side) { attack(side, w.chkAttackAirBase, ""); },
         {"G 25_Static 0", "G 105_Static 0", "G 255_Static 0", "G 235_Static 0"}},
        {"the airbase attack at base 1", [&](Side side) { attack(side, w.chkAttackAirBase, "Base1"); },
         {"G 255_Static 0", "G 235_Static 0", "G 255_Static 0", "G 235_Static 0"}},
        {"the anchored ships", [&](Side side) { attack(side, w.chkAttackShips, ""); },
         {"G 70_Static 0", "G 71_Static 0", "G 311_Static 0", "G 312_Static 0"}},
        {"the anchored ships at base 1", [&](Side side) { attack(side, w.chkAttackShips, "Base1"); },
         {"G 311_Static 0", "G 312_Static 0", "G 311_Static 0", "G 312_Static 0"}},
        {"the Desert's planes in place of the missing ones",
         [&](Side side) {
             ChooseMap(UIString(205));
             attack(side, w.chkAttackAirBase, "");
         },
         {"G 20_Static 0", "G 105_Static 0", "G 255_Static 0", "G 230_Static 0"}},
        {"a ship of the enemy fleet",
         [&](Side side) {
             SailFleets();
             for (const char* entry : {"1 1 None G2", "1 1 2 G2", "1 1 3 G3"}) {
                 fleets.lstPlyrPlanesAINavy.addItem(entry);
                 fleets.lstAIPlanes.addItem(entry);
             }
             attack(side, w.chkAttackAirBase, "");
         },
         {"G112_Chief 0", "G113_Chief 0", "G102_Chief 0", "G103_Chief 0"}},
        {"the Allied vehicle attack", [&](Side) { w.optGroundAttack.setValue(true); },
         {"G21_Chief 0", "G22_Chief 0", "Nusa0102 0", "Nusa0102 0"}},
        {"the Axis vehicle attack",
         [&](Side) {
             w.optGroundAttack.setValue(true);
             w.shpTeam.setFillColor(ui::colours::blue);
         },
         {"Ng0101 0", "Ng0101 0", "G31_Chief 0", "G32_Chief 0"}},
        {"the Axis vehicle attack, AI group 3 excluded",
         [&](Side) {
             w.optGroundAttack.setValue(true);
             w.shpTeam.setFillColor(ui::colours::blue);
             options.chkExcludeAIGrp3.setValue(1);
         },
         {"Ng0101 0", "Ng0101 0", "G31_Chief 0", "Nusa0102 0"}},
        {"the forced attack, player group 3 excluded",
         [&](Side) {
             options.chkForceGAttack.setValue(1);
             options.chkExcludePlyrGrp3.setValue(1);
         },
         {"G 0_Static 0", "Ng0101 0", "G 0_Static 0", "G 0_Static 0"}},
    };
    for (const Case& k : cases) {
        // Each member is run alone, so only its side's bomb box is set.
        for (int m = 0; m < 4; ++m) {
            const auto& g = OffsetGroups[m];
            // Reset to Berlin because the Desert case changes the map; ResetAttack leaves the
            // group 2 and 3 assign boxes and the group 3 exclude boxes alone, so they are cleared
            // here.
            ChooseMap("Berlin");
            ResetAttack();
            for (ui::CheckBox* box : {&options.chkPlyrAssign2, &options.chkPlyrAssign3, &options.chkAIAssign2,
                                      &options.chkAIAssign3, &options.chkExcludePlyrGrp3, &options.chkExcludeAIGrp3})
                box->setValue(0);
            k.set(g.side);
            const std::string line = AttackLine(g.side, g.group);
            // The first letter of the expected target chooses the line's keyword; the rest, such
            // as " 25_Static 0" or "112_Chief 0", must end the line.
            const std::string kind = k.targets[m][0] == 'G' ? "  GATTACK " : "  NORMFLY ";
            // The columns of the group at the attack point, then the target after one blank.
            const std::string columns = g.group == 2 ? " 2100 310 " : " 2200 320 ";
            EXPECT_TRUE(line.starts_with(kind)) << k.name << " / " << m << ": " << line;
            EXPECT_TRUE(line.ends_with(columns + k.targets[m].substr(1))) << k.name << " / " << m << ": " << line;
        }
    }
}

// The bomb point of a group beside the route moves with the lead's aim at a middle waypoint only; offsets
// without a marked quadrant (a restored file) leave it where it was computed.
TEST_F(MultiOffsetGroupWriters, TheBombPointMovesWithTheAimAtAMiddleWaypoint) {
    w.chkPlyrBomb.setValue(1);
    options.lstFormPnts.addItem("120");
    options.lstFormPnts.addItem("80");
    options.lblNE.setCaption("120 , 80");
    EXPECT_EQ(Points(Side::Player, 2), Texts({"1035.36 1964.64", "1655.36 2544.64", "2035.36 2964.64"}));
    EXPECT_EQ(offsetPoints().Plyr2OffsetPnt, "1655.36 2544.64");
    EXPECT_EQ(AttackLine(Side::Player, 3), "  GATTACK 1584.64 2615.36 2200 320 ");
    // AI group 3 stays at its right-hand offset of the (-500, -500) leg, (-35.36, 35.36) from 8500
    // 7500.
    EXPECT_EQ(Points(Side::AI, 3)[1], "8464.64 7535.36") << "the AI's side does not bomb";

    // With the attack at an end point (0 or 2), no point moves.
    for (int attackIndex : {0, 2}) {
        values.side(Side::Player).AttackIndex = attackIndex;
        EXPECT_EQ(Points(Side::Player, 2), Texts({"1035.36 1964.64", "1535.36 2464.64", "2035.36 2964.64"}))
            << attackIndex;
    }
    values.side(Side::Player).AttackIndex = 1;
    // An empty quadrant caption leaves the computed point unmoved.
    options.lblNE.setCaption("");
    EXPECT_EQ(Points(Side::Player, 2)[1], "1535.36 2464.64");
}

}  // namespace
}  // namespace sortiva
