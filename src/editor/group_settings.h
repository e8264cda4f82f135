#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_lines.h"

namespace sortiva {

// The setting lines of a flight group's section: the lines from its header "[<group>]" to the next line
// beginning with "[" (a second header of the same group opens the section again). A setting line is
// found by the key it begins with (case-sensitive) and replaced where it stands; no line is added or
// removed. The group's waypoint section "[<group>_Way]" is a section of its own and never touched.

// The indexes of the lines inside the group's sections, headers not counted, in the order of the store.
std::vector<std::size_t> GroupSectionLines(const core::TextLines& lines, const std::string& group);

inline constexpr std::string_view planesKey = "  Planes ";
inline constexpr std::string_view skillKey = "  Skill ";
inline constexpr std::string_view fuelKey = "  Fuel ";
inline constexpr std::string_view weaponsKey = "  weapons ";
inline constexpr std::string_view classKey = "  Class air.";

// One setting to write: the key and the value that follows it. An empty value leaves the key's lines as
// they are.
struct SettingLine {
    std::string_view key;
    std::string value;
};

// Replaces every line of the group's section that begins with one of the keys by the key and its value.
void RewriteGroupSettings(core::TextLines& lines, const std::string& group,
                          std::span<const SettingLine> settings);

// The value of the last line of the group's section that begins with `key` (the line less the key);
// empty when the section has none or the mission has no such section.
std::string GetGroupSetting(const core::TextLines& lines, const std::string& group,
                            std::string_view key);

// The flight's fuel, skill and number of planes as its lines give them (the aircraft change keeps them).
std::string GetGroupFuel(const core::TextLines& lines, const std::string& group);
std::string GetGroupSkill(const core::TextLines& lines, const std::string& group);
std::string GetGroupPlanes(const core::TextLines& lines, const std::string& group);

// The settings the All Flights dialog writes into checked flights: the number of planes ("1" to "4"),
// the skill's position (0 "Rookie" to 3 "Ace"; -1 for none), the fuel as its list shows it ("75%") and
// the loadout.
struct FlightSettingChoices {
    std::string planes;
    int skill = -1;
    std::string fuel;
    std::string weapons;
};

// Writes the planes, skill and fuel of the choices into the group's section (the fuel without its "%"),
// and the loadout too when `withWeapons`.
enum class WithWeapons { No, Yes };
void ApplyGroupSettings(core::TextLines& lines, const std::string& group,
                        const FlightSettingChoices& choices, WithWeapons withWeapons);

}  // namespace sortiva
