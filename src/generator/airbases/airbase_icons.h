#pragma once

#include "generator/airbases/airbase_icon_table.h"
#include "generator/side.h"

namespace sortiva {

class fmQuickMis;

// Module-level variables of the airbase icons: the icon corners of base 1 and base 2 of the two-base map
// drawn last (all 0 until one is drawn); drawing another map leaves them.
struct AirbaseIconsSV {
    IconCorner base1, base2;
};
AirbaseIconsSV& airbaseIconsSV();

// DrawAirbaseIcons (overlay_layers.h) paints the current map's base icons, each followed by its marks, and
// on a two-base map lets the target base choice run.

// The take-off and landing marks beside the base icon at `corner` owned by `army`, for the groups that
// fly for that army: the player's when the player does, otherwise the AI's. Turns an empty take-off or
// landing place of either side into "Base" first.
void DrawTakeOffLandMarks(fmQuickMis& window, IconCorner corner, Army army);

// The route map's icon pictures (bases, marks) from the program's Pictures folder.
inline constexpr const char* RedPlaneFile = "RedPlane.png";
inline constexpr const char* BluePlaneFile = "BluePlane.png";
inline constexpr const char* TakeOffMarkFile = "TakeOffMark.png";
inline constexpr const char* LandingMarkFile = "LandingMark.png";
void LoadRouteMapIcons(fmQuickMis& window);

}  // namespace sortiva
