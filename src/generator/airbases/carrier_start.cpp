// The carrier start of a side whose enemy holds the only land base.
#include "generator/airbases/carrier_start.h"

#include <string>

#include "generator/airbases/group_places.h"
#include "generator/airbases/target_base_choice.h"
#include "naval/fmNavalProperties.h"
#include "naval/group_ships.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/shared_routines.h"

namespace sortiva {

// The header already covers what this does; these notes cover the conditions and the order of
// steps.
void StartOnCarrier(Side side) {
    const Army army = ArmyOf(side);
    const Army enemy = army == Army::Allied ? Army::Axis : Army::Allied;
    // Only CurBase1 is checked, and it is compared against the enemy army's name; when it holds
    // any other text, the fleet and places are left untouched.
    if (mainSV().CurBase1 != ArmyName(enemy)) return;
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    ui::TextList& fleet = army == Army::Allied ? fleets.lstAlliedNavalProp : fleets.lstAxisNavalProp;
    // Field 1 of the first entry is the lead ship's class; an empty fleet yields an empty class.
    const std::string leadClass = fleet.listCount() > 0 ? GetField(fleet.list(0), " ", 1) : std::string();
    // An empty fleet gets no carrier added, so the replacement only ever swaps an existing lead
    // ship.
    if (!IsCarrierClass(leadClass) && fleet.listCount() > 0) {
        fleet.removeItem(0);
        // Inserting at index 0 keeps the new carrier as the lead ship.
        fleet.addItem(std::string(army == Army::Allied ? "USSCVGeneric" : "IJNCVGeneric") + " 8570 4880 1", 0);
    }
    AssignGroupsToFirstShip(side);
    // The struct is const but its members are references, so the two assignments below write
    // straight into the module's take-off and landing variables.
    const GroupPlaces places = PlacesOf(side);
    places.landing = "Carrier";
    places.takeOff = "Carrier";
}

}  // namespace sortiva
