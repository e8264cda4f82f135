#pragma once

namespace sortiva {

// The moving targets of the quick mission in the chiefs section of the Mission Line Store: the chief lines
// of the target vehicle columns (Axis 20 to 23, Allied 30 to 33) and of the map's trains (24 and 34), the
// chief lines of the chosen target ships (Axis 50 to 57, Allied 60 to 67), and the road sections of the
// target columns and trains of the current map.
void AddGroundAttackChiefs();
void AddShipTargetChiefs();
void AddGroundAttackRoads();

}  // namespace sortiva
