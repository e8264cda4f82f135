#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_file.h"
#include "shell/program_paths.h"

namespace sortiva {

// The mod aircraft file SVModFlyable.txt in the program folder, which the mod tools write: one entry
// per item (an item ends at a comma or a line end), fields separated by "=": the class code, the army
// ("Allied" or "Axis"), the nation name and the skin folder name. An entry that only makes an AI-only
// aircraft flyable holds the code and the army alone. An item whose first character is ";" is a comment.
// Every reader of the file takes its entries from here.

// The path text of the file.
std::string ModFlyableFilePath();

// What a mod tool loads and writes back: every item of the file in order, comments and odd lines
// included, and how the file holds its text (a file that an editor saved as UTF-8, with or without the
// mark, stays so).
struct ModFlyableText {
    std::vector<std::string> items;
    core::TextEncoding encoding;
};

// The file as a mod tool loads it: no item when mod content is not allowed (the file is then not
// opened) or when the file is missing; nothing when the file exists but cannot be read, so that it is
// never replaced by a list that lacks its lines.
std::optional<ModFlyableText> ReadModFlyableText();

// Replaces the file with the lines in their order, in the encoding, through the safe replace, only where
// the file reads back as exactly these lines (core::writeLinesReadingBack): a line read from the file and
// written back keeps its bytes, and the file its encoding. Nothing is written while mod content is not
// allowed (NotWritten).
core::LinesWrite WriteModFlyableItems(const std::vector<std::string>& lines, core::TextEncoding encoding);

// The entries of the file in order, without the comments and without an entry whose class code (field
// 1, blanks trimmed) is no plain name, so that a code from the file never leads out of a folder. Empty
// when mod content is not allowed (the file is then not opened), when the file is missing and when it
// cannot be read.
std::vector<std::string> ModFlyableEntries();

// Field `fieldNumber` (counted from 1) of an entry, untrimmed.
std::string ModEntryField(std::string_view entry, int fieldNumber);

// Field `fieldNumber`, blanks trimmed, of the last entry whose class code (field 1, blanks trimmed)
// equals `classCode` without regard to letter case; `classCode` itself is not trimmed. Nothing when no
// entry names the code.
std::optional<std::string> LastModEntryField(std::string_view classCode, int fieldNumber);

}  // namespace sortiva
