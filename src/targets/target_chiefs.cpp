// The target vehicle columns, trains and target ships of the chiefs section.
#include "targets/target_chiefs.h"

namespace sortiva {

// Stand-in: the target columns' chief lines come with the attack targets; nothing is written yet.
void AddGroundAttackChiefs() {}

// Stand-in: the target ships' chief lines come with the attack targets; nothing is written yet.
void AddShipTargetChiefs() {}

// Stand-in: the column roads come with the ground attack column routes; nothing is written yet.
void AddGroundAttackRoads() {}

}  // namespace sortiva
