#include "shell/mod_flyable_file.h"

#include <algorithm>

#include "core/text_file.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// How the file is read when it has no mark: a text editor may have saved it as UTF-8 without the mark,
// which its text tells. A write reads its bytes back the same way.
constexpr core::UnmarkedText unmarkedModFile = core::UnmarkedText::Utf8WhereValid;

}  // namespace

std::string ModFlyableFilePath() {
    return app().programFolder() + "\\SVModFlyable.txt";
}

std::optional<ModFlyableText> ReadModFlyableText() {
    if (mainSV().AllowModContent == 0) return ModFlyableText{};
    const std::string path = ModFlyableFilePath();
    if (!FileExists(path)) return ModFlyableText{};
    auto file = core::readFileItems(path, unmarkedModFile);
    if (!file) return std::nullopt;
    return ModFlyableText{std::move(file->lines), file->encoding};
}

core::LinesWrite WriteModFlyableItems(const std::vector<std::string>& lines, core::TextEncoding encoding) {
    if (mainSV().AllowModContent == 0) return {core::LinesWrite::Outcome::NotWritten};
    return core::writeLinesReadingBack(ModFlyableFilePath(), lines, encoding, unmarkedModFile);
}

std::vector<std::string> ModFlyableEntries() {
    // A file that cannot be read lists nothing for the readers.
    std::vector<std::string> entries = ReadModFlyableText().value_or(ModFlyableText{}).items;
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
