// The layers of the map overlay that belong to the airbases and the attack targets.
#include "generator/route_map/overlay_layers.h"

namespace sortiva {

// Stand-in: the airbase icons, their take-off and landing marks and the target base choice come with the
// airbases; no base is drawn yet.
void DrawAirbaseIcons(fmQuickMis&) {}

// Stand-in: the start and finish markers of the target columns come with the attack targets.
void DrawColumnStartFinish(fmQuickMis&) {}

// Stand-in: the start and finish markers of the target ships come with the attack targets.
void DrawShipStartFinish(fmQuickMis&) {}

// Stand-in: the take-off and landing marks beside the player's fleet come with the carrier take-off and
// landing.
void DrawNavalPlyrTOffLandPoints(fmQuickMis&) {}

// Stand-in: the take-off and landing marks beside the AI's fleet come with the carrier take-off and
// landing.
void DrawNavalAITOffLandPoints(fmQuickMis&) {}

}  // namespace sortiva
