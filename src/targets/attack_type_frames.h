#pragma once

namespace sortiva {

// The target frames of the additional options and the attacking side's display of the quick-mission
// window for the chosen attack kind: the vehicle frame only for "Vehicles", the ship frame only for the
// ship attack; for the kinds with targets the attacking side is shown and neither "Attack" box ticked.
void SetAttackTypeFrames();

}  // namespace sortiva
