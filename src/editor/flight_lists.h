#pragma once

#include <optional>
#include <string>
#include <vector>

#include "editor/editor_store.h"

namespace sortiva {

// The flight lists of the open mission (see FlightLists).

// Builds the four lists from the mission's flight groups and lines. For each group, in the order of
// `allFlights`, every "  Class air." line of its settings section (from the line "[<group>]" to the next
// line beginning with "[", each time such a header stands) gives one entry in the flyable or the
// non-flyable lists, by IsFlyable of the aircraft's display name; the first group of a mission with a
// player line is the player's, whose aircraft entry ends with " - Player". A group without a section or
// without a class line gets no entry. The first aircraft of the sorted flyable list is the current flight.
FlightLists SortFlyableFlights(const std::vector<std::string>& misLines, const std::vector<std::string>& allFlights);

// The index of the last entry of `list` that carries `itemData`; 0 when none does (like the first entry).
int FindItemDataIndex(const std::vector<FlightItem>& list, int itemData);

// Makes the flyable group that carries `itemData` (see FindItemDataIndex) the current flight and the
// player's group. Nothing while there is no flyable group.
void SelectFlightByItemData(EditorStore& store, int itemData);

// The number of the player's flight: that of the last flyable aircraft entry whose text holds "- Player";
// nothing when no entry carries the marker.
std::optional<int> PlayerMarkedItemData(const FlightLists& flights);

// Whether the main window offers Save As... and Save As Co-op...: only for a mission with a player line.
bool SaveCommandsShown(const EditorStore& store);

}  // namespace sortiva
