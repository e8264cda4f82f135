/*
 * Reads and rewrites the setting lines inside a flight group's sections of the mission's line
 * store. GroupSectionLines finds those lines, and both rewriting and reading touch only the
 * indexes it returns. ApplyGroupSettings turns the dialog's choices into values for four keys, and
 * empty values leave their lines unchanged.
 */
#include "editor/group_settings.h"

namespace sortiva {

std::vector<std::size_t> GroupSectionLines(const core::TextLines& lines, const std::string& group) {
    const std::string header = "[" + group + "]";
    std::vector<std::size_t> indexes;
    bool inSection = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        // Only an exact match opens the section, so a header with trailing blanks does not.
        if (line == header)
            inSection = true;
        else if (line.starts_with('['))
            inSection = false;
        else if (inSection)
            indexes.push_back(index);
    }
    return indexes;
}

void RewriteGroupSettings(core::TextLines& lines, const std::string& group,
                          std::span<const SettingLine> settings) {
    for (const std::size_t index : GroupSectionLines(lines, group)) {
        for (const SettingLine& setting : settings) {
            // The first key that matches decides the line; `break` stops a shorter key from also
            // matching it.
            if (!lines[index].starts_with(setting.key)) continue;
            if (!setting.value.empty()) lines.set(index, std::string(setting.key) + setting.value);
            break;
        }
    }
}

std::string GetGroupSetting(const core::TextLines& lines, const std::string& group,
                            std::string_view key) {
    std::string value;
    for (const std::size_t index : GroupSectionLines(lines, group))
        if (lines[index].starts_with(key)) value = lines[index].substr(key.size());
    return value;
}

std::string GetGroupFuel(const core::TextLines& lines, const std::string& group) {
    return GetGroupSetting(lines, group, fuelKey);
}

std::string GetGroupSkill(const core::TextLines& lines, const std::string& group) {
    return GetGroupSetting(lines, group, skillKey);
}

std::string GetGroupPlanes(const core::TextLines& lines, const std::string& group) {
    return GetGroupSetting(lines, group, planesKey);
}

void ApplyGroupSettings(core::TextLines& lines, const std::string& group,
                        const FlightSettingChoices& choices, WithWeapons withWeapons) {
    const std::string fuel =
        choices.fuel.empty() ? std::string() : choices.fuel.substr(0, choices.fuel.size() - 1);
    const SettingLine settings[] = {
        {planesKey, choices.planes},
        {skillKey, choices.skill < 0 ? std::string() : std::to_string(choices.skill)},
        {fuelKey, fuel},
        {weaponsKey, withWeapons == WithWeapons::Yes ? choices.weapons : std::string()},
    };
    RewriteGroupSettings(lines, group, settings);
}

}  // namespace sortiva
