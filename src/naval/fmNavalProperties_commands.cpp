// The fleet editor's commands: Apply, Close, Remove Assignment and the take-off and landing options.
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

// Makes the quick-mission window's route map sort its icon display again, so it follows what the
// fleet editor just changed.
void RedrawRouteMap() {
    app().form<fmQuickMis>().routeMap->SortIconDisplay();
}

}  // namespace

// The settings are written before the route map is redrawn, so the map shows the new values; the
// option handlers below end here too.
void fmNavalProperties::imgApply_Click() {
    ApplyNavalProperties();
    RedrawRouteMap();
}

// The window is only hidden, since it lasts the whole run.
void fmNavalProperties::imgExit_Click() {
    hide();
    // The quick-mission window takes the focus again.
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    // Shown again only when already visible, which brings it forward without opening a hidden
    // window.
    if (quickMis.visible()) quickMis.show();
}

void fmNavalProperties::mnuRemAssign_Click() {
    const bool player = PlayerFleetShown();
    ui::TextList* icons = nullptr;
    // The list follows the pop-up's side and the fleet shown: the player's groups beside the
    // player's fleet are lstPlyrPlanes, beside the AI's fleet lstPlyrPlanesAINavy. With neither
    // flag set, nothing is removed.
    if (editing.PlyrGrpMenu)
        icons = player ? &lstPlyrPlanes : &lstPlyrPlanesAINavy;
    else if (editing.AIGrpMenu)
        icons = player ? &lstAIPlanes : &lstAIPlanesAINavy;
    if (icons) RemoveAssignment(editing.PickIndex, *icons);
    // Once no own group of the fleet shown is on a ship, both options fall back to the airbase and
    // that side's landing becomes "Base".
    if (!IsTeamCarrierAssoc()) {
        optAirbaseLand.setValue(true);
        optAirbaseTakeOff.setValue(true);
        (player ? mainSV().PlyrLanding : mainSV().AILanding) = "Base";
    }
    RedrawRouteMap();
}

void fmNavalProperties::optAirbaseLand_MouseUp() {
    // When take-off is also at the airbase, no own group may stay on a ship, so every one is
    // released before applying.
    if (!optAirbaseLand.value()) return;
    if (optAirbaseTakeOff.value()) RemoveAllAssoc();
    imgApply_Click();
}

void fmNavalProperties::optAirbaseTakeOff_MouseUp() {
    // Acts only while the quick-mission window's Multiple option is chosen.
    if (!optAirbaseTakeOff.value() || !app().form<fmQuickMis>().optMultiple.value()) return;
    if (optAirbaseLand.value()) RemoveAllAssoc();
    imgApply_Click();
}

void fmNavalProperties::optCarrier_MouseUp(const ui::OptionButton& option) {
    if (option.value() && app().form<fmQuickMis>().optMultiple.value()) imgApply_Click();
}

}  // namespace sortiva
