#pragma once

#include <string>
#include <vector>

#include "editor/editor_store.h"
#include "editor/group_settings.h"

namespace sortiva {

// Apply Changes of the All Flights dialog: the settings chosen there written into every checked flight of
// the active flight list.

// A row of a flight list of the dialog: the aircraft it shows (the player's followed by " - Player"),
// its number and its check mark.
struct FlightRow {
    std::string text;
    int itemData = 0;
    bool checked = false;
};

// What the player's flight received, so that the main window shows it too.
struct SettingsApplied {
    // The player's flight is checked: it received the planes, skill and fuel.
    bool playerChecked = false;
    // ... and the loadout, because it flies the aircraft of the first checked row.
    bool playerWeapons = false;
};

// Every checked row of `rows` (the active list, `kind`) receives the planes, skill and fuel; the rows
// that show the aircraft of the first checked row (the player's row compared without its marker)
// receive the loadout too. Each row names its group through its number in the mission's group list of
// that kind.
SettingsApplied ApplyFlightSettings(EditorStore& store, FlightListKind kind,
                                    const std::vector<FlightRow>& rows, const FlightSettingChoices& choices);

}  // namespace sortiva
