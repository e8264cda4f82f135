// SVAircraftStructure.txt: the aircraft selector's catalogue, read a line at a time: a line of twelve items
// is an entry, any other is kept as it stands.
#include <cstdint>
#include <string>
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::program();
    fuzz::writeProgramFile(CatalogueFileName(false), data, size);
    const auto lines = core::readLines(CatalogueFilePath(false));
    fuzz::require(lines.has_value(), "the file reads");
    const CatalogueReading reading = ReadCatalogueLines(*lines);
    int lastPassedOver = 0;
    for (int line : reading.passedOverLines) {
        fuzz::require(line > lastPassedOver && line <= int(lines->size()), "passed-over lines are named once, in order");
        lastPassedOver = line;
    }
    // Every line that holds more than blanks is an entry or kept whole, in order.
    std::vector<std::string> kept = reading.linesBeforeEntries;
    kept.insert(kept.end(), reading.linesAfterEntries.begin(), reading.linesAfterEntries.end());
    fuzz::require(kept.size() == reading.passedOverLines.size(), "each line passed over is kept");
    for (std::size_t index = 0; index < kept.size(); ++index)
        fuzz::require(kept[index] == (*lines)[std::size_t(reading.passedOverLines[index] - 1)],
                      "a line passed over is kept as it stands");
    // What an Apply writes: the kept lines before and after the records' lines, which read as the same records
    // and the same kept lines, item for item.
    std::vector<std::string> written = reading.linesBeforeEntries;
    const std::vector<std::string> recordLines = linesOf(reading.records);
    written.insert(written.end(), recordLines.begin(), recordLines.end());
    written.insert(written.end(), reading.linesAfterEntries.begin(), reading.linesAfterEntries.end());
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
