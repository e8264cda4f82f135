// The fleet editor's settings applied to the side of the fleet it shows, and both fleets' defaults.
#include <array>

#include "core/numbers.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fleet_classes.h"
#include "naval/fleet_settings.h"
#include "naval/fleet_ships.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"

namespace sortiva {

void fmNavalProperties::ApplyNavalProperties() {
    const Side side = app().form<fmQuickMis>().routeMap->FleetSelected(Side::Player) ? Side::Player : Side::AI;
    ApplyFleetSettings(side, {optCarrierLand.value(), optCarrierTakeOff.value(), txtSpeed.text(),
                              cboROF.listIndex()});
}

void fmNavalProperties::ResetDefaultFleet() {
    if (quickMisSV().QuickMisFileLoading) return;
    RemoveAllPlaneAssoc();
    for (Army army : {Army::Allied, Army::Axis})
        ResetToLeadCarrier(FleetList(army), army);
    // The mission names the fleets' ships from the class lists, which follow the fleets here too (the
    // reset of the Multiple Waypoints mode has not refilled them).
    RefillFleetClasses(lstAlliedNavalProp, lstAxisNavalProp);
    fmQuickMis& window = app().form<fmQuickMis>();
    const std::pair<ui::TextList*, std::pair<Side, IconSide>> iconLists[] = {
        {&lstPlyrPlanes, {Side::Player, IconSide::Own}},
        {&lstAIPlanes, {Side::AI, IconSide::Opposing}},
        {&lstPlyrPlanesAINavy, {Side::Player, IconSide::Opposing}},
        {&lstAIPlanesAINavy, {Side::AI, IconSide::Own}},
    };
    for (const auto& [icons, of] : iconLists) {
        icons->clear();
        for (int group = 1; group <= 4; ++group)
            if (core::valueOf(window.planeNumCombo(of.first, group)->text()) > 0)
                icons->addItem(DefaultGroupIconEntry(group, of.second));
    }
    ResetPubVars(editing);
}

}  // namespace sortiva
