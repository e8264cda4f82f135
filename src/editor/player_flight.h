#pragma once

#include <string>
#include <vector>

#include "editor/editor_store.h"

namespace sortiva {

// "Fly in this group" of the All Flights dialog: another flyable flight becomes the player's.

// Whether the flight's section holds an AI-only mark: a line beginning with "  OnlyAI" (whatever its
// value; the key in other letter case is no mark).
bool GroupIsOnlyAI(const core::TextLines& lines, const std::string& group);

// Deletes the AI-only marks of the flight's section; other sections keep theirs.
void RemoveOnlyAI(core::TextLines& lines, const std::string& group);

// Moves the player's marker to the flyable flight that carries `itemData`: every other flyable aircraft
// entry loses " - Player", that flight's entry gains it, and each changed entry takes its sorted place
// again with its number. The flight becomes the current flyable flight and the player's group.
void MovePlayerMarker(EditorStore& store, int itemData);

}  // namespace sortiva
