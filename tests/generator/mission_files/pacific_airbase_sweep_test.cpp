// Create Mission with "Populate Airbases" on the Pacific maps whose bases change sides. The one-base maps
// (and base 1 of New Guinea): each owner with each of its nations and every plane list, the base's options
// on (Individual Waypoints, every airbase box, a bomb point 2 and an attack on the base) and off (Union
// Waypoints). The two-base maps: the four pairs of owners, nations of both sides, every plane list that
// lists the map and several options of each base. Every mission passes the mission-file checker, holds the
// bases' lines, and every static object a group bombs stands in "[NStationary]".
#include <gtest/gtest.h>

#include "airbase_sweep.h"
#include "data/pacific_airbase_sv.h"
#include "generator/map_choice/active_airbases.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/main_sv.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MissionProgram;

struct PacificBase {
    const char* map;
    // The base's lines with its options off and on; on New Guinea also base 2's, its options empty: its
    // planes and trucks, and its siren with the bomb point.
    std::size_t linesOff, linesOn;
};
const PacificBase pacificBases[] = {
    {"Wake Island", 40, 51}, {"Palau", 39, 50},       {"Midway", 39, 50},
    {"Tarawa", 39, 50},      {"Guadalcanal", 39, 50}, {"New Guinea", 49 + 48, 60 + 49},
};

// The base's owner is the AI's side, the player's side bombs the base. The AI's army is the nation asked
// for; false when its list does not offer that nation (the plane list "Ace Expansion" has no RAAF and no
// RNZAF).
bool ChooseSides(fmQuickMis& w, const std::string& owner, const std::string& nation) {
    w.cboPlyrPlane1.setText(owner == "Allied" ? "KI_84_IA" : "P_40E");
    w.cboAIPlane1.setText(owner == "Allied" ? "P_40E" : "KI_84_IA");
    if (w.cboAIArmy.findExact(nation) < 0) return false;
    w.cboAIArmy.setText(nation);
    return true;
}

// Every box of the owner's column (the other column is shut on a one-base map), guns light, the player's
// bomb point 2 and its attack on the airbase; base 1's options all on.
void EveryOptionOn(fmQuickMis& w, const std::string& owner) {
    w.optIndividual.setValue(true);
    fmAddOptions& options = app().form<fmAddOptions>();
    const fmAddOptions::AirbaseOptions column =
        options.airbaseOptions(owner == "Axis" ? Army::Axis : Army::Allied);
    column.antiAircraft.setValue(1);
    column.searchLights.setValue(1);
    for (ui::CheckBox* gun : column.guns)
        gun->setValue(1);
    w.chkPlyrBomb.setEnabled(true);
    w.chkPlyrBomb.setValue(1);
    w.chkAttackAirBase.setEnabled(true);
    w.chkAttackAirBase.setValue(1);
    EditingState(*w.routeMap).PlyrAttackIndex = EditingState(*w.routeMap).AIAttackIndex = 2;
    // New Guinea: the bombers' target is base 1.
    quickMisSV().MultiVarPlyrTargetBase = quickMisSV().MultiVarAITargetBase = "Base1";
    pacificAirbaseSV().MVBBase1Props = "0|0|1|1|1|0|1|1|1|1|1|1|0|1";
}

TEST(PacificAirbaseSweep, EveryOwnerNationAndPlaneListWritesASoundMission) {
    for (const char* planeList : {"All", "Ace Expansion", "Pacific Fighters", "Mods"}) {
        MissionProgram program(testing::ModContentSettings);
        fmQuickMis& w = program.window();
        w.cboPlaneLists.setText(planeList);
        for (const PacificBase& base : pacificBases)
            for (const char* owner : {"Allied", "Axis"}) {
                const std::vector<const char*> nations =
                    std::string(owner) == "Allied"
                        ? std::vector<const char*>{"USA",    "Great Britain", "Russia",
                                                   "France", "RNZAF",         "RAAF"}
                        : std::vector<const char*>{"Japan", "Germany", "Italy", "Romania"};
                for (const char* nation : nations)
                    for (bool optionsOn : {false, true}) {
                        // A fresh choice of the map resets the options of the one before.
                        program.chooseMap(base.map);
                        if (!ChooseSides(w, owner, nation)) {
                            EXPECT_EQ(std::string(planeList), "Ace Expansion") << nation;
                            continue;
                        }
                        mainSV().CurBase1 = owner;
                        mainSV().CurBase2 = owner;
                        SortActiveBases();
                        w.chkAirbase.setValue(1);
                        if (optionsOn) EveryOptionOn(w, owner);
                        const std::size_t lines = optionsOn ? base.linesOn : base.linesOff;
                        EXPECT_EQ(testing::CreateAirbaseMission(program, lines), std::vector<std::string>{})
                            << planeList << " / " << base.map << " / " << owner << " " << nation
                            << (optionsOn ? " / options on" : " / options off");
                        w.chkAirbase.setValue(0);
                        w.chkPlyrBomb.setValue(0);
                        w.chkAIBomb.setValue(0);
                        w.optUnion.setValue(true);
                        pacificAirbaseSV().MVBBase1Props.clear();
                    }
            }
    }
}

TEST(PacificAirbaseSweep, EveryOwnerPairOfTheTwoBaseMapsWritesASoundMission) {
    // The maps each plane list lists.
    const std::pair<const char*, std::vector<const char*>> listedMaps[] = {
        {"All", {"New Guinea", "Sakishima", "Okinawa", "Kyushu"}},
        {"Pacific Fighters", {"New Guinea", "Okinawa", "Kyushu"}},
        {"Mods", {"Sakishima"}}};
    for (const auto& [planeList, maps] : listedMaps) {
        MissionProgram program(testing::ModContentSettings);
        fmQuickMis& w = program.window();
        w.cboPlaneLists.setText(planeList);
        for (const char* map : maps) testing::SweepTwoBaseAirbases(program, map, std::string(planeList) + " / " + map);
    }
}

}  // namespace
}  // namespace sortiva
