#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sortiva {

// Field `fieldNumber` (counted from 1) of a text cut at every occurrence of `separator` (one
// character, case distinguished). Empty fields count and nothing is trimmed; the last field runs to
// the end of the text. The empty text when the number is below 1 or past the last field, or when the
// text is empty or blanks only.
std::string GetField(std::string_view text, std::string_view separator, int fieldNumber);
// The same field where it lies in the text.
std::string_view GetFieldView(std::string_view text, std::string_view separator, int fieldNumber);

// Removes the leading "0" characters of a text in place and returns the shortened text: "06" gives "6",
// "10" stays "10", a text of zeros only gives the empty text.
std::string StripLeadingZeros(std::string& text);

// Whether a file (not a folder) exists at a path text; false for the empty path.
bool FileExists(std::string_view path);
// Whether a folder exists at a path text.
bool FolderExists(std::string_view path);
// Creates the one folder a path text names (its parent must exist); false when that failed. Callers
// ask FolderExists first.
bool CreateFolder(std::string_view path);

// Whether a typed key code is a digit or backspace; number boxes cancel every other key.
bool IsDigitOrBackspace(std::int16_t keyCode);

// Whether the screen has 96 pixels per logical inch.
bool IsNormalDpi();

}  // namespace sortiva
