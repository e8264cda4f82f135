// A mission's properties file as the mission editor reads it beside the mission, and the mission name it
// gives the window.
#include <cstdint>
#include <string>

#include "editor/mission_opening.h"
#include "fuzz_program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    fuzz::writeProgramFile("Missions/input.properties", data, size);
    const std::string folder = fuzz::program().programFolder() + "/Missions/";
    core::TextEncoding encoding;
    EditorStore store;
    store.misPath = folder + "input.mis";
    store.propsPath = folder + "input.properties";
    store.title = "input.mis";
    store.propsLines = ReadPropsFile(store.propsPath, encoding);
    for (const std::string& line : store.propsLines)
        fuzz::require(!fuzz::holdsLineBreak(line), "a properties line is one line");
    const std::string caption = MissionNameCaption(store);
    fuzz::require(!caption.empty() && caption.back() == '!', "the mission name caption ends with its mark");
    return 0;
}
