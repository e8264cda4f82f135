#pragma once

#include <string>

#include "targets/army_side.h"

namespace sortiva {

// The numbers that the stationary-objects section gives the objects a flight group bombs: the anchored
// ship and the airbase object of each side, one of each per group. The flight-group writers name them as
// targets and the stationary objects are written under the same numbers. On a map whose bases change
// sides base 2 takes the Axis numbers and base 1 the Allied ones.
struct TargetStaticIds {
    int axisShip;
    int alliedShip;
    int axisAirbase;
    int alliedAirbase;
};
inline constexpr TargetStaticIds Group1TargetStatics{73, 310, 15, 215};
inline constexpr TargetStaticIds Group2TargetStatics{70, 311, 25, 225};
inline constexpr TargetStaticIds Group3TargetStatics{71, 312, 105, 235};
inline constexpr TargetStaticIds Group4TargetStatics{72, 313, 45, 260};
// The ids of group `group` (2 to 4; any other number gives group 1's).
const TargetStaticIds& GroupTargetStatics(int group);

// The Allied airbase object that group 2 bombs in the multiple-waypoint mode: a truck.
inline constexpr int MultiGroup2AlliedAirbaseStatic = 255;

// The target of a forced ground attack, which names no object of its own.
inline constexpr int ForcedAttackStatic = 0;

// The airbase object group `group` (1 to 4) bombs at the airbase of `attacked` on `map`, from the group's
// TargetStaticIds. The Desert airbases hold 23 planes and neither plane 25 nor plane 235: there group 2
// bombs the Axis plane 20 and group 3 the Allied plane 230 instead.
int AirbaseTargetStatic(int group, Army attacked, const std::string& map);

}  // namespace sortiva
