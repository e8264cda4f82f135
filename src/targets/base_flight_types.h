#pragma once

#include <string>

#include "generator/side.h"

namespace ui {
class ComboBox;
}

namespace sortiva {

// The default aircraft of the airbase traffic flights. Each takes an army of its side and a type list
// filled for the quick-mission window's plane list, and selects in it the default aircraft of that army
// on the current map; an empty list is left alone.
void SetDefaultBlueType(std::string& army, ui::ComboBox& types);
void SetDefaultRedType(std::string& army, ui::ComboBox& types);
// The airbase-flight aircraft types of one army's list in the additional options (red for the Allied
// army, blue for the Axis), filled anew with the default type of the named army chosen.
void SetArmyBaseFlightTypes(Army army, std::string armyName);
// The default aircraft of the side that holds `army` into a type list, for that side's nation (the army
// chosen in the quick-mission window for the player or the AI, whichever is on that side).
void SetDefaultTypeOf(Army army, ui::ComboBox& types);
// Both sides' defaults into the additional options' type lists, each with its side's army.
void SetDefaultBaseFlightTypes();

}  // namespace sortiva
