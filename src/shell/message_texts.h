#pragma once

#include <string>

#include "ui/platform.h"

namespace sortiva {

// Pieces of message boxes that several areas show alike.

// The text between double quotes, as messages name files, folders and captions.
std::string Quoted(const std::string& text);

// A warning that a file could not be written; a file that stood there before is whole. English, or
// French from the string table when the interface is French.
ui::MessageBoxRequest NotWrittenMessage(const std::string& path);

}  // namespace sortiva
