#include "targets/target_columns.h"

namespace sortiva {

// Stand-in: the default target columns of each map come with the attack targets.
void SetDefaultColumns() {}

}  // namespace sortiva
