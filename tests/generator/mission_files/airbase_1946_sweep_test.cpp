// Create Mission with "Populate Airbases" on Burma, Italy (Fiction), Norway, Norway Winter, Desert Online,
// M.T.O and Kiev: every nation of each side, the player on either side, the airbase options on (Individual
// Waypoints, every box of both columns, bomb points 2 and an attack on the enemy's base) and off (Union
// Waypoints). Every mission passes the mission-file checker, holds both bases' lines, every static object a
// group bombs stands in "[NStationary]", and every class written there is one the simulator knows.
#include <gtest/gtest.h>

#include <set>

#include "airbase_sweep.h"
#include "generator/route_map/route_map.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"
#include "support/simulator_reference.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MissionProgram;

const char* const maps1946[] = {"Burma",         "Italy (Fiction)", "Norway", "Norway Winter",
                                "Desert Online", "M.T.O",           "Kiev"};
// Each Allied nation, on the side whose army list offers it (France is for the AI only), against the
// Axis nations in turn.
const struct {
    const char* nation;
    bool player;
} alliedNations[] = {{"USA", true},    {"Great Britain", false}, {"France", false},
                     {"Russia", true}, {"RNZAF", false},         {"RAAF", true}};
const char* const axisNations[] = {"Japan", "Italy", "Germany", "Romania"};

// The player's and the AI's nations: an aircraft of each side, then the nation in the side's army list.
void ChooseSides(fmQuickMis& w, bool playerAllied, const char* alliedNation, const char* axisNation) {
    w.cboPlyrPlane1.setText(playerAllied ? "P_40E" : "BF_109G6");
    w.cboAIPlane1.setText(playerAllied ? "BF_109G6" : "P_40E");
    for (auto [army, nation] : {std::pair{&w.cboPlyrArmy, playerAllied ? alliedNation : axisNation},
                                std::pair{&w.cboAIArmy, playerAllied ? axisNation : alliedNation}}) {
        ASSERT_GE(army->findExact(nation), 0) << nation;
        army->setText(nation);
    }
}

// Every airbase box of both columns (Axis guns light, Allied guns heavy), both bomb points 2 and their
// attack on the enemy's airbase.
void EveryOptionOn(fmQuickMis& w) {
    w.optIndividual.setValue(true);
    fmAddOptions& options = app().form<fmAddOptions>();
    for (Army army : {Army::Axis, Army::Allied}) {
        const fmAddOptions::AirbaseOptions column = options.airbaseOptions(army);
        column.antiAircraft.setValue(1);
        column.light.setValue(army == Army::Axis ? 1 : 0);
        column.searchLights.setValue(1);
        for (ui::CheckBox* gun : column.guns)
            gun->setValue(1);
    }
    for (ui::CheckBox* box : {&w.chkPlyrBomb, &w.chkAIBomb, &w.chkAttackAirBase}) {
        box->setEnabled(true);
        box->setValue(1);
    }
    EditingState(*w.routeMap).PlyrAttackIndex = EditingState(*w.routeMap).AIAttackIndex = 2;
}

void EveryOptionOff(fmQuickMis& w) {
    w.optUnion.setValue(true);
    for (ui::CheckBox* box : {&w.chkPlyrBomb, &w.chkAIBomb, &w.chkAttackAirBase})
        box->setValue(0);
    fmAddOptions& options = app().form<fmAddOptions>();
    for (Army army : {Army::Axis, Army::Allied}) {
        const fmAddOptions::AirbaseOptions column = options.airbaseOptions(army);
        column.antiAircraft.setValue(0);
        column.searchLights.setValue(0);
    }
}

TEST(Airbase1946Sweep, EveryNationOnEitherSideWritesASoundMission) {
    MissionProgram program;
    fmQuickMis& w = program.window();
    std::set<std::string> classes;
    std::size_t bombingMissions = 0;
    for (const char* map : maps1946) {
        program.chooseMap(map);
        for (std::size_t n = 0; n < std::size(alliedNations); ++n)
            for (const bool optionsOn : {false, true}) {
                const auto& allied = alliedNations[n];
                const char* axis = axisNations[(n + (optionsOn ? 1 : 0)) % std::size(axisNations)];
                ChooseSides(w, allied.player, allied.nation, axis);
                w.chkAirbase.setValue(1);
                if (optionsOn)
                    EveryOptionOn(w);
                else
                    EveryOptionOff(w);
                // Planes and trucks of both bases; with the options the Allied guns and searchlights, the
                // Axis guns, sirens and searchlights.
                EXPECT_EQ(testing::CreateAirbaseMission(program, optionsOn ? 61 + 63 : 51 + 51, &classes),
                          std::vector<std::string>{})
                    << map << " / " << allied.nation << " and " << axis
                    << (optionsOn ? " / options on" : " / options off");
                bombingMissions += optionsOn;
            }
    }
    EXPECT_EQ(bombingMissions, std::size(maps1946) * std::size(alliedNations));

    const auto folder = testing::SimulatorReferenceFolder();
    if (!folder) GTEST_SKIP() << "the simulator's class lists are not on this machine";
    const std::set<std::string> known = testing::SimulatorStationaryClassPaths(*folder);
    for (const std::string& path : classes)
        EXPECT_TRUE(known.contains(path)) << path;
    EXPECT_TRUE(classes.contains("vehicles.stationary.Siren$SirenCity"));
    EXPECT_TRUE(classes.contains("vehicles.artillery.Artillery$Zenit85mm_1939"));
}

}  // namespace
}  // namespace sortiva
