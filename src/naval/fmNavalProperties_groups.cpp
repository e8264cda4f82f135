// The fleet editor's flight-group icons: in step with the plane counts, and their ship assignments.
#include <array>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/fleet_ships.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"

namespace sortiva {
namespace {

// Groups 1 to 4 go into counts[0] to counts[3], each the selected index of that side's
// plane-number combo.
std::array<int, 4> PlaneCounts(fmQuickMis& window, Side side) {
    std::array<int, 4> counts{};
    for (int group = 1; group <= 4; ++group)
        counts[group - 1] = window.planeNumCombo(side, group)->listIndex();
    return counts;
}

}  // namespace

// Each side's counts feed two lists: Own where the groups sit beside their own fleet, Opposing
// where they are shown attacking the other fleet.
void fmNavalProperties::SortPlaneIconGroups() {
    if (quickMisSV().QuickMisFileLoading) return;
    fmQuickMis& window = app().form<fmQuickMis>();
    const std::array<int, 4> player = PlaneCounts(window, Side::Player), ai = PlaneCounts(window, Side::AI);
    SortIconGroups(lstAIPlanes, ai, IconSide::Opposing);
    SortIconGroups(lstPlyrPlanes, player, IconSide::Own);
    SortIconGroups(lstAIPlanesAINavy, ai, IconSide::Own);
    SortIconGroups(lstPlyrPlanesAINavy, player, IconSide::Opposing);
}

void fmNavalProperties::ClearPlaneAssignment(ui::TextList& icons, int index) {
    // The lists are compared by address, so only the own-groups list of the fleet shown goes to
    // the lead ship, and only when that fleet has no land base. Attack lists always go to "None".
    const bool toLeadShip = &icons == &ShownOwnGroups() && FleetHasNoLandBase(ShownFleetArmy());
    SetGroupShip(icons, index, toLeadShip ? "0" : "None");
}

void fmNavalProperties::RemoveAssignment(int index, ui::TextList& icons) {
    // Unlike ClearPlaneAssignment, this always uses "None", even for a fleet without a land base.
    SetGroupShip(icons, index, "None");
    DrawShipIcons("");
}

// Only the two attack lists are changed; the carrier lists keep their ships.
void fmNavalProperties::RemoveAllPlaneAssoc() {
    SetGroupShips(lstAIPlanes, "None");
    SetGroupShips(lstPlyrPlanesAINavy, "None");
    DrawShipIcons("");
}

void fmNavalProperties::RemoveAllAssoc() {
    SetGroupShips(ShownOwnGroups(), "None");
    DrawShipIcons("");
}

bool fmNavalProperties::IsTeamCarrierAssoc() {
    // Follows the fleet shown, since ShownOwnGroups is chosen by lblTeam.
    return HasCarrierGroup(ShownOwnGroups());
}

bool fmNavalProperties::IsTeamAssocWithoutCarrier() {
    // False while a Carrier option is chosen, so a drop switches the options to Carrier only when
    // neither already is.
    if (optCarrierTakeOff.value() || optCarrierLand.value()) return false;
    return IsTeamCarrierAssoc();
}

}  // namespace sortiva
