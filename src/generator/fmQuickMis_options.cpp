// The option check boxes of the quick-mission window.
#include "generator/fmQuickMis.h"
#include "generator/route_map/route_map.h"

namespace sortiva {

// This is the beginning of the take-off boxes: they redraw the map. Enabling the fleet editor's take-off
// place and switching off the airbase traffic of the side whose groups take off come with the option
// boxes.
void fmQuickMis::chkPlyrTakeOff_Click() {
    routeMap->SortIconDisplay();
}

// The beginning of the AI's take-off box, as the player's.
void fmQuickMis::chkAITakeOff_Click() {
    routeMap->SortIconDisplay();
}

}  // namespace sortiva
