#pragma once

// Create Mission for the airbase sweeps: both sides land at their bases on fixed routes, and the written
// mission is checked as a whole and for its static objects.

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/text_file.h"
#include "data/pacific_airbase_sv.h"
#include "generator/route_map/route_map.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"

namespace sortiva::testing {

// The faults of the written mission: the checker's, a count of static objects other than `wantedStatics`,
// a bombed object not placed. The class paths of its static objects are added to `classes` when given.
inline std::vector<std::string> CreateAirbaseMission(MissionProgram& program, std::size_t wantedStatics,
                                                     std::set<std::string>* classes = nullptr) {
    QuickMisSV& sv = quickMisSV();
    MainSV& main = mainSV();
    sv.QuickMisPlyrLandPnt = main.PlyrLanding = main.PlyrTakeOff = "Base";
    sv.QuickMisAILandPnt = main.AILanding = main.AITakeOff = "Base";
    program.layRoute(Side::Player, {"10000 20000", "15000.5 25000.25", "20001 30000.5"});
    program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    std::filesystem::remove(program.missionFile());
    program.test.platform().clearMessages();
    program.window().imgCreate.userClick();
    if (!program.test.platform().messages().empty())
        return {"refused: " + program.test.platform().messages().front().request.text};
    const auto lines = core::readLines(program.missionFile().string());
    if (!lines) return {"no mission written"};
    std::vector<std::string> faults = MissionFileFaults(*lines, CatalogueLoadouts);

    std::set<std::string> bombed, placed;
    std::size_t statics = 0;
    bool inStationary = false;
    for (const std::string& line : *lines) {
        if (line.starts_with("[")) inStationary = line == "[NStationary]";
        const std::size_t mark = line.find("_Static");
        if (mark == std::string::npos) continue;
        if (inStationary) {
            placed.insert(line.substr(2, mark - 2));
            const std::size_t start = line.find_first_not_of(' ', mark + 7);
            if (classes) classes->insert(line.substr(start, line.find(' ', start) - start));
            ++statics;
        } else {
            const std::size_t start = line.rfind(' ', mark) + 1;
            bombed.insert(line.substr(start, mark - start));
        }
    }
    if (statics != wantedStatics)
        faults.push_back(std::to_string(statics) + " static objects, not " + std::to_string(wantedStatics));
    for (const std::string& id : bombed)
        if (!placed.contains(id)) faults.push_back(id + "_Static is bombed but not placed");
    return faults;
}

// The owners of base 1 and base 2 on a map with two bases.
inline constexpr std::pair<const char*, const char*> TwoBaseOwnerPairs[] = {
    {"Allied", "Axis"}, {"Axis", "Allied"}, {"Axis", "Axis"}, {"Allied", "Allied"}};
// The player flies for the Allies and the AI for the Axis, each with its nation.
inline constexpr std::pair<const char*, const char*> TwoBaseNationPairs[] = {
    {"USA", "Japan"}, {"Russia", "Germany"}, {"Great Britain", "Italy"}, {"RAAF", "Romania"}, {"RNZAF", "Japan"}};
// The options of base 1 and of base 2 (fields 1 to 12; the vehicles, the camera and the traffic flights
// stay off) and the waypoint mode; the player's bomb point 2 and its attack on the AI's target base.
struct TwoBaseOptionSet {
    const char* base1;
    const char* base2;
    bool individual;
    bool bombPoint;
    // The lines after base 1's 49 and base 2's 48.
    std::size_t base1More, base2More;
};
inline constexpr TwoBaseOptionSet TwoBaseOptionSets[] = {
    {"", "", false, false, 0, 0},
    {"0|0|1|1|1|1|1|1|1|1|1|1", "0|0|1|1|1|1|1|1|1|1|1|1", false, true, 0, 0},
    {"0|0|1|1|1|1|1|1|1|1|1|1", "0|0|1|1|1|1|1|1|1|1|1|1", true, true, 10, 10},
    {"0|0|0|1|0|1|1|0|1|0|0|1", "0|0|1|1|1|0|0|1|0|1|0|0", true, false, 3, 6},
};

// Populated airbases on a map with two bases, for every owner pair, pair of nations the window offers and
// option set: each mission passes CreateAirbaseMission with both bases' lines. `what` names the sweep in
// a failure; the class paths of the static objects are added to `classes` when given.
inline void SweepTwoBaseAirbases(MissionProgram& program, const std::string& map, const std::string& what,
                                 std::set<std::string>* classes = nullptr) {
    fmQuickMis& w = program.window();
    for (const auto& [base1, base2] : TwoBaseOwnerPairs)
        for (const auto& [allied, axis] : TwoBaseNationPairs)
            for (const TwoBaseOptionSet& options : TwoBaseOptionSets) {
                program.chooseMap(map);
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
                EXPECT_EQ(CreateAirbaseMission(program, lines, classes), std::vector<std::string>{})
                    << what << " / " << base1 << ", " << base2 << " / " << allied << ", " << axis << " / "
                    << options.base1 << " & " << options.base2;
                w.chkAirbase.setValue(0);
                w.chkPlyrBomb.setValue(0);
                w.chkAttackAirBase.setValue(0);
                w.optUnion.setValue(true);
                pacificAirbaseSV().MVBBase1Props.clear();
                pacificAirbaseSV().MVBBase2Props.clear();
            }
}

}  // namespace sortiva::testing
