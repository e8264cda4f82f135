#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sortiva {

// The fixed choice lists of the mission editor as data: the entries in their order and the entry a fill
// selects. The mission stores the position of the weather, skill and flight-position entries, so their
// order never changes; texts from the string table follow the current interface language.
struct ValueList {
    std::vector<std::string> entries;
    // The entry a fill selects; -1 for none.
    int selected = -1;
};

ValueList HourList();          // "01" to "24"; "12" selected
ValueList MinuteList();        // "00" to "55" in steps of 5; "00" selected
ValueList WeatherList();       // string-table entries 32 to 38; the first selected
ValueList CloudHeightList();   // "500.0" to "1500.0" in steps of 100; "1000.0" selected
ValueList FlightPosList();     // string-table entries 43 to 46; the first selected
ValueList PlaneCountList();    // "1" to "4"; "1" selected
ValueList FuelList();          // "5%" to "100%" in steps of 5; "100%" selected
ValueList SkillList();         // string-table entries 50 to 53; "Average" selected
ValueList GenericWeaponsList();  // "default", "2x250", "2x500", "2x1000", "2xTank", "none"; "default" selected

// The plane lists the editor offers: "Pacific Fighters" alone when the simulator folder ends with the
// folder "Pacific Fighters" and a separator (letter case counts), otherwise "All" (string-table entry
// 482), "Ace Expansion", "Pacific Fighters" and "Mods"; the first selected.
ValueList EditorPlaneLists(std::string_view simulatorFolder);

// The flight positions a flight of `planes` planes offers ("1" to "4"): the first that many entries of
// FlightPosList, none selected. Nothing for any other text: the positions stay as they are.
std::optional<ValueList> FlightPosListForPlanes(std::string_view planes);

// A number as the hour and minute lists write it: at least two digits ("05").
std::string TwoDigitEntry(int number);

// The position of an entry in a list, -1 when no entry equals the text.
int EntryIndex(const ValueList& list, std::string_view text);

}  // namespace sortiva
