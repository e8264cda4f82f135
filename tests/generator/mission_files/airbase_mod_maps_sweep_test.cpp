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
    const std::pair<const char*, const char*> ownerPairs[] = {
        {"Allied", "Axis"}, {"Axis", "Allied"}, {"Axis", "Axis"}, {"Allied", "Allied"}};
    const std::pair<const char*, const char*> nationPairs[] = {
        {"USA", "Japan"}, {"Russia", "Germany"}, {"Great Britain", "Italy"}, {"RAAF", "Romania"}, {"RNZAF", "Japan"}};
    const struct {
        const char* base1;
        const char* base2;
        bool individual;
        bool bombPoint;
        // The lines after base 1's 49 and base 2's 48.
        std::size_t base1More, base2More;
    } optionSets[] = {
        {"", "", false, false, 0, 0},
        {"0|0|1|1|1|1|1|1|1|1|1|1", "0|0|1|1|1|1|1|1|1|1|1|1", false, true, 0, 0},
        {"0|0|1|1|1|1|1|1|1|1|1|1", "0|0|1|1|1|1|1|1|1|1|1|1", true, true, 10, 10},
        {"0|0|0|1|0|1|1|0|1|0|0|1", "0|0|1|1|1|0|0|1|0|1|0|0", true, false, 3, 6},
    };
    MissionProgram program(testing::ModContentSettings);
    fmQuickMis& w = program.window();
    std::set<std::string> classes;
    for (const auto& [base1, base2] : ownerPairs)
        for (const auto& [allied, axis] : nationPairs)
            for (const auto& options : optionSets) {
                program.chooseMap("The Slot 1944");
                w.cboPlyrPlane1.setText("P_40E");
                w.cboAIPlane1.setText("KI_84_IA");
                if (w.cboPlyrArmy.findExact(allied) < 0 || w.cboAIArmy.findExact(axis) < 0) continue;
                w.cboPlyrArmy.setText(allied);
                w.cboAIArmy.setText(axis);
                mainSV().CurBase1 = base1;
                mainSV().CurBase2 = base2;
                w.chkAirbase.setValue(1);
                if (options.individual) w.optIndividual.setValue(true);
                if (options.bombPoint) {
                    w.chkPlyrBomb.setEnabled(true);
                    w.chkPlyrBomb.setValue(1);
                    w.chkAttackAirBase.setEnabled(true);
                    w.chkAttackAirBase.setValue(1);
                    EditingState(*w.routeMap).PlyrAttackIndex = 2;
                }
                pacificAirbaseSV().MVBBase1Props = options.base1;
                pacificAirbaseSV().MVBBase2Props = options.base2;
                const std::size_t sirens = options.bombPoint && options.individual ? 2 : 0;
                const std::size_t lines = 49 + 48 + options.base1More + options.base2More + sirens;
                EXPECT_EQ(testing::CreateAirbaseMission(program, lines, &classes), std::vector<std::string>{})
                    << base1 << ", " << base2 << " / " << allied << ", " << axis << " / " << options.base1
                    << " & " << options.base2;
                w.chkAirbase.setValue(0);
                w.chkPlyrBomb.setValue(0);
                w.chkAttackAirBase.setValue(0);
                w.optUnion.setValue(true);
                pacificAirbaseSV().MVBBase1Props.clear();
                pacificAirbaseSV().MVBBase2Props.clear();
            }
    const auto folder = testing::SimulatorReferenceFolder();
    if (!folder) GTEST_SKIP() << "the simulator's class lists are not on this machine";
    const std::set<std::string> known = testing::SimulatorStationaryClassPaths(*folder);
    for (const std::string& path : classes)
        EXPECT_TRUE(known.contains(path)) << path;
}

}  // namespace
}  // namespace sortiva
