#include "shell/mod_flyable_file.h"

#include <algorithm>

#include "core/text_file.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"

namespace sortiva {
std::string ModFlyableFilePath() {
    return app().programFolder() + "\\SVModFlyable.txt";
}

std::vector<std::string> ModFlyableItems() {
    if (mainSV().AllowModContent == 0) return {};
    const std::string path = ModFlyableFilePath();
    if (!FileExists(path)) return {};
    // A file that cannot be read counts as one that lists nothing.
    return core::readItems(path).value_or(std::vector<std::string>{});
}

bool WriteModFlyableItems(const std::vector<std::string>& lines) {
    if (mainSV().AllowModContent == 0) return false;
    return core::writeLines(ModFlyableFilePath(), lines);
}

std::vector<std::string> ModFlyableEntries() {
    std::vector<std::string> entries = ModFlyableItems();
    std::erase_if(entries, [](const std::string& item) {
        return item.starts_with(';') || !IsPlainName(TrimBlanks(ModEntryField(item, 1)));
    });
    return entries;
}

std::string ModEntryField(std::string_view entry, int fieldNumber) {
    return GetField(entry, "=", fieldNumber);
}

std::optional<std::string> LastModEntryField(std::string_view classCode, int fieldNumber) {
    std::optional<std::string> found;
    for (const std::string& entry : ModFlyableEntries())
        if (SameTextIgnoringCase(TrimBlanks(ModEntryField(entry, 1)), classCode))
            found = TrimBlanks(ModEntryField(entry, fieldNumber));
    return found;
}

}  // namespace sortiva
