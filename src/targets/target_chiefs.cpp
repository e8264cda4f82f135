// The target vehicle columns, trains and target ships of the chiefs section.
#include "targets/target_chiefs.h"

namespace sortiva {

// These are the beginnings of the attack targets' chiefs: nothing is written yet. The columns' and ships'
// chief lines come with the attack targets, the column roads with the ground attack column routes.
void AddGroundAttackChiefs() {}
void AddShipTargetChiefs() {}
void AddGroundAttackRoads() {}

}  // namespace sortiva
