/*
 * Keeps the shared ten-slot class arrays of both fleets in step with the fleet editor's ship
 * lists, taking field 1 of each entry.
 */
#include "naval/fleet_classes.h"

#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/shared_routines.h"

namespace sortiva {
namespace {

// Slots past the list's end are emptied and ships past slot 9 are ignored; e.g. a three-ship list
// fills slots 0 to 2 and clears 3 to 9.
void Refill(std::array<std::string, 10>& classes, const ui::TextList& fleet) {
    for (std::size_t ship = 0; ship < classes.size(); ++ship)
        classes[ship] = int(ship) < fleet.listCount() ? GetField(fleet.list(int(ship)), " ", 1) : std::string();
}

}  // namespace

FleetClasses& fleetClasses() {
    return app().state<FleetClasses>();
}

void RefillFleetClasses() {
    const fmNavalProperties& fleets = app().form<fmNavalProperties>();
    RefillFleetClasses(fleets.lstAlliedNavalProp, fleets.lstAxisNavalProp);
}

void RefillFleetClasses(const ui::TextList& allied, const ui::TextList& axis) {
    Refill(fleetClasses().AlliedFleetClasses, allied);
    Refill(fleetClasses().AxisFleetClasses, axis);
}

}  // namespace sortiva
