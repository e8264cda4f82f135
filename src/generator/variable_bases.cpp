/*
 * Hands each of the two variable bases in mainSV to the other side, only when quickMisSV marks a
 * multi-variable-base map.
 */
#include "generator/variable_bases.h"

#include <string>

#include "generator/quick_mis_sv.h"
#include "shell/main_sv.h"

namespace sortiva {

void SwapMultiVarBaseArmies() {
    if (!quickMisSV().MultiVariableBaseMap) return;
    for (std::string* owner : {&mainSV().CurBase1, &mainSV().CurBase2})
        *owner = *owner == "Allied" ? "Axis" : "Allied";
}

}  // namespace sortiva
