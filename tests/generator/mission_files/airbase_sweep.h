#pragma once

// Create Mission for the airbase sweeps: both sides land at their bases on fixed routes, and the written
// mission is checked as a whole and for its static objects.

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"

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

}  // namespace sortiva::testing
