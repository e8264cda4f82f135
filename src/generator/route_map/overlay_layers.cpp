// The layers of the map overlay that belong to the attack targets; the airbases' layers are in
// generator/airbases/.
#include "generator/route_map/overlay_layers.h"

namespace sortiva {

// Stand-in: the start and finish markers of the target columns come with the attack targets.
void DrawColumnStartFinish(fmQuickMis&) {}

// Stand-in: the start and finish markers of the target ships come with the attack targets.
void DrawShipStartFinish(fmQuickMis&) {}

}  // namespace sortiva
