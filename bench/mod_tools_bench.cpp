// The cost of registering mod aircraft: Apply of the registration dialog with 200 new aircraft, each with
// its army and nation, against a weapons text of 20,000 items (100 loadouts an aircraft), which writes the
// mod aircraft file, 200 loadout files and 200 skin folders and rebuilds the aircraft lists. Beside it one
// plain read of that weapons text, the least that finding the loadouts must do.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "brief_runs.h"
#include "plain_io.h"
#include "tools/fmModPropertySetup.h"
#include "tools/mod_tools_program.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;

constexpr int aircraftCount = 200;
constexpr int loadoutsPerAircraft = 100;

std::string Key(int index) {
    return "Mod-" + std::to_string(1000 + index);
}

// The program over an aircraft list of 200 mod aircraft and their weapons text.
struct ManyModAircraft {
    testing::ModToolsProgram program;

    ManyModAircraft() {
        std::string air = "[AIR]\r\n";
        std::string weapons;
        for (int i = 0; i < aircraftCount; ++i) {
            air += Key(i) + "   air.MOD_" + std::to_string(1000 + i) + " 1   usa01 SUMMER\r\n";
            for (int loadout = 0; loadout < loadoutsPerAircraft; ++loadout)
                weapons += Key(i) + ".L" + std::to_string(loadout) + "   Loadout " + std::to_string(loadout) + "\r\n";
        }
        program.sim.write("Files/Com/Maddox/il2/Objects/air.ini", air);
        program.sim.write("Files/i18n/weapons_ru.properties", weapons);
    }

    fs::path weaponsText() const { return program.sim.path() / "Files/i18n/weapons_ru.properties"; }

    // A fresh opening of the dialog with every aircraft in the grid, Allied and USA; nothing registered.
    fmModPropertySetup& prepare() {
        if (program.test.app().formExists<fmModPropertySetup>()) program.registration().unload();
        fs::remove(program.test.programFolder().path() / "SVModFlyable.txt");
        fs::remove_all(program.test.programFolder().path() / "User Defined Loadouts");
        for (int i = 0; i < aircraftCount; ++i)
            fs::remove(program.sim.path() / "PaintSchemes/Skins" / Key(i));
        fmModPropertySetup& reg = program.openRegistration();
        std::vector<int> all;
        for (int i = 0; i < int(reg.lsvModPlanes.rows().size()); ++i)
            all.push_back(i);
        reg.lsvModPlanes.userSelectRows(all);
        reg.imgAdd.setEnabled(true);
        reg.imgAdd.userClick();
        for (int row = 1; row < reg.grdSelectedPlanes.rows(); ++row) {
            program.choose(row, fmModPropertySetup::colArmy, "Allied");
            program.choose(row, fmModPropertySetup::colNation, "USA");
        }
        return reg;
    }
};

// Each run on a program of its own: once applied, the aircraft are known to the program and no longer
// offered for registration.
void ApplyOf200NewAircraft(benchmark::State& state) {
    std::optional<ManyModAircraft> many;
    for (auto _ : state) {
        state.PauseTiming();
        many.reset();
        many.emplace();
        fmModPropertySetup& reg = many->prepare();
        state.ResumeTiming();
        reg.imgApply.userClick();
    }
    if (many && many->program.loadoutFile("MOD_1199").empty())
        state.SkipWithError("the last aircraft has no loadout file");
}
BENCHMARK(ApplyOf200NewAircraft)->Unit(benchmark::kMillisecond)->Apply(bench::KeepForBriefRuns);

void PlainReadOfTheWeaponsText(benchmark::State& state) {
    ManyModAircraft many;
    bench::KeptBuffer buffer;
    for (auto _ : state) {
        const std::optional<std::string_view> bytes = bench::PlainRead(many.weaponsText(), buffer);
        if (!bytes) {
            state.SkipWithError("the weapons text could not be read");
            break;
        }
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(PlainReadOfTheWeaponsText)->Unit(benchmark::kMillisecond)->Apply(bench::KeepForBriefRuns);

}  // namespace
}  // namespace sortiva
