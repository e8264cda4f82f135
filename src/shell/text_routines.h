#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace sortiva {

// Small text routines the whole program shares. Blanks are the blank character alone (not tabs), and
// letter case is that of ASCII letters, as in the simulator's files.

// Blanks removed at both ends.
std::string TrimBlanks(std::string_view text);
// The same as a part of `text`.
std::string_view TrimmedOfBlanks(std::string_view text);
// Whether a text is empty or blanks only.
bool IsBlank(std::string_view text);
// The text with ASCII capitals made small.
std::string LowerCase(std::string_view text);
// The text with ASCII small letters made capitals.
std::string UpperCase(std::string_view text);
// Whether two texts are equal once both are brought to lower case.
bool SameTextIgnoringCase(std::string_view a, std::string_view b);
// The parts one after another, made in one piece: for lines built from several texts.
std::string Joined(std::initializer_list<std::string_view> parts);

}  // namespace sortiva
