// The cost of Create Mission's work and of writing a quick mission, beside the plainest ways of writing
// the same bytes: a safe plain write (a temporary file written in one call, flushed to the disk and
// renamed over the target) and a plain copy (the target opened, written and closed in place). Each runs
// with the mission folder on the disk (below the folder the benchmark runs in) and in memory (/dev/shm),
// for the largest reviewed quick mission (908 bytes) and for the same mission grown to 3 MB; and Create
// Mission for larger missions (four groups a side, populated airbases, and the vehicle attack on Kyushu,
// whose target columns drive 1,038 road lines, and Multiple Waypoints on New Guinea with the groups beside
// their leads' routes, the vehicle columns and both fleets' escorts beside their leads' roads, on routes of
// two points and of seven), each beside a safe plain write of its bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bench_places.h"
#include "plain_io.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/mission/mission_output.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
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

    // The bytes Create Mission writes for the store as it stands.
    std::string missionBytes() {
        if (!WriteQuickMisFileData(window())) return {};
        std::ifstream in(program.missionFile(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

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

using bench::SafePlainWrite;

// Create Mission's own work: the assembly of the store and the mission file written from it.
void CreateMission(benchmark::State& state, Place place) {
    QuickMission mission(place, Size::Small);
    fmQuickMis& w = mission.window();
    for (auto _ : state) {
        w.CreateQuickMisFileList();
        if (!WriteQuickMisFileData(w)) state.SkipWithError("the mission could not be written");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(fs::file_size(mission.program.missionFile())));
}

// The mission file written from the store, as Create Mission writes it.
void WriteMission(benchmark::State& state, Place place, Size size) {
    QuickMission mission(place, size);
    const std::size_t bytes = mission.missionBytes().size();
    for (auto _ : state)
        if (!WriteQuickMisFileData(mission.window()))
            state.SkipWithError("the mission could not be written");
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes));
}

// The same bytes written safely and plainly into the same folder.
void SafePlainWriteOfMission(benchmark::State& state, Place place, Size size) {
    QuickMission mission(place, size);
    const std::string bytes = mission.missionBytes();
    const fs::path to = mission.program.missionFolder() / "Plain.mis";
    for (auto _ : state)
        if (!SafePlainWrite(to, bytes)) state.SkipWithError("the bytes could not be written");
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

// The same bytes copied plainly: opened, written and closed in place, with nothing flushed.
void CopyMissionBytes(benchmark::State& state, Place place, Size size) {
    QuickMission mission(place, size);
    const std::string bytes = mission.missionBytes();
    const fs::path to = mission.program.missionFolder() / "Copy.mis";
    for (auto _ : state) {
        std::ofstream out(to, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
        out.close();
        if (!out) state.SkipWithError("the copy could not be written");
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

// The vehicle attack on Kyushu in Individual Waypoints, all four groups a side: Create Mission writes the
// eight target columns and their 1,038 road lines beside the groups.
void LayOutVehiclesMissionOnKyushu(MissionProgram& program) {
    fmQuickMis& w = program.window();
    program.chooseMap("Kyushu");
    w.optIndividual.setValue(true);
    for (int group = 1; group <= 4; ++group) {
        const char* planes = group < 3 ? "2" : "1";
        w.planeCombo(Side::Player, group)->setText("P_40E");
        w.planeNumCombo(Side::Player, group)->setText(planes);
        w.planeCombo(Side::AI, group)->setText("A6M5");
        w.planeNumCombo(Side::AI, group)->setText(planes);
    }
    mainSV().CurBase1 = "Allied";
    mainSV().CurBase2 = "Axis";
    w.optGroundAttack.userClick();
    program.layRoute(Side::Player, {"110000 95000", "130000 120000", "150000 140000"});
    program.layRoute(Side::AI, {"120000 290000", "140000 250000", "150000 140000"});
}

// The populated airbases of the reviewed mission on Ardennes by night: every airbase box of both sides,
// both sides' attack-point defences and the forced ground attack.
void LayOutPopulatedAirbasesOnArdennes(MissionProgram& program) {
    testing::LayOutStationaryMission(program, testing::ardennesNightAirbases);
}

// A fleet of the fleet editor: its lead ship at 8570 4880 and three escorts, ahead on its right-hand side,
// ahead on its left-hand side and astern on its left-hand side (four picture units to the metre).
void LayOutFleet(ui::TextList& ships, const char* lead, const char* escort) {
    ships.clear();
    ships.addItem(std::string(lead) + " 8570 4880 1");
    for (const char* place : {"8170 4480", "8170 5280", "8970 5280"})
        ships.addItem(std::string(escort) + " " + place + " 1");
}

// A fleet's route as the route map leaves it: its points in metres and a picture point each.
void DrawFleetRoute(fmQuickMis& w, Side side, const std::vector<std::string>& points) {
    for (ui::TextList* list : {&w.navalX(side), &w.navalY(side), &w.navalPoints(side)})
        list->clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        w.navalX(side).addItem(std::to_string(3000 + 100 * i));
        w.navalY(side).addItem(std::to_string(3000 + 100 * i));
        w.navalPoints(side).addItem(points[i]);
    }
}

// Multiple Waypoints on New Guinea with the four groups of both sides, groups 2 and 3 beside their leads'
// routes, the player attacking the eight vehicle columns; and both fleets of four ships, each escort on a
// road beside its lead's, sailing `playerRoute` and `aiRoute`.
void LayOutMultipleWaypointsWithFleets(MissionProgram& program, const std::vector<std::string>& playerRoute,
                                       const std::vector<std::string>& aiRoute) {
    testing::LayOutMultipleFourGroupsOnNewGuinea(program);
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    LayOutFleet(fleets.lstAlliedNavalProp, "USSCVGeneric", "USSBBGeneric");
    LayOutFleet(fleets.lstAxisNavalProp, "IJNCVGeneric", "IJNKageroDD41");
    RefillFleetClasses();
    DrawFleetRoute(program.window(), Side::Player, playerRoute);
    DrawFleetRoute(program.window(), Side::AI, aiRoute);
}

// The fleets on routes of two points, as the fleet editor first lays them.
void LayOutMultipleWaypointsWithFleetsOnNewGuinea(MissionProgram& program) {
    LayOutMultipleWaypointsWithFleets(program, {"20000 20000", "60000 46000"}, {"90000 90000", "60000 60000"});
}

// The fleets on routes of seven points, with corners along the axes and oblique legs: each escort's road has
// a point beside each of the lead's five waypoints.
void LayOutMultipleWaypointsWithFleetRoutesOnNewGuinea(MissionProgram& program) {
    LayOutMultipleWaypointsWithFleets(
        program,
        {"20000 20000", "30000 20000", "30000 30000", "40000 38000", "46000 41000", "52000 40000", "60000 46000"},
        {"90000 90000", "82000 84000", "82000 77000", "75000 77000", "70000 70000", "64000 68000", "60000 60000"});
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
        if (!WriteQuickMisFileData(w)) state.SkipWithError("the mission could not be written");
    }
    const auto size = std::int64_t(fs::file_size(mission.program.missionFile()));
    state.counters["mission_bytes"] = double(size);
    state.SetBytesProcessed(state.iterations() * size);
}

// The laid-out mission's bytes written safely and plainly into the same folder.
void SafePlainWriteOfLaidOutMission(benchmark::State& state, Place place, void (*layOut)(MissionProgram&)) {
    LaidOutMission mission(place, layOut);
    if (!WriteQuickMisFileData(mission.program.window())) state.SkipWithError("the mission could not be written");
    std::ifstream in(mission.program.missionFile(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const fs::path to = mission.program.missionFolder() / "Plain.mis";
    for (auto _ : state)
        if (!SafePlainWrite(to, bytes)) state.SkipWithError("the bytes could not be written");
    state.SetBytesProcessed(state.iterations() * std::int64_t(bytes.size()));
}

// The laid-out missions, each measured beside the safe plain write of its bytes.
struct LaidOutCase {
    const char* name;
    void (*layOut)(MissionProgram&);
};
constexpr LaidOutCase laidOutCases[] = {
    {"VehiclesMission", LayOutVehiclesMissionOnKyushu},
    {"FourGroupsASideMission", testing::LayOutUnionGroupsOnSmolensk},
    {"PopulatedAirbasesMission", LayOutPopulatedAirbasesOnArdennes},
    {"MultipleWaypointsWithFleetsMission", LayOutMultipleWaypointsWithFleetsOnNewGuinea},
    {"MultipleWaypointsWithFleetRoutesMission", LayOutMultipleWaypointsWithFleetRoutesOnNewGuinea},
};

using bench::Measured;

const bool registered = [] {
    for (const auto& [name, place] : {std::pair{"memory", Place::Memory}, std::pair{"disk", Place::Disk}}) {
        Measured(benchmark::RegisterBenchmark((std::string("CreateMission/") + name).c_str(), CreateMission,
                                              place));
        for (const LaidOutCase& laidOut : laidOutCases) {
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

BENCHMARK_MAIN();
