/*
 * Decides whether the player's first group flies the composite aircraft and, if so, appends a
 * separate wing section for the carried group. That section reuses group 1's skill, fuel and
 * weapons and gets a two-point route from the given start to point 2.
 */
#include "generator/carried_group.h"

#include "catalogues/plane_lists.h"
#include "generator/flight_group_section.h"
#include "generator/fmQuickMis.h"

namespace sortiva {

bool HasCarriedGroup(fmQuickMis& window, const AssemblyValues& values) {
    // A plane-count index of 0 means the group has no planes.
    return window.cboPlyrPlaneNum1.listIndex() > 0 && window.optPlyr1.value() &&
           values.PlyrPlane[0] == CompositeAircraft;
}

void AppendCarriedGroupSection(ui::ItemList& store, const AssemblyValues& values,
                               const std::string& routeStart) {
    const FlightGroupWing wing{std::string(CarriedGroupID), "1",
                               values.PlyrSkill[0],         std::string(CarriedAircraft),
                               values.PlyrFuel[0],          values.PlyrWeapons[0]};
    AppendWingSection(store, wing, nullptr);
    AppendWaypointHeader(store, CarriedGroupID);
    // Both waypoints use the player groups' altitude and speed.
    store.addItem(WaypointLine(NormFly, routeStart, values.PlyrGroupAlt, values.PlyrGroupSpd));
    store.addItem(WaypointLine(NormFly, values.PlyrPnt2, values.PlyrGroupAlt, values.PlyrGroupSpd));
}

}  // namespace sortiva
