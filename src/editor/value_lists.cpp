#include "editor/value_lists.h"

#include <algorithm>

#include "shell/language.h"
#include "shell/program_paths.h"

namespace sortiva {
namespace {

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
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
        list.entries.push_back(twoDigits(hour));
    list.selected = 11;
    return list;
}

ValueList MinuteList() {
    ValueList list;
    for (int minute = 0; minute <= 55; minute += 5)
        list.entries.push_back(twoDigits(minute));
    list.selected = 0;
    return list;
}

ValueList WeatherList() {
    return {stringEntries(32, 38), 0};
}

ValueList CloudHeightList() {
    ValueList list;
    for (int height = 500; height <= 1500; height += 100)
        list.entries.push_back(std::to_string(height) + ".0");
    list.selected = 5;
    return list;
}

ValueList FlightPosList() {
    return {stringEntries(43, 46), 0};
}

ValueList PlaneCountList() {
    return {{"1", "2", "3", "4"}, 0};
}

ValueList FuelList() {
    ValueList list;
    for (int percent = 5; percent <= 100; percent += 5)
        list.entries.push_back(std::to_string(percent) + "%");
    list.selected = 19;
    return list;
}

ValueList SkillList() {
    return {stringEntries(50, 53), 1};
}

ValueList GenericWeaponsList() {
    return {{"default", "2x250", "2x500", "2x1000", "2xTank", "none"}, 0};
}

ValueList EditorPlaneLists(std::string_view simulatorFolder) {
    if (EndsWithFolder(simulatorFolder, "Pacific Fighters")) return {{"Pacific Fighters"}, 0};
    return {{UIString(482), "Ace Expansion", "Pacific Fighters", "Mods"}, 0};
}

std::optional<ValueList> FlightPosListForPlanes(std::string_view planes) {
    const ValueList counts = PlaneCountList();
    const int count = EntryIndex(counts, planes) + 1;
    if (count == 0) return std::nullopt;
    ValueList positions = FlightPosList();
    positions.entries.resize(std::size_t(count));
    positions.selected = -1;
    return positions;
}

int EntryIndex(const ValueList& list, std::string_view text) {
    const auto found = std::ranges::find(list.entries, text);
    return found == list.entries.end() ? -1 : int(found - list.entries.begin());
}

}  // namespace sortiva
