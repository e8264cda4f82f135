#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/loadout_lists.h"
#include "core/text_file.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// The loadouts of the class's user loadout file; nothing when there is no file the code may name, it
// cannot be read, or it gives no item.
std::optional<std::vector<std::string>> UserLoadouts(const std::string& classCode) {
    // A class code names a file in the loadout folder only when it cannot lead out of it.
    if (!IsPlainName(classCode)) return std::nullopt;
    const std::string path = UserLoadoutFilePath(classCode);
    if (!FileExists(path)) return std::nullopt;
    const auto items = core::readItems(path);
    if (!items) return std::nullopt;
    std::vector<std::string> loadouts;
    for (const std::string& item : *items) {
        const std::string trimmed = TrimBlanks(item);
        if (trimmed.empty() || trimmed.front() == ';') continue;
        loadouts.push_back(TrimBlanks(GetField(item, ";", 1)));
    }
    if (loadouts.empty()) return std::nullopt;
    return loadouts;
}

}  // namespace

std::string UserLoadoutFolderPath() {
    return ProgramPath("User Defined Loadouts");
}

std::string UserLoadoutFilePath(const std::string& classCode) {
    return ProgramPath("User Defined Loadouts\\" + classCode + "LOut.txt");
}

void PopulateLoadoutList(ui::ItemList& weapons, const std::string& classCode) {
    weapons.clear();
    if (const auto loadouts = UserLoadouts(classCode)) {
        for (const std::string& loadout : *loadouts)
            weapons.addItem(loadout);
        return;
    }
    for (std::string_view loadout : SelectLoadoutList(classCode))
        weapons.addItem(std::string(loadout));
}

}  // namespace sortiva
