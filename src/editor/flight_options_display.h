#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/editor_store.h"

namespace ui {
class ListBox;
}

namespace sortiva {

class fmFlightOptions;

// What the All Flights dialog shows: its two flight lists as the open mission's flight lists hold them,
// and the flight of the current row of the active (enabled) list with its settings and waypoints.

// The open mission (the main window's store).
EditorStore& OpenMissionStore();

// The dialog's list of a kind, and the kind of the enabled list (nothing when neither is enabled).
ui::ListBox& FlightList(fmFlightOptions& dialog, FlightListKind kind);
std::optional<FlightListKind> ActiveFlightKind(const fmFlightOptions& dialog);

// The flight group of the current row of a list, by the row's number; nothing without a current row.
std::optional<std::string> CurrentGroup(const fmFlightOptions& dialog, FlightListKind kind);
// The flight the dialog shows: the current group of the enabled list.
std::optional<std::string> ShownFlightGroup(const fmFlightOptions& dialog);

// Brings a list's rows in line with the open mission's aircraft entries of its kind: rows that are no
// longer there go, new ones come unchecked at their place; the others keep their check marks and the
// current row stays on its entry. Runs no Click.
void SyncFlightList(ui::ListBox& list, const std::vector<FlightItem>& entries);

// A mission was opened: both lists show its flights unchecked; the flyable list, when it has rows, makes
// its first row current (which shows that flight); with no non-flyable flight the flyable list is the
// active one; a co-op mission has no "Fly in this group"; a shown dialog takes the focus.
void ShowOpenedMission(fmFlightOptions& dialog, const EditorStore& store);

// A row of the flyable or the non-flyable list became current: the flight is shown (weapons of its
// aircraft, position, the note on whose flight it is, the title, settings and waypoints).
void ShowFlyableFlight(fmFlightOptions& dialog);
void ShowNonFlyableFlight(fmFlightOptions& dialog);

// The number of planes chosen: the positions are cut to it and the player's position chosen again (the
// leader when the cut list lacks it). A position chosen: the position label shows the player's slot.
void ShowPlanesChoice(fmFlightOptions& dialog);
void ShowPositionChoice(fmFlightOptions& dialog);

// The labels over the lists: the flyable list becomes the active one (its first row current when none
// is); the non-flyable one only when it has rows.
void UseFlyableList(fmFlightOptions& dialog);
void UseNonFlyableList(fmFlightOptions& dialog);

// The player's flight is the current flyable row: the main window's aircraft, weapons, position, fuel,
// skill and planes take the dialog's values (a value the main window's list lacks leaves it).
void ApplyPlayerChanges(fmFlightOptions& dialog);

// Shows the current row of a list again, as its Click does.
void ShowCurrentFlight(fmFlightOptions& dialog, FlightListKind kind);

}  // namespace sortiva
