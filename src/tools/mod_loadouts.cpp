/*
 * Reads the simulator's weapons list and groups its loadout names by aircraft key. Checks whether
 * a class code and a key can name a loadout file and a skin folder. Creates both for a new mod
 * aircraft. The creators give the path that failed, or nothing when they succeed or the file or
 * folder already exists.
 */
#include "tools/mod_loadouts.h"

#include <algorithm>

#include "catalogues/loadout_lists.h"
#include "core/text_file.h"
#include "shell/folder_upkeep.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"

namespace sortiva {

std::string LoadoutNameOf(std::string_view item) {
    // "SPIT9.cannons 2" gives field 2 "cannons 2", cut at the blank to "cannons".
    const std::string field = GetField(item, ".", 2);
    return field.substr(0, field.find(' '));
}

WeaponsLoadouts::WeaponsLoadouts(const std::vector<std::string>& items) {
    for (const std::string& item : items)
        names_[LowerCase(TrimBlanks(GetField(item, ".", 1)))].push_back(LoadoutNameOf(item));
}

const std::vector<std::string>& WeaponsLoadouts::namesOf(std::string_view key) const {
    static const std::vector<std::string> none;
    const auto found = names_.find(LowerCase(TrimBlanks(key)));
    // An unknown key gives the shared empty list.
    return found == names_.end() ? none : found->second;
}

std::optional<std::vector<std::string>> ReadWeaponsText() {
    const std::string path = SimulatorWeaponsFilePath();
    if (!mainSV().WeaponsFileStripped) {
        // The weapons file is cleaned in place, once while the flag stays set.
        StripEofMarkers(path, path);
        mainSV().WeaponsFileStripped = true;
    }
    if (!FileExists(path)) return std::nullopt;
    return core::readItems(path);
}

bool IsRegistrableAircraft(std::string_view classCode, std::string_view key) {
    // The code names the loadout file as it stands; the key names the skin folder once its "/" are "_".
    const auto fits = [](std::string_view name, std::string_view pathName) {
        // The name must not be blank and may hold no "=", which ModFlyableLine uses to join
        // fields, and no ",".
        return !IsBlank(name) && name.find_first_of(",=") == std::string_view::npos && IsPlainName(pathName);
    };
    return fits(classCode, classCode) && fits(key, SkinFolderNameOf(key));
}

std::string SkinFolderNameOf(std::string_view key) {
    std::string name(key);
    // "P-51/D" becomes "P-51_D".
    std::ranges::replace(name, '/', '_');
    return name;
}

std::optional<std::string> WriteModLoadoutFile(const std::string& classCode, const std::vector<std::string>& names) {
    const std::string folder = UserLoadoutFolderPath();
    if (!FolderExists(folder) && !CreateFolder(folder)) return folder;
    const std::string path = UserLoadoutFilePath(classCode);
    // An existing loadout file is left untouched and counts as success.
    if (FileExists(path)) return std::nullopt;
    // An aircraft with no loadout names gets the two lines "default" and "none".
    const std::vector<std::string> lines = names.empty() ? std::vector<std::string>{"default", "none"} : names;
    if (!core::writeLines(path, lines)) return path;
    return std::nullopt;
}

std::optional<std::string> CreateModSkinFolder(std::string_view key) {
    const std::string folder = mainSV().SkinsDir + SkinFolderNameOf(key);
    // An existing folder counts as success; the folder path comes back only when creating it
    // fails.
    if (FolderExists(folder) || CreateFolder(folder)) return std::nullopt;
    return folder;
}

}  // namespace sortiva
