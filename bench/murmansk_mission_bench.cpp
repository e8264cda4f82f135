// Create Mission on Murmansk Winter with everything that adds lines to the mission: the vehicle attack in
// Individual Waypoints with all four groups a side (the eight target columns and their 1,536 road lines),
// both airbases populated with every box ticked (guns, searchlights, sirens, cameras and the bases' vehicle
// columns on their roads) and two traffic flights a side; beside a safe plain write of the same bytes,
// which uses the system's calls alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_places.h"
#include "plain_io.h"
#include "generator/mission/mission_output.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "support/golden_missions.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;
using bench::Place;
using bench::TemporaryRoot;
using testing::MissionProgram;

struct FullMissionOnMurmansk {
    TemporaryRoot root;
    MissionProgram program;

    explicit FullMissionOnMurmansk(Place place) : root(place) {
        testing::LayOutVehicleAttack(
            program, {.map = "Murmansk Winter",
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
        const testing::AirbaseObjects everything{
            .antiAircraft = true, .searchLights = true, .camera = true, .vehicles = true};
        testing::ChooseAirbaseObjects(everything, options.airbaseOptions(Army::Axis));
        testing::ChooseAirbaseObjects(everything, options.airbaseOptions(Army::Allied));
        testing::ChooseTraffic({"2"}, options.chkTakeOffBlue, options.cboBlueGrpQty, options.cboBluePlaneQty,
                               options.cboBlueType, options.cboBlueWeapons);
        testing::ChooseTraffic({"2"}, options.chkTakeOffRed, options.cboRedGrpQty, options.cboRedPlaneQty,
                               options.cboRedType, options.cboRedWeapons);
        w.CreateQuickMisFileList();
    }
};

// Create Mission's work: the assembly of the store with all its sections, and the mission file written.
void CreateFullMissionOnMurmansk(benchmark::State& state, Place place) {
    FullMissionOnMurmansk mission(place);
    fmQuickMis& w = mission.program.window();
    for (auto _ : state) {
        w.CreateQuickMisFileList();
        if (!WriteQuickMisFileData(w)) state.SkipWithError("the mission could not be written");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(fs::file_size(mission.program.missionFile())));
    state.counters["lines"] = double(w.lstQuickMisFile.listCount());
}

// The same bytes, read back plainly once, written safely and plainly into the same folder.
void SafePlainWriteOfFullMissionOnMurmansk(benchmark::State& state, Place place) {
    FullMissionOnMurmansk mission(place);
    if (!WriteQuickMisFileData(mission.program.window())) state.SkipWithError("the mission could not be written");
    const std::optional<std::string> bytes = bench::PlainRead(mission.program.missionFile());
    if (!bytes) state.SkipWithError("the mission could not be read");
    const fs::path to = mission.program.missionFolder() / "Plain.mis";
    for (auto _ : state)
        if (!bench::SafePlainWrite(to, *bytes)) state.SkipWithError("the bytes could not be written");
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes ? bytes->size() : 0));
}

const bool registered = [] {
    for (const auto& [name, place] : {std::pair{"memory", Place::Memory}, std::pair{"disk", Place::Disk}}) {
        bench::Measured(benchmark::RegisterBenchmark((std::string("CreateFullMissionOnMurmansk/") + name).c_str(),
                                                     CreateFullMissionOnMurmansk, place));
        bench::Measured(
            benchmark::RegisterBenchmark((std::string("SafePlainWriteOfFullMissionOnMurmansk/") + name).c_str(),
                                         SafePlainWriteOfFullMissionOnMurmansk, place));
    }
    return true;
}();

}  // namespace
}  // namespace sortiva
