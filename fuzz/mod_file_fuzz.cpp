// SVModFlyable.txt: the mod aircraft entries and the lookups in them.
#include <cstdint>
#include <optional>

#include "fuzz_program.h"
#include "shell/main_sv.h"
#include "shell/mod_flyable_file.h"
#include "shell/program_paths.h"
#include "shell/text_routines.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    fuzz::program();
    // Sets AllowModContent on the shared mainSV state to -1 before any mod entry is read.
    mainSV().AllowModContent = -1;
    fuzz::writeProgramFile("SVModFlyable.txt", data, size);
    // Each entry must stay within one line, and its trimmed first field must be a plain name, so a
    // class code cannot name another folder.
    const std::vector<std::string> entries = ModFlyableEntries();
    for (const std::string& entry : entries) {
        fuzz::require(!fuzz::holdsLineBreak(entry), "an entry is within one line");
        fuzz::require(IsPlainName(TrimBlanks(ModEntryField(entry, 1))), "a class code names no other folder");
    }
    // With at least one entry, LastModEntryField must find the last entry's code for every field
    // from 1 to 5.
    if (!entries.empty()) {
        const std::string code = TrimBlanks(ModEntryField(entries.back(), 1));
        for (int field = 1; field <= 5; ++field)
            fuzz::require(LastModEntryField(code, field).has_value(), "the last entry's code is found");
    }
    // What a mod tool loads, written back unchanged in the file's encoding, reads back as it was.
    const std::optional<ModFlyableText> file = ReadModFlyableText();
    fuzz::require(file.has_value(), "the file reads");
    // The items read are written back unchanged in their own encoding; the write must report
    // Written, and a second reading must give the same items.
    fuzz::require(WriteModFlyableItems(file->items, file->encoding).outcome == core::LinesWrite::Outcome::Written,
                  "the items written back unchanged are written");
    fuzz::require(ReadModFlyableText()->items == file->items, "the items written back read back unchanged");
    return 0;
}
