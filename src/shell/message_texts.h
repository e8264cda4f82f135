#pragma once

#include <string>
#include <string_view>

#include "ui/platform.h"

namespace sortiva {

// Pieces of message boxes that several areas show alike. English, or French from the string table when
// the interface is French.

// The text between double quotes, as messages name files, folders and captions.
std::string Quoted(const std::string& text);

// A warning that a mission file could not be written; a file that stood there before is whole.
ui::MessageBoxRequest NotWrittenMessage(const std::string& path);

// The same for a file of the program's own, titled "Unable To Save File".
ui::MessageBoxRequest FileNotWrittenMessage(const std::string& path);

// A warning that a file that exists could not be read, and is left unchanged.
ui::MessageBoxRequest NotReadMessage(const std::string& path);

// A warning, titled as FileNotWrittenMessage, that a file of the program's own keeps its former content
// because the line, written, would not read back as it is written in the file's encoding.
ui::MessageBoxRequest LineNotReadBackMessage(const std::string& path, const std::string& line);

// A warning that a text has a character that single-byte Windows text cannot hold, so that Sortiva cannot
// keep it in the file it goes to: "<subject> has the character "ł" (U+0142), which single-byte Windows
// text cannot hold: Sortiva cannot keep it in <file>.", then the advice on a line of its own. The
// character named is the first of `text` that Windows-1252 has no byte for.
ui::MessageBoxRequest CharacterNotKeptMessage(std::string title, const std::string& subject, std::string_view text,
                                              const std::string& file, const std::string& advice);

}  // namespace sortiva
