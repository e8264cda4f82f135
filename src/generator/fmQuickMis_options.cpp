// The option check boxes of the quick-mission window.
#include "generator/fmQuickMis.h"
#include "generator/route_map/route_map.h"

namespace sortiva {

// Stand-in: enabling the fleet editor's take-off place and switching off the airbase traffic of the side
// whose groups take off come with the option boxes; the box redraws the map.
void fmQuickMis::chkPlyrTakeOff_Click() {
    routeMap->SortIconDisplay();
}

// Stand-in: as the player's take-off box, the fleet editor's take-off place and the airbase traffic come
// with the option boxes; the box redraws the map.
void fmQuickMis::chkAITakeOff_Click() {
    routeMap->SortIconDisplay();
}

}  // namespace sortiva
