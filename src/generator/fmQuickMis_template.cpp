// The imported template mission.
#include "generator/fmQuickMis.h"

namespace sortiva {

// This is the beginning of the template's armies: the lines are left as they are. Rewriting the countries
// of its static planes and front markers comes with the template import.
void fmQuickMis::SetTemplateArmies() {}

}  // namespace sortiva
