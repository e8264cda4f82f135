#include "targets/target_columns.h"

namespace sortiva {

// Stand-in: the default target columns of each map come with the attack targets.
void SetDefaultColumns() {}

// Stand-in: the target columns' shapes come with the attack targets.
void SetCarShapeColors() {}

// Stand-in: the target columns' display comes with the attack targets.
void ShowTargetColumns() {}

}  // namespace sortiva
