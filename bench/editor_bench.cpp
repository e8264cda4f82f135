// The cost of the mission editor's work on a large mission: opening a mission of 0.5, 5 or 50 MB (the
// whole reading, its properties file and its flight lists), applying an edit of the time and the player's
// flight and writing it safely over its file, beside the plainest reading of the same bytes (one read
// call into a buffer kept for the process, as the program keeps the buffer of a large file) and their safe
// plain write. Each in memory and on the disk, with the page faults of a run. Every repetition of a size
// runs the same number of iterations, whatever the first one cost.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <string_view>

#include "bench_places.h"
#include "plain_io.h"
#include "editor/apply_edit.h"
#include "editor/mission_opening.h"
#include "support/temp_folder.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using bench::PageFaults;
using bench::Place;

// A run's share of the page faults since `start` (the counter "page_faults").
void CountPageFaults(benchmark::State& state, long start) {
    state.counters["page_faults"] = benchmark::Counter(double(PageFaults() - start), benchmark::Counter::kAvgIterations);
}

// A single-player mission of about `missionSize` bytes: 64 flight groups with their waypoints, then
// static objects.
std::string LargeMission(std::size_t missionSize) {
    std::string text =
        "[MAIN]\r\n  MAP Moscow/sload.ini\r\n  TIME 9.25\r\n  CloudType 2\r\n  CloudHeight 1200.0\r\n"
        "  player g0101\r\n  army 2\r\n  playerNum 1\r\n[Wing]\r\n";
    const auto group = [](int index) {
        return std::string(index % 2 ? "g0" : "r0") + std::to_string(100 + index);
    };
    for (int index = 1; index <= 64; ++index)
        text += "  " + group(index) + "\r\n";
    for (int index = 1; index <= 64; ++index) {
        const std::string aircraft = index % 2 ? "BF_109G6" : (index % 4 ? "I_250" : "B_17G");
        text += "[" + group(index) + "]\r\n  Planes 4\r\n  Skill 2\r\n  Class air." + aircraft +
                "\r\n  Fuel 100\r\n  weapons default\r\n[" + group(index) + "_Way]\r\n";
        for (int point = 0; point < 12; ++point)
            text += "  NORMFLY " + std::to_string(10000 + index * 100 + point) + ".0 " +
                    std::to_string(20000 + point * 350) + ".0 2000.0 350.0\r\n";
    }
    text += "[NStationary]\r\n";
    // Each line appended piece by piece, with no string made for it: fast enough for the sanitized builds of
    // the tests. The text still grows by doubling, and the mission is a copy of it, so that the setup leaves
    // the heap as it always has for the timed runs that follow it.
    for (int object = 0; text.size() < missionSize; ++object) {
        text += "  ";
        text += std::to_string(object);
        text += "_Static vehicles.artillery.Artillery$Flak18_88mm 2 ";
        text += std::to_string(10000 + object % 9000);
        text += ".25 ";
        text += std::to_string(20000 + object % 7000);
        text += ".75 360.00 0.0\r\n";
    }
    return text + "[Buildings]\r\n[Bridge]\r\n[House]\r\n";
}

struct LargeMissionFolder {
    bench::TemporaryRoot root;
    testing::TestApp test;
    testing::TempFolder folder;
    std::string path;
    std::filesystem::path copy = folder.path() / "Missions/Single/Copy.mis";

    LargeMissionFolder(Place place, std::size_t size) : root(place) {
        path = folder.write("Missions/Single/Large.mis", LargeMission(size)).string();
        folder.write("Missions/Single/Large.properties", " Name Large\r\n Short Large\r\n");
    }
};

void OpenApplyEditAndWrite(benchmark::State& state, Place place, std::size_t missionSize) {
    LargeMissionFolder large(place, missionSize);
    ReadingChoices choices;
    choices.aircraft = {"BF_109G6", "I_250 (MiG-13)"};
    choices.weapons = {"default"};
    EditControlValues values;
    values.hour = "07";
    values.minutes = "45";
    values.planes = "2";
    values.fuel = "75%";
    values.aircraft = "BF_109G6";
    values.weapons = "R3-DROPTANK";
    const long faults = PageFaults();
    for (auto _ : state) {
        MissionOpening opening = OpenMission(ChosenMissionFiles(large.path), EditorStore{}, EditControlValues{}, choices);
        if (!opening.store) {
            state.SkipWithError("the mission could not be read");
            break;
        }
        UpdatePlayerGroup(*opening.store, values);
        if (!ApplyEdit(*opening.store, values).written) {
            state.SkipWithError("the mission could not be written");
            break;
        }
    }
    CountPageFaults(state, faults);
    state.SetBytesProcessed(state.iterations() * std::int64_t(missionSize));
}

// The reference: the same bytes read in one call into the reader's buffer, kept for the process as the
// program keeps its buffer of a large file (so that the reference pays for fresh memory once, as the program
// does, and not in every repetition), and written safely, with the system's calls alone.
void PlainReadAndSafeWrite(benchmark::State& state, Place place, std::size_t missionSize) {
    static bench::KeptBuffer buffer;
    LargeMissionFolder large(place, missionSize);
    bench::PlainTarget copy(large.copy);
    const long faults = PageFaults();
    for (auto _ : state) {
        const std::optional<std::string_view> bytes = bench::PlainRead(large.path, buffer);
        if (!bytes || !copy.safeWrite(*bytes)) {
            state.SkipWithError("the bytes could not be copied");
            break;
        }
    }
    CountPageFaults(state, faults);
    state.SetBytesProcessed(state.iterations() * std::int64_t(missionSize));
}

// Each repetition of a row runs a fixed count of iterations, 512 MB of mission in all (10 at 50 MB): the
// runner's own count would come from the first repetition alone, and at 50 MB a first run that met fresh
// memory left every repetition one to a few runs.
constexpr std::size_t bytesARepetition = std::size_t(512) << 20;

const bool registered = [] {
    for (const Place place : {Place::Memory, Place::Disk})
        for (const auto& [sizeName, size] : {std::pair{"0.5MB", std::size_t(512 * 1024)},
                                             std::pair{"5MB", std::size_t(5 * 1024 * 1024)},
                                             std::pair{"50MB", std::size_t(50 * 1024 * 1024)}}) {
            const std::string suffix = std::string("/") + bench::NameOf(place) + "_" + sizeName;
            const auto iterations = benchmark::IterationCount(bytesARepetition / size);
            bench::Measured(benchmark::RegisterBenchmark(("OpenApplyEditAndWrite" + suffix).c_str(),
                                                         OpenApplyEditAndWrite, place, size),
                            benchmark::kMillisecond)
                ->Iterations(iterations);
            bench::Measured(benchmark::RegisterBenchmark(("PlainReadAndSafeWrite" + suffix).c_str(),
                                                         PlainReadAndSafeWrite, place, size),
                            benchmark::kMillisecond)
                ->Iterations(iterations);
        }
    return true;
}();

}  // namespace
}  // namespace sortiva
