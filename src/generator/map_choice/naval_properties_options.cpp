/*
 * Sets up the fleet properties dialog for the side whose fleet the route map has selected. The
 * take-off controls first follow that side's take-off box. Then the kind of map chooses the
 * take-off and landing options: a carrier-start map goes through SortOneBaseOptions, which reads
 * the owner of base 1; a map with two variable bases goes through SortTwoBaseOptions, which reads
 * both owners and the side's saved take-off and landing choices; any other map opens both
 * landings. Speed and rate of fire come last, from MainSV. Options a branch leaves alone keep what
 * the dialog showed before.
 */
#include "generator/map_choice/naval_properties_options.h"

#include <string>

#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fleet_settings.h"
#include "naval/fmNavalProperties.h"
#include "naval/naval_setup.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/army_side.h"

namespace sortiva {
namespace {

// A one-base map: a side without the base has only its carrier; the side that owns it may use the base.
void SortOneBaseOptions(fmNavalProperties& dialog, Side side, bool takeOffOn) {
    const std::string& owner = mainSV().CurBase1;
    const std::string_view own = SideName(ArmyOf(side)), enemy = SideName(ArmyOf(OtherSide(side)));
    // With the enemy owning the only base, landing is forced onto the carrier and both airbase
    // options are shut; carrier take-off is ticked and opened only when the side takes off at all.
    if (owner == enemy) {
        dialog.optCarrierLand.setValue(true);
        if (takeOffOn) {
            dialog.optCarrierTakeOff.setValue(true);
            dialog.optCarrierTakeOff.setEnabled(true);
        }
        dialog.optAirbaseLand.setEnabled(false);
        dialog.optAirbaseTakeOff.setEnabled(false);
    } else if (side == Side::AI || owner == own) {
        dialog.optAirbaseLand.setEnabled(true);
        if (takeOffOn) dialog.optAirbaseTakeOff.setEnabled(true);
    }
}

// Whether the base a side uses is one of its own: "Base1" while CurBase1 is the side's, "Base2" while
// CurBase2 is.
bool UsesOwnBase(const std::string& base, std::string_view own) {
    // Example: base "Base2" with CurBase2 "Axis" and own "Axis" gives true; "Base1" with CurBase1
    // "Allied" gives false for the Axis.
    return (base == "Base1" && mainSV().CurBase1 == own) || (base == "Base2" && mainSV().CurBase2 == own);
}

// A two-base map: what the side's bases allow, preselected from the side's places shown on these maps.
void SortTwoBaseOptions(fmNavalProperties& dialog, Side side) {
    const TakeOffLandingState state = SideTakeOffLanding(side);
    const std::string_view own = SideName(ArmyOf(side)), enemy = SideName(ArmyOf(OtherSide(side)));
    const MainSV& main = mainSV();
    // Both bases are the enemy's: the airbase options are unticked and shut, and each carrier
    // option is ticked unless its saved point is "Base", which leaves its earlier value.
    if (main.CurBase1 == enemy && main.CurBase2 == enemy) {
        dialog.optAirbaseLand.setValue(false);
        dialog.optAirbaseLand.setEnabled(false);
        dialog.optCarrierLand.setEnabled(true);
        if (state.MultiLandPnt != "Base") dialog.optCarrierLand.setValue(true);
        dialog.optAirbaseTakeOff.setValue(false);
        dialog.optAirbaseTakeOff.setEnabled(false);
        dialog.optCarrierTakeOff.setEnabled(true);
        if (state.MultiTOffPnt != "Base") dialog.optCarrierTakeOff.setValue(true);
    } else if (main.CurBase1 == own && main.CurBase2 == own) {
        dialog.optAirbaseLand.setEnabled(true);
        dialog.optCarrierLand.setEnabled(true);
        if (state.MultiLandPnt != "Base") dialog.optCarrierLand.setValue(true);
        dialog.optAirbaseTakeOff.setEnabled(true);
        dialog.optCarrierTakeOff.setEnabled(true);
        if (state.MultiTOffPnt != "Base") dialog.optCarrierTakeOff.setValue(true);
    } else {
        dialog.optAirbaseTakeOff.setEnabled(true);
        dialog.optAirbaseLand.setEnabled(true);
        dialog.optCarrierLand.setEnabled(true);
        if (UsesOwnBase(state.MultiVarTOffBase, own) && state.MultiTOffPnt != "Carrier") {
            dialog.optAirbaseTakeOff.setValue(true);
        } else if (UsesOwnBase(state.MultiVarLandingBase, own) && state.MultiLandPnt != "Carrier") {
            dialog.optAirbaseLand.setValue(true);
        } else {
            dialog.optCarrierLand.setValue(true);
            dialog.optCarrierTakeOff.setValue(true);
        }
    }
}

}  // namespace

void SortNavalPropertiesOptions(fmQuickMis& window) {
    fmNavalProperties& dialog = app().form<fmNavalProperties>();
    // The player's fleet when it is the selected one, otherwise the AI's.
    const Side side = window.routeMap->FleetSelected(Side::Player) ? Side::Player : Side::AI;
    const bool allied = ArmyOf(side) == Army::Allied;
    const ui::Colour colour = ArmyColour(ArmyOf(side));
    const bool takeOffOn = window.takeOffBox(side).ticked();

    // These follow the take-off box first; the map branches below may enable or disable the two
    // options again.
    for (ui::Control* takeOff :
         std::initializer_list<ui::Control*>{&dialog.fraTakeOff, &dialog.optCarrierTakeOff, &dialog.optAirbaseTakeOff})
        takeOff->setEnabled(takeOffOn);
    dialog.setCaption(allied ? "Allied Shipping Properties" : "Axis Shipping Properties");
    // A carrier-start map counts as a one-base map.
    const bool oneBase = IsCarrierStartMap(CurrentMap());
    if (oneBase) SortOneBaseOptions(dialog, side, takeOffOn);
    dialog.lblTeam.setForeColor(colour);
    dialog.lblTeam.setCaption(UIString(side == Side::Player ? 420 : 419));
    if (!oneBase) {
        if (quickMisSV().MultiVariableBaseMap) {
            SortTwoBaseOptions(dialog, side);
        } else {
            dialog.optAirbaseTakeOff.setEnabled(takeOffOn);
            dialog.optCarrierTakeOff.setEnabled(takeOffOn);
            // The side has its home base and its carrier here, so both landings are open again, also
            // after a map whose only base was the enemy's shut the airbase landing.
            dialog.optAirbaseLand.setEnabled(true);
            dialog.optCarrierLand.setEnabled(true);
        }
    }

    const MainSV& main = mainSV();
    dialog.txtSpeed.setText(std::to_string(side == Side::Player ? main.PlyrFleetSpeed : main.AIFleetSpeed));
    // With an empty rate-of-fire list the speed is still set, but there is no entry to select.
    if (dialog.cboROF.listCount() == 0) return;
    const int code = side == Side::Player ? main.PlyrFleetROF : main.AIFleetROF;
    // A code that RateOfFireIndex does not know leaves the list's current selection.
    if (const std::optional<int> index = RateOfFireIndex(code)) dialog.cboROF.setListIndex(*index);
}

}  // namespace sortiva
