#pragma once

#include <string_view>

namespace sortiva::core {

// Whether every byte of the text lies in the read-only data of the program file that holds this code (its
// constant tables and literal texts): such a text reads the same for the program's whole life, so that
// where it lies tells which text it is. False for a text anywhere else, and where the program cannot tell.
bool inReadOnlyProgramData(std::string_view text);

}  // namespace sortiva::core
