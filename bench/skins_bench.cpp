// The cost of the quick-mission skins window on a large skin folder: opening the window from Skins... and
// switching through the eight flight groups, each with a skin chosen, when the aircraft's skin folder holds
// 5,000 bitmaps (the player's groups fly one aircraft, the AI's another, so every switch between the two
// sides lists a folder afresh). Beside it the plainest listing of the same folders: the names of each
// folder's bitmaps read and sorted once per switch, as the file list must do at least.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "brief_runs.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/skin_window_setup.h"
#include "support/quick_mission_program.h"
#include "support/skin_pictures.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;

constexpr int bitmapsPerFolder = 5000;
constexpr const char* playerAircraft = "P_40M";
constexpr const char* aiAircraft = "FW_190A8";

std::string BitmapName(int index) {
    return "Skin " + std::to_string(100000 + index) + ".bmp";
}

// The program with both aircraft's skin folders holding 5,000 bitmaps each, and a skin chosen on every
// group: the last file of its folder on all four planes.
struct LargeSkinFolders {
    testing::QuickMissionProgram program;

    LargeSkinFolders() {
        fmQuickMis& w = program.window();
        for (int group = 1; group <= 4; ++group) {
            w.planeCombo(Side::Player, group)->setText(playerAircraft);
            w.planeCombo(Side::AI, group)->setText(aiAircraft);
        }
        const std::string bitmap = testing::TinyBitmap(0x406080);
        for (const char* aircraft : {playerAircraft, aiAircraft}) {
            const fs::path folder = AircraftSkinFolder(aircraft);
            fs::create_directories(folder);
            for (int index = 0; index < bitmapsPerFolder; ++index)
                std::ofstream(folder / BitmapName(index), std::ios::binary) << bitmap;
        }
    }

    fmQuickMisSkins& skins() { return program.test.app().form<fmQuickMisSkins>(); }

    void chooseSkinsEverywhere() {
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group) {
                ui::TextList& list = *skins().groupSkinList(side, group);
                for (int item = 4; item < 8; ++item)
                    list.setList(item, BitmapName(bitmapsPerFolder - 1));
            }
    }
};

void OpenSkinsWindowAndSwitchThroughTheGroups(benchmark::State& state) {
    LargeSkinFolders folders;
    fmQuickMisSkins& skins = folders.skins();
    for (auto _ : state) {
        state.PauseTiming();
        // Each opening of the modal window takes an answer of its own.
        folders.program.test.platform().onModal("fmQuickMisSkins", [](ui::Form& form) {
            static_cast<fmQuickMisSkins&>(form).imgClose.userClick();
        });
        folders.chooseSkinsEverywhere();
        skins.optPlyr1Active.setValue(true);
        skins.filSkins.setPath(fs::temp_directory_path().string());  // a folder of its own to start from
        state.ResumeTiming();
        folders.program.window().imgSkins.userClick();
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group)
                skins.groupOption(side, group)->userClick();
        if (skins.filSkins.text() != BitmapName(bitmapsPerFolder - 1)) {
            state.SkipWithError("skin not selected");
            break;
        }
    }
}
BENCHMARK(OpenSkinsWindowAndSwitchThroughTheGroups)
    ->Unit(benchmark::kMillisecond)
    ->Apply(bench::KeepForBriefRuns);

// The reference: each folder's bitmaps listed and sorted as often as the switches change folder (the
// opening, and the two changes of side), with plain std::filesystem.
void ListTheSkinFoldersPlainly(benchmark::State& state) {
    LargeSkinFolders folders;
    const std::string folderOf[] = {AircraftSkinFolder(playerAircraft), AircraftSkinFolder(aiAircraft)};
    for (auto _ : state) {
        for (int listing : {0, 1}) {
            std::vector<std::string> names;
            for (const fs::directory_entry& entry : fs::directory_iterator(folderOf[listing]))
                if (entry.is_regular_file() && entry.path().extension() == ".bmp")
                    names.push_back(entry.path().filename().string());
            std::sort(names.begin(), names.end());
            benchmark::DoNotOptimize(names);
        }
    }
}
BENCHMARK(ListTheSkinFoldersPlainly)->Unit(benchmark::kMillisecond)->Apply(bench::KeepForBriefRuns);

}  // namespace
}  // namespace sortiva
