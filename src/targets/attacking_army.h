#pragma once

#include "generator/side.h"
#include "ui/types.h"

namespace sortiva {

// The army that attacks the target columns and ships of a vehicle or ship attack, as the quick-mission
// window's "Attacking Army" shape shows it. Everything that asks which side attacks or is attacked asks
// here, and everything that changes the attacking side changes it through SetAttackingArmy.

// The army an "Attacking Army" colour names: red the Allied side, any other colour the Axis side.
Army AttackingArmyOf(ui::Colour colour);
// The army that attacks now.
Army AttackingArmy();
// The army whose columns and ships are the targets: the other one.
Army AttackedArmy();
// The side whose groups fly for the attacking army: the player's when the player flies for it.
Side AttackingSide();

// Makes `army` the attacking side: the shape takes its colour, and the additional options colour their
// column and ship rows with the other side and show its columns, ships and the attacking groups' ships,
// so that what the rows show, and what a choice in them changes, follow the attacking side.
void SetAttackingArmy(Army army);

}  // namespace sortiva
