/*
 * Builds the fixed choice lists of the editor's settings boxes, each as entries plus the index
 * selected at first. Numeric lists come from steppedEntries, and text lists come from consecutive
 * string-table entries through UIString. FlightPosListForPlanes cuts the position list down to the
 * chosen plane count, found by EntryIndex in the plane-count list. TwoDigitEntry pads hours and
 * minutes.
 */
#include "editor/value_lists.h"

#include <algorithm>

#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "shell/program_paths.h"

namespace sortiva {
namespace {

// The numbers from `first` to `last` in steps of `step`, each followed by `unit`.
std::vector<std::string> steppedEntries(int first, int last, int step, std::string_view unit) {
    std::vector<std::string> entries;
    // Last is inclusive: 500 to 1500 in steps of 100 gives 11 entries.
    for (int number = first; number <= last; number += step)
        entries.push_back(std::to_string(number) + std::string(unit));
    return entries;
}

std::vector<std::string> stringEntries(int first, int last) {
    std::vector<std::string> entries;
    for (int entry = first; entry <= last; ++entry)
        entries.push_back(UIString(entry));
    return entries;
}

}  // namespace

ValueList HourList() {
    ValueList list;
    for (int hour = 1; hour <= 24; ++hour)
        list.entries.push_back(TwoDigitEntry(hour));
    // Entry 11 of "01" to "24" is "12".
    list.selected = 11;
    return list;
}

ValueList MinuteList() {
    ValueList list;
    for (int minute = 0; minute <= 55; minute += 5)
        list.entries.push_back(TwoDigitEntry(minute));
    list.selected = 0;
    return list;
}

ValueList WeatherList() {
    return {stringEntries(32, 38), 0};
}

ValueList CloudHeightList() {
    // Index 5 is "1000.0".
    return {steppedEntries(500, 1500, 100, ".0"), 5};
}

ValueList FlightPosList() {
    return {stringEntries(43, 46), 0};
}

ValueList PlaneCountList() {
    return {steppedEntries(1, 4, 1, ""), 0};
}

ValueList FuelList() {
    // 5 to 100 in steps of 5 gives 20 entries, so index 19 is "100%".
    return {steppedEntries(5, 100, 5, "%"), 19};
}

ValueList SkillList() {
    return {stringEntries(50, 53), 1};
}

ValueList GenericWeaponsList() {
    return {{"default", "2x250", "2x500", "2x1000", "2xTank", "none"}, 0};
}

ValueList EditorPlaneLists(std::string_view simulatorFolder) {
    // A simulator folder ending in that name offers only the one list.
    if (EndsWithFolder(simulatorFolder, "Pacific Fighters")) return {{"Pacific Fighters"}, 0};
    return {{InterfaceText(482), "Ace Expansion", "Pacific Fighters", "Mods"}, 0};
}

std::optional<ValueList> FlightPosListForPlanes(std::string_view planes) {
    const ValueList counts = PlaneCountList();
    // Text not in the list gives -1 + 1 = 0 and no list; "3" is found at index 2, giving three
    // positions.
    const int count = EntryIndex(counts, planes) + 1;
    if (count == 0) return std::nullopt;
    ValueList positions = FlightPosList();
    // The plane count is at most 4, which is the position list's length, so this only shortens it.
    positions.entries.resize(std::size_t(count));
    // With -1, no position is chosen at first.
    positions.selected = -1;
    return positions;
}

std::string TwoDigitEntry(int number) {
    std::string text = std::to_string(number);
    // Only 0 to 9 get a leading zero; negatives and 10 or more are left as they are.
    if (number >= 0 && number < 10) text.insert(0, 1, '0');
    return text;
}

int EntryIndex(const ValueList& list, std::string_view text) {
    const auto found = std::ranges::find(list.entries, text);
    // The first exact match wins; there is no case folding.
    return found == list.entries.end() ? -1 : int(found - list.entries.begin());
}

}  // namespace sortiva
