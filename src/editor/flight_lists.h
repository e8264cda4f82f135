#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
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
// Only the lines of `sectionAndClassLines` (SectionAndClassLines) are looked at.
FlightLists SortFlyableFlights(const core::TextLines& misLines, std::span<const std::size_t> sectionAndClassLines,
                               const std::vector<std::string>& allFlights);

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

// ---- Working on the lists ----

// The text the player's aircraft entry ends with.
inline constexpr std::string_view playerMarker = " - Player";

// Whether an aircraft entry is the player's: its text holds "- Player".
bool HoldsPlayerMarker(std::string_view text);
// The aircraft of an entry: its text less its last nine characters when it is the player's.
std::string WithoutPlayerMarker(const std::string& text);

// The group names and the aircraft entries of one kind of list.
std::vector<FlightItem>& GroupsOf(FlightLists& lists, FlightListKind kind);
const std::vector<FlightItem>& GroupsOf(const FlightLists& lists, FlightListKind kind);
std::vector<FlightItem>& AircraftOf(FlightLists& lists, FlightListKind kind);
const std::vector<FlightItem>& AircraftOf(const FlightLists& lists, FlightListKind kind);

// The entry of `list` that carries `itemData` (the last such entry, as FindItemDataIndex finds it);
// nothing when none does.
std::optional<std::size_t> ItemIndex(const std::vector<FlightItem>& list, int itemData);

// Adds an entry to a sorted aircraft list where a sorted list box puts it (after every entry that does
// not collate after it) and gives its index.
std::size_t InsertSorted(std::vector<FlightItem>& list, FlightItem item);

// Removes the entries that carry `itemData`.
void RemoveItemData(std::vector<FlightItem>& list, int itemData);

}  // namespace sortiva
