// Create Mission with "Populate Airbases" on the Pacific maps whose one base (or base 1) changes sides:
// each owner with each of its nations and every plane list, the base's options on (Individual Waypoints,
// every airbase box, a bomb point 2 and an attack on the base) and off (Union Waypoints). Every mission
// passes the mission-file checker, holds the base's lines, and every static object a group bombs stands
// in "[NStationary]".
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "core/text_file.h"
#include "data/pacific_airbase_sv.h"
#include "generator/map_choice/active_airbases.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/main_sv.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MissionProgram;

struct PacificBase {
    const char* map;
    // The base's lines with its options off and on.
    std::size_t linesOff, linesOn;
};
const PacificBase pacificBases[] = {
    {"Wake Island", 40, 51}, {"Palau", 39, 50},       {"Midway", 39, 50},
    {"Tarawa", 39, 50},      {"Guadalcanal", 39, 50}, {"New Guinea", 49, 60},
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

// The faults of the written mission: the checker's, a base without its lines, a bombed object not placed.
std::vector<std::string> CreateAndCheck(MissionProgram& program, std::size_t baseLines) {
    fmQuickMis& w = program.window();
    QuickMisSV& sv = quickMisSV();
    MainSV& main = mainSV();
    sv.QuickMisPlyrLandPnt = main.PlyrLanding = main.PlyrTakeOff = "Base";
    sv.QuickMisAILandPnt = main.AILanding = main.AITakeOff = "Base";
    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    std::filesystem::remove(program.missionFile());
    program.test.platform().clearMessages();
    w.imgCreate.userClick();
    if (!program.test.platform().messages().empty())
        return {"refused: " + program.test.platform().messages().front().request.text};
    const auto lines = core::readLines(program.missionFile().string());
    if (!lines) return {"no mission written"};
    std::vector<std::string> faults = testing::MissionFileFaults(*lines, testing::CatalogueLoadoutsOf);

    std::set<std::string> bombed, placed;
    std::size_t stationary = 0;
    bool inStationary = false;
    for (const std::string& line : *lines) {
        if (line.starts_with("[")) inStationary = line == "[NStationary]";
        const std::size_t mark = line.find("_Static");
        if (mark == std::string::npos) continue;
        if (inStationary) {
            placed.insert(line.substr(2, mark - 2));
            ++stationary;
        } else {
            const std::size_t start = line.rfind(' ', mark) + 1;
            bombed.insert(line.substr(start, mark - start));
        }
    }
    if (stationary != baseLines)
        faults.push_back(std::to_string(stationary) + " static objects, not the base's " +
                         std::to_string(baseLines));
    for (const std::string& id : bombed)
        if (!placed.contains(id)) faults.push_back(id + "_Static is bombed but not placed");
    return faults;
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
                        EXPECT_EQ(CreateAndCheck(program, lines), std::vector<std::string>{})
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

}  // namespace
}  // namespace sortiva
