#pragma once

namespace sortiva {

// Whether any of the four flight groups of the Axis or of the Allied side has a plane count other than
// "0" (the player's groups are the Allied side's when the player is Allied). A count that is not "0",
// an empty one included, counts as planes.
bool AxisGroupsHavePlanes();
bool AlliedGroupsHavePlanes();

}  // namespace sortiva
