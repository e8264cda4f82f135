#include "generator/active_airbases.h"

namespace sortiva {

// Stand-in: the sides' airbase options follow the owners of the bases once the airbases are built; both
// sides keep theirs.
void SortActiveBases() {}

}  // namespace sortiva
