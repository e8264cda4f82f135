// The main section of the quick mission.
#include "editor/mission_time.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/mission/mission_sections.h"
#include "shell/text_routines.h"

namespace sortiva {

void AppendMainSection(fmQuickMis& window, const AssemblyValues& values) {
    ui::ItemList& store = window.lstQuickMisFile;
    store.addItem("[MAIN]");
    store.addText(values.MapLine);

    store.addJoined({"  TIME ", TimeValue(window.cboHour.text(), window.cboMins.text())});
    // The weather's place in its list, whatever the interface language.
    store.addItem("  CloudType " + std::to_string(window.cboWeather.listIndex()));
    store.addJoined({"  CloudHeight ", window.cboCloudHeight.text()});

    for (int group = 1; group <= 4; ++group) {
        if (!window.playerOption(group)->value()) continue;
        store.addJoined({"  player ", values.side(Side::Player).GroupID[group - 1]});
        break;
    }
    store.addJoined({"  army ", values.PlayerArmyNumber});
    store.addItem("  playerNum 0");
}

}  // namespace sortiva
