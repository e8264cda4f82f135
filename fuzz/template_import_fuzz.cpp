// A template mission as the quick-mission window imports it: the kept part, its maps and the classes of its
// static aircraft.
#include <algorithm>
#include <cstdint>
#include <string>

#include "core/text_file.h"
#include "fuzz_program.h"
#include "generator/templates/template_import.h"

// Only input that reads as lines and that ReadTemplate accepts is checked; either refusal ends the
// run with no property tested.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    fuzz::writeProgramFile("template.mis", data, size);
    const auto fileLines = core::readLines(fuzz::program().programFolder() + "/template.mis");
    if (!fileLines) return 0;
    const std::optional<TemplateReading> reading = ReadTemplate(*fileLines, {"RA_", "G"});
    if (!reading) return 0;

    // The kept part needs at least two entries, the first and the last empty.
    fuzz::require(reading->lines.size() >= 2 && reading->lines.front().empty() && reading->lines.back().empty(),
                  "the kept part stands between two blank entries");
    // Each side's classes are compared pairwise: for every class, none of those after it may equal
    // it, so a repeat anywhere in the list fails.
    for (const auto* planes : {&reading->alliedPlanes, &reading->axisPlanes})
        for (auto plane = planes->begin(); plane != planes->end(); ++plane)
            fuzz::require(std::find(std::next(plane), planes->end(), *plane) == planes->end(),
                          "a side's aircraft classes are distinct");
    for (const std::string& line : reading->lines)
        fuzz::require(!fuzz::holdsLineBreak(line), "a kept entry is one line");
    return 0;
}
