#pragma once

namespace sortiva {

class fmFlyableList;
class fmQuickMis;

// What Create Mission offers when the group in which the player flies has an aircraft the player cannot
// fly.

// The beep and the notice "Non Flyable Plane Selected", shown modally; returns when OK closed it.
void ShowNonFlyableNotice(fmQuickMis& window);

// The pick list, filled afresh with the flyable aircraft of the window's current plane list (the aircraft
// chosen last stays chosen while the list still offers it) and shown modally; returns when it is hidden.
void ShowFlyablePickList(fmQuickMis& window);

// Apply: the chosen aircraft into the plane choice of the player's group, as the user's own choice there,
// then the list hides. While the template dialog is shown, the list only hides. Without a player's group, a chosen aircraft or an aircraft that the group's choice
// offers, the plane choices stay as they are.
void ApplyFlyablePick(fmFlyableList& list);

}  // namespace sortiva
