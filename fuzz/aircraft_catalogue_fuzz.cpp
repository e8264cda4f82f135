// SVAircraftStructure.txt: the aircraft selector's catalogue, read as whole records of twelve items.
#include <cstdint>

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
