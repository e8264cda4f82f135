#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/edit_values.h"
#include "editor/editor_store.h"
#include "ui/platform.h"

namespace sortiva {

// Putting the main window's values into the open mission's lines, and Apply Edit, which writes them over
// the mission's file.
//
// Lines 3 to 8 of the main section are replaced by their position, but only while each holds the key
// expected there ("  TIME ", "  CloudType ", "  CloudHeight ", "  player ", "  army ", "  playerNum "):
// Apply Edit refuses a mission laid out otherwise. Inside a flight group's section (from its header
// "[<group>]" to the next line beginning with "[") a setting line is found by its leading text and
// replaced where it stands; no line is ever added or removed. A value with no entry chosen leaves its
// line as it is.
//
// The player's flight is changed only when it is marked among the flyable flights (its aircraft entry
// ends with " - Player") and its aircraft is one the editor edits; otherwise the player's lines stay as
// they are, and a message says so when the values would have changed them. The rewrites change nothing
// while the mission has no flyable flight, except the time, weather and cloud height of Apply Edit.

// The army of the player's group: "2" when its prefix (the name less its last four characters, in
// capitals) is "JA", "G", "I" or "RO", "1" when it is "USA" (string-table entry 155), "GB", "FR", "R",
// "RZ_" or "RA_"; empty for any other prefix or a name shorter than four characters.
std::string GetPlayerArmy(const std::string& playerGroup);

// What Apply Edit did.
struct ApplyEditOutcome {
    // The mission file was written; the window then shows `note` for five seconds.
    bool written = false;
    std::string note;
    // Messages to show, in order: a refused layout (nothing changed, nothing written), refused edits of
    // the player's flight, or a file that could not be written (the lines stay as rewritten).
    std::vector<ui::MessageBoxRequest> messages;
};

// Apply Edit (and Update Mission of the All Flights dialog): rewrites the time, weather and cloud height
// and, for a mission with a player line, the player, army and flight-position lines and the planes,
// skill, fuel and weapons lines of the player's section; then writes the mission over its file.
ApplyEditOutcome ApplyEdit(EditorStore& store, const EditControlValues& values);

// The rewrite of Apply Edit for a mission with a player line, without the writing. False when the
// player's edits were refused (see above).
bool ApplySingleMisEdit(EditorStore& store, const EditControlValues& values);

// The rewrite of Apply Edit for a co-op mission: the time, weather and cloud height.
void ApplyCoopMisEdit(EditorStore& store, const EditControlValues& values);

// Keeps the player's flight current after a choice in one of its six lists: the flight-position line
// and the planes, skill, aircraft, fuel and weapons lines of the marked player's flight. The file is not
// written. A message when the player's edits were refused.
std::optional<ui::MessageBoxRequest> UpdatePlayerGroup(EditorStore& store, const EditControlValues& values);

// Writes the flight position chosen in the All Flights dialog into the flight-position line.
void SetPlayerNum(EditorStore& store, int position);

// The first line of the main section (3 to 8) that does not hold its key, with that key; nothing when the
// lines Apply Edit rewrites for this mission all hold theirs.
struct LayoutMismatch {
    int line = 0;
    std::string key;
};
std::optional<LayoutMismatch> CheckHeaderLayout(const core::TextLines& misLines);

}  // namespace sortiva
