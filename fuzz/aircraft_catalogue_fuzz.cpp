// SVAircraftStructure.txt: the aircraft selector's catalogue, read as whole records of twelve items.
#include <cstdint>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "fuzz_program.h"
#include "tools/aircraft_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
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
    fuzz::require(reading.passedOverText.size() <= reading.passedOverLines.size(), "passed-over text is of those lines");
    // What an Apply writes: the records' lines, then the text passed over, which reads as the same records
    // and the same text passed over.
    std::vector<std::string> written;
    for (const CatalogueRecord& record : reading.records)
        written.push_back(CatalogueLine(record));
    written.insert(written.end(), reading.passedOverText.begin(), reading.passedOverText.end());
    const CatalogueReading rewritten = ReadCatalogueLines(written);
    fuzz::require(rewritten.records.size() == reading.records.size(), "the records written read back as many");
    fuzz::require(rewritten.passedOverText == reading.passedOverText, "the text passed over is passed over again");
    for (const CatalogueRecord& record : reading.records) {
        const std::string line = CatalogueLine(record);
        fuzz::require(!fuzz::holdsLineBreak(line), "a record is written on one line");
        // A record's line reads back as that same record.
        const CatalogueReading again = ReadCatalogueLines({line});
        fuzz::require(again.records.size() == 1 && again.passedOverLines.empty(), "a record's line is one record");
        fuzz::require(CatalogueLine(again.records[0]) == line, "a record's line reads back unchanged");
    }
    return 0;
}
