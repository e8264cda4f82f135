/*
 * Flips the attacking army on each call, except Darwin, which always sets Axis.
 */
#include "generator/map_choice/attacking_side.h"

#include "shell/maps.h"
#include "targets/attacking_army.h"

namespace sortiva {

void SwitchAttackingSide() {
    SetAttackingArmy(CurrentMap() == "Darwin" ? Army::Axis : OtherArmy(AttackingArmy()));
}

}  // namespace sortiva
