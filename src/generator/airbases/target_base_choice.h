#pragma once

#include <string>
#include <string_view>

#include "generator/side.h"

namespace sortiva {

class fmQuickMis;

// The top-left corners of the two base icons of a two-base map, in twips of the map picture.
struct BaseCorners {
    float base1X = 0, base1Y = 0, base2X = 0, base2Y = 0;
};


// The enemy base that a bombing group flying for `own` attacks from the point (x, y) of the map picture,
// with base 1 and base 2 owned by the sides named `base1Owner` and `base2Owner`: the nearer base when
// the enemy's; else the farther when the nearer is our own and the farther the enemy's; else "Null".
// Each base is measured from its corner plus 275 twips on both axes. A point as far from both leaves
// `target` as it is.
void ChooseTargetBase(double x, double y, const BaseCorners& corners, Army own, std::string_view base1Owner,
                      std::string_view base2Owner, std::string& target);

// The side's target base (MultiVarPlyrTargetBase, MultiVarAITargetBase) from the second point of its air
// route; the route has at least two points.
void GetTargetBase(fmQuickMis& window, Side side, const BaseCorners& corners);
// The side's target base from its attack point.
void GetBombPntBase(fmQuickMis& window, Side side, const BaseCorners& corners);

// After the side's attack point was set or moved: in the Multiple Waypoints mode on a two-base map, with
// the side's bomb point box ticked, its target base follows the attack point.
void CheckBombPntBase(fmQuickMis& window, Side side);

}  // namespace sortiva
