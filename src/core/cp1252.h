#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/ascii.h"

namespace sortiva::core {

// Windows-1252 bytes to UTF-8. Every byte value has a character: the five bytes that Windows-1252
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become U+0081, U+008D, U+008F, U+0090 and U+009D,
// so that any file read this way is written back byte for byte.
std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes, the exact inverse of cp1252ToUtf8 for every text it produces.
// A character that has no Windows-1252 byte is written as "?", and so is each malformed part of the
// UTF-8 (a stray or missing continuation byte, an overlong form, a surrogate, a code point above U+10FFFF).
std::string utf8ToCp1252(std::string_view text);
// The same, appended to `out`.
void appendCp1252(std::string& out, std::string_view text);
// The same, written to `out`, which has room for text.size() bytes (a character never takes more bytes
// than in UTF-8); gives the number of bytes written.
std::size_t writeCp1252(char* out, std::string_view text);

// Whether every character of the UTF-8 text has a Windows-1252 byte (so utf8ToCp1252 keeps it whole).
bool fitsCp1252(std::string_view text);

// A character of a UTF-8 text that Windows-1252 has no byte for: its bytes in the text and its code point,
// or a malformed part of the UTF-8 (no code point).
struct CharacterWithoutByte {
    std::string_view bytes;
    std::optional<char32_t> codePoint;
};
// The first such character of the text, which utf8ToCp1252 would write as "?"; nothing when it fits.
std::optional<CharacterWithoutByte> firstCharacterWithoutByte(std::string_view text);

// Whether the text is well-formed UTF-8.
bool isValidUtf8(std::string_view text);

}  // namespace sortiva::core
