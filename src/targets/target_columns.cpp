#include "targets/target_columns.h"

namespace sortiva {

// This is the beginning of the target columns: the default columns of each map come with the attack
// targets.
void SetDefaultColumns() {}

}  // namespace sortiva
