#pragma once

namespace sortiva {

struct EditorStore;

// What the main window's editor asks of the All Flights dialog (fmFlightOptions) and its companion
// dialogs.

// Whether the All Flights dialog is shown: the lists of the player's flight then stay hidden.
bool FlightOptionsVisible();

// A mission was opened: the dialog's flight lists are enabled by what they hold, the dialog takes the
// focus when it is shown, and "Fly in this group" is disabled for a co-op mission.
void ShowOpenedMissionInFlightOptions(const EditorStore& store);

// The main window's aircraft was chosen: the dialog's weapons list gets its first entry when it has none
// chosen.
void SelectFlightOptionsWeapons();

}  // namespace sortiva
