#pragma once

namespace sortiva {

class fmFlightOptions;
class fmSortiva;

// The commands of the All Flights dialog and how the main window opens and closes it.

// Edit Settings... (and the quick-mission window's editor command): the main window's six lists of the
// player's flight are hidden and disabled while the dialog is open; the dialog opens beside the main
// window (or takes the focus when it is open) with no flyable flight checked and the player's row naming
// the aircraft chosen in the main window.
void EditFlightSettings(fmSortiva& main);

// Close: the dialog hides and the main window's six lists are enabled again (they show when the user
// points at their labels).
void CloseFlightOptions(fmFlightOptions& dialog);

// Whether rows are checked: in the active list; in the flyable or the non-flyable list while it is the
// active one.
bool IsPlaneSelected(const fmFlightOptions& dialog);
bool IsFlyableSelected(const fmFlightOptions& dialog);
bool IsNonFlyableSelected(const fmFlightOptions& dialog);

// Apply Changes To Selected Flight Groups: the planes, skill and fuel chosen in the dialog go into every
// checked flight of the active list, the loadout into those that fly the first checked flight's
// aircraft; the player's position when the player's flight is shown; the main window follows the
// player's flight. A warning when no flight is checked.
void ApplyChangesCommand(fmFlightOptions& dialog);

// Change Planes: the Change Planes dialog opens beside this one for the checked flights of the active
// list; a warning when none is checked.
void ChangePlanesCommand(fmFlightOptions& dialog);

// Fly in this group: the shown flyable flight becomes the player's (after a question when it is marked as
// AI only), with its values in the main window and the player's lines rewritten.
void FlyInThisGroup(fmFlightOptions& dialog);

// Skins...: the skins window for the shown flight; a warning when its aircraft has no known skin folder.
void SkinsCommand(fmFlightOptions& dialog);
// Whether the skins window is shown.
bool SkinsWindowVisible();

// Update Mission: Apply Edit of the main window.
void UpdateMissionCommand();

// Aliases...: not available.
void AliasesCommand();

}  // namespace sortiva
