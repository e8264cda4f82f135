// The cost of Create Mission's work and of writing a quick mission, beside the plainest ways of writing
// the same bytes: a safe plain write (a temporary file written in one call, flushed to the disk and
// renamed over the target) and a plain copy (the target opened, written and closed in place), each with
// the system's calls alone into the folder held open, as the program holds it. Each runs with the mission
// folder on the disk (below the folder the benchmark runs in) and in memory (/dev/shm), for the largest
// reviewed quick mission (908 bytes) and for the same mission grown to 3 MB; and Create Mission for the
// larger missions of laid_out_missions.h, each beside a safe plain write of its bytes. Every Create Mission
// measured here is a later one of its process: the setup's first assembly has laid out what the program
// lays out once (first_create_mission measures the first).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench_places.h"
#include "laid_out_missions.h"
#include "plain_io.h"
#include "generator/mission/mission_output.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "support/golden_missions.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;
using testing::MissionProgram;

using bench::Place;
using bench::TemporaryRoot;
enum class Size { Small, Large };

constexpr std::size_t largeMissionSize = 3 * 1024 * 1024;

// The bytes Create Mission writes for the program's store as it stands, read back plainly; empty when they
// could not be written.
std::string WrittenBytes(MissionProgram& program) {
    if (!WriteQuickMisFileData(program.window())) return {};
    return bench::PlainRead(program.missionFile()).value_or(std::string());
}

// The Union mission on Crimea assembled in the Mission Line Store, grown for the large size with
// stationary objects to 3 MB.
struct QuickMission {
    TemporaryRoot root;
    MissionProgram program;

    QuickMission(Place place, Size size) : root(place) {
        testing::LayOutUnionMissionOnCrimea(program);
        window().CreateQuickMisFileList();
        if (size == Size::Large) growToLargeSize();
    }

    fmQuickMis& window() { return program.window(); }

private:
    void growToLargeSize() {
        ui::LineStore& store = window().lstQuickMisFile;
        std::size_t size = 0;
        for (int index = 0; index < store.listCount(); ++index)
            size += store.list(index).size() + 2;
        for (int object = 0; size < largeMissionSize; ++object) {
            const std::string line = "  " + std::to_string(object) +
                                     "_Static vehicles.artillery.Artillery$Flak18_88mm 2 " +
                                     std::to_string(10000 + object % 9000) + ".25 " +
                                     std::to_string(20000 + object % 7000) + ".75 360.00 0.0";
            store.addItem(line);
            size += line.size() + 2;
        }
    }
};

// Create Mission's own work: the assembly of the store and the mission file written from it.
void CreateMission(benchmark::State& state, Place place) {
    QuickMission mission(place, Size::Small);
    fmQuickMis& w = mission.window();
    for (auto _ : state) {
        w.CreateQuickMisFileList();
        if (!WriteQuickMisFileData(w)) {
            state.SkipWithError("the mission could not be written");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(fs::file_size(mission.program.missionFile())));
}

// The mission file written from the store, as Create Mission writes it.
void WriteMission(benchmark::State& state, Place place, Size size) {
    QuickMission mission(place, size);
    const std::size_t bytes = WrittenBytes(mission.program).size();
    for (auto _ : state)
        if (!WriteQuickMisFileData(mission.window()))
            state.SkipWithError("the mission could not be written");
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}

// The same bytes written safely and plainly into the same folder.
void SafePlainWriteOfMission(benchmark::State& state, Place place, Size size) {
    QuickMission mission(place, size);
    const std::string bytes = WrittenBytes(mission.program);
    bench::PlainTarget to(mission.program.missionFolder() / "Plain.mis");
    for (auto _ : state)
        if (!to.safeWrite(bytes)) {
            state.SkipWithError("the bytes could not be written");
            break;
        }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

// The same bytes copied plainly: opened, written and closed in place, with nothing flushed.
void CopyMissionBytes(benchmark::State& state, Place place, Size size) {
    QuickMission mission(place, size);
    const std::string bytes = WrittenBytes(mission.program);
    bench::PlainTarget to(mission.program.missionFolder() / "Copy.mis");
    for (auto _ : state)
        if (!to.writeInPlace(bytes)) {
            state.SkipWithError("the copy could not be written");
            break;
        }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

// A quick mission laid out by `layOut` and assembled once.
struct LaidOutMission {
    TemporaryRoot root;
    MissionProgram program;

    LaidOutMission(Place place, void (*layOut)(MissionProgram&)) : root(place) {
        layOut(program);
        program.window().CreateQuickMisFileList();
    }
};

// Create Mission's work for a laid-out mission: the assembly of the store and the mission file written
// from it.
void CreateLaidOutMission(benchmark::State& state, Place place, void (*layOut)(MissionProgram&)) {
    LaidOutMission mission(place, layOut);
    fmQuickMis& w = mission.program.window();
    for (auto _ : state) {
        w.CreateQuickMisFileList();
        if (!WriteQuickMisFileData(w)) {
            state.SkipWithError("the mission could not be written");
            break;
        }
    }
    const auto size = std::int64_t(fs::file_size(mission.program.missionFile()));
    state.counters["mission_bytes"] = double(size);
    state.counters["lines"] = double(w.lstQuickMisFile.listCount());
    state.SetBytesProcessed(state.iterations() * size);
}

// The laid-out mission's bytes written safely and plainly into the same folder.
void SafePlainWriteOfLaidOutMission(benchmark::State& state, Place place, void (*layOut)(MissionProgram&)) {
    LaidOutMission mission(place, layOut);
    const std::string bytes = WrittenBytes(mission.program);
    if (bytes.empty()) state.SkipWithError("the mission could not be written");
    bench::PlainTarget to(mission.program.missionFolder() / "Plain.mis");
    for (auto _ : state)
        if (!to.safeWrite(bytes)) {
            state.SkipWithError("the bytes could not be written");
            break;
        }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

using bench::Measured;

const bool registered = [] {
    for (const auto& [name, place] : {std::pair{"memory", Place::Memory}, std::pair{"disk", Place::Disk}}) {
        Measured(benchmark::RegisterBenchmark((std::string("CreateMission/") + name).c_str(), CreateMission,
                                              place));
        for (const bench::LaidOutCase& laidOut : bench::laidOutCases) {
            const std::string suffix = std::string(laidOut.name) + "/" + name;
            Measured(benchmark::RegisterBenchmark(("Create" + suffix).c_str(), CreateLaidOutMission, place,
                                                  laidOut.layOut));
            Measured(benchmark::RegisterBenchmark(("SafePlainWriteOf" + suffix).c_str(),
                                                  SafePlainWriteOfLaidOutMission, place, laidOut.layOut));
        }
        for (const auto& [sizeName, size] :
             {std::pair{"small", Size::Small}, std::pair{"3MB", Size::Large}}) {
            const std::string suffix = std::string("/") + name + "_" + sizeName;
            Measured(
                benchmark::RegisterBenchmark(("WriteMission" + suffix).c_str(), WriteMission, place, size));
            Measured(benchmark::RegisterBenchmark(("SafePlainWriteOfMission" + suffix).c_str(),
                                                  SafePlainWriteOfMission, place, size));
            Measured(benchmark::RegisterBenchmark(("CopyMissionBytes" + suffix).c_str(), CopyMissionBytes,
                                                  place, size));
        }
    }
    return true;
}();

}  // namespace
}  // namespace sortiva
