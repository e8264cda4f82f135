#pragma once

// The quick missions whose Create Mission the benchmarks measure, each laid out as a user lays it out
// before pressing Create Mission: the vehicle attack on Kyushu, four groups a side on Smolensk, the
// populated airbases on Ardennes, Multiple Waypoints on New Guinea with both fleets (on routes of two points
// and of seven) and the full mission on Murmansk Winter. Shared by sortiva_bench, which measures the later
// Create Missions of a process, and first_create_mission, which measures the first.

#include <string>
#include <string_view>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "support/golden_missions.h"
#include "support/mission_program.h"

namespace sortiva::bench {

using testing::MissionProgram;

// The vehicle attack on Kyushu in Individual Waypoints, all four groups a side: Create Mission writes the
// eight target columns and their 1,038 road lines beside the groups.
inline void LayOutVehiclesMissionOnKyushu(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Kyushu");
    w.optIndividual.setValue(true);
    for (int group = 1; group <= 4; ++group) {
        const char* planes = group < 3 ? "2" : "1";
        w.planeCombo(Side::Player, group)->setText("P_40E");
        w.planeNumCombo(Side::Player, group)->setText(planes);
        w.planeCombo(Side::AI, group)->setText("A6M5");
        w.planeNumCombo(Side::AI, group)->setText(planes);
    }
    mainSV().CurBase1 = "Allied";
    mainSV().CurBase2 = "Axis";
    w.optGroundAttack.userClick();
    program.layRoute(Side::Player, {"110000 95000", "130000 120000", "150000 140000"});
    program.layRoute(Side::AI, {"120000 290000", "140000 250000", "150000 140000"});
}

// The populated airbases of the reviewed mission on Ardennes by night: every airbase box of both sides,
// both sides' attack-point defences and the forced ground attack.
inline void LayOutPopulatedAirbasesOnArdennes(MissionProgram& program) {
    testing::LayOutStationaryMission(program, testing::ardennesNightAirbases);
}

// A fleet of the fleet editor: its lead ship at 8570 4880 and three escorts, ahead on its right-hand side,
// ahead on its left-hand side and astern on its left-hand side (four picture units to the metre).
inline void LayOutFleet(ui::TextList& ships, const char* lead, const char* escort) {
    ships.clear();
    ships.addItem(std::string(lead) + " 8570 4880 1");
    for (const char* place : {"8170 4480", "8170 5280", "8970 5280"})
        ships.addItem(std::string(escort) + " " + place + " 1");
}

// A fleet's route as the route map leaves it: its points in metres and a picture point each.
inline void DrawFleetRoute(fmQuickMis& w, Side side, const std::vector<std::string>& points) {
    for (ui::TextList* list : {&w.navalX(side), &w.navalY(side), &w.navalPoints(side)})
        list->clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        w.navalX(side).addItem(std::to_string(3000 + 100 * i));
        w.navalY(side).addItem(std::to_string(3000 + 100 * i));
        w.navalPoints(side).addItem(points[i]);
    }
}

// Multiple Waypoints on New Guinea with the four groups of both sides, groups 2 and 3 beside their leads'
// routes, the player attacking the eight vehicle columns; and both fleets of four ships, each escort on a
// road beside its lead's, sailing `playerRoute` and `aiRoute`.
inline void LayOutMultipleWaypointsWithFleets(MissionProgram& program, const std::vector<std::string>& playerRoute,
                                              const std::vector<std::string>& aiRoute) {
    testing::LayOutMultipleFourGroupsOnNewGuinea(program);
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    LayOutFleet(fleets.lstAlliedNavalProp, "USSCVGeneric", "USSBBGeneric");
    LayOutFleet(fleets.lstAxisNavalProp, "IJNCVGeneric", "IJNKageroDD41");
    RefillFleetClasses();
    DrawFleetRoute(program.window(), Side::Player, playerRoute);
    DrawFleetRoute(program.window(), Side::AI, aiRoute);
}

// The fleets on routes of two points, as the fleet editor first lays them.
inline void LayOutMultipleWaypointsWithFleetsOnNewGuinea(MissionProgram& program) {
    LayOutMultipleWaypointsWithFleets(program, {"20000 20000", "60000 46000"}, {"90000 90000", "60000 60000"});
}

// The fleets on routes of seven points, with corners along the axes and oblique legs: each escort's road has
// a point beside each of the lead's five waypoints.
inline void LayOutMultipleWaypointsWithFleetRoutesOnNewGuinea(MissionProgram& program) {
    LayOutMultipleWaypointsWithFleets(
        program,
        {"20000 20000", "30000 20000", "30000 30000", "40000 38000", "46000 41000", "52000 40000", "60000 46000"},
        {"90000 90000", "82000 84000", "82000 77000", "75000 77000", "70000 70000", "64000 68000", "60000 60000"});
}

// Murmansk Winter with everything that adds lines to the mission: the vehicle attack in Individual
// Waypoints with all four groups a side (the eight target columns and their 1,536 road lines), both
// airbases populated with every box ticked (guns, searchlights, sirens, cameras and the bases' vehicle
// columns on their roads) and two traffic flights a side.
inline void LayOutFullMissionOnMurmansk(MissionProgram& program) {
    testing::LayOutVehicleAttack(program,
                                 {.map = "Murmansk Winter",
                                  .hour = "11",
                                  .mins = "00",
                                  .player = {{"YAK_3", "2"}, {"P_40M", "2"}, {"YAK_3", "1"}, {"P_40M", "1"}},
                                  .ai = {{"BF_109G6", "2"}, {"FW_190A8", "2"}, {"BF_109G6", "1"}, {"FW_190A8", "1"}},
                                  .excludedGroup4 = Side::AI,
                                  .playerRoute = {"140000 180000", "170000 150000", "200000 120000"},
                                  .aiRoute = {"260000 100000", "230000 110000", "200000 120000"}});
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    testing::Tick(w.chkAirbase);
    const testing::AirbaseObjects everything{.antiAircraft = true, .searchLights = true, .camera = true, .vehicles = true};
    testing::ChooseAirbaseObjects(everything, options.airbaseOptions(Army::Axis));
    testing::ChooseAirbaseObjects(everything, options.airbaseOptions(Army::Allied));
    testing::ChooseTraffic({"2"}, options.chkTakeOffBlue, options.cboBlueGrpQty, options.cboBluePlaneQty,
                           options.cboBlueType, options.cboBlueWeapons);
    testing::ChooseTraffic({"2"}, options.chkTakeOffRed, options.cboRedGrpQty, options.cboRedPlaneQty,
                           options.cboRedType, options.cboRedWeapons);
}

// A laid-out mission by the name of its benchmark rows ("Create<name>", "SafePlainWriteOf<name>").
struct LaidOutCase {
    const char* name;
    void (*layOut)(MissionProgram&);
};
inline constexpr LaidOutCase laidOutCases[] = {
    {"VehiclesMission", LayOutVehiclesMissionOnKyushu},
    {"FourGroupsASideMission", testing::LayOutUnionGroupsOnSmolensk},
    {"PopulatedAirbasesMission", LayOutPopulatedAirbasesOnArdennes},
    {"MultipleWaypointsWithFleetsMission", LayOutMultipleWaypointsWithFleetsOnNewGuinea},
    {"MultipleWaypointsWithFleetRoutesMission", LayOutMultipleWaypointsWithFleetRoutesOnNewGuinea},
    {"FullMissionOnMurmansk", LayOutFullMissionOnMurmansk},
};

}  // namespace sortiva::bench
