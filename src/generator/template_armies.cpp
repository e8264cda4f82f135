// The imported template mission.
#include "generator/template_armies.h"

namespace sortiva {

// Stand-in: rewriting the countries of the template's static planes and front markers comes with the
// template import; the lines are left as they are.
void SetTemplateArmies(fmQuickMis&) {}

}  // namespace sortiva
