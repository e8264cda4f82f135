#include "naval/fleet_classes.h"

#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/shared_routines.h"

namespace sortiva {
namespace {

void Refill(std::array<std::string, 10>& classes, const ui::TextList& fleet) {
    for (std::size_t ship = 0; ship < classes.size(); ++ship)
        classes[ship] = int(ship) < fleet.listCount() ? GetField(fleet.list(int(ship)), " ", 1) : std::string();
}

}  // namespace

FleetClasses& fleetClasses() {
    return app().state<FleetClasses>();
}

void RefillFleetClasses() {
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    Refill(fleetClasses().AlliedFleetClasses, fleets.lstAlliedNavalProp);
    Refill(fleetClasses().AxisFleetClasses, fleets.lstAxisNavalProp);
}

}  // namespace sortiva
