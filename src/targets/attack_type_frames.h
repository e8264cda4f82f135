#pragma once

namespace sortiva {

// The target frames of the additional options and the attacking side's display of the quick-mission
// window for the chosen attack kind: the vehicle frame only for "Vehicles", the ship frame only for the
// ship attack; for the kinds with targets the attacking side is shown and neither "Attack" box ticked.
void SetAttackTypeFrames();

// The start and finish markers of the target ship convoys while the ship attack is chosen; otherwise, on a
// map with target vehicle columns, their markers again and "Vehicles" enabled.
void RefreshShipStartFinish();

}  // namespace sortiva
