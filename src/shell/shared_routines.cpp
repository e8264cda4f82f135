/*
 * Shared helpers: cutting a field out of a separated text, stripping leading zeros, file and
 * folder checks passed on to the core path routines, a key filter for number boxes and a screen
 * density test. GetField copies whatever GetFieldView finds, so both follow the same rules.
 */
#include "shell/shared_routines.h"

#include <algorithm>
#include <cstring>

#include "core/paths.h"
#include "shell/app.h"

namespace sortiva {

std::string GetField(std::string_view text, std::string_view separator, int fieldNumber) {
    return std::string(GetFieldView(text, separator, fieldNumber));
}

std::string_view GetFieldView(std::string_view text, std::string_view separator, int fieldNumber) {
    // A text of blanks only, a field number below 1 or an empty separator each give the empty view
    // before any search.
    if (text.find_first_not_of(' ') == std::string_view::npos || fieldNumber < 1 || separator.empty())
        return {};
    // One-character separator, searched with memchr. Example: "a||b" with "|" and field 3 skips
    // two separators, lands on "b", finds no further one and returns "b"; field 2 is the empty
    // text between the bars.
    if (separator.size() == 1) {
        // From separator to separator; the field runs to the next one or to the end.
        const char* start = text.data();
        const char* const end = start + text.size();
        for (int field = 1; field < fieldNumber; ++field) {
            const void* at = std::memchr(start, separator[0], std::size_t(end - start));
            // Fewer than fieldNumber - 1 separators: the field lies past the last one.
            if (!at) return {};
            start = static_cast<const char*>(at) + 1;
        }
        const auto* at = static_cast<const char*>(std::memchr(start, separator[0], std::size_t(end - start)));
        return {start, std::size_t((at ? at : end) - start)};
    }
    // Longer separators: each occurrence found is cut off the front of rest, and what is left when
    // none remains is the last field, returned only if its number is the one asked for.
    std::string_view rest = text;
    for (int field = 1;; ++field) {
        const std::size_t at = rest.find(separator);
        if (at == std::string_view::npos) return field == fieldNumber ? rest : std::string_view();
        if (field == fieldNumber) return rest.substr(0, at);
        rest.remove_prefix(at + separator.size());
    }
}

std::string StripLeadingZeros(std::string& text) {
    // find_first_not_of gives npos for a text of zeros only, and min turns that into the full
    // size, so "000" is erased whole and "0070" becomes "70".
    text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
    return text;
}

bool FileExists(std::string_view path) {
    return core::fileExists(path);
}

bool FolderExists(std::string_view path) {
    return core::folderExists(path);
}

bool CreateFolder(std::string_view path) {
    return core::createFolder(path);
}

bool IsDigitOrBackspace(std::int16_t keyCode) {
    // 8 is the backspace code; 48 to 57 are the ASCII digits '0' to '9'.
    return keyCode == 8 || (keyCode >= 48 && keyCode <= 57);
}

bool IsNormalDpi() {
    // An exact match: 120 or 144 pixels per inch both count as not normal.
    return app().platform().screenPixelsPerInch() == 96;
}

}  // namespace sortiva
