// The cost of Create Mission's work on the largest reviewed quick mission: assembling it in the Mission
// Line Store and writing it safely as SortivaQuick.mis, beside a plain copy of the same bytes into the
// same folder.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "core/text_file.h"
#include "generator/fmMapList.h"
#include "generator/fmQuickMis.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/startup.h"
#include "skins/fmQuickMisSkins.h"
#include "ui/scripted_platform.h"

namespace sortiva {
namespace {

namespace fs = std::filesystem;

// The program started against a copy of the sample simulator in a folder of its own, with the mission
// of the golden file union_crimea.mis laid out.
class QuickMission {
public:
    QuickMission() {
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("sortiva-bench-" + std::to_string(seed()));
        const fs::path simulator = root_ / "Sturmovik";
        fs::create_directories(root_ / "program");
        fs::copy(fs::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/simulator", simulator,
                 fs::copy_options::recursive);
        const std::string folder = simulator.string() + "/";
        std::ofstream(root_ / "program" / "FBPath.txt", std::ios::binary)
            << folder << "\r\n"
            << folder << "Missions/Single/NN/Sortiva/\r\n"
            << folder << "Missions/Net/coop/Sortiva/\r\n"
            << folder << "PaintSchemes/Skins/\r\n";
        fs::create_directories(simulator / "Missions/Single/NN/Sortiva");
        app_ = std::make_unique<App>(std::make_unique<ui::ScriptedPlatform>(), (root_ / "program").string());
        Main();
        layOut();
    }
    ~QuickMission() {
        app_.reset();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    fmQuickMis& window() { return app_->form<fmQuickMis>(); }
    fs::path missionFolder() const { return fs::path(mainSV().SingleMisDir); }

private:
    void layOut() {
        ui::ListBox& maps = app_->form<fmMapList>().lstMaps;
        maps.addItem("Crimea");
        maps.setListIndex(0);
        fmQuickMis& w = window();
        w.cboHour.setText("06");
        w.cboMins.setText("45");
        w.cboWeather.setText("Cloudy");
        w.cboCloudHeight.setText("800.0");
        w.cboPlyrPlane1.setText("FW_190A8MSTL");
        w.cboPlyrPlaneNum1.setText("2");
        w.cboPlyrSkill1.setText("Veteran");
        w.cboPlyrFuel.setListIndex(5);
        w.cboPlyrAltitude.setText("2000");
        ui::TextList& skins = app_->form<fmQuickMisSkins>().lstSkinPlyr1;
        skins.setList(4, "mySkin.bmp");
        skins.setList(1, "False");
        w.cboAIPlane1.setText("P_51D20NA");
        w.cboAIPlaneNum1.setText("3");
        w.cboAIWeapons1.setText("2xTank");
        w.cboAIAltitude.setText("3000");
        w.chkPlyrMeetAltitude.setValue(1);
        for (const char* point : {"10000 20000", "15000.5 25000.25", "20001 30000.5"})
            w.lstFlyPnts.addItem(point);
    }

    fs::path root_;
    std::unique_ptr<App> app_;
};

void AssembleAndWriteMission(benchmark::State& state) {
    QuickMission mission;
    fmQuickMis& w = mission.window();
    for (auto _ : state) {
        w.CreateQuickMisFileList();
        if (!w.WriteQuickMisFileData()) state.SkipWithError("the mission could not be written");
    }
    state.SetBytesProcessed(state.iterations() *
                            std::int64_t(fs::file_size(mission.missionFolder() / "SortivaQuick.mis")));
}
BENCHMARK(AssembleAndWriteMission);

// The same bytes copied plainly: opened, written and closed in place.
void CopyMissionBytes(benchmark::State& state) {
    QuickMission mission;
    fmQuickMis& w = mission.window();
    w.CreateQuickMisFileList();
    if (!w.WriteQuickMisFileData()) state.SkipWithError("the mission could not be written");
    const fs::path from = mission.missionFolder() / "SortivaQuick.mis";
    std::ifstream in(from, std::ios::binary);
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
