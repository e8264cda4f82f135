// Quick-mission parameter files: the whole reading, from the file to the windows. A file is either
// applied whole or refused; a refused file leaves everything as it was (every window, the hidden lists,
// the route map, the module variables), and after a file read the program's own lines read back.
#include <cstdint>
#include <filesystem>

#include "fuzz_program.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/parameter_file/parameter_file_reader.h"
#include "generator/parameter_file/parameter_file_writer.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/startup.h"
#include "support/quick_mission_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    App& app = fuzz::program();
    static const bool started = [&] {
        // The program started as a user starts it, on a copy of the tests' small simulator folder.
        const std::filesystem::path simulator = std::filesystem::path(app.programFolder()) / "Sturmovik";
        std::filesystem::copy(std::filesystem::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/simulator", simulator,
                              std::filesystem::copy_options::recursive);
        const std::string folder = simulator.string() + "/";
        const std::string fbPath = folder + "\r\n" + folder + "Missions/Single/NN/Sortiva/\r\n" + folder +
                                   "Missions/Net/coop/Sortiva/\r\n" + folder + "PaintSchemes/Skins/\r\n";
        fuzz::writeProgramFile("FBPath.txt", reinterpret_cast<const std::uint8_t*>(fbPath.data()), fbPath.size());
        Main();
        ui::ListBox& maps = app.form<fmMapList>().lstMaps;
        maps.clear();
        maps.addItem("Crimea");
        return true;
    }();
    (void)started;
    fuzz::writeProgramFile("input.svt", data, size);
    const testing::QuickMissionState before = testing::CurrentQuickMissionState();
    const bool read = OpenParameterFile(fuzz::program().programFolder() + "/input.svt");
    fuzz::require(!quickMisSV().QuickMisFileLoading, "the loading flag is cleared");
    if (!read) fuzz::require(testing::CurrentQuickMissionState() == before, "a refused file changes nothing");
    if (read) fuzz::require(ParseParameterFile(ParameterFileLines()).has_value(), "the program's own lines read back");
    return 0;
}
