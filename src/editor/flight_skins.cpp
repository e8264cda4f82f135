#include "editor/flight_skins.h"

#include <algorithm>

#include "editor/group_settings.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// The plane digit of a line that begins with `key` followed by "0" to "3"; nothing for any other line.
std::optional<int> PlaneOf(std::string_view line, std::string_view key) {
    if (!line.starts_with(key) || line.size() <= key.size()) return std::nullopt;
    const char digit = line[key.size()];
    if (digit < '0' || digit > '3') return std::nullopt;
    return digit - '0';
}

std::optional<int> SkinLinePlane(std::string_view line) {
    return PlaneOf(line, "  skin");
}

std::optional<int> MarkingsLinePlane(std::string_view line) {
    return PlaneOf(line, "  numberOn");
}

// The section's lines from the skin position on.
std::vector<std::size_t> LinesFromSkinPosition(const core::TextLines& lines,
                                               const std::string& group, std::size_t position) {
    std::vector<std::size_t> section = GroupSectionLines(lines, group);
    std::erase_if(section, [position](std::size_t index) { return index < position; });
    return section;
}

// The index after the first block of lines beginning with "  Skill" in the flight's section (the store's
// size when the block ends it); nothing without such a line.
std::optional<std::size_t> SkillBlockEnd(const core::TextLines& lines, const std::string& group) {
    const std::vector<std::size_t> section = GroupSectionLines(lines, group);
    const auto skill = std::ranges::find_if(
        section, [&lines](std::size_t index) { return lines[index].starts_with("  Skill"); });
    if (skill == section.end()) return std::nullopt;
    std::size_t end = *skill;
    while (end < lines.size() && lines[end].starts_with("  Skill"))
        ++end;
    return end;
}

}  // namespace

std::optional<std::size_t> SkinPosition(const core::TextLines& lines, const std::string& group) {
    const auto end = SkillBlockEnd(lines, group);
    if (!end || *end >= lines.size()) return std::nullopt;
    return end;
}

std::optional<GroupSkins> ReadGroupSkins(const core::TextLines& lines, const std::string& group) {
    const auto position = SkinPosition(lines, group);
    if (!position) return std::nullopt;
    GroupSkins skins;
    for (const std::size_t index : LinesFromSkinPosition(lines, group, *position)) {
        if (index > *position + 8) break;
        const std::string_view line = lines[index];
        if (const auto plane = SkinLinePlane(line)) {
            skins.entries[std::size_t(*plane)] = line;
            skins.anySkin = true;
        } else if (const auto marked = MarkingsLinePlane(line)) {
            skins.markingsOn[std::size_t(*marked)] = false;
        }
    }
    return skins;
}

std::string SkinFileOf(const std::string& entry) {
    return entry.size() > noSkinEntry.size() ? entry.substr(noSkinEntry.size()) : std::string();
}

bool GroupSkinsAlike(const GroupSkins& skins) {
    const auto tail = [](const std::string& entry) {
        return entry.size() > 7 ? entry.substr(7) : std::string();
    };
    return std::ranges::all_of(
        skins.entries, [&](const std::string& entry) { return tail(entry) == tail(skins.entries[0]); });
}

std::array<bool, 4> DefaultSkinChecks(const GroupSkins& skins) {
    std::array<bool, 4> defaults{};
    for (std::size_t plane = 0; plane < 4; ++plane)
        defaults[plane] = TrimBlanks(skins.entries[plane]) == "skin";
    return defaults;
}

void WriteGroupSkins(core::TextLines& lines, const std::string& group, const SkinChoices& choices) {
    if (!SkinPosition(lines, group)) return;
    std::vector<std::size_t> old = GroupSectionLines(lines, group);
    std::erase_if(old, [&lines](std::size_t index) {
        return !SkinLinePlane(lines[index]) && !MarkingsLinePlane(lines[index]);
    });
    for (auto index = old.rbegin(); index != old.rend(); ++index)
        lines.erase(*index);

    std::vector<std::string> written;
    for (std::size_t plane = 0; plane < 4; ++plane) {
        if (!choices.useSkin[plane]) continue;
        const std::string file =
            choices.mode == SkinMode::Individual ? SkinFileOf(choices.entries[plane]) : choices.selectedFile;
        // A ticked plane without a file (in Individual Skins mode its entry still the placeholder "  skin  ")
        // gets no line: the placeholder copied as it stands would be a skin line without a plane digit or
        // a file, which the mission could not be read back with. The plane keeps its default skin.
        if (TrimBlanks(file).empty()) continue;
        written.push_back("  skin" + std::to_string(plane) + " " + file);
    }
    for (std::size_t plane = 0; plane < 4; ++plane)
        if (!choices.markingsOn[plane]) written.push_back("  numberOn" + std::to_string(plane) + " 0");
    const std::size_t position = SkillBlockEnd(lines, group).value_or(lines.size());
    lines.insert(position, written);
}

void RemoveGroupSkins(core::TextLines& lines, const std::string& group) {
    std::vector<std::size_t> skins = GroupSectionLines(lines, group);
    std::erase_if(skins, [&lines](std::size_t index) { return !SkinLinePlane(lines[index]); });
    for (auto index = skins.rbegin(); index != skins.rend(); ++index)
        lines.erase(*index);
}

}  // namespace sortiva
