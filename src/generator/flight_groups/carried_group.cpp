/*
 * Decides whether player group 1's composite aircraft brings its carried group into the mission,
 * and writes that group's sections through the shared section builders. SetPlayer1 calls these
 * after writing group 1, passing group 1's start and point 2 as the carried plane's route.
 */
#include "generator/flight_groups/carried_group.h"

#include "catalogues/plane_lists.h"
#include "generator/flight_groups/flight_group_section.h"
#include "generator/quick_mission_window/fmQuickMis.h"

namespace sortiva {

bool HasCarriedGroup(fmQuickMis& window, const AssemblyValues& values) {
    // The plane-number combo at index 0 is the choice that writes no group, as WriteGroup also
    // treats it, so all three tests must hold for the carried group to appear.
    return window.cboPlyrPlaneNum1.listIndex() > 0 && window.optPlyr1.value() &&
           values.side(Side::Player).Plane[0] == CompositeAircraft;
}

void AppendCarriedGroupSection(ui::ItemList& store, const AssemblyValues& values,
                               const std::string& routeStart, const std::string& second) {
    const FlightGroupWing wing{CarriedGroupID,                     "1",
                               values.side(Side::Player).Skill[0], CarriedAircraft,
                               values.side(Side::Player).Fuel[0],  values.side(Side::Player).Weapons[0]};
    AppendWingSection(store, wing, nullptr);
    AppendWaypointHeader(store, CarriedGroupID);
    const SideValues& player = values.side(Side::Player);
    AppendWaypointLine(store, NormFly, routeStart, player.GroupAlt, player.GroupSpd);
    AppendWaypointLine(store, NormFly, second, player.GroupAlt, player.GroupSpd);
}

}  // namespace sortiva
