// The quick-mission window's picture buttons, clickable labels and Tools menu, other than Create Mission,
// the map list and the commands that close the window.
#include "generator/map_choice/attacking_side.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/quick_mission_display.h"
#include "skins/skin_window_setup.h"
#include "targets/fmAddOptions.h"
#include "tools/aircraft_selector_link.h"

namespace sortiva {

// The main window's all-flights dialog, for the mission the editor holds.
void fmQuickMis::imgEditor_Click() {
    app().form<fmNavalProperties>().hide();
    hide();
    fmSortiva& main = app().form<fmSortiva>();
    main.show();
    main.EditFlightSettings();
}

void fmQuickMis::imgSkins_Click() {
    OpenQuickMissionSkins(*this);
}

void fmQuickMis::imgAddOpts_Click() {
    app().form<fmAddOptions>().showModal(this);
}

void fmQuickMis::imgAdvanced_Click() {
    ShowAdvancedGroupPlanes();
    app().form<fmAdvanced>().showModal(this);
}

void fmQuickMis::lblAttackTeam_Click() {
    SwitchAttackingSide();
}

void fmQuickMis::mnuSelector_Click() {
    OpenAircraftSelector(*this);
}

}  // namespace sortiva
