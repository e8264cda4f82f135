// The fleet editor's ships: the type chosen in a pop-up, a new ship placed, a ship deleted.
#include <initializer_list>

#include "naval/fleet_classes.h"
#include "naval/fleet_ships.h"
#include "naval/fmNavalProperties.h"
#include "naval/ship_catalogue.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "targets/army_side.h"

namespace sortiva {
namespace {

void RefuseNonCarrierLead() {
    if (IsFrench())
        Warn(UIString(937), UIString(890) + ".");
    else
        Warn("Menu Option Not Allowed.",
             "A carrier must remain in this position with the current land base occupation status.");
}

}  // namespace

void fmNavalProperties::SortMenuChoice(const std::string& caption) {
    FleetEditingState& state = editing;
    const Army army = ShownFleetArmy();
    const std::string code = ShipClassOf(army, caption);
    if (state.PickIndex == 0 && !IsCarrierClass(code) && FleetHasNoLandBase(army)) {
        RefuseNonCarrierLead();
        return;
    }
    // A caption of the other interface language (a pop-up shown before the language changed) names no
    // class: no ship is placed or retyped with an empty class.
    if (code.empty()) {
        state.ShipMenuPicked = false;
        return;
    }
    state.ShipMenuChoice = caption;
    state.ShipMenuArmy = SideName(army);
    if (!state.ShipSelected) {
        RefillFleetClasses(lstAlliedNavalProp, lstAxisNavalProp);
        return;
    }
    state.NewShipArmed = false;
    ui::TextList& fleet = FleetList(army);
    if (state.PickIndex < 0 || state.PickIndex >= fleet.listCount()) return;
    if (!IsCarrierClass(code))
        ReleaseShipGroups(ShownOwnGroups(), state.PickIndex, FleetHasNoLandBase(army) ? "0" : "None");
    fleet.setList(state.PickIndex, NavalShipEntry(code, state.PickXpos, state.PickYpos));
    ResetPubVars(state);
    DrawShipIcons("");
    RefillFleetClasses(lstAlliedNavalProp, lstAxisNavalProp);
}

bool fmNavalProperties::PlaceChosenShip(float x, float y) {
    FleetEditingState& state = editing;
    if (!state.NewShipArmed || !state.ShipMenuPicked) return false;
    state.NewShipArmed = state.ShipMenuPicked = false;
    const Army army = state.ShipMenuArmy == SideName(Army::Allied) ? Army::Allied : Army::Axis;
    // The caption is read in the current language, which may have changed since the choice.
    const std::string code = ShipClassOf(army, state.ShipMenuChoice);
    if (!code.empty()) FleetList(army).addItem(NavalShipEntry(code, x, y));
    DrawShipIcons(state.ShipMenuArmy);
    RefillFleetClasses(lstAlliedNavalProp, lstAxisNavalProp);
    return true;
}

void fmNavalProperties::DeleteShip(int ship) {
    ui::TextList& fleet = ShownFleet();
    if (ship < 1 || ship >= fleet.listCount()) return;
    for (ui::TextList* icons : {&ShownOwnGroups(), &ShownOtherGroups()})
        for (int i = 0; i < icons->listCount(); ++i) {
            const std::optional<int> on = GroupShipNumber(icons->list(i));
            if (on == ship)
                ClearPlaneAssignment(*icons, i);
            else if (on && *on > ship)
                AdjustPlaneAssignment(*icons, i);
        }
    fleet.removeItem(ship);
    ResetPubVars(editing);
    DrawShipIcons("");
    // The mission names the fleet's ships from the class lists: the deleted ship leaves them too.
    RefillFleetClasses(lstAlliedNavalProp, lstAxisNavalProp);
}

}  // namespace sortiva
