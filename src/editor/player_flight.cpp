/*
 * Tests and removes the AI-only lines of a flight's sections, and moves the player's marker
 * between entries of the flyable aircraft list. OnlyAILines narrows GroupSectionLines to the lines
 * starting with the key. GroupIsOnlyAI and RemoveOnlyAI both build on it. MovePlayerMarker edits
 * store.flights.flyableAircraft in place, then makes the chosen flight the selected one.
 */
#include "editor/player_flight.h"

#include <algorithm>

#include "editor/flight_lists.h"
#include "editor/group_settings.h"

namespace sortiva {
namespace {

// The two leading blanks are part of the key, and the prefix match is case-sensitive.
constexpr std::string_view onlyAIKey = "  OnlyAI";

// The indexes of the lines of the flight's sections that begin with the AI-only key.
std::vector<std::size_t> OnlyAILines(const core::TextLines& lines, const std::string& group) {
    std::vector<std::size_t> marks = GroupSectionLines(lines, group);
    std::erase_if(marks, [&lines](std::size_t index) { return !lines[index].starts_with(onlyAIKey); });
    return marks;
}

}  // namespace

bool GroupIsOnlyAI(const core::TextLines& lines, const std::string& group) {
    return !OnlyAILines(lines, group).empty();
}

void RemoveOnlyAI(core::TextLines& lines, const std::string& group) {
    const std::vector<std::size_t> marks = OnlyAILines(lines, group);
    // Erasing from the last index back keeps the earlier indexes valid: with marks {3, 7}, erasing
    // 3 first would shift the line at 7 to 6.
    for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark)
        lines.erase(*mark);
}

void MovePlayerMarker(EditorStore& store, int itemData) {
    std::vector<FlightItem>& aircraft = store.flights.flyableAircraft;
    const auto chosen = ItemIndex(aircraft, itemData);
    // An itemData found in no entry leaves the list and the selection untouched.
    if (!chosen) return;
    FlightItem player = aircraft[*chosen];
    aircraft.erase(aircraft.begin() + std::ptrdiff_t(*chosen));
    std::vector<FlightItem> unmarked;
    // Marked entries are pulled out with their markers stripped and reinserted in sorted order,
    // because the stripped text can sort to a different place.
    std::erase_if(aircraft, [&unmarked](const FlightItem& item) {
        if (!HoldsPlayerMarker(item.text)) return false;
        unmarked.push_back({WithoutPlayerMarker(item.text), item.itemData});
        return true;
    });
    for (FlightItem& item : unmarked)
        InsertSorted(aircraft, std::move(item));
    // Stripping before appending keeps the marker single when the chosen entry already was the
    // player's.
    player.text = WithoutPlayerMarker(player.text) + std::string(playerMarker);
    InsertSorted(aircraft, std::move(player));
    SelectFlightByItemData(store, itemData);
}

}  // namespace sortiva
