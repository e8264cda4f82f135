/*
 * Builds fleet editor ship entries, restarts a fleet from its army's generic carrier, and tells
 * whether a fleet lacks a friendly land base.
 */
#include "naval/fleet_ships.h"

#include "core/numbers.h"
#include "naval/naval_setup.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/army_side.h"
#include "ui/text_list.h"

namespace sortiva {

std::string NavalShipEntry(std::string_view code, float x, float y) {
    return std::string(code) + " " + core::singleCoordinateText(x) + " " + core::singleCoordinateText(y) +
           " 1";
}

std::string LeadCarrierEntry(Army army) {
    // The same place as LeadShipX and LeadShipY in the hit tests.
    return NavalShipEntry(army == Army::Allied ? "USSCVGeneric" : "IJNCVGeneric", 8570, 4880);
}

void ResetToLeadCarrier(ui::TextList& fleet, Army army) {
    fleet.clear();
    fleet.addItem(LeadCarrierEntry(army));
}

bool EnemyHoldsBase1(Army army) {
    return MapBasesChangeSides() && mainSV().CurBase1 == SideName(OtherArmy(army));
}

bool FleetHasNoLandBase(Army army) {
    return EnemyHoldsBase1(army) && IsCarrierStartMap(CurrentMap());
}

}  // namespace sortiva
