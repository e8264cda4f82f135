// Recognising and rebuilding the lines of an imported template mission.
#include "generator/templates/template_lines.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "shell/text_routines.h"

namespace sortiva {
namespace {

// The part of a text between the end of field `index` (counted from 0, split at `separator`) and the next
// separator; the whole text after the separator when there is no further one.
std::string_view FieldAt(std::string_view text, char separator, int index) {
    // Skips `index` separators, and gives empty text when there are fewer of them:
    // FieldAt("vehicles.planes.Plane$BF_109G6", '.', 1) gives "planes".
    for (int field = 0; field < index; ++field) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) return {};
        text.remove_prefix(at + 1);
    }
    return text.substr(0, text.find(separator));
}

}  // namespace

std::vector<std::string_view> LineFields(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t at = 0;
    // Only blanks split fields, so a tab stays inside a field; the views point into `line`, which
    // must outlive them.
    while ((at = line.find_first_not_of(' ', at)) != std::string_view::npos) {
        // The last field has no blank after it, so find gives npos there and the field runs to the
        // end of the line.
        const std::size_t end = std::min(line.find(' ', at), line.size());
        fields.push_back(line.substr(at, end - at));
        at = end;
    }
    return fields;
}

bool IsStaticLine(std::string_view line) {
    const std::size_t underscore = line.find('_');
    if (underscore == std::string_view::npos) return false;
    std::string_view word = line.substr(underscore + 1);
    // The word also ends at a second "_": in "27_Static_x ..." it is "Static".
    word = word.substr(0, word.find_first_of(" _"));
    return SameTextIgnoringCase(TrimBlanks(word), "static");
}

bool IsStaticPlane(std::string_view line) {
    if (!IsStaticLine(line)) return false;
    const std::vector<std::string_view> fields = LineFields(line);
    return fields.size() >= 2 && SameTextIgnoringCase(FieldAt(fields[1], '.', 1), "planes");
}

std::string StaticPlaneClass(std::string_view line) {
    const std::vector<std::string_view> fields = LineFields(line);
    if (fields.size() < 2) return {};
    const std::size_t dollar = fields[1].find('$');
    return dollar == std::string_view::npos ? std::string{} : std::string(fields[1].substr(dollar + 1));
}

bool IsFrontMarker(std::string_view line) {
    return LowerCase(TrimBlanks(line)).starts_with("frontmarker");
}

bool IsBuildingsHeader(std::string_view line) {
    // The whole untrimmed line is compared, so "[buildings] " with a trailing blank is not the
    // header.
    return SameTextIgnoringCase(line, "[buildings]");
}

std::optional<Army> TemplateArmy(std::string_view field) {
    if (field == "1") return Army::Allied;
    if (field == "2") return Army::Axis;
    return std::nullopt;
}

std::string WithMarkingsCode(std::string_view line, std::string_view markingsCode) {
    const std::vector<std::string_view> fields = LineFields(line);
    if (fields.size() < 7) return std::string(line);
    std::string rebuilt = " ";
    for (std::size_t field = 0; field < 7; ++field)
        (rebuilt += ' ') += fields[field];
    (rebuilt += ' ') += markingsCode;
    return rebuilt;
}

std::optional<std::string> ShiftedObjectNumber(std::string_view line, int shift) {
    const std::string trimmed = TrimBlanks(line);
    const std::size_t underscore = trimmed.find('_');
    // An "_" at the very start leaves no number to shift.
    if (underscore == std::string::npos || underscore == 0) return std::nullopt;
    const char* first = trimmed.data();
    const char* last = first + underscore;
    // from_chars takes no leading "+", so it is skipped here; a "-" is read, and "-3_Static" with
    // a shift of 500 becomes "  497_Static".
    if (*first == '+') ++first;
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // Text between the digits and the "_" ("27a_") gives nothing, and so does a number that the
    // shift would carry past INT_MAX.
    if (error != std::errc{} || end != last || number > INT_MAX - shift) return std::nullopt;
    // The rest is taken from the trimmed line, starting at the "_", so trailing blanks are
    // dropped.
    return "  " + std::to_string(number + shift) + trimmed.substr(underscore);
}

}  // namespace sortiva
