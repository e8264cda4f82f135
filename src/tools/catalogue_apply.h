#pragma once

namespace sortiva {

class Form_Mother;

// Apply of the aircraft selector: the active aircraft becomes the chosen aircraft of every ticked flight
// group of the quick-mission window, player groups 1 to 4 and then AI groups 1 to 4, as if the user chose
// it there. Without an active aircraft, or when the group the player flies is ticked and a player cannot
// fly the aircraft, a warning says so and no group changes. A group whose list lacks the aircraft keeps
// its own, and one message names every such group; the other ticked groups take it.
void ApplyActiveAircraftToGroups(Form_Mother& selector);

// The warning that no aircraft is chosen in the grid.
void WarnOfNoActiveAircraft();

}  // namespace sortiva
