#pragma once

#include <string>

#include "generator/side.h"

namespace ui {
class Label;
}

namespace sortiva {

// The flight groups of the attacking side that may attack a ship: those with planes whose exclusion box is
// clear, one entry each in the assignment dialog's list ("Group n - " and the group's aircraft), none
// ticked, the first one current.
void AssignAttackGroups();

// A click on the mark of target ship `ship` (1 to 8): nothing on an empty slot; the assignment dialog for
// that ship when a group may attack it; else a warning that no planes are there to attack.
void ShipMarkClicked(int ship);

// Apply in the assignment dialog: each ticked group attacks the dialog's ship. With no group ticked, a
// warning and the dialog stays open.
void ApplyShipAssignment();

// The tooltip of a mark shared by several groups: "Ship k - Group a, Group b"; no tooltip on any other
// mark.
void SortShipIconLabels(ui::Label& mark, int ship);

// A click on the exclusion box of a side's group: with Shipping chosen, a ticked box takes the group off
// its ship, a clear one puts it back on the ship of its own number. Other attack kinds only read the box.
void ExclusionBoxClicked(Side side, int group);

}  // namespace sortiva
