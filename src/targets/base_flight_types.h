#pragma once

#include <string>

namespace ui {
class ComboBox;
}

namespace sortiva {

// The default aircraft of the airbase traffic flights. Each takes an army of its side and a type list
// filled for the quick-mission window's plane list, and selects in it the default aircraft of that army
// on the current map; an empty list is left alone.
void SetDefaultBlueType(std::string& army, ui::ComboBox& types);
void SetDefaultRedType(std::string& army, ui::ComboBox& types);
// Both sides' defaults into the additional options' type lists, each with its side's army.
void SetDefaultBaseFlightTypes();

}  // namespace sortiva
