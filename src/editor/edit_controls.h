#pragma once

#include "editor/edit_values.h"
#include "editor/mission_reading.h"

namespace sortiva {

class fmSortiva;

// The main window's edit controls as the editor's values: what they show, what their lists offer, and
// values put into them.

// The values the four environment lists and the six lists of the player's flight show now.
EditControlValues ShownEditValues(const fmSortiva& window);

// What the aircraft and weapons lists offer now, for a reading that chooses in them.
ReadingChoices OfferedChoices(const fmSortiva& window);

// Chooses the values in the lists in the order a reading chooses them, so that each list's Click keeps
// its label and the lists that follow it current: the environment, then the flight positions (refilled
// with all four), the number of planes (which cuts them), the position, skill, fuel, the aircraft (which
// refills the weapons) and the weapons. A value with no entry chosen leaves its list without one and its
// label with its bare caption.
void ShowEditValues(fmSortiva& window, const EditControlValues& values);

}  // namespace sortiva
