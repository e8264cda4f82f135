// The route map of the quick-mission window: the map picture with the bases, targets, routes and fleets
// drawn over it.
#include "generator/fmQuickMis.h"

namespace sortiva {

bool fmQuickMis::NoAIPlanes() const {
    for (const ui::ComboBox* count : {&cboAIPlaneNum1, &cboAIPlaneNum2, &cboAIPlaneNum3, &cboAIPlaneNum4})
        if (count->listIndex() != 0) return false;
    return true;
}

// This is the beginning of the overlay's drawing: the icon sizes it draws with (the medium ones until a
// size is chosen; the small route-point radius of 80 is a choice) and a clear map. The bases, targets,
// routes, fleets and attack points are drawn once the route map is built.
void fmQuickMis::SortIconDisplay() {
    if (RoutePntRadius < 80) SetDefaultIconSize();
    picMap.cls();
}

}  // namespace sortiva
