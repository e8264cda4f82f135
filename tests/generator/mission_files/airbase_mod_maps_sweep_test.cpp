// Create Mission with "Populate Airbases" on the add-on maps. Channel - kt, Malvinas/Falklands, Darwin,
// Malta and Sardegna: every nation of each side, the player on either side, the airbase options on
// (Individual Waypoints, every box of both columns, bomb points 2 and an attack on the enemy's base) and
// off (Union Waypoints). The Slot 1944: the four pairs of owners, nations of both sides and several
// options of each base. Every mission passes the mission-file checker, holds the bases' lines, every
// static object a group bombs stands in "[NStationary]", and every class written there is one the
// simulator knows.
#include <gtest/gtest.h>

#include <set>

#include "airbase_sweep.h"
#include "data/pacific_airbase_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/main_sv.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"
#include "support/simulator_reference.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MissionProgram;

// Each map with the lines of its two tables with the options off and on.
const struct {
    const char* map;
    std::size_t off, on;
} modMaps[] = {{"Channel - kt", 51 + 51, 63 + 61},
               {"Malvinas/Falklands", 51 + 52, 63 + 62},
               {"Darwin", 51 + 51, 63 + 61},
               {"Malta", 51 + 51, 63 + 61},
               {"Sardegna", 51 + 51, 63 + 61}};
const struct {
    const char* nation;
    bool player;
} alliedNations[] = {{"USA", true},    {"Great Britain", false}, {"France", false},
                     {"Russia", true}, {"RNZAF", false},         {"RAAF", true}};
const char* const axisNations[] = {"Japan", "Italy", "Germany", "Romania"};

void ChooseSides(fmQuickMis& w, bool playerAllied, const char* alliedNation, const char* axisNation) {
    w.cboPlyrPlane1.setText(playerAllied ? "P_40E" : "BF_109G6");
    w.cboAIPlane1.setText(playerAllied ? "BF_109G6" : "P_40E");
    for (auto [army, nation] : {std::pair{&w.cboPlyrArmy, playerAllied ? alliedNation : axisNation},
                                std::pair{&w.cboAIArmy, playerAllied ? axisNation : alliedNation}}) {
        ASSERT_GE(army->findExact(nation), 0) << nation;
        army->setText(nation);
    }
}

void SetDefenceBoxes(bool on) {
    fmAddOptions& options = app().form<fmAddOptions>();
    for (Army army : {Army::Axis, Army::Allied}) {
        const fmAddOptions::AirbaseOptions column = options.airbaseOptions(army);
        column.antiAircraft.setValue(on ? 1 : 0);
        column.light.setValue(on && army == Army::Axis ? 1 : 0);
        column.searchLights.setValue(on ? 1 : 0);
        for (ui::CheckBox* gun : column.guns)
            gun->setValue(on ? 1 : 0);
    }
}

void BombPoints(fmQuickMis& w, bool on) {
    for (ui::CheckBox* box : {&w.chkPlyrBomb, &w.chkAIBomb, &w.chkAttackAirBase}) {
        box->setEnabled(true);
        box->setValue(on ? 1 : 0);
    }
    if (on) EditingState(*w.routeMap).PlyrAttackIndex = EditingState(*w.routeMap).AIAttackIndex = 2;
}

TEST(ModMapAirbaseSweep, EveryNationOnEitherSideWritesASoundMission) {
    MissionProgram program(testing::ModContentSettings);
    fmQuickMis& w = program.window();
    std::set<std::string> classes;
    for (const auto& map : modMaps) {
        program.chooseMap(map.map);
        for (std::size_t n = 0; n < std::size(alliedNations); ++n)
            for (const bool optionsOn : {false, true}) {
                const auto& allied = alliedNations[n];
                const char* axis = axisNations[(n + (optionsOn ? 1 : 0)) % std::size(axisNations)];
                ChooseSides(w, allied.player, allied.nation, axis);
                w.chkAirbase.setValue(1);
                if (optionsOn)
                    w.optIndividual.setValue(true);
                else
                    w.optUnion.setValue(true);
                SetDefenceBoxes(optionsOn);
                BombPoints(w, optionsOn);
                EXPECT_EQ(testing::CreateAirbaseMission(program, optionsOn ? map.on : map.off, &classes),
                          std::vector<std::string>{})
                    << map.map << " / " << allied.nation << " and " << axis
                    << (optionsOn ? " / options on" : " / options off");
            }
    }

    const auto folder = testing::SimulatorReferenceFolder();
    if (!folder) GTEST_SKIP() << "the simulator's class lists are not on this machine";
    const std::set<std::string> known = testing::SimulatorStationaryClassPaths(*folder);
    for (const std::string& path : classes)
        EXPECT_TRUE(known.contains(path)) << path;
}

TEST(ModMapAirbaseSweep, EveryOwnerPairOfTheSlotWritesASoundMission) {
    MissionProgram program(testing::ModContentSettings);
    std::set<std::string> classes;
    testing::SweepTwoBaseAirbases(program, "The Slot 1944", "The Slot 1944", &classes);
    const auto folder = testing::SimulatorReferenceFolder();
    if (!folder) GTEST_SKIP() << "the simulator's class lists are not on this machine";
    const std::set<std::string> known = testing::SimulatorStationaryClassPaths(*folder);
    for (const std::string& path : classes)
        EXPECT_TRUE(known.contains(path)) << path;
}

}  // namespace
}  // namespace sortiva
