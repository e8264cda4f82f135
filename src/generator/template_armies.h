#pragma once

namespace sortiva {

class fmQuickMis;

// The imported template's static planes and front markers take the countries of the window's armies.
void SetTemplateArmies(fmQuickMis& window);

}  // namespace sortiva
