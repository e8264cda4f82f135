// SVAircraftStructure.txt: the aircraft selector's catalogue, read a line at a time: a line of twelve items
// is an entry, any other is kept as it stands.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_file.h"
#include "fuzz_program.h"
#include "tools/aircraft_catalogue.h"

namespace {

using namespace sortiva;

std::vector<std::string> linesOf(const std::vector<CatalogueRecord>& records) {
    std::vector<std::string> lines;
    for (const CatalogueRecord& record : records)
        lines.push_back(CatalogueLine(record));
    return lines;
}

std::string_view withoutBlanks(std::string_view item) {
    while (!item.empty() && (item.front() == ' ' || item.front() == '\t'))
        item.remove_prefix(1);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t'))
        item.remove_suffix(1);
    return item;
}

// The Year of an entry as the catalogue's rule has it, told apart from the reader's code: nothing, or digits
// after at most one sign, with blanks around.
bool isWholeNumberOrNothing(std::string_view item) {
    item = withoutBlanks(item);
    if (item.empty()) return true;
    if (item.front() == '+' || item.front() == '-') item.remove_prefix(1);
    return !item.empty() && item.find_first_not_of("0123456789") == std::string_view::npos;
}

// The third comma-separated item of a line.
std::string_view thirdItem(std::string_view line) {
    for (int comma = 0; comma < 2; ++comma)
        line.remove_prefix(std::min(line.size(), line.find(',') + 1));
    return line.substr(0, line.find(','));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::program();
    fuzz::writeProgramFile(CatalogueFileName(false), data, size);
    const auto file = core::readFileLines(CatalogueFilePath(false), CatalogueUnmarkedText);
    fuzz::require(file.has_value(), "the file reads");
    const std::vector<std::string>& lines = file->lines;
    const CatalogueReading reading = ReadCatalogueLines(lines);
    int lastPassedOver = 0;
    for (int line : reading.passedOverLines) {
        fuzz::require(line > lastPassedOver && line <= int(lines.size()), "passed-over lines are named once, in order");
        lastPassedOver = line;
    }
    // An entry is a line that holds more than blanks, is not passed over, and has a Year by the rule.
    std::size_t entries = 0;
    for (std::size_t index = 0, passedOver = 0; index < lines.size(); ++index) {
        const std::string& line = lines[index];
        if (passedOver < reading.passedOverLines.size() && reading.passedOverLines[passedOver] == int(index) + 1) {
            ++passedOver;
            continue;
        }
        if (withoutBlanks(line).empty()) continue;
        fuzz::require(isWholeNumberOrNothing(thirdItem(line)), "an entry's Year is a whole number or nothing");
        ++entries;
    }
    fuzz::require(entries == reading.records.size(), "each entry makes one record");
    // Every line that holds more than blanks is an entry or kept whole, in order.
    std::vector<std::string> kept = reading.linesBeforeEntries;
    kept.insert(kept.end(), reading.linesAfterEntries.begin(), reading.linesAfterEntries.end());
    fuzz::require(kept.size() == reading.passedOverLines.size(), "each line passed over is kept");
    for (std::size_t index = 0; index < kept.size(); ++index)
        fuzz::require(kept[index] == lines[std::size_t(reading.passedOverLines[index] - 1)],
                      "a line passed over is kept as it stands");
    // What an Apply writes: the kept lines before and after the records' lines, in the encoding the file was
    // read in, which read back as written, as the same records and the same kept lines, item for item.
    const std::vector<std::string> recordLines = linesOf(reading.records);
    const std::vector<std::string> written =
        CatalogueFileLines(reading.linesBeforeEntries, recordLines, reading.linesAfterEntries, file->encoding);
    fuzz::require(!core::lineNotReadingBack(written, file->encoding, CatalogueUnmarkedText),
                  "the file written reads back as written");
    const CatalogueReading rewritten = ReadCatalogueLines(written);
    fuzz::require(linesOf(rewritten.records) == recordLines, "the records written read back item for item");
    fuzz::require(rewritten.linesBeforeEntries == reading.linesBeforeEntries &&
                      rewritten.linesAfterEntries == reading.linesAfterEntries,
                  "the lines kept are kept again, on the same side of the entries");
    for (const std::string& line : recordLines) {
        fuzz::require(!fuzz::holdsLineBreak(line), "a record is written on one line");
        const CatalogueReading again = ReadCatalogueLines({line});
        fuzz::require(again.records.size() == 1 && again.passedOverLines.empty(), "a record's line is one record");
        fuzz::require(CatalogueLine(again.records[0]) == line, "a record's line reads back unchanged");
    }
    return 0;
}
