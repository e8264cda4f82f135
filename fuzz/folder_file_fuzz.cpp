// FBPath.txt: the four simulator folders.
#include <cstdint>

#include "core/paths.h"
#include "fuzz_program.h"
#include "shell/fb_path_file.h"

// Only the folders that ReadFBPathFile returns are checked; each must pass CheckFolderEntry with
// no fault and resolve to an absolute path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    fuzz::program();
    fuzz::writeProgramFile("FBPath.txt", data, size);
    if (const auto folders = ReadFBPathFile())
        for (const std::string& folder : *folders) {
            fuzz::require(CheckFolderEntry(folder) == FolderEntryFault::None, "every folder can be used");
            fuzz::require(core::resolvePath(folder).is_absolute(), "every folder is absolute");
        }
    return 0;
}
