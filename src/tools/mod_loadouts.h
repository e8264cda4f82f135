#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sortiva {

// What a newly registered mod aircraft gets: the loadout names of the simulator's weapons text
// (weapons_ru.properties) in its user loadout file, and its skin folder in SkinsDir.

// The loadout name of a weapons text item: the text after its first "." up to its second "." or its end,
// cut before the first blank ("KEY.SC250.Late" gives "SC250", "KEY.default Default loadout" "default").
std::string LoadoutNameOf(std::string_view item);

// The loadout names of the weapons text by aircraft key, read once: an item belongs to the key before
// its first ".", blanks trimmed and letter case ignored. Each key's names keep the text's order,
// duplicates included.
class WeaponsLoadouts {
public:
    explicit WeaponsLoadouts(const std::vector<std::string>& items);
    // The names of an aircraft key (trimmed, letter case ignored); none when the text has none.
    const std::vector<std::string>& namesOf(std::string_view key) const;

private:
    std::unordered_map<std::string, std::vector<std::string>> names_;
};

// The items of the simulator's weapons text, once it is cleaned of end-of-file marks (once per load of
// the registration dialog, WeaponsFileStripped); nothing when the text is missing or unreadable.
std::optional<std::vector<std::string>> ReadWeaponsText();

// Whether an aircraft of the simulator's list may be registered: neither its class code nor its key holds
// "," or "=" (which would split its line of the mod aircraft file), the code is a plain name (it names the
// loadout file) and so is the key with "/" made "_" (the skin folder), so that both stay inside their
// folders and every reader of the file takes the aircraft's line.
bool IsRegistrableAircraft(std::string_view classCode, std::string_view key);

// The skin folder name of an aircraft key: every "/" made "_".
std::string SkinFolderNameOf(std::string_view key);

// Writes the aircraft's user loadout file from the names ("default" and "none" when there are none),
// creating the folder "User Defined Loadouts" when it is missing; a file that exists is never changed.
// The path that could not be created or written, or nothing.
std::optional<std::string> WriteModLoadoutFile(const std::string& classCode, const std::vector<std::string>& names);

// Creates the aircraft's skin folder in SkinsDir when it is missing. The path that could not be created,
// or nothing.
std::optional<std::string> CreateModSkinFolder(std::string_view key);

}  // namespace sortiva
