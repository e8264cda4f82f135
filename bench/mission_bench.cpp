// The cost of Create Mission's work on the largest reviewed quick mission: assembling it in the Mission
// Line Store and writing it safely as SortivaQuick.mis, beside a plain copy of the same bytes into the
// same folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "generator/fmQuickMis.h"
#include "generator/mission_output.h"
#include "support/golden_missions.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;
using testing::MissionProgram;

void AssembleAndWriteMission(benchmark::State& state) {
    MissionProgram mission;
    testing::LayOutUnionMissionOnCrimea(mission);
    fmQuickMis& w = mission.window();
    for (auto _ : state) {
        w.CreateQuickMisFileList();
        if (!WriteQuickMisFileData(w)) state.SkipWithError("the mission could not be written");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(fs::file_size(mission.missionFile())));
}
BENCHMARK(AssembleAndWriteMission);

// The same bytes copied plainly: opened, written and closed in place.
void CopyMissionBytes(benchmark::State& state) {
    MissionProgram mission;
    testing::LayOutUnionMissionOnCrimea(mission);
    fmQuickMis& w = mission.window();
    w.CreateQuickMisFileList();
    if (!WriteQuickMisFileData(w)) state.SkipWithError("the mission could not be written");
    std::ifstream in(mission.missionFile(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const fs::path to = mission.missionFolder() / "Copy.mis";
    for (auto _ : state) {
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.close();
        if (!out) state.SkipWithError("the copy could not be written");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}
BENCHMARK(CopyMissionBytes);

}  // namespace
}  // namespace sortiva

BENCHMARK_MAIN();
