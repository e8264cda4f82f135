/*
 * Keeps the speeds of the airbase column roads, one row per side, map and, on two-base maps, base,
 * and looks up the speed of a single key line from a row. Each row has a default km/h, a list of
 * sections that run at another speed and a list of single key lines that do. ColumnRoadSpeed
 * searches those three layers from the narrowest to the widest. Speeds stay as the strings the
 * road lines carry, so they compare as text and are never parsed.
 */
#include "data/airbase_column_speeds.h"

namespace sortiva::testing::roads {

// The table is a function-local static, built once on the first call and then shared by every
// caller. Its rows come in three groups: the earlier maps, the 1946 and add-on maps, and the
// two-base maps. Each two-base map appears twice, once for base 1 and once for base 2, and Kyushu
// appears twice as an Allied map. A section entry {5, "9.5"} means section 5 runs at 9.5 km/h
// while the others keep the row's speed.
const std::vector<ColumnRoadSpeeds>& ColumnRoadSpeedTable() {
    // side, map, base, km/h, {sections at another speed}, {key lines at another speed: section, line}
    static const std::vector<ColumnRoadSpeeds> table{
        // The maps of the earlier editions.
        {"axis", "Pacific", 0, "11", {}, {}},
        {"axis", "Darwin", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Malvinas/Falklands", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Channel - kt", 0, "11", {}, {{0, 1, "9.5"}, {0, 3, "9.5"}, {0, 4, "9.5"}}},
        {"axis", "Berlin", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Crimea", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Gulf of Finland", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Kuban", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Moscow Winter", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Ardennes Winter", 0, "11", {{0, "9.5"}}, {}},
        {"axis", "Normandy", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Online Concentric Islands", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Online 3", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Stalingrad Summer", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Smolensk", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Desert", 0, "11", {{5, "9.5"}}, {}},
        {"axis", "Wake Island", 0, "11", {}, {}},
        {"axis", "Palau", 0, "11", {}, {}},
        {"axis", "Midway", 0, "9.5", {}, {}},
        {"axis", "Tarawa", 0, "9.5", {}, {}},
        {"axis", "Guadalcanal", 0, "9.5", {}, {}},
        {"allied", "Pacific", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Darwin", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Malvinas/Falklands", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Channel - kt", 0, "11", {}, {}},
        {"allied", "Berlin", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Crimea", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Gulf of Finland", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Kuban", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Moscow Winter", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Normandy", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Normandy January (Brit Base)", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Ardennes Winter", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Online Concentric Islands", 0, "11", {}, {}},
        {"allied", "Online 3", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Stalingrad Summer", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Smolensk", 0, "11", {}, {}},
        {"allied", "Desert", 0, "11", {}, {}},
        {"allied", "Wake Island", 0, "11", {}, {}},
        {"allied", "Palau", 0, "11", {}, {}},
        {"allied", "Midway", 0, "9.5", {}, {}},
        {"allied", "Tarawa", 0, "9.5", {}, {}},
        {"allied", "Guadalcanal", 0, "9.5", {}, {}},
        // The 1946 and add-on maps.
        {"axis", "Burma", 0, "11", {{5, "6"}}, {}},
        {"axis", "Italy (Fiction)", 0, "11", {{0, "9.5"}}, {}},
        {"axis", "Norway Winter", 0, "11", {{5, "8.5"}}, {}},
        {"axis", "Desert Online", 0, "11", {{0, "9.5"}, {3, "8.5"}, {4, "8.5"}, {5, "12.5"}}, {}},
        {"axis", "M.T.O", 0, "11", {{0, "9.5"}, {2, "12.5"}, {4, "8.5"}, {5, "12.5"}}, {}},
        {"axis", "Kiev", 0, "11", {{0, "8.5"}, {5, "9.5"}}, {}},
        {"axis", "Manchuria", 0, "11", {}, {{4, 8, "12.5"}, {4, 9, "12.5"}, {4, 10, "12.5"}}},
        {"axis", "Malta", 0, "11", {{0, "9.5"}}, {}},
        {"axis", "Sardegna", 0, "11", {{0, "9.5"}}, {}},
        {"axis", "Slovakia Winter", 0, "11", {{0, "9.5"}}, {}},
        {"axis", "Bessarabia", 0, "11", {{0, "9.5"}}, {}},
        {"axis", "Murmansk Winter", 0, "9.5", {{0, "8.5"}, {3, "11"}, {4, "11"}}, {}},
        {"axis", "Singapore", 0, "11", {{2, "9.5"}, {4, "9.5"}}, {}},
        {"allied", "Burma", 0, "11", {}, {}},
        {"allied", "Italy (Fiction)", 0, "11", {{10, "6"}, {12, "20"}, {13, "20"}, {14, "9.5"}}, {}},
        {"allied", "Norway Winter", 0, "11", {{13, "17"}}, {}},
        {"allied", "Desert Online", 0, "11", {{14, "12.5"}}, {}},
        {"allied", "M.T.O", 0, "11", {{13, "12.5"}, {14, "12.5"}}, {}},
        {"allied", "Kiev", 0, "11", {{14, "9.5"}}, {}},
        {"allied", "Manchuria", 0, "12.5", {{10, "9.5"}, {14, "9.5"}}, {}},
        {"allied", "Malta", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Sardegna", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Slovakia Winter", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Bessarabia", 0, "11", {{10, "9.5"}}, {}},
        {"allied", "Murmansk Winter", 0, "11", {{13, "6"}, {14, "9.5"}}, {}},
        {"allied", "Singapore", 0, "11", {{10, "20"}, {11, "20"}, {12, "9.5"}}, {}},
        // The two-base maps: each base's first section at 9.5 km/h.
        {"both", "The Slot 1944", 1, "11", {{10, "9.5"}}, {}},
        {"both", "The Slot 1944", 2, "11", {{0, "9.5"}}, {}},
        {"both", "New Guinea", 1, "11", {{10, "9.5"}}, {}},
        {"both", "New Guinea", 2, "11", {{0, "9.5"}}, {}},
        {"both", "Sakishima", 1, "11", {{10, "9.5"}}, {}},
        {"both", "Sakishima", 2, "11", {{0, "9.5"}}, {}},
        {"both", "Okinawa", 1, "11", {{10, "9.5"}, {15, "12.5"}}, {}},
        {"both", "Okinawa", 2, "11", {{0, "9.5"}}, {}},
        {"allied", "Kyushu", 1, "11", {{10, "9.5"}}, {}},
        {"allied", "Kyushu", 2, "11", {{0, "9.5"}}, {}},
    };
    // The returned reference points at the static vector, so it stays valid for the rest of the
    // run.
    return table;
}

std::string ColumnRoadSpeed(const ColumnRoadSpeeds& row, int chief, int line) {
    // Key lines are searched first, so a single line's speed wins over a speed given for its whole
    // section.
    for (const KeyLineSpeed& key : row.keyLines)
        if (key.chief == chief && key.line == line) return key.kmh;
    // The first section entry with a matching number is returned.
    for (const SectionSpeed& section : row.sections)
        if (section.chief == chief) return section.kmh;
    // With neither list naming the line, the row's own speed applies. A row with both lists empty
    // therefore gives its default for every line.
    return row.kmh;
}

}  // namespace sortiva::testing::roads
