#pragma once

namespace sortiva {

// On a map with two variable bases, gives each base to the other side ("Allied" becomes "Axis", anything
// else "Allied"); on other maps it changes nothing.
void SwapMultiVarBaseArmies();

}  // namespace sortiva
