// The main window's mission editor: its commands and lists forward to the editor's modules.
#include "editor/edit_values.h"
#include "editor/editing_lists.h"
#include "editor/editor_commands.h"
#include "editor/fmCreateCoop.h"
#include "editor/fmCreateSingle.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"

namespace sortiva {

void fmSortiva::imgOpen_Click() {
    OpenMissionFile(*this);
}

void fmSortiva::imgApply_Click() {
    ApplyEditCommand(*this);
}

void fmSortiva::imgSaveSingle_Click() {
    app().form<fmCreateSingle>().showModal(this);
}

void fmSortiva::imgSaveAsCoop_Click() {
    app().form<fmCreateCoop>().showModal(this);
}

void fmSortiva::cboAircraft_Click() {
    ShowAircraftChoice(*this);
}

void fmSortiva::cboWeapons_Click() {
    ShowPairChoice(cboWeapons, lblWeapons, 20);
}

void fmSortiva::cboPlanes_Click() {
    ShowPlanesChoice(*this);
}

void fmSortiva::cboMins_Click() {
    ShowMinutesChoice(*this);
}

void fmSortiva::cboWeather_Click() {
    ShowWeatherChoice(*this);
}

// The aircraft and the weapons show the loadout in its label at once, before the flight is stored.
void fmSortiva::playerList_LostFocus(ui::ComboBox& list) {
    if (&list == &cboAircraft || &list == &cboWeapons)
        lblWeapons.setCaption(PairCaption(20, cboWeapons.text()));
    StorePlayerFlight(*this);
}

void fmSortiva::Timer1_Timer() {
    lblMisRewrite.setCaption("");
    Timer1.setEnabled(false);
}

}  // namespace sortiva
