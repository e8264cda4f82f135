#pragma once

namespace sortiva {

// The numbers that the stationary-objects section gives the objects a flight group bombs: the anchored
// ship and the airbase object of each side. Groups 1 and 2 have their own; the flight-group writers name
// them as targets and the stationary objects are written under the same numbers.
struct TargetStaticIds {
    int axisShip;
    int alliedShip;
    int axisAirbase;
    int alliedAirbase;
};
inline constexpr TargetStaticIds Group1TargetStatics{73, 310, 15, 215};
inline constexpr TargetStaticIds Group2TargetStatics{70, 311, 25, 225};

// The target of a forced ground attack, which names no object of its own.
inline constexpr int ForcedAttackStatic = 0;

}  // namespace sortiva
