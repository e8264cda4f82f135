/*
 * Builds and edits the editor's four flight lists. SortFlyableFlights groups the class lines by
 * section, looking only at the indexes from SectionAndClassLines. It then walks allFlights, so
 * each aircraft entry and its group entry share one itemData: 1000 plus the group's index. That
 * shared number is how the other functions pair an aircraft row with its group row once the
 * aircraft lists are sorted. The remaining helpers find, insert and remove entries by that number,
 * pick the two lists of one kind, and test for or strip the player marker.
 */
#include "editor/flight_lists.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

#include "shell/aircraft_tests.h"
#include "ui/collation.h"

namespace sortiva {
namespace {

// Longer than classLineStart: a class line yields an aircraft name only when a dot follows "air".
constexpr std::string_view classPrefix = "  Class air.";
constexpr int firstItemData = 1000;

// The aircraft display names of every section, keyed by the section's header line, in store order.
using SectionClasses = std::unordered_map<std::string_view, std::vector<std::string_view>>;

// Class lines met before any header are dropped, since current is still null. A header that stands
// twice is one key, so the second section's classes are appended to the first's. The views point
// into misLines, which must outlive the map.
SectionClasses ClassesBySection(const core::TextLines& misLines, std::span<const std::size_t> sectionAndClassLines) {
    SectionClasses sections;
    std::vector<std::string_view>* current = nullptr;
    for (const std::size_t index : sectionAndClassLines) {
        const std::string_view line = misLines[index];
        if (line.starts_with('[')) {
            // A header with no class lines still gets an empty entry.
            current = &sections[line];
        } else if (current && line.starts_with(classPrefix)) {
            current->push_back(line.substr(classPrefix.size()));
        }
    }
    return sections;
}

void SortByText(std::vector<FlightItem>& list) {
    // A stable sort keeps equal names in their group order.
    std::ranges::stable_sort(list, [](const FlightItem& a, const FlightItem& b) { return ui::collatesBefore(a.text, b.text); });
}

}  // namespace

FlightLists SortFlyableFlights(const core::TextLines& misLines, std::span<const std::size_t> sectionAndClassLines,
                               const std::vector<std::string>& allFlights) {
    const SectionClasses sections = ClassesBySection(misLines, sectionAndClassLines);
    const bool coop = IsCoopMis(misLines);
    FlightLists lists;
    for (std::size_t index = 0; index < allFlights.size(); ++index) {
        const std::string& group = allFlights[index];
        // Groups that share a name find the same section, and each gets its own entries.
        const auto section = sections.find("[" + group + "]");
        if (section == sections.end()) continue;
        // For allFlights index 2, itemData is 1002.
        const int itemData = firstItemData + int(index);
        for (std::string_view aircraft : section->second) {
            if (IsFlyable(aircraft)) {
                // Only group 0 of a mission with a player line is the player's; each of its
                // flyable aircraft gets the marker.
                const bool player = index == 0 && !coop;
                lists.flyableAircraft.push_back({std::string(aircraft) + (player ? " - Player" : ""), itemData});
                // Group entries are pushed with aircraft entries, so a group with three flyable
                // classes appears three times in flyableGroups.
                lists.flyableGroups.push_back({group, itemData});
            } else {
                lists.nonFlyableAircraft.push_back({std::string(aircraft), itemData});
                lists.nonFlyableGroups.push_back({group, itemData});
            }
        }
    }
    // The group lists stay in allFlights order and only the aircraft lists are sorted, so the two
    // are matched by itemData, not by position.
    SortByText(lists.flyableAircraft);
    SortByText(lists.nonFlyableAircraft);
    if (!lists.flyableAircraft.empty())
        lists.currentFlyable = FindItemDataIndex(lists.flyableGroups, lists.flyableAircraft.front().itemData);
    return lists;
}

int FindItemDataIndex(const std::vector<FlightItem>& list, int itemData) {
    // Starts at 0 and keeps the last match, so a missing number and a match on the first entry
    // both give 0.
    int found = 0;
    for (std::size_t index = 0; index < list.size(); ++index)
        if (list[index].itemData == itemData) found = int(index);
    return found;
}

void SelectFlightByItemData(EditorStore& store, int itemData) {
    FlightLists& flights = store.flights;
    // Without this check the indexing below would run on an empty list.
    if (flights.flyableGroups.empty()) return;
    flights.currentFlyable = FindItemDataIndex(flights.flyableGroups, itemData);
    store.playerGroup = flights.flyableGroups[std::size_t(flights.currentFlyable)].text;
}

std::optional<int> PlayerMarkedItemData(const FlightLists& flights) {
    std::optional<int> marked;
    for (const FlightItem& item : flights.flyableAircraft)
        if (item.text.find("- Player") != std::string::npos) marked = item.itemData;
    return marked;
}

bool SaveCommandsShown(const EditorStore& store) {
    return !IsCoopMis(store.misLines);
}

bool HoldsPlayerMarker(std::string_view text) {
    // Matches "- Player" without the leading blank, anywhere in the text.
    return text.find("- Player") != std::string_view::npos;
}

std::string WithoutPlayerMarker(const std::string& text) {
    if (!HoldsPlayerMarker(text)) return text;
    // Cuts the length of playerMarker from the end: "X - Player" gives "X", and a text no longer
    // than nine characters gives an empty string.
    return text.substr(0, text.size() > playerMarker.size() ? text.size() - playerMarker.size() : 0);
}

std::vector<FlightItem>& GroupsOf(FlightLists& lists, FlightListKind kind) {
    return kind == FlightListKind::Flyable ? lists.flyableGroups : lists.nonFlyableGroups;
}

const std::vector<FlightItem>& GroupsOf(const FlightLists& lists, FlightListKind kind) {
    return kind == FlightListKind::Flyable ? lists.flyableGroups : lists.nonFlyableGroups;
}

std::vector<FlightItem>& AircraftOf(FlightLists& lists, FlightListKind kind) {
    return kind == FlightListKind::Flyable ? lists.flyableAircraft : lists.nonFlyableAircraft;
}

const std::vector<FlightItem>& AircraftOf(const FlightLists& lists, FlightListKind kind) {
    return kind == FlightListKind::Flyable ? lists.flyableAircraft : lists.nonFlyableAircraft;
}

std::optional<std::size_t> ItemIndex(const std::vector<FlightItem>& list, int itemData) {
    std::optional<std::size_t> found;
    for (std::size_t index = 0; index < list.size(); ++index)
        if (list[index].itemData == itemData) found = index;
    return found;
}

std::size_t InsertSorted(std::vector<FlightItem>& list, FlightItem item) {
    // The position holds only if the list is already sorted by the same collation.
    const std::size_t position = ui::sortedPosition(
        list, item.text, [](const FlightItem& entry) -> const std::string& { return entry.text; });
    list.insert(list.begin() + std::ptrdiff_t(position), std::move(item));
    return position;
}

void RemoveItemData(std::vector<FlightItem>& list, int itemData) {
    // Every matching entry goes, so a group repeated once per aircraft class is removed in one
    // call.
    std::erase_if(list, [itemData](const FlightItem& item) { return item.itemData == itemData; });
}

}  // namespace sortiva
