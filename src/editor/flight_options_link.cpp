#include "editor/flight_options_link.h"

#include "editor/flight_options_display.h"
#include "editor/fmFlightOptions.h"
#include "shell/app.h"

namespace sortiva {

bool FlightOptionsVisible() {
    return app().formExists<fmFlightOptions>() && app().formObject<fmFlightOptions>().visible();
}

void ShowOpenedMissionInFlightOptions(const EditorStore& store) {
    ShowOpenedMission(app().form<fmFlightOptions>(), store);
}

void SelectFlightOptionsWeapons() {
    if (!app().formExists<fmFlightOptions>()) return;
    ui::ComboBox& weapons = app().formObject<fmFlightOptions>().cboWeapons;
    if (weapons.listIndex() < 0 && weapons.listCount() > 0) weapons.setListIndex(0);
}

}  // namespace sortiva
