// A user loadout file: the loadout names that replace an aircraft's built-in list.
#include <cstdint>

#include "catalogues/loadout_lists.h"
#include "fuzz_program.h"
#include "ui/text_list.h"

// The input is written as the user loadout file of class A_20C in the loadout folder, which
// PopulateLoadoutList then reads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    fuzz::program();
    fuzz::writeProgramFile("User Defined Loadouts/A_20CLOut.txt", data, size);
    ui::TextList weapons("cboPlyrWeapons1");
    PopulateLoadoutList(weapons, "A_20C");
    // A file that gives nothing falls back to the built-in list, so the list is never empty; each
    // name must be one item with no comma or line break.
    fuzz::require(weapons.listCount() > 0, "the aircraft has loadouts to choose");
    for (const std::string& loadout : weapons.items())
        fuzz::require(!fuzz::holdsLineBreak(loadout) && loadout.find(',') == std::string::npos,
                      "a loadout name is one item of one line");
    return 0;
}
