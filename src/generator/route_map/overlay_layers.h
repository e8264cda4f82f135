#pragma once

namespace sortiva {

class fmQuickMis;

// The layers of the map overlay that other parts of the program draw on the map picture: the airbase
// icons with their take-off and landing marks and the target base choice, the start and finish markers of
// the target columns and of the target ships, and the carrier marks beside each fleet's first point. The
// overlay calls them in its stacking order; each paints over what is there.
void DrawAirbaseIcons(fmQuickMis& window);
void DrawColumnStartFinish(fmQuickMis& window);
void DrawShipStartFinish(fmQuickMis& window);
void DrawNavalPlyrTOffLandPoints(fmQuickMis& window);
void DrawNavalAITOffLandPoints(fmQuickMis& window);

}  // namespace sortiva
