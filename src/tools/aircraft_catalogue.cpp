/*
 * Turns the lines of a catalogue file into records and back, and gives the file's names, its path
 * and the words of its language. ReadCatalogueLines passes each non-blank line to recordOf, which
 * splits the line on commas, trims each item with trimmedItem and reads the Year with yearOf.
 * Lines that make no entry are kept by where they stood, so that CatalogueFileLines can write them
 * back around the entries. CatalogueLineReadsBack accepts a line only when reading it and joining
 * the record again with CatalogueLine gives the same text. planeParameters returns the catalogue
 * held in the app's state.
 */
#include "tools/aircraft_catalogue.h"

#include <charconv>
#include <limits>
#include <optional>

#include "shell/app.h"
#include "shell/language.h"
#include "shell/program_paths.h"

namespace sortiva {
namespace {

std::string_view trimmedItem(std::string_view item) {
    // Only spaces and tabs are trimmed, at both ends: "  P-51 \t" gives "P-51", and an all-blank
    // item gives an empty view.
    const auto first = item.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return item.substr(first, item.find_last_not_of(" \t") - first + 1);
}

// A whole number of 16 bits, one sign and leading zeros allowed, or nothing, which stands for 0.
std::optional<std::int16_t> yearOf(std::string_view item) {
    if (item.empty()) return 0;
    // The minus sign is read with the digits, which it must stand right before: after a plus sign, none.
    if (item.front() == '+') {
        item.remove_prefix(1);
        if (item.starts_with('-')) return std::nullopt;
    }
    int value = 0;
    const auto [end, error] = std::from_chars(item.data(), item.data() + item.size(), value);
    // The digits must fill the whole item: for "19a", from_chars stops at 'a' and the item is
    // refused.
    if (error != std::errc() || end != item.data() + item.size()) return std::nullopt;
    // The value is read into an int and then checked against the 16-bit range: "40000" fits an int
    // but is over 32767, so it is refused.
    if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return std::int16_t(value);
}

// The entry a line holds: twelve items, the Year one that reads as a number.
std::optional<CatalogueRecord> recordOf(std::string_view line) {
    std::array<std::string, CatalogueItemsPerRecord> items;
    std::size_t count = 0;
    for (std::size_t start = 0;;) {
        // This check comes before the store, so a line with twelve commas is refused before a
        // thirteenth item could be written past the array.
        if (count == items.size()) return std::nullopt;  // a thirteenth item
        const std::size_t comma = line.find(',', start);
        // On the last item comma is npos, so substr takes the rest of the line.
        items[count++] = trimmedItem(line.substr(start, comma - start));
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    // Fewer than twelve items, as in "a,b", also makes no entry.
    if (count != items.size()) return std::nullopt;
    const std::optional<std::int16_t> year = yearOf(items[2]);
    if (!year) return std::nullopt;
    CatalogueRecord record;
    record.AircraftID = std::move(items[0]);
    record.Flyable = std::move(items[1]);
    record.Year = *year;
    std::string* texts[] = {&record.Army,  &record.Nation,    &record.Fighter,  &record.Bomber, &record.Naval,
                            &record.Recon, &record.Transport, &record.Seaplane, &record.Jet};
    for (std::size_t i = 0; i < std::size(texts); ++i)
        *texts[i] = std::move(items[3 + i]);
    return record;
}

}  // namespace

std::array<std::string, CatalogueItemsPerRecord> CatalogueFields(const CatalogueRecord& record) {
    // The Year is written back with to_string, so a line holding "+0042" is written back as "42"
    // and does not read back as itself.
    return {record.AircraftID, record.Flyable, std::to_string(record.Year), record.Army, record.Nation,
            record.Fighter,    record.Bomber,  record.Naval,                record.Recon, record.Transport,
            record.Seaplane,   record.Jet};
}

std::string CatalogueLine(const CatalogueRecord& record) {
    const auto fields = CatalogueFields(record);
    std::string line = fields[0];
    for (std::size_t i = 1; i < fields.size(); ++i) {
        line += ',';
        line += fields[i];
    }
    return line;
}

const std::string& CatalogueProperty(const CatalogueRecord& record, int property) {
    const std::string* properties[CatalogueProperties] = {&record.Flyable, &record.Fighter,   &record.Bomber,
                                                          &record.Naval,   &record.Recon,     &record.Transport,
                                                          &record.Seaplane, &record.Jet};
    return *properties[property];
}

CatalogueReading ReadCatalogueLines(const std::vector<std::string>& lines) {
    CatalogueReading reading;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        // A blank or all-whitespace line makes no entry and gets no number in passedOverLines.
        if (trimmedItem(line).empty()) continue;
        if (std::optional<CatalogueRecord> record = recordOf(line)) {
            reading.records.push_back(std::move(*record));
            continue;
        }
        // Numbers count every line from 1, blank lines included. A line goes before the entries
        // only while no entry has been read yet, so a bad line between two entries goes to
        // linesAfterEntries.
        reading.passedOverLines.push_back(int(index) + 1);
        (reading.records.empty() ? reading.linesBeforeEntries : reading.linesAfterEntries).push_back(line);
    }
    return reading;
}

bool FitsCatalogueItem(std::string_view text) {
    return text.find_first_of(",\r\n") == std::string_view::npos;
}

bool CatalogueLineReadsBack(const std::string& line, core::TextEncoding encoding) {
    // A line break is refused here because a one-line reading would not split on it, while the
    // file would.
    if (line.find_first_of("\r\n") != std::string::npos || !core::encodingHolds(encoding, line)) return false;
    const CatalogueReading reading = ReadCatalogueLines({line});
    // A line with a blank at an item's end reads as an entry, but CatalogueLine drops the blank,
    // so the texts differ and the line is refused.
    return reading.records.size() == 1 && reading.passedOverLines.empty() &&
           CatalogueLine(reading.records.front()) == line;
}

std::vector<std::string> CatalogueFileLines(std::span<const std::string> linesBeforeEntries,
                                            std::span<const std::string> entries,
                                            std::span<const std::string> linesAfterEntries, core::TextEncoding encoding) {
    std::vector<std::string> lines;
    // The extra slot makes room for the blank first line that may be inserted below.
    lines.reserve(linesBeforeEntries.size() + entries.size() + linesAfterEntries.size() + 1);
    for (std::span<const std::string> part : {linesBeforeEntries, entries, linesAfterEntries})
        lines.insert(lines.end(), part.begin(), part.end());
    if (!encoding.mark && !lines.empty()) {
        std::string firstBytes;
        // The first line is encoded as the file will hold it, so the check sees its bytes in that
        // encoding.
        core::appendEncoded(firstBytes, lines.front(), encoding);
        if (firstBytes.starts_with(core::utf8Mark)) lines.insert(lines.begin(), std::string());
    }
    return lines;
}

const char* CatalogueFileName(bool french) {
    return french ? "SVAircraftStructure_Fr.txt" : "SVAircraftStructure.txt";
}

std::string CatalogueFilePath(bool french) {
    return ProgramPath(CatalogueFileName(french));
}

bool CatalogueFileChanged(const CatalogueFileNote& note) {
    // The bytes read now are compared with the ones kept when the file was read.
    return core::readBytes(CatalogueFilePath(note.french)) != note.bytes;
}

CatalogueWords CatalogueWordsOf(bool french) {
    const StringTable& table = StringTable::builtIn();
    const int offset = GetLanguageOffset(french ? 1 : 0);
    // The army and nation words come from fixed string ids shifted by the language offset; the
    // eight nations sit at consecutive ids from 1110.
    CatalogueWords words{french ? "Oui" : "Yes", french ? "Non" : "No", table.text(1105 + offset),
                         table.text(1106 + offset), {}};
    for (int i = 0; i < 8; ++i)
        words.nations[std::size_t(i)] = table.text(1110 + i + offset);
    return words;
}

PlaneParameters& planeParameters() {
    return app().state<PlaneParameters>();
}

}  // namespace sortiva
