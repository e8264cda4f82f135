#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/pacific_airbase_sv.h"
#include "generator/map_choice/active_airbases.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/main_sv.h"
#include "shell/app.h"
#include "skins/fmQuickMisSkins.h"
#include "support/mission_program.h"
#include "targets/fmAddOptions.h"
#include "targets/fmShipAttackAssign.h"
#include "targets/fmShipChoice.h"
#include "targets/target_ships.h"

namespace sortiva::testing {

// The choices behind the reviewed missions of tests/golden, laid out as a user would make them.

// Union Waypoints on Crimea, head to head: the player flies the composite aircraft in group 1 with a
// skin and one plane's markings off and meets the AI's altitude; one American AI group. Each side lands
// at its home base; the carried group follows the player's group. (union_crimea.mis)
inline void LayOutUnionMissionOnCrimea(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Crimea");
    w.cboHour.setText("06");
    w.cboMins.setText("45");
    w.cboWeather.setText("Cloudy");
    w.cboCloudHeight.setText("800.0");

    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    w.cboPlyrPlaneNum1.setText("2");
    w.cboPlyrSkill1.setText("Veteran");
    w.cboPlyrWeapons1.setText("default");
    w.cboPlyrFuel.setListIndex(5);
    w.cboPlyrAltitude.setText("2000");
    ui::TextList& skins = app().form<fmQuickMisSkins>().lstSkinPlyr1;
    skins.setList(4, "mySkin.bmp");
    skins.setList(1, "False");

    w.cboAIPlane1.setText("P_51D20NA");
    w.cboAIPlaneNum1.setText("3");
    w.cboAIWeapons1.setText("2xTank");
    w.cboAIAltitude.setText("3000");
    w.chkPlyrMeetAltitude.setValue(1);
    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
}

// Individual Waypoints on Kiev with the advanced settings' speeds: the player's composite aircraft names
// its carried group on its first waypoint; a Russian AI group flies its own route. (individual_kiev.mis)
inline void LayOutIndividualMissionOnKiev(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Kiev");
    w.optIndividual.setValue(true);
    w.cboHour.setText("23");
    w.cboMins.setText("55");
    w.cboWeather.setText("Thunder");
    w.cboCloudHeight.setText("1500.0");
    w.chkUseAdvanced.setValue(1);
    fmAdvanced& advanced = app().form<fmAdvanced>();
    advanced.cboPlyrSpeed.setText("400");
    advanced.cboAISpeed.setText("300");

    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    w.cboPlyrPlaneNum1.setText("4");
    w.cboPlyrSkill1.setText("Ace");
    w.cboPlyrWeapons1.setText("none");
    w.cboPlyrFuel.setListIndex(9);

    w.cboAIPlane1.setText("YAK_3");
    w.cboAIPlaneNum1.setText("2");
    w.cboAISkill1.setText("Rookie");
    w.cboAIFuel.setListIndex(4);
    w.cboAIAltitude.setText("2500");

    program.layRoute(Side::Player, {"-5000.5 12000", "-2500.25 14000.75", ".5 16001.5"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
}

// The landing toggle, used as a user does, until the side lands where it should: on its carrier or at
// its base.
inline void ToggleLandingTo(fmQuickMis& w, Side side, bool carrier) {
    const QuickMisSV& sv = quickMisSV();
    const std::string& kind = side == Side::Player ? sv.QuickMisPlyrLandPnt : sv.QuickMisAILandPnt;
    if ((kind == "Carrier") != carrier) SortQuickMisLandingPoints(w, side);
}

// Union Waypoints on Wake Island, whose one base serves both sides: each side lands at that base (the
// landing toggle sends a side there where the map puts it on its carrier). A Japanese player group meets
// an American AI group head to head. (union_wake_island.mis)
inline void LayOutUnionMissionOnWakeIsland(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Wake Island");
    w.cboHour.setText("08");
    w.cboMins.setText("30");
    w.cboWeather.setText("Clear");
    w.cboCloudHeight.setText("1000.0");

    w.cboPlyrPlane1.setText("A6M2_21");
    w.cboPlyrPlaneNum1.setText("2");
    w.cboPlyrSkill1.setText("Average");
    w.cboPlyrWeapons1.setText("1xdt");
    w.cboPlyrFuel.setListIndex(7);
    w.cboPlyrAltitude.setText("1500");

    w.cboAIPlane1.setText("F4F3");
    w.cboAIPlaneNum1.setText("4");
    w.cboAISkill1.setText("Ace");
    w.cboAIWeapons1.setText("2x58dt");
    w.cboAIFuel.setListIndex(9);
    w.cboAIAltitude.setText("2500");
    program.layRoute(Side::Player, {"30000 40000", "20000 30000", "10000.25 5000.5"});
    // After the aircraft, whose armies set the one-base landings again.
    ToggleLandingTo(w, Side::Player, false);
    ToggleLandingTo(w, Side::AI, false);
}

// Individual Waypoints on Okinawa with its two bases handed over: base 1 to the Axis, base 2 to the
// Allied side, as the route map leaves them. Each side toggles its landing to the carrier and back, which
// chooses the base its side holds: the American player lands at base 2, the Japanese AI at base 1.
// (individual_okinawa.mis)
inline void LayOutIndividualMissionOnOkinawa(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Okinawa");
    w.optIndividual.setValue(true);
    w.cboHour.setText("14");
    w.cboMins.setText("15");
    w.cboWeather.setText("Hazy");
    w.cboCloudHeight.setText("1200.0");

    w.cboPlyrPlane1.setText("P_40E");
    w.cboPlyrPlaneNum1.setText("3");
    w.cboPlyrSkill1.setText("Veteran");
    w.cboPlyrWeapons1.setText("default");
    w.cboPlyrFuel.setListIndex(5);
    w.cboPlyrAltitude.setText("1000");

    w.cboAIPlane1.setText("A6M5");
    w.cboAIPlaneNum1.setText("2");
    w.cboAISkill1.setText("Rookie");
    w.cboAIWeapons1.setText("2x60");
    w.cboAIFuel.setListIndex(3);
    w.cboAIAltitude.setText("2000");

    program.layRoute(Side::Player, {"90000 30000", "95000.5 50000", "100000 70000.75"});
    program.layRoute(Side::AI, {"120000 90000", "110000 60000.5", "105000.25 40000"});
    mainSV().CurBase1 = "Axis";
    mainSV().CurBase2 = "Allied";
    for (const Side side : {Side::Player, Side::AI})
        for (int toggle = 0; toggle < 2; ++toggle)
            SortQuickMisLandingPoints(w, side);
}

// Union Waypoints on Midway, whose base the Allied side holds: the Japanese player's groups land on the
// generic carrier that leads the player's fleet, at the first point of the fleet's route; the American AI
// lands at the base. The landing toggle puts each side there once the aircraft, whose armies set the
// one-base landings again, are chosen. (union_midway_carrier.mis)
inline void LayOutUnionMissionFromCarrierOnMidway(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Midway");
    w.cboHour.setText("05");
    w.cboMins.setText("40");
    w.cboWeather.setText("Poor");
    w.cboCloudHeight.setText("600.0");

    w.cboPlyrPlane1.setText("A6M2_21");
    w.cboPlyrPlaneNum1.setText("4");
    w.cboPlyrSkill1.setText("Veteran");
    w.cboPlyrWeapons1.setText("none");
    w.cboPlyrFuel.setListIndex(9);
    w.cboPlyrAltitude.setText("1200");

    w.cboAIPlane1.setText("F4F3");
    w.cboAIPlaneNum1.setText("2");
    w.cboAISkill1.setText("Average");
    w.cboAIWeapons1.setText("default");
    w.cboAIFuel.setListIndex(4);
    w.cboAIAltitude.setText("2000");
    program.layRoute(Side::Player, {"100000 20000", "110000.5 27000", "120000 34000.25"});

    // The player's fleet as the fleet editor leaves it: the generic carrier alone, and its route of two
    // points in picture units and in metres, laid afresh in place of the map's default tracks.
    for (ui::TextList* track :
         {&w.lstNavalX, &w.lstNavalY, &w.lstNavalPnts, &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPntsAI})
        track->clear();
    ui::TextList& fleet = app().form<fmNavalProperties>().lstAxisNavalProp;
    fleet.clear();
    fleet.addItem("IJNCVGeneric 8570 4880 1");
    RefillFleetClasses();
    for (const char* twips : {"3000", "3600"}) {
        w.lstNavalX.addItem(twips);
        w.lstNavalY.addItem(twips);
    }
    w.lstNavalPnts.addItem("60000.5 40000");
    w.lstNavalPnts.addItem("65000 42000.25");
    ToggleLandingTo(w, Side::Player, true);
    ToggleLandingTo(w, Side::AI, false);
}

// Multiple Waypoints on Berlin: groups 1 and 4 of both sides take off from their home bases and fly their
// routes at each point's own altitudes and speeds (group 4 above its lead). The player's group 1 bombs its
// attack point, the aim moved 120 metres east and 80 north; the AI's attack point names the air target.
// (multiple_berlin.mis)
inline void LayOutMultipleMissionOnBerlin(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Berlin");
    w.optMultiple.setValue(true);
    w.cboHour.setText("09");
    w.cboMins.setText("15");

    w.cboPlyrPlane1.setText("P_51D20NA");
    w.cboPlyrPlaneNum1.setText("2");
    w.cboPlyrSkill1.setText("Veteran");
    w.cboPlyrWeapons1.setText("default");
    w.cboPlyrPlane4.setText("P_51D20NA");
    w.cboPlyrPlaneNum4.setText("3");
    w.cboPlyrWeapons4.setText("default");
    w.cboAIPlane1.setText("BF_109G6");
    w.cboAIPlaneNum1.setText("4");
    w.cboAIWeapons1.setText("default");
    w.cboAIPlane4.setText("FW_190A8");
    w.cboAIPlaneNum4.setText("1");
    w.cboAIWeapons4.setText("default");
    for (int group : {2, 3}) {
        w.planeNumCombo(Side::Player, group)->setListIndex(0);
        w.planeNumCombo(Side::AI, group)->setListIndex(0);
    }
    w.chkPlyrTakeOff.setValue(1);
    w.chkAITakeOff.setValue(1);

    program.layMultipleRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"},
                             {"1200 4800", "1500 4500", "1800 4200"},
                             {"1000 1000 1000 1300 ", "2500 2500 2500 2800 ", "800  800  800  1100 "},
                             {"350350350400", "300300300330", "400400400410"});
    program.layMultipleRoute(Side::AI, {"40000 50000", "35000 45000", "30000 40000.5", "25000 35000"},
                             {"4000 1000", "3500 1500", "3000 2000", "2500 2500"},
                             {"3000 3000 3000 3100 ", "3200 3200 3200 3300 ", "2900 2900 2900 3000 ",
                              "1500 1500 1500 1600 "},
                             {"450450450450", "420420420420", "380380380380", "350350350350"});
    w.routeMap->setAttackPoint(Side::Player, {1500, 4500, 1});
    w.routeMap->setAttackPoint(Side::AI, {3000, 2000, 2});
    w.chkPlyrBomb.setValue(1);
    fmAddOptions& options = app().form<fmAddOptions>();
    options.lstFormPnts.clear();
    options.lstFormPnts.addItem("120");
    options.lstFormPnts.addItem("80");
    w.lstFlyPntsTwk.clear();
    w.lstFlyPntsTwk.addItem("15120.5 25080.25");
}

// Multiple Waypoints with the four groups of both sides, groups 2 and 3 at the moderate spacing of 250
// metres beside their leads. The player's route turns at an axis corner (east, then north), runs straight
// north, turns to 45 degrees and runs on at 45 degrees, turns obliquely and nearly reverses; its point 4 is
// the attack point. The AI's runs west, turns obliquely, north and north-west; it flies over its attack
// point 2 with its air target.
inline void LayOutMultipleFourGroups(MissionProgram& program, const std::string& map, const char* playerPlanes[4],
                                     const char* aiPlanes[4]) {
    fmQuickMis& w = program.window();
    program.chooseMap(map);
    w.optMultiple.setValue(true);
    w.cboHour.setText("11");
    w.cboMins.setText("45");
    for (int group = 1; group <= 4; ++group) {
        w.planeCombo(Side::Player, group)->setText(playerPlanes[group - 1]);
        w.planeNumCombo(Side::Player, group)->setText(std::to_string(1 + group % 3));
        w.weaponsCombo(Side::Player, group)->setText("default");
        w.planeCombo(Side::AI, group)->setText(aiPlanes[group - 1]);
        w.planeNumCombo(Side::AI, group)->setText(std::to_string(1 + (group + 1) % 3));
        w.weaponsCombo(Side::AI, group)->setText("default");
    }
    w.cboGrouping.setText("Moderate");
    w.chkPlyrTakeOff.setValue(1);
    w.chkAITakeOff.setValue(1);
    program.layMultipleRoute(
        Side::Player,
        {"50000 50000", "52000 50000", "52000 52000", "52000 54000", "53000 55000", "54000 56000", "56000 56500",
         "54500 56200"},
        {"3000 4000", "3200 4000", "3200 3800", "3200 3600", "3300 3500", "6600 2000", "3600 3450", "3450 3480"},
        {"1000 1000 1000 1050 ", "1200 1250 1300 1250 ", "1500 1500 1500 1550 ", "1500 1500 1500 1550 ",
         "2000 2100 2200 2300 ", "1500 1500 1500 1550 ", "1500 1500 1500 1550 ", "800  800  800  850  "},
        {"350350350350", "340350360370", "350350350350", "350350350350", "300310320330", "350350350350",
         "350350350350", "400400400400"});
    program.layMultipleRoute(Side::AI, {"70000 40000", "68000 40000", "66000 41000", "66000 43000", "64000 45000"},
                             {"5000 4500", "4800 4500", "4600 4400", "4600 4200", "4400 4000"},
                             {"2500 2500 2500 2600 ", "2500 2500 2500 2600 ", "2700 2800 2900 3000 ",
                              "2500 2500 2500 2600 ", "2000 2000 2000 2100 "},
                             {"420420420420", "420420420420", "380390400410", "420420420420", "400400400400"});
    w.routeMap->setAttackPoint(Side::Player, {6600, 2000, 4});
    w.routeMap->setAttackPoint(Side::AI, {4600, 4400, 2});
}

// The four groups on New Guinea, the American player attacking the vehicle columns: the attack point lies
// nearer base 2, which the Japanese hold (base 1 is American), so each group names its column of base 2.
// (multiple_four_groups_new_guinea.mis)
inline void LayOutMultipleFourGroupsOnNewGuinea(MissionProgram& program) {
    const char* playerPlanes[] = {"P_40E", "F4F3", "P_40E", "F4F3"};
    const char* aiPlanes[] = {"A6M2_21", "KI_84_IA", "A6M2_21", "KI_84_IA"};
    LayOutMultipleFourGroups(program, "New Guinea", playerPlanes, aiPlanes);
    mainSV().CurBase1 = "Allied";
    mainSV().CurBase2 = "Axis";
    program.window().optGroundAttack.userClick();
}

// The four groups on New Guinea with its airbases populated, the American player bombing the airbase of
// base 2, which the Japanese hold: each group names its own object there (planes 15, 25 and 105, truck
// 45), and each base holds its owner's objects. (multiple_four_groups_new_guinea_airbase.mis)
inline void LayOutMultipleFourGroupsBombingTheNewGuineaAirbase(MissionProgram& program) {
    const char* playerPlanes[] = {"P_40E", "F4F3", "P_40E", "F4F3"};
    const char* aiPlanes[] = {"A6M2_21", "KI_84_IA", "A6M2_21", "KI_84_IA"};
    LayOutMultipleFourGroups(program, "New Guinea", playerPlanes, aiPlanes);
    fmQuickMis& w = program.window();
    w.chkAirbase.setValue(1);
    w.chkPlyrBomb.setValue(1);
    w.chkAttackAirBase.setValue(1);
    mainSV().CurBase1 = "Allied";
    mainSV().CurBase2 = "Axis";
    quickMisSV().MultiVarPlyrTargetBase = "Base2";
}

// The four groups on Crimea, the American player bombing at point 4 with the aim moved 120 metres east and
// 80 north: group 1 bombs at the moved lead point, groups 2 and 3 at their own points moved alike.
// (multiple_four_groups_crimea_bombing.mis)
inline void LayOutMultipleFourGroupsBombingOnCrimea(MissionProgram& program) {
    const char* playerPlanes[] = {"P_51D20NA", "P_40M", "P_51D20NA", "P_40M"};
    const char* aiPlanes[] = {"BF_109G6", "FW_190A8", "BF_109G6", "FW_190A8"};
    LayOutMultipleFourGroups(program, "Crimea", playerPlanes, aiPlanes);
    fmQuickMis& w = program.window();
    w.chkPlyrBomb.setValue(1);
    fmAddOptions& options = app().form<fmAddOptions>();
    options.lstFormPnts.clear();
    options.lstFormPnts.addItem("120");
    options.lstFormPnts.addItem("80");
    options.lblNE.setCaption("120 , 80");
    w.lstFlyPntsTwk.clear();
    w.lstFlyPntsTwk.addItem("53120 55080");
}

// Multiple Waypoints on the Pacific: the American player's group 1 takes off from and lands on the carrier
// of its fleet and attacks the Japanese fleet's carrier at its attack point; the Japanese AI's group 1
// takes off from its home base and its group 4, seaplanes, alight at their water point.
// (multiple_pacific_carrier.mis)
inline void LayOutMultipleCarrierMissionOnPacific(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Pacific");
    w.optMultiple.setValue(true);
    w.cboPlyrPlane1.setText("F4F3");
    w.cboPlyrPlaneNum1.setText("2");
    w.cboPlyrWeapons1.setText("default");
    w.cboAIPlane1.setText("A6M2_21");
    w.cboAIPlaneNum1.setText("3");
    w.cboAIWeapons1.setText("default");
    w.cboAIPlane4.setText("AR_196A3");
    w.cboAIPlaneNum4.setText("1");
    w.cboAIWeapons4.setText("default");
    for (int group : {2, 3}) {
        w.planeNumCombo(Side::Player, group)->setListIndex(0);
        w.planeNumCombo(Side::AI, group)->setListIndex(0);
    }
    w.planeNumCombo(Side::Player, 4)->setListIndex(0);
    w.chkPlyrTakeOff.setValue(1);
    w.chkAITakeOff.setValue(1);
    program.layMultipleRoute(Side::Player, {"12000 18000", "20000.25 26000", "28000 30000"},
                             {"1000 5000", "1600 4400", "2200 4000"},
                             {"1500 1500 1500 1600 ", "900  900  900  1000 ", "1500 1500 1500 1600 "},
                             {"300300300300", "250250250250", "300300300300"});
    program.layMultipleRoute(Side::AI, {"36000 42000", "30000 36000"}, {"5000 800", "4500 1200"},
                             {"2000 2000 2000 2100 ", "2400 2400 2400 2500 "},
                             {"380380380380", "360360360360"});
    w.routeMap->setAttackPoint(Side::Player, {1600, 4400, 1});

    // Both fleets as the fleet editor leaves them: each its generic carrier, sailing a route of two points.
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    fleets.lstAlliedNavalProp.clear();
    fleets.lstAlliedNavalProp.addItem("USSCVGeneric 8570 4880 1");
    fleets.lstAxisNavalProp.clear();
    fleets.lstAxisNavalProp.addItem("IJNCVGeneric 8570 4880 1");
    RefillFleetClasses();
    for (const char* twips : {"3000", "3600"}) {
        w.lstNavalX.addItem(twips);
        w.lstNavalY.addItem(twips);
        w.lstNavalXAI.addItem(twips);
        w.lstNavalYAI.addItem(twips);
    }
    w.lstNavalPnts.addItem("15000.5 20000");
    w.lstNavalPnts.addItem("16000 21000");
    w.lstNavalPntsAI.addItem("33000 39000.25");
    w.lstNavalPntsAI.addItem("34000 40000");
    // The player's group 1 on the carrier of its fleet, and beside the AI's fleet attacking its carrier;
    // the AI's groups fly from the base and attack no ship.
    for (ui::TextList* list : {&fleets.lstPlyrPlanes, &fleets.lstPlyrPlanesAINavy, &fleets.lstAIPlanesAINavy,
                               &fleets.lstAIPlanes})
        list->clear();
    fleets.lstPlyrPlanes.addItem("8570 4880 0 G1");
    fleets.lstPlyrPlanesAINavy.addItem("8570 4880 0 G1");
    fleets.lstAIPlanesAINavy.addItem("8000 4000 None G1");
    fleets.lstAIPlanesAINavy.addItem("8000 4200 None G4");
    fleets.lstAIPlanes.addItem("8000 4000 None G1");
    fleets.lstAIPlanes.addItem("8000 4200 None G4");
    mainSV().PlyrTakeOff = mainSV().PlyrLanding = "Carrier";
    mainSV().AITakeOff = mainSV().AILanding = "Base";
}

// Multiple Waypoints on Crimea with the composite aircraft in the player's group 1, which Create Mission
// refuses: both routes complete with three points, a change of group 1's plane count rebuilds the line
// store, and the carried group follows group 1 from the route's start to its third point.
// (multiple_carried_group_rebuild.mis, the rebuilt store)
inline void LayOutMultipleCarriedGroupRebuildOnCrimea(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Crimea");
    w.optMultiple.setValue(true);
    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    w.cboPlyrSkill1.setText("Ace");
    w.cboPlyrWeapons1.setText("default");
    w.cboPlyrAltitude.setText("2000");
    w.cboAIPlane1.setText("YAK_3");
    w.cboAIWeapons1.setText("default");
    for (int group : {2, 3, 4}) {
        w.planeNumCombo(Side::Player, group)->setListIndex(0);
        w.planeNumCombo(Side::AI, group)->setListIndex(0);
    }
    program.layMultipleRoute(Side::Player, {"30000 40000", "35000.5 45000", "40000 50000.25"},
                             {"2000 3000", "2300 2700", "2600 2400"},
                             {"2000 2000 2000 2100 ", "2200 2000 2000 2100 ", "2000 2000 2000 2100 "},
                             {"350350350350", "320350350350", "350350350350"});
    program.layMultipleRoute(Side::AI, {"60000 70000", "55000 65000", "50000 60000"},
                             {"4000 1000", "3700 1300", "3400 1600"},
                             {"2500 2500 2500 2600 ", "2500 2500 2500 2600 ", "2500 2500 2500 2600 "},
                             {"400400400400", "400400400400", "400400400400"});
    // The count chosen last, with the routes complete: the store is rebuilt.
    w.cboPlyrPlaneNum1.setText("2");
}

// The stationary objects of a mission, chosen as a user chooses them: the boxes are clicked in the
// windows, so that each click has its usual effect on the other boxes.

// The objects at one side's attack point: the side's bomb-point box, and its search-light and
// anti-aircraft boxes of the additional options' ground-objects frame.
struct AttackPointObjects {
    bool bombPoint = false;
    bool searchLights = false;
    bool antiAircraft = false;
    bool heavy = false;  // a click on Heavy after the anti-aircraft box ticked Light
};

// One airbase's column of the additional options' airbase frame.
struct AirbaseObjects {
    bool antiAircraft = false;
    bool heavy = false;                // Heavy ticked and Light unticked after the anti-aircraft box ticked it
    std::string_view guns = "123456";  // the AA boxes ticked
    bool searchLights = false;
    bool camera = false;
    bool vehicles = false;  // the base's vehicle columns
};

// One side's airbase traffic ("Aircraft Taking Off") in the additional options: the flights, the planes of
// each and, when given, the aircraft and loadout chosen in place of the defaults.
struct TrafficChoice {
    const char* flights = nullptr;  // "1" or "2"; no traffic when none
    const char* planes = "4";
    const char* type = nullptr;
    const char* weapons = nullptr;
};

struct StationaryMission {
    const char* map;
    bool individual = false;  // Individual Waypoints; Union Waypoints otherwise
    const char* hour = "12";
    const char* playerPlane;
    const char* playerArmy = nullptr;  // chosen in the side's army list after its aircraft, when given
    const char* aiPlane;
    const char* aiArmy = nullptr;
    bool populateAirbases = false;
    bool anchoredShipping = false;
    AirbaseObjects axisBase = {};
    AirbaseObjects alliedBase = {};
    AttackPointObjects player = {};
    AttackPointObjects ai = {};
    bool forceGroundAttack = false;
    const char* base1Owner = nullptr;  // the owners of the variable bases, when given
    const char* base2Owner = nullptr;
    bool landAtBases = false;  // each side's landing toggled to the base where the map puts it on a carrier
    const char* planeList = nullptr;     // chosen before the map, when given
    const char* base1Options = nullptr;  // the options stored for base 1 of a two-base map, when given
    TrafficChoice axisTraffic = {};
    TrafficChoice alliedTraffic = {};
    const char* base2Options = nullptr;  // and for base 2
};

// Ticks a box by a click, which the box must take.
inline void Tick(ui::CheckBox& box) {
    box.userClick();
    EXPECT_TRUE(box.ticked()) << box.name() << " " << box.caption();
}

inline void Untick(ui::CheckBox& box) {
    box.userClick();
    EXPECT_FALSE(box.ticked()) << box.name() << " " << box.caption();
}

// A click that ends in a mouse release on the box, as the Light and Heavy boxes of the ground objects
// take it.
inline void PressAndRelease(ui::CheckBox& box) {
    box.userMouseDown(ui::LeftButton, 0, 5, 5);
    box.userMouseUp(ui::LeftButton, 0, 5, 5, true);
}

inline void ChooseAttackPointObjects(const AttackPointObjects& objects, ui::CheckBox& searchLights,
                                     ui::CheckBox& antiAircraft, ui::CheckBox& light, ui::CheckBox& heavy) {
    if (objects.searchLights) Tick(searchLights);
    if (!objects.antiAircraft) return;
    Tick(antiAircraft);
    EXPECT_TRUE(light.ticked());
    if (objects.heavy) PressAndRelease(heavy);
    EXPECT_EQ(light.ticked(), !objects.heavy);
}

inline void ChooseAirbaseObjects(const AirbaseObjects& objects, const fmAddOptions::AirbaseOptions& base) {
    if (objects.antiAircraft) {
        Tick(base.antiAircraft);
        EXPECT_TRUE(base.light.ticked());
        if (objects.heavy) {
            Tick(base.heavy);
            Untick(base.light);
        }
        for (char gun : objects.guns)
            Tick(*base.guns[std::size_t(gun - '1')]);
    }
    if (objects.searchLights) Tick(base.searchLights);
    if (objects.camera) Tick(base.camera);
    if (objects.vehicles) Tick(base.vehicles);
}

inline void ChooseTraffic(const TrafficChoice& traffic, ui::CheckBox& takeOff, ui::ComboBox& flights,
                          ui::ComboBox& planes, ui::ComboBox& type, ui::ComboBox& weapons) {
    if (!traffic.flights) return;
    Tick(takeOff);
    flights.setText(traffic.flights);
    planes.setText(traffic.planes);
    if (traffic.type) type.setText(traffic.type);
    if (traffic.weapons) weapons.setText(traffic.weapons);
    EXPECT_FALSE(type.text().empty() || weapons.text().empty()) << takeOff.name();
}

// Ardennes by night: both sides' attack-point defences (the forced attack's flak target at the player's
// bomb point, searchlights, the player's light and the AI's heavy guns); every airbase box, so both
// sirens, all six guns (the Allied gun 281 with its further field) and the searchlights.
// (airbases_ardennes_night.mis)
inline constexpr AirbaseObjects everyAirbaseBox{.antiAircraft = true, .searchLights = true, .camera = true};
inline constexpr StationaryMission ardennesNightAirbases{
    .map = "Ardennes Summer",
    .individual = true,
    .hour = "22",
    .playerPlane = "BF_109G6",
    .aiPlane = "P_51D20NA",
    .populateAirbases = true,
    .axisBase = everyAirbaseBox,
    .alliedBase = everyAirbaseBox,
    .player = {.bombPoint = true, .searchLights = true, .antiAircraft = true},
    .ai = {.searchLights = true, .antiAircraft = true, .heavy = true},
    .forceGroundAttack = true};

// One group a side, two-click routes, and the stationary objects of `mission`.
inline void LayOutStationaryMission(MissionProgram& program, const StationaryMission& mission) {
    fmQuickMis& w = program.window();
    if (mission.planeList) w.cboPlaneLists.setText(mission.planeList);
    program.chooseMap(mission.map);
    if (mission.individual) w.optIndividual.setValue(true);
    w.cboHour.setText(mission.hour);
    w.cboMins.setText("00");
    w.cboPlyrPlane1.setText(mission.playerPlane);
    w.cboPlyrPlaneNum1.setText("2");
    if (mission.playerArmy) {
        w.cboPlyrArmy.setText(mission.playerArmy);
        EXPECT_EQ(w.cboPlyrArmy.text(), mission.playerArmy);
    }
    w.cboAIPlane1.setText(mission.aiPlane);
    w.cboAIPlaneNum1.setText("2");
    if (mission.aiArmy) {
        w.cboAIArmy.setText(mission.aiArmy);
        EXPECT_EQ(w.cboAIArmy.text(), mission.aiArmy);
    }
    if (mission.base1Owner) mainSV().CurBase1 = mission.base1Owner;
    if (mission.base2Owner) mainSV().CurBase2 = mission.base2Owner;
    // The airbase options follow the owners, as when the user hands a base over on the map.
    if (mission.base1Owner || mission.base2Owner) SortActiveBases();
    if (mission.base1Options) pacificAirbaseSV().MVBBase1Props = mission.base1Options;
    if (mission.base2Options) pacificAirbaseSV().MVBBase2Props = mission.base2Options;
    if (mission.landAtBases)
        for (const Side side : {Side::Player, Side::AI})
            ToggleLandingTo(w, side, false);
    program.layRoute(Side::Player, {"30000 40000", "32000.5 42000", "34000.25 44000.75"});
    program.layRoute(Side::AI, {"40000 50000", "38000 48000.5", "36000 46000"});

    fmAddOptions& options = app().form<fmAddOptions>();
    if (mission.player.bombPoint) Tick(w.chkPlyrBomb);
    if (mission.ai.bombPoint) Tick(w.chkAIBomb);
    if (mission.forceGroundAttack) Tick(options.chkForceGAttack);
    ChooseAttackPointObjects(mission.player, options.chkPlyrSearchLights, options.chkPlyrAntiAircraft,
                             options.chkPlyrLightAA, options.chkPlyrHeavyAA);
    ChooseAttackPointObjects(mission.ai, options.chkAISearchLights, options.chkAIAntiAircraft,
                             options.chkAILightAA, options.chkAIHeavyAA);
    if (mission.populateAirbases) {
        Tick(w.chkAirbase);
        ChooseAirbaseObjects(mission.axisBase, options.airbaseOptions(Army::Axis));
        ChooseAirbaseObjects(mission.alliedBase, options.airbaseOptions(Army::Allied));
        ChooseTraffic(mission.axisTraffic, options.chkTakeOffBlue, options.cboBlueGrpQty, options.cboBluePlaneQty,
                      options.cboBlueType, options.cboBlueWeapons);
        ChooseTraffic(mission.alliedTraffic, options.chkTakeOffRed, options.cboRedGrpQty, options.cboRedPlaneQty,
                      options.cboRedType, options.cboRedWeapons);
    }
    if (mission.anchoredShipping) Tick(w.chkShipping);
}

// The level-bombing tweak's dot pressed where it stands and dragged with the left button to (x, y) of the
// additional options dialog, in twips.
inline void DragTweakDot(double x, double y) {
    fmAddOptions& options = app().form<fmAddOptions>();
    options.shpTargetDot.userMouseDown(ui::LeftButton, 0, 75, 75);
    options.userMouseMove(ui::LeftButton, 0, x, y);
    options.userMouseUp(ui::LeftButton, 0, x, y, true);
}

// One flight group as its row of the quick-mission window sets it.
struct FlightGroupChoice {
    const char* plane;
    const char* planes;
    const char* skill = "Average";
    const char* weapons = "default";
};

// Chooses a side's four groups, group 1 first (its aircraft decides the armies).
inline void ChooseFlightGroups(fmQuickMis& w, Side side, const FlightGroupChoice (&groups)[4]) {
    for (int group = 1; group <= 4; ++group) {
        const FlightGroupChoice& choice = groups[group - 1];
        w.planeCombo(side, group)->setText(choice.plane);
        ASSERT_EQ(w.planeCombo(side, group)->text(), choice.plane) << SideTag(side) << group;
        w.planeNumCombo(side, group)->setText(choice.planes);
        w.skillCombo(side, group)->setText(choice.skill);
        w.weaponsCombo(side, group)->setText(choice.weapons);
        ASSERT_EQ(w.weaponsCombo(side, group)->text(), choice.weapons) << SideTag(side) << group;
    }
}

// Union Waypoints on Smolensk with all four groups a side, head to head, the player meeting the AI's
// altitude; group 4 of each side 300 metres above its lead. The lead route runs from (1000, 5000) to
// (1300, 4600) at the tight spacing of 100 metres, so that the groups beside it move by 80 and 60
// metres; player group 3 carries a skin and two planes without markings. (groups_union_smolensk.mis)
inline void LayOutUnionGroupsOnSmolensk(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Smolensk");
    w.cboHour.setText("10");
    w.cboMins.setText("00");
    ChooseFlightGroups(w, Side::Player,
                       {{"BF_109G6", "2", "Veteran"}, {"BF_109G6", "3"}, {"FW_190A8", "1", "Ace"},
                        {"BF_109G6", "4", "Rookie"}});
    ChooseFlightGroups(w, Side::AI,
                       {{"YAK_3", "4"}, {"YAK_3", "2", "Veteran"}, {"P_40M", "3", "Rookie"}, {"YAK_3", "1", "Ace"}});
    ui::TextList& skins = app().form<fmQuickMisSkins>().lstSkinPlyr3;
    skins.setList(5, "group3.bmp");
    skins.setList(0, "False");
    skins.setList(3, "False");
    w.cboAIAltitude.setText("3000");
    w.cboAltAboveLead.setText("300");
    w.cboAttackPos.setText("Head To Head");
    w.chkPlyrMeetAltitude.setValue(1);
    program.layRoute(Side::Player, {"1000 5000", "1150 4800", "1300 4600"});
}

// The skins window opened by Skins... for the active group and used as the user uses it: `use` acts in it
// while it is shown, then its close button closes it.
inline void UseSkinsWindow(MissionProgram& program, std::function<void(fmQuickMisSkins&)> use) {
    program.test.platform().onModal("fmQuickMisSkins", [use](ui::Form& form) {
        auto& skins = static_cast<fmQuickMisSkins&>(form);
        use(skins);
        skins.imgClose.userClick();
    });
    program.window().imgSkins.userClick();
}

// A press and a release of the left mouse button over a control of the skins window.
inline void ClickWithMouse(ui::Control& control) {
    control.userMouseDown(ui::LeftButton, 0, 5, 5);
    control.userMouseUp(ui::LeftButton, 0, 5, 5, true);
}

inline void ChooseSkinFile(fmQuickMisSkins& skins, const std::string& file) {
    const int index = skins.filSkins.findExact(file);
    ASSERT_GE(index, 0) << file << " in " << skins.filSkins.path();
    skins.filSkins.userSelect(index);
}

// The Smolensk groups above, with skins chosen in the skins window in One Skin For All mode: AI group 3
// (P_40M) "Desert Sand.bmp" on all its planes and plane 2 without markings; player group 1 (BF_109G6, a
// folder without skins) keeps its list. (skins_union_smolensk.mis)
inline void LayOutUnionGroupsOnSmolenskWithSkins(MissionProgram& program) {
    LayOutUnionGroupsOnSmolensk(program);
    UseSkinsWindow(program, [](fmQuickMisSkins& skins) {
        ClickWithMouse(skins.optAI3Active);
        ClickWithMouse(skins.chkApplyAllSKins);
        ChooseSkinFile(skins, "Desert Sand.bmp");
        ClickWithMouse(skins.chkMarkings2);
    });
}

// Union Waypoints on Pacific, enemy behind, with each side's advanced settings: the moderate spacing of
// 250 metres; the player's groups 2 to 4 100 metres above the lead, the AI's groups 3 and 4 500 metres
// above theirs. The lead route runs due east from (1000, 1000) to (3000, 1000). Player group 3 and AI
// group 4 fly seaplanes, which end at their water points. (groups_union_pacific_enemy_behind.mis)
inline void LayOutUnionGroupsOnPacificEnemyBehind(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Pacific");
    w.cboHour.setText("16");
    w.cboMins.setText("30");
    ChooseFlightGroups(w, Side::Player,
                       {{"F4F3", "2"}, {"P_40E", "1", "Veteran"}, {"PBN1", "2"}, {"F4F3", "3", "Ace"}});
    ChooseFlightGroups(w, Side::AI,
                       {{"A6M2_21", "3"}, {"A6M5", "2"}, {"A6M2_21", "1", "Rookie"}, {"AR_196A3", "2"}});
    w.cboPlyrAltitude.setText("2000");
    w.cboAIAltitude.setText("1000");
    w.chkUseAdvanced.setValue(1);
    fmAdvanced& advanced = app().form<fmAdvanced>();
    advanced.cboPlyrSpeed.setText("400");
    advanced.cboAISpeed.setText("300");
    advanced.lblPlyrSpace.setCaption("Moderate");
    advanced.lblAISpace.setCaption("Moderate");
    advanced.lblPlyrAlt.setCaption("100 metres");
    advanced.imgPlyr2High.setVisible(true);
    advanced.imgPlyr3High.setVisible(true);
    advanced.lblAIAlt.setCaption("500 metres");
    advanced.imgAI2High.setVisible(false);
    advanced.imgAI3High.setVisible(true);
    w.cboAttackPos.setText("Enemy Behind");
    program.layRoute(Side::Player, {"1000 1000", "2000 1000", "3000 1000"});
}

// A vehicle attack in Individual Waypoints with all four groups a side: the attacking side is the one
// the red shape names, the Allied side; group 4 of the side named is excluded from the attack. The
// spacing is the window's, group 4 50 metres above its lead.
struct VehicleAttackMission {
    const char* map;
    const char* hour;
    const char* mins;
    FlightGroupChoice player[4];
    FlightGroupChoice ai[4];
    const char* playerAltitude = "1500";
    const char* aiAltitude = "1500";
    const char* playerAttackAltitude = "Level";
    const char* aiAttackAltitude = "Level";
    const char* grouping = "Tight";
    Side excludedGroup4;
    std::vector<std::string> playerRoute;
    std::vector<std::string> aiRoute;
    bool axisAttacks = false;  // "Attacking Army" clicked once the attack is chosen
    const char* base1Owner = "";  // a map whose bases change sides: their owners
    const char* base2Owner = "";
};

inline void LayOutVehicleAttack(MissionProgram& program, const VehicleAttackMission& mission) {
    fmQuickMis& w = program.window();
    program.chooseMap(mission.map);
    w.optIndividual.setValue(true);
    w.cboHour.setText(mission.hour);
    w.cboMins.setText(mission.mins);
    ChooseFlightGroups(w, Side::Player, mission.player);
    ChooseFlightGroups(w, Side::AI, mission.ai);
    w.cboPlyrAltitude.setText(mission.playerAltitude);
    w.cboAIAltitude.setText(mission.aiAltitude);
    w.cboPlyrAttackAlt.setText(mission.playerAttackAltitude);
    w.cboAIAttackAlt.setText(mission.aiAttackAltitude);
    w.cboGrouping.setText(mission.grouping);
    w.cboAltAboveLead.setText("50");
    if (*mission.base1Owner) {
        mainSV().CurBase1 = mission.base1Owner;
        mainSV().CurBase2 = mission.base2Owner;
        for (const Side side : {Side::Player, Side::AI})
            for (int toggle = 0; toggle < 2; ++toggle)
                SortQuickMisLandingPoints(w, side);
    }
    w.optGroundAttack.userClick();
    EXPECT_TRUE(w.optGroundAttack.value());
    // On Darwin the Axis always attacks: its click leaves the side as it is.
    const bool axisAlways = std::string_view(mission.map) == "Darwin";
    EXPECT_EQ(w.shpTeam.fillColor(), axisAlways ? ui::colours::blue : ui::colours::red);
    if (mission.axisAttacks) w.lblAttackTeam.userClick();
    if (axisAlways) {
        EXPECT_EQ(w.shpTeam.fillColor(), ui::colours::blue);
    }
    fmAddOptions& options = app().form<fmAddOptions>();
    Tick(mission.excludedGroup4 == Side::Player ? options.chkExcludePlyrGrp4 : options.chkExcludeAIGrp4);
    program.layRoute(Side::Player, mission.playerRoute);
    program.layRoute(Side::AI, mission.aiRoute);
}

// Individual Waypoints on Crimea, the American player attacking the vehicle columns from 300 metres, his
// group 4 excluded from the attack; the German AI flies its routes and meets at 500 metres. Both sides
// at the moderate spacing of 250 metres, so that player group 2 and AI group 3 climb 25 metres. The
// player's route runs due north from (1000, 1000) to (1000, 9000), the AI's due east from (1000, 1000) to
// (3000, 1000). (groups_individual_crimea_vehicles.mis)
inline void LayOutIndividualGroupsOnCrimeaAttackingVehicles(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Crimea",
         .hour = "07",
         .mins = "15",
         .player = {{"P_51D20NA", "2"}, {"P_40M", "2", "Veteran"}, {"P_51D20NA", "3"}, {"P_40M", "1", "Ace"}},
         .ai = {{"BF_109G6", "2"}, {"FW_190A8", "1"}, {"BF_109G6", "4", "Rookie"}, {"FW_190A8", "2"}},
         .playerAltitude = "1000",
         .aiAltitude = "2000",
         .playerAttackAltitude = "300",
         .aiAttackAltitude = "500",
         .grouping = "Moderate",
         .excludedGroup4 = Side::Player,
         .playerRoute = {"1000 1000", "1000 5000", "1000 9000"},
         .aiRoute = {"1000 1000", "2000 1000", "3000 1000"}});
}

// The Shipping attack, which the window never offers, set as a window that offered it would: Individual
// Waypoints on Crimea, the American player's four groups on the German target ships, group 4 excluded.
// Through the assignment dialog group 3 joins group 1 on ship 1 and, where `axisSlot3None`, the ship
// choice then empties the Axis slot 3 that no group attacks any longer. (shipping_crimea.mis,
// shipping_crimea_slot3_none.mis)
inline void LayOutShippingOnCrimea(MissionProgram& program, bool axisSlot3None) {
    fmQuickMis& w = program.window();
    program.chooseMap("Crimea");
    w.optIndividual.setValue(true);
    w.cboHour.setText("10");
    w.cboMins.setText("30");
    ChooseFlightGroups(w, Side::Player,
                       {{"P_51D20NA", "2"}, {"P_40M", "2"}, {"P_51D20NA", "3"}, {"P_40M", "1"}});
    ChooseFlightGroups(w, Side::AI, {{"BF_109G6", "2"}, {"FW_190A8", "1"}, {"BF_109G6", "0"}, {"FW_190A8", "0"}});
    w.cboPlyrAttackAlt.setText("300");
    w.optAntiShip.setValue(true);
    EXPECT_EQ(w.shpTeam.fillColor(), ui::colours::red);
    fmAddOptions& options = app().form<fmAddOptions>();
    Tick(options.chkExcludePlyrGrp4);
    fmShipAttackAssign& dialog = app().form<fmShipAttackAssign>();
    program.test.platform().onModal("fmShipAttackAssign", [&](ui::Form&) {
        dialog.lstAttackGroup.userSetChecked(dialog.lstAttackGroup.findExact("Group 3 - P_51D20NA"), true);
        dialog.imgApply.userClick();
    });
    options.lblShp1.Click();
    if (axisSlot3None) {
        fmShipChoice& choice = app().form<fmShipChoice>();
        program.test.platform().onModal("fmShipChoice", [&](ui::Form&) {
            choice.lstShips.userSelect(choice.lstShips.findExact("None"));
            choice.lstShips.userMouseUp(1, 0, 100, 100, true);
        });
        options.lblShip3.Click();
        EXPECT_EQ(targetShipsSV().AxisShips[2], "None");
    }
    program.layRoute(Side::Player, {"1000 1000", "1000 5000", "1000 9000"});
    program.layRoute(Side::AI, {"1000 1000", "2000 1000", "3000 1000"});
}

// The Crimea vehicle attack above, with skins chosen plane by plane in Individual Skins mode: player group 2
// (P_40M) "Olive Drab.bmp" on plane 1 and "Desert Sand.bmp" on plane 2, whose markings are off; AI group 4
// (FW_190A8) "Winter.bmp" on plane 2 and its plane 1 without markings.
// (skins_individual_crimea_vehicles.mis)
inline void LayOutIndividualGroupsOnCrimeaWithSkins(MissionProgram& program) {
    LayOutIndividualGroupsOnCrimeaAttackingVehicles(program);
    UseSkinsWindow(program, [](fmQuickMisSkins& skins) {
        ClickWithMouse(skins.optPlyr2Active);
        ClickWithMouse(skins.optIndividual);
        ClickWithMouse(skins.chkPln1Skin);
        ChooseSkinFile(skins, "Olive Drab.bmp");
        ClickWithMouse(skins.fraPlane2);
        ClickWithMouse(skins.chkPln2Skin);
        ChooseSkinFile(skins, "Desert Sand.bmp");
        ClickWithMouse(skins.chkMarkings2);
        ClickWithMouse(skins.optAI4Active);
        ClickWithMouse(skins.chkPln2Skin);
        ChooseSkinFile(skins, "Winter.bmp");
        ClickWithMouse(skins.fraPlane1);
        ClickWithMouse(skins.chkMarkings1);
    });
}

// Individual Waypoints on Kuban, the Russian AI attacking the vehicle columns at its own altitude, its
// group 4 excluded from the attack; the German player flies his route. The routes run diagonally: the
// player's from (10000, 20000) to (10300, 19600), the AI's from (20000, 30000) to (19700, 30400), at the
// tight spacing of 100 metres. (groups_individual_kuban_ai_vehicles.mis)
inline void LayOutIndividualGroupsOnKubanAIAttackingVehicles(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Kuban",
         .hour = "13",
         .mins = "20",
         .player = {{"FW_190A8", "3"}, {"BF_109G6", "2"}, {"FW_190A8", "2", "Veteran"}, {"BF_109G6", "4"}},
         .ai = {{"YAK_3", "1", "Ace"}, {"P_40M", "4"}, {"YAK_3", "2"}, {"P_40M", "3", "Veteran"}},
         .aiAltitude = "2000",
         .excludedGroup4 = Side::AI,
         .playerRoute = {"10000 20000", "10150 19800", "10300 19600"},
         .aiRoute = {"20000 30000", "19850 30200", "19700 30400"}});
}

// Individual Waypoints on Berlin, the American player attacking the German columns; both sides' trains
// drive their roads. (vehicles_berlin.mis)
inline void LayOutVehicleAttackOnBerlin(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Berlin",
         .hour = "10",
         .mins = "30",
         .player = {{"P_51D20NA", "2"}, {"P_40M", "2"}, {"P_51D20NA", "1"}, {"P_40M", "2"}},
         .ai = {{"BF_109G6", "2"}, {"FW_190A8", "2"}, {"BF_109G6", "1"}, {"FW_190A8", "1"}},
         .excludedGroup4 = Side::AI,
         .playerRoute = {"45000 60000", "50000 65000", "55000 70000"},
         .aiRoute = {"30000 5000", "32000 6000", "34000 7000"}});
}

// Individual Waypoints on Stalingrad Winter, the German player attacking the Russian columns once the
// attacking side is switched to the Axis: the columns keep the defaults of the red side, as the switch
// does not reset them; the allied train drives its road, there is no axis train. (vehicles_stalingrad_winter.mis)
inline void LayOutVehicleAttackOnStalingradWinter(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Stalingrad Winter",
         .hour = "08",
         .mins = "05",
         .player = {{"BF_109G6", "2"}, {"FW_190A8", "2"}, {"BF_109G6", "1"}, {"FW_190A8", "1"}},
         .ai = {{"YAK_3", "2"}, {"P_40M", "2"}, {"YAK_3", "1"}, {"P_40M", "1"}},
         .excludedGroup4 = Side::Player,
         .playerRoute = {"20000 100000", "30000 90000", "40000 80000"},
         .aiRoute = {"60000 90000", "50000 85000", "40000 80000"},
         .axisAttacks = true});
}

// Individual Waypoints on Okinawa with base 1 held by the Axis and base 2 by the Allies: chiefs 30 to 33
// are the Japanese columns of base 1's owner, 20 to 23 the American ones; the American player attacks.
// (vehicles_okinawa_base1_axis.mis)
inline void LayOutVehicleAttackOnOkinawaWithBase1Axis(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Okinawa",
         .hour = "15",
         .mins = "45",
         .player = {{"P_40E", "2"}, {"P_40E", "2"}, {"P_40E", "1"}, {"P_40E", "1"}},
         .ai = {{"A6M5", "2"}, {"A6M5", "2"}, {"A6M5", "1"}, {"A6M5", "1"}},
         .excludedGroup4 = Side::AI,
         .playerRoute = {"100000 60000", "105000 45000", "110000 30000"},
         .aiRoute = {"150000 90000", "145000 85000", "140000 80000"},
         .base1Owner = "Axis",
         .base2Owner = "Allied"});
}

// Individual Waypoints on Normandy March (Brit Base), the British player attacking the German columns:
// the map drives the Normandy roads and trains. (vehicles_normandy_brit_base.mis)
inline void LayOutVehicleAttackOnNormandyBritBase(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Normandy March (Brit Base)",
         .hour = "17",
         .mins = "50",
         .player = {{"SPITFIRE9C", "2"}, {"SPITFIRE9C", "2"}, {"SPITFIRE9C", "1"}, {"SPITFIRE9C", "1"}},
         .ai = {{"BF_109G6", "2"}, {"FW_190A8", "2"}, {"BF_109G6", "1"}, {"FW_190A8", "1"}},
         .excludedGroup4 = Side::Player,
         .playerRoute = {"40000 80000", "50000 60000", "60000 40000"},
         .aiRoute = {"70000 60000", "65000 50000", "60000 40000"}});
}

// Individual Waypoints on Burma, the American player attacking the Japanese columns: the axis roads and
// then the allied roads of the map, no trains. (vehicles_burma.mis)
inline void LayOutVehicleAttackOnBurma(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Burma",
         .hour = "09",
         .mins = "40",
         .player = {{"P_40E", "2"}, {"P_40E", "2"}, {"P_40E", "1"}, {"P_40E", "1"}},
         .ai = {{"A6M5", "2"}, {"A6M5", "2"}, {"A6M5", "1"}, {"A6M5", "1"}},
         .excludedGroup4 = Side::AI,
         .playerRoute = {"30000 40000", "25000 60000", "20000 75000"},
         .aiRoute = {"10000 77000", "20000 55000", "35000 35000"}});
}

// Individual Waypoints on Norway Winter, the German player attacking the American columns once the
// attacking side is switched to the Axis: the Norway roads, more than 100 km apart. (vehicles_norway.mis)
inline void LayOutVehicleAttackOnNorwayWinter(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Norway Winter",
         .hour = "11",
         .mins = "10",
         .player = {{"BF_109G6", "2"}, {"FW_190A8", "2"}, {"BF_109G6", "1"}, {"FW_190A8", "1"}},
         .ai = {{"P_51D20NA", "2"}, {"P_51D20NA", "2"}, {"P_51D20NA", "1"}, {"P_51D20NA", "1"}},
         .excludedGroup4 = Side::Player,
         .playerRoute = {"120000 125000", "110000 60000", "100000 15000"},
         .aiRoute = {"100000 20000", "115000 80000", "125000 128000"},
         .axisAttacks = true});
}

// Both fleets sailing with their escorts, in Union Waypoints with both sides landing at their bases: one
// fleet's route turns from due east to due north (a corner along the axes), the other's runs south-west
// in two oblique legs. Between them the escorts stand in all four quarters beside their lead ships, one
// abeam and one in line astern. (fleets_escorts_allied.mis with an American player, on Okinawa;
// fleets_escorts_axis.mis with a Japanese player, on New Guinea)
struct FleetEscortsMission {
    const char* map;
    const char* playerArmy;
    const char* playerPlane;
    const char* aiPlane;
};

inline void LayOutFleetEscorts(MissionProgram& program, const FleetEscortsMission& mission) {
    fmQuickMis& w = program.window();
    program.chooseMap(mission.map);
    w.cboHour.setText("10");
    w.cboMins.setText("15");
    w.cboPlyrArmy.setText(mission.playerArmy);
    w.cboPlyrPlane1.setText(mission.playerPlane);
    w.cboPlyrPlaneNum1.setText("2");
    w.cboAIPlane1.setText(mission.aiPlane);
    w.cboAIPlaneNum1.setText("2");
    program.layRoute(Side::Player, {"40000 80000", "50000 60000", "60000 40000"});
    program.layRoute(Side::AI, {"70000 60000", "65000 50000", "60000 40000"});

    // The player's fleet: escorts ahead on the right (100 m, 100 m), astern on the left (100 m, 150 m)
    // and abeam on the left (100 m). The AI's fleet: ahead on the left (50 m, 50 m), astern on the right
    // (100 m, 150 m) and in line astern (150 m).
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    const bool alliedPlayer = PlayerIsAllied();
    ui::TextList& playerShips = alliedPlayer ? fleets.lstAlliedNavalProp : fleets.lstAxisNavalProp;
    ui::TextList& aiShips = alliedPlayer ? fleets.lstAxisNavalProp : fleets.lstAlliedNavalProp;
    const char* playerClass = alliedPlayer ? "USS" : "IJN";
    const char* aiClass = alliedPlayer ? "IJN" : "USS";
    playerShips.clear();
    for (const char* entry : {"CVGeneric 8570 4880 1", "BBGeneric 8170 4480 1", "BBGeneric 8970 5480 1",
                              "BBGeneric 8570 5280 1"})
        playerShips.addItem(playerClass + std::string(entry));
    aiShips.clear();
    for (const char* entry : {"CVGeneric 8570 4880 1", "BBGeneric 8370 5080 1", "BBGeneric 8970 4280 1",
                              "BBGeneric 9170 4880 1"})
        aiShips.addItem(aiClass + std::string(entry));
    RefillFleetClasses();
    const struct {
        ui::TextList *xs, *ys, *metres;
        std::vector<std::string> points;
    } tracks[] = {
        {&w.lstNavalX, &w.lstNavalY, &w.lstNavalPnts, {"20000 20000", "30000 20000", "30000 30000"}},
        {&w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPntsAI, {"60000 60000", "52000 54000", "46000 46000"}},
    };
    for (const auto& track : tracks) {
        track.xs->clear();
        track.ys->clear();
        track.metres->clear();
        for (const std::string& point : track.points) {
            track.xs->addItem("3000");
            track.ys->addItem("3000");
            track.metres->addItem(point);
        }
    }
    mainSV().PlyrFleetSpeed = 31;
    mainSV().AIFleetSpeed = 45;
    mainSV().PlyrFleetROF = 33;
    mainSV().AIFleetROF = 100;
    // Base 1 held by the Axis, base 2 by the Allied side; each side's landing toggled to its carrier and
    // back, which chooses the base its side holds.
    mainSV().CurBase1 = "Axis";
    mainSV().CurBase2 = "Allied";
    for (const Side side : {Side::Player, Side::AI})
        for (int toggle = 0; toggle < 2; ++toggle)
            SortQuickMisLandingPoints(w, side);
}

// Individual Waypoints on M.T.O, the German player attacking the American columns once the attacking side
// is switched to the Axis: the axis roads written at the margin, the allied roads behind two blanks.
// (vehicles_mto.mis)
inline void LayOutVehicleAttackOnMTO(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "M.T.O",
         .hour = "14",
         .mins = "20",
         .player = {{"BF_109G6", "2"}, {"BF_109G6", "2"}, {"BF_109G6", "1"}, {"BF_109G6", "1"}},
         .ai = {{"P_51D20NA", "2"}, {"P_51D20NA", "2"}, {"P_51D20NA", "1"}, {"P_51D20NA", "1"}},
         .excludedGroup4 = Side::AI,
         .playerRoute = {"120000 60000", "150000 120000", "175000 180000"},
         .aiRoute = {"170000 185000", "110000 90000", "60000 70000"},
         .axisAttacks = true});
}

// Individual Waypoints on Darwin, the Japanese player attacking the allied columns, the only ones that
// drive there: the mission holds chiefs 30 to 33 and their roads, and no axis column. (vehicles_darwin.mis)
inline void LayOutVehicleAttackOnDarwin(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Darwin",
         .hour = "11",
         .mins = "40",
         .player = {{"A6M2_21", "2"}, {"A6M2_21", "2"}, {"A6M2_21", "1"}, {"A6M2_21", "1"}},
         .ai = {{"P_40E", "2"}, {"P_40E", "2"}, {"P_40E", "1"}, {"P_40E", "1"}},
         .excludedGroup4 = Side::AI,
         .playerRoute = {"20000 60000", "45000 40000", "60000 25000"},
         .aiRoute = {"65000 40000", "40000 55000", "20000 65000"},
         .axisAttacks = true});
}

// Individual Waypoints on Murmansk Winter or Murmansk Summer, the Russian player attacking the German
// columns: the axis roads of the maps and then their allied roads, the same lines on both maps.
// (vehicles_murmansk_winter.mis, vehicles_murmansk_summer.mis)
inline void LayOutVehicleAttackOnMurmansk(MissionProgram& program, const char* map) {
    LayOutVehicleAttack(
        program,
        {.map = map,
         .hour = "11",
         .mins = "35",
         .player = {{"YAK_3", "2"}, {"P_40M", "2"}, {"YAK_3", "1"}, {"P_40M", "1"}},
         .ai = {{"BF_109G6", "2"}, {"FW_190A8", "2"}, {"BF_109G6", "1"}, {"FW_190A8", "1"}},
         .excludedGroup4 = Side::Player,
         .playerRoute = {"120000 190000", "180000 150000", "240000 110000"},
         .aiRoute = {"260000 60000", "250000 85000", "240000 110000"}});
}

// Individual Waypoints on Manchuria, the Japanese player attacking the Russian columns once the attacking
// side is switched to the Axis. (vehicles_manchuria.mis)
inline void LayOutVehicleAttackOnManchuria(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Manchuria",
         .hour = "06",
         .mins = "50",
         .player = {{"A6M5", "2"}, {"A6M5", "2"}, {"A6M5", "1"}, {"A6M5", "1"}},
         .ai = {{"YAK_3", "2"}, {"P_40M", "2"}, {"YAK_3", "1"}, {"P_40M", "1"}},
         .excludedGroup4 = Side::AI,
         .playerRoute = {"210000 140000", "150000 110000", "95000 92000"},
         .aiRoute = {"70000 85000", "90000 90000", "95000 92000"},
         .axisAttacks = true});
}

// Individual Waypoints on Singapore, the American player attacking the Japanese columns on their road
// north with groups 1 to 3, group 4 kept off the columns; the Japanese AI meets them.
// (vehicles_singapore.mis)
inline void LayOutVehicleAttackOnSingapore(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Singapore",
         .hour = "09",
         .mins = "15",
         .player = {{"P_40E", "2"}, {"P_40E", "2"}, {"P_40E", "1"}, {"P_40E", "1"}},
         .ai = {{"A6M2_21", "2"}, {"A6M2_21", "2"}, {"A6M2_21", "1"}, {"A6M2_21", "1"}},
         .excludedGroup4 = Side::Player,
         .playerRoute = {"150000 130000", "240000 200000", "298000 230000"},
         .aiRoute = {"300000 250000", "200000 170000", "140000 140000"}});
}

// Individual Waypoints on Bessarabia, the Russian player attacking the German columns: the axis roads with
// their 120.00 line inside every section, then the allied roads far to the north-east. (vehicles_bessarabia.mis)
inline void LayOutVehicleAttackOnBessarabia(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Bessarabia",
         .hour = "09",
         .mins = "15",
         .player = {{"YAK_3", "2"}, {"P_40M", "2"}, {"YAK_3", "1"}, {"P_40M", "1"}},
         .ai = {{"BF_109G6", "2"}, {"FW_190A8", "2"}, {"BF_109G6", "1"}, {"FW_190A8", "1"}},
         .excludedGroup4 = Side::Player,
         .playerRoute = {"190000 150000", "150000 90000", "115000 45000"},
         .aiRoute = {"60000 20000", "90000 35000", "115000 45000"}});
}

// Individual Waypoints on Slovakia Winter or Slovakia, the Russian player attacking the German columns:
// the axis roads of the maps and then their allied roads, the same lines on both maps.
// (vehicles_slovakia_winter.mis, vehicles_slovakia.mis)
inline void LayOutVehicleAttackOnSlovakia(MissionProgram& program, const char* map) {
    LayOutVehicleAttack(
        program,
        {.map = map,
         .hour = "09",
         .mins = "15",
         .player = {{"YAK_3", "2"}, {"YAK_3", "2"}, {"YAK_3", "1"}, {"YAK_3", "1"}},
         .ai = {{"BF_109G6", "2"}, {"FW_190A8", "2"}, {"BF_109G6", "1"}, {"FW_190A8", "1"}},
         .excludedGroup4 = Side::Player,
         .playerRoute = {"40000 70000", "80000 95000", "110000 105000"},
         .aiRoute = {"90000 100000", "60000 75000", "35000 45000"}});
}

// Individual Waypoints on Sardegna, the British player attacking the German columns: the axis roads of the
// map and then its allied roads. (vehicles_sardegna.mis)
inline void LayOutVehicleAttackOnSardegna(MissionProgram& program) {
    LayOutVehicleAttack(
        program,
        {.map = "Sardegna",
         .hour = "14",
         .mins = "10",
         .player = {{"SPITFIRE9C", "2"}, {"SPITFIRE9C", "2"}, {"SPITFIRE9C", "1"}, {"SPITFIRE9C", "1"}},
         .ai = {{"BF_109G6", "2"}, {"BF_109G6", "2"}, {"BF_109G6", "1"}, {"BF_109G6", "1"}},
         .excludedGroup4 = Side::AI,
         .playerRoute = {"45000 90000", "38000 60000", "30000 30000"},
         .aiRoute = {"28000 15000", "35000 50000", "40000 85000"}});
}

}  // namespace sortiva::testing
