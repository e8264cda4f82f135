// The simulator's aircraft list (air.ini): cleaned of its end-of-file marks, read as items, and the
// aircraft the program's catalogue does not know picked out for the mod setup dialog.
#include <cstdint>
#include <string>

#include "core/text_file.h"
#include "fuzz_program.h"
#include "shell/folder_upkeep.h"
#include "tools/mod_aircraft_lookup.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    fuzz::writeProgramFile("air.ini", data, size);
    const std::string path = fuzz::program().programFolder() + "/air.ini";
    StripEofMarkers(path, path);
    const auto items = core::readItems(path);
    if (!items) return 0;
    const std::vector<std::string> catalogue = {"BF_109G6", "FW_190A8", "P_51D20NA", "Spitfire9"};
    for (const UnlistedModPlane& plane : UnlistedModPlanes(*items, catalogue)) {
        fuzz::require(!plane.classCode.empty() && !plane.key.empty(), "an unlisted aircraft has a class and a key");
        fuzz::require(!fuzz::holdsLineBreak(plane.classCode) && !fuzz::holdsLineBreak(plane.key),
                      "an unlisted aircraft's class and key are one line each");
        fuzz::require(!IsAliasPlaneClass(plane.classCode), "an alias class is no mod aircraft");
    }
    return 0;
}
