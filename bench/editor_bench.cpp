// The cost of the mission editor's work on a large mission: opening a 5 MB mission (the whole reading,
// its properties file and its flight lists), applying an edit of the time and the player's flight and
// writing it safely over its file, beside reading the same bytes and writing them safely.
#include <benchmark/benchmark.h>

#include <string>

#include "core/text_file.h"
#include "editor/apply_edit.h"
#include "editor/mission_opening.h"
#include "support/temp_folder.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

constexpr std::size_t missionSize = 5 * 1024 * 1024;

// A single-player mission of about 5 MB: 64 flight groups with their waypoints, then static objects.
std::string LargeMission() {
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
    for (int object = 0; text.size() < missionSize; ++object)
        text += "  " + std::to_string(object) + "_Static vehicles.artillery.Artillery$Flak18_88mm 2 " +
                std::to_string(10000 + object % 9000) + ".25 " + std::to_string(20000 + object % 7000) +
                ".75 360.00 0.0\r\n";
    return text + "[Buildings]\r\n[Bridge]\r\n[House]\r\n";
}

struct LargeMissionFolder {
    testing::TestApp test;
    testing::TempFolder folder;
    std::string path = folder.write("Missions/Single/Large.mis", LargeMission()).string();
    std::string copy = folder.text("Missions\\Single\\Copy.mis");

    LargeMissionFolder() { folder.write("Missions/Single/Large.properties", " Name Large\r\n Short Large\r\n"); }
};

void OpenApplyEditAndWrite(benchmark::State& state) {
    LargeMissionFolder large;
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
    for (auto _ : state) {
        MissionOpening opening = OpenMission(ChosenMissionFiles(large.path), EditorStore{}, EditControlValues{}, choices);
        if (!opening.store) {
            state.SkipWithError("the mission could not be read");
            break;
        }
        UpdatePlayerGroup(*opening.store, values);
        if (!ApplyEdit(*opening.store, values).written) state.SkipWithError("the mission could not be written");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(missionSize));
}
BENCHMARK(OpenApplyEditAndWrite)->Unit(benchmark::kMillisecond);

void ReadAndSafelyWriteBytes(benchmark::State& state) {
    LargeMissionFolder large;
    for (auto _ : state) {
        const auto bytes = core::readBytes(large.path);
        if (!bytes || !core::writeBytes(large.copy, *bytes)) state.SkipWithError("the bytes could not be copied");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(missionSize));
}
BENCHMARK(ReadAndSafelyWriteBytes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sortiva
