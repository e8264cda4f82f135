// The stationary-objects section and the closing sections of the quick mission.
#include "data/desert_online_banners.h"
#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/mission/mission_sections.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/maps.h"
#include "targets/fmAddOptions.h"
#include "targets/static_cameras.h"
#include "generator/mission/mission_stationary.h"

namespace sortiva {
namespace {

// A variable-base map asks each base's options for a camera; otherwise the blue camera box counts
// only with the airbase ticked, and the red one counts on its own.
bool StaticCameraHeaderWanted(const fmQuickMis& window) {
    if (quickMisSV().MultiVariableBaseMap) {
        const PacificAirbaseSV& bases = pacificAirbaseSV();
        return BaseHasCamera(bases.MVBBase1Props) || BaseHasCamera(bases.MVBBase2Props);
    }
    const fmAddOptions& options = app().form<fmAddOptions>();
    return (options.chkCameraBlue.ticked() && window.chkAirbase.ticked()) || options.chkCameraRed.ticked();
}

}  // namespace

// An AI army that is an Allied nation puts the player on the Axis side, so the player's choice is
// the Axis army; otherwise the AI's is.
std::string AxisArmyText(const fmQuickMis& window) {
    return window.IsAlliedNation(window.cboAIArmy.text()) ? window.cboPlyrArmy.text()
                                                          : window.cboAIArmy.text();
}

std::string AlliedArmyText(const fmQuickMis& window) {
    return window.IsAlliedNation(window.cboAIArmy.text()) ? window.cboAIArmy.text()
                                                          : window.cboPlyrArmy.text();
}

void AppendStationarySection(fmQuickMis& window) {
    // A template brings its own stationary objects: Create Mission writes only the header for them.
    if (window.chkUseTemplate.ticked() && quickMisSV().QuickMisCreating)
        window.lstQuickMisFile.addItem("[NStationary]");
    else
        AddStationaryObjects(window);
    // The airbase fills Axis before Allied, each with its army text from the two helpers above.
    if (window.chkAirbase.ticked()) {
        PopulateAxisAirBase(window, AxisArmyText(window));
        PopulateAlliedAirBase(window, AlliedArmyText(window));
    }
}

void AppendClosingSections(fmQuickMis& window) {
    ui::ItemList& store = window.lstQuickMisFile;
    store.addItem("[Buildings]");
    // Desert Online's banners go under [Buildings]; other maps leave that section empty.
    if (CurrentMap() == "Desert Online") AddDesertOnlineBanners(store);
    if (StaticCameraHeaderWanted(window)) store.addItem("[StaticCamera]");
    // The header can come without the airbase, but camera lines are written only with the airbase
    // ticked.
    if (window.chkAirbase.ticked()) {
        const fmAddOptions& options = app().form<fmAddOptions>();
        const PacificAirbaseSV& bases = pacificAirbaseSV();
        WriteStaticCameras(store, {CurrentMap(), options.chkCameraBlue.ticked(), options.chkCameraRed.ticked(),
                                   quickMisSV().MultiVariableBaseMap, bases.MVBBase1Props, bases.MVBBase2Props});
    }
    // Empty Bridge and House sections close the mission.
    store.addItem("[Bridge]");
    store.addItem("[House]");
}

}  // namespace sortiva
