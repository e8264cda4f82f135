/*
 * Binds each side's take-off and landing texts and its fleet-editor lists, then uses them to
 * decide carrier marks and carrier landings. SideTakeOffLanding returns references into the main
 * and quick-mission shared values, so writes through even a const copy change those values.
 * SortCarrierTakeOffLanding may rewrite a fleet's lead ship before its landing tests run;
 * SortQuickMisLandingPoints toggles the landing and moves every group between the lead ship and no
 * ship.
 */
#include "generator/map_choice/carrier_takeoff_landing.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/carrier_groups.h"
#include "naval/fleet_classes.h"
#include "naval/fleet_ships.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/shared_routines.h"
#include "targets/army_side.h"

namespace sortiva {
namespace {

// The carrier start of a side whose only land base on the map is the enemy's.
void StartFromCarrier(Side side) {
    ui::TextList& fleet = SideFleet(side);
    // For an empty fleet the lead class is empty; otherwise space-separated field 1 of the first
    // entry is tested as a class.
    const std::string lead = fleet.listCount() > 0 ? GetField(fleet.list(0), " ", 1) : std::string();
    if (!IsCarrierClass(lead) && fleet.listCount() > 0) {
        fleet.removeItem(0);
        fleet.addItem(LeadCarrierEntry(ArmyOf(side)), 0);
        // The mission names its fleets' ships from the class lists, so they follow the new lead ship.
        RefillFleetClasses();
    }
    AssignGroupsToFirstShip(SideFleetGroups(side));
    // The members are references, so these assignments write the shared values despite const.
    const TakeOffLandingState state = SideTakeOffLanding(side);
    state.Landing = "Carrier";
    state.TakeOff = "Carrier";
}

}  // namespace

TakeOffLandingState SideTakeOffLanding(Side side) {
    MainSV& main = mainSV();
    QuickMisSV& sv = quickMisSV();
    // The player reads the Plyr fields and any other side the AI fields, in the order of the
    // struct's members.
    if (side == Side::Player)
        return {main.PlyrTakeOff,     main.PlyrLanding,      sv.QuickMisPlyrTOffPnt,  sv.QuickMisPlyrLandPnt,
                sv.MultiPlyrTOffPnt,  sv.MultiPlyrLandPnt,   sv.MultiVarPlyrTOffBase, sv.MultiVarPlyrLandingBase};
    return {main.AITakeOff,     main.AILanding,      sv.QuickMisAITOffPnt,  sv.QuickMisAILandPnt,
            sv.MultiAITOffPnt,  sv.MultiAILandPnt,   sv.MultiVarAITOffBase, sv.MultiVarAILandingBase};
}

ui::TextList& SideFleet(Side side) {
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    return ArmyOf(side) == Army::Allied ? fleets.lstAlliedNavalProp : fleets.lstAxisNavalProp;
}

ui::TextList& SideFleetGroups(Side side) {
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    return side == Side::Player ? fleets.lstPlyrPlanes : fleets.lstAIPlanesAINavy;
}

ui::TextList& SideAttackGroups(Side side) {
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    return side == Side::Player ? fleets.lstPlyrPlanesAINavy : fleets.lstAIPlanes;
}

std::optional<std::string> OwnBase(Side side) {
    const std::string_view own = SideName(ArmyOf(side)), other = SideName(ArmyOf(OtherSide(side)));
    const MainSV& main = mainSV();
    // For example, with own "Axis" and other "Allied", CurBase1 "Axis" and CurBase2 "Allied" give
    // "Base1", while both "Axis" give none.
    if (main.CurBase1 == own && main.CurBase2 == other) return "Base1";
    if (main.CurBase2 == own && main.CurBase1 == other) return "Base2";
    return std::nullopt;
}

CarrierMarks SortCarrierTakeOffLanding(fmQuickMis& window, Side side) {
    CarrierMarks marks;
    const ui::TextList& route = window.navalX(side);
    if (route.listCount() == 0) return marks;
    const TakeOffLandingState state = SideTakeOffLanding(side);
    const bool multiple = window.optMultiple.value();
    const bool twoBase = quickMisSV().MultiVariableBaseMap;
    const bool takeOffOn = window.takeOffBox(side).ticked();

    // The box must be ticked; then any take-off but "Base" with a carrier group marks it, as does
    // "Carrier" shown on a two-base map in Multiple Waypoints mode.
    marks.takeOff = takeOffOn && state.TakeOff != "Base" && HasCarrierGroup(SideFleetGroups(side));
    marks.takeOff = marks.takeOff || (takeOffOn && multiple && state.MultiTOffPnt == "Carrier" && twoBase);

    // The landing tests below read the Landing text that this step may have just set to "Carrier".
    if (multiple && FleetHasNoLandBase(ArmyOf(side))) StartFromCarrier(side);

    marks.landing = (state.QuickMisLandPnt == "Carrier" && !multiple) ||
                    (state.Landing != "Base" && multiple && HasCarrierGroup(SideFleetGroups(side)));
    marks.landing = marks.landing || (state.MultiLandPnt == "Carrier" && multiple && twoBase);
    return marks;
}

void SortQuickMisLandingPoints(fmQuickMis& window, Side side) {
    const TakeOffLandingState state = SideTakeOffLanding(side);
    ui::TextList& groups = SideFleetGroups(side);
    // Any value but "Carrier", the empty text included, switches to the carrier.
    if (state.QuickMisLandPnt != "Carrier") {
        SetGroupShips(groups, "0");
        state.QuickMisLandPnt = "Carrier";
        return;
    }
    SetGroupShips(groups, "None");
    state.QuickMisLandPnt = "Base";
    // A one-base map, or a two-base map whose bases share one owner, keeps its base texts.
    if (!quickMisSV().MultiVariableBaseMap) return;
    const std::optional<std::string> own = OwnBase(side);
    if (!own) return;
    state.MultiVarLandingBase = *own;
    if (!window.optMultiple.value()) state.MultiVarTOffBase = *own;
}

void RemoveAllCarrierAssoc() {
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    for (ui::TextList* groups :
         {&fleets.lstPlyrPlanes, &fleets.lstAIPlanes, &fleets.lstAIPlanesAINavy, &fleets.lstPlyrPlanesAINavy})
        SetGroupShips(*groups, "None");
}

}  // namespace sortiva
