#pragma once

#include "ui/list_controls.h"

namespace sortiva {

// The aircraft type lists of the airbase traffic flights: every aircraft of the plane list chosen in the
// quick-mission window, flyable and AI-only, for the axis side's combos (Blue) and the allied side's (Red).
// A plane list that is none of "All" (in the current language), "Mods", "Ace Expansion" and "Pacific
// Fighters" leaves the combo as it was. The fill selects nothing.
void PopulateBlueTypeList(ui::ComboBox& combo);
void PopulateRedTypeList(ui::ComboBox& combo);

}  // namespace sortiva
