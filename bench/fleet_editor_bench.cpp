// The fleet editor's drawing: one pointer move of a ship drag (the moving ship, its links and its name as
// transient drawing) beside one full redraw of the fleet picture (direction, grid, ten ships with their
// names, eight group icons with their links and captions), on a fleet of ten ships with the grid shown.
#include <benchmark/benchmark.h>

#include <string>

#include "brief_runs.h"
#include "naval/fmNavalProperties.h"
#include "shell/language.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

struct TenShipFleet {
    testing::MissionProgram program;
    fmNavalProperties& editor = program.test.app().form<fmNavalProperties>();

    TenShipFleet() {
        editor.lblTeam.setForeColor(alliedFleetColour);
        editor.lblTeam.setCaption(UIString(420));
        editor.lstAlliedNavalProp.clear();
        editor.lstAlliedNavalProp.addItem("USSCVGeneric 8570 4880 1");
        for (int ship = 1; ship < 10; ++ship)
            editor.lstAlliedNavalProp.addItem("USSKiddDD661 " + std::to_string(1500 * ship) + " 2000 1");
        for (ui::TextList* icons : {&editor.lstPlyrPlanes, &editor.lstAIPlanes}) {
            icons->clear();
            for (int group = 1; group <= 4; ++group)
                icons->addItem(std::to_string(1500 * group + (icons == &editor.lstAIPlanes ? 7000 : 0)) + " 7000 " +
                               std::to_string(group) + " G" + std::to_string(group));
        }
        editor.show();
        editor.chkShowGrid.setValue(1);
    }
};

void OneMoveOfAShipDrag(benchmark::State& state) {
    TenShipFleet fleet;
    ui::PictureBox& water = fleet.editor.picWater;
    water.userMouseDown(1, 0, 3000, 2000);
    water.userMouseMove(1, 0, 3100, 2100);
    int step = 0;
    for (auto _ : state) {
        ++step;
        water.userMouseMove(1, 0, 3000 + step % 500, 2000 + step % 300);
        benchmark::DoNotOptimize(water.transientOps().size());
    }
    water.userMouseUp(1, 0, 3000, 2000, true);
}
BENCHMARK(OneMoveOfAShipDrag)->Unit(benchmark::kMicrosecond)->Apply(bench::KeepForBriefRuns);

void OneFullRedraw(benchmark::State& state) {
    TenShipFleet fleet;
    for (auto _ : state) {
        fleet.editor.DrawShipIcons("");
        benchmark::DoNotOptimize(fleet.editor.picWater.drawOps().size());
    }
}
BENCHMARK(OneFullRedraw)->Unit(benchmark::kMicrosecond)->Apply(bench::KeepForBriefRuns);

}  // namespace
}  // namespace sortiva
