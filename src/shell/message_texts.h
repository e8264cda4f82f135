#pragma once

#include <string>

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

}  // namespace sortiva
