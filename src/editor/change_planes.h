#pragma once

#include <string>

namespace sortiva {

class fmFlyable;

// The Change Planes dialog's rules: which of its aircraft lists gives the new aircraft, the army choice,
// and Apply, which changes the aircraft of the checked flights of the All Flights dialog's active list.

// Each of the nine army options is enabled exactly while "Choose Army" is ticked.
void SortArmyOptionButtons(fmFlyable& dialog);
// Whether an army option is set.
bool IsArmySelected(const fmFlyable& dialog);
// The nation code of the first set army option in the order France, Germany, Great Britain, Italy,
// Japan, RNZAF, RAAF, Russia, USA; empty when none is set.
std::string GetSelectedArmy(const fmFlyable& dialog);

// The two army boxes exclude each other: ticking one unticks the other; the frame of the options is
// enabled while "Use Logical Army" is not ticked ("Use Logical Army") or while "Choose Army" is ticked.
void LogicalArmyClicked(fmFlyable& dialog);
void ChooseArmyClicked(fmFlyable& dialog);

// "Flyable Aircraft": the new aircraft comes from the flyable list. "NonFlyable Aircraft": from the
// AI-only list, unless the player's flight is among the checked flyable flights (each checked flyable
// flight is shown in turn while they are looked at).
void UseFlyableAircraft(fmFlyable& dialog);
void UseNonFlyableAircraft(fmFlyable& dialog);

// Apply: every checked flight of the active flight list is given the aircraft of the enabled list's
// current row, once each; a flight whose new squadron identifier the user declines stays checked and
// unchanged, and the others are changed all the same. A warning when "Choose Army" is ticked with no army
// set.
void ApplyPlaneChange(fmFlyable& dialog);

}  // namespace sortiva
