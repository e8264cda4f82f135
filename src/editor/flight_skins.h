#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/text_lines.h"

namespace sortiva {

// The skin and markings lines of one flight: each of its four planes (digit d = 0 to 3) may wear a skin,
// "  skin<d> <file>", and may have its markings off, "  numberOn<d> 0". The editor keeps them directly
// after the flight's Skill line or lines, the skin lines in plane order, then the markings lines.
// Everything here stays inside the flight's own section: a flight without a Skill line, or another
// flight's lines, are never taken for it.

// The placeholder of a plane without a skin line in the skins window's list.
inline constexpr std::string_view noSkinEntry = "  skin  ";

// The place after the first block of lines beginning with "  Skill" in the flight's section; nothing when
// the section has no such line or the block is the store's last line.
std::optional<std::size_t> SkinPosition(const core::TextLines& lines, const std::string& group);

// What the skins window shows of a flight: per plane its skin line as the mission has it (or the
// placeholder), and whether its markings are on. Read from the nine lines after the Skill block that
// still belong to the section.
struct GroupSkins {
    std::array<std::string, 4> entries{std::string(noSkinEntry), std::string(noSkinEntry),
                                       std::string(noSkinEntry), std::string(noSkinEntry)};
    std::array<bool, 4> markingsOn{true, true, true, true};
    // Whether any skin line was found.
    bool anySkin = false;
    bool operator==(const GroupSkins&) const = default;
};
std::optional<GroupSkins> ReadGroupSkins(const core::TextLines& lines, const std::string& group);

// The file an entry names: the entry less its first eight characters (empty for the placeholder).
std::string SkinFileOf(const std::string& entry);

// Whether the four planes wear the same skin (four placeholders count as alike).
bool GroupSkinsAlike(const GroupSkins& skins);

// The "Default" box of each plane: ticked when it has no skin line.
std::array<bool, 4> DefaultSkinChecks(const GroupSkins& skins);

// What Apply of the skins window writes: one skin for every plane that uses one (the file chosen in the
// file list), or each plane its own entry; whether each plane uses a skin and shows its markings.
enum class SkinMode { OneForAll, Individual };
struct SkinChoices {
    SkinMode mode = SkinMode::OneForAll;
    std::array<std::string, 4> entries;
    std::string selectedFile;
    std::array<bool, 4> useSkin{};
    std::array<bool, 4> markingsOn{true, true, true, true};
};

// Replaces the flight's skin and markings lines: every such line of its section goes, then the skin
// lines of the planes that use a skin and have a file (a plane with "Use Skin" ticked but no file chosen
// gets none) and the markings lines of the planes whose markings are off are written after the Skill
// block. Nothing changes for a flight without a skin position.
void WriteGroupSkins(core::TextLines& lines, const std::string& group, const SkinChoices& choices);

// Deletes the flight's skin lines (an aircraft change); its markings lines stay.
void RemoveGroupSkins(core::TextLines& lines, const std::string& group);

}  // namespace sortiva
