#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

namespace sortiva::testing {

// The simulator's own class lists, on the machines that have them: the folder named by the environment
// variable SORTIVA_SIMULATOR_REFERENCE, else the shared reference folder beside the project's. A clone of
// the project alone has neither, and the tests that read them skip there with a notice. They are read,
// never copied into the project.
#ifdef SORTIVA_SOURCE_DIR
inline std::optional<std::filesystem::path> SimulatorReferenceFolder() {
    std::filesystem::path folder;
    if (const char* named = std::getenv("SORTIVA_SIMULATOR_REFERENCE"); named && *named)
        folder = named;
    else
        folder =
            std::filesystem::path(SORTIVA_SOURCE_DIR).parent_path() / "shared" / "reference" / "simulator";
    std::error_code error;
    if (!std::filesystem::is_regular_file(folder / "stationary.ini", error) ||
        !std::filesystem::is_regular_file(folder / "air.ini", error))
        return std::nullopt;
    return folder;
}
#endif

// The second field of every line of one of the lists whose second field starts with `prefix`.
inline std::set<std::string> SecondFields(const std::filesystem::path& list, const std::string& prefix) {
    std::set<std::string> fields;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string name, second;
        if (words >> name >> second && second.starts_with(prefix)) fields.insert(second);
    }
    return fields;
}

// Every class path of the simulator's list of stationary objects ("vehicles.artillery.Artillery$
// Zenit25mm_1940", "vehicles.stationary.Siren$SirenCity").
inline std::set<std::string> SimulatorStationaryClassPaths(const std::filesystem::path& folder) {
    return SecondFields(folder / "stationary.ini", "vehicles.");
}

// Every aircraft class of the simulator's aircraft list ("F4F4" for its entry "air.F4F4").
inline std::set<std::string> SimulatorAircraftClasses(const std::filesystem::path& folder) {
    std::set<std::string> classes;
    for (const std::string& entry : SecondFields(folder / "air.ini", "air."))
        classes.insert(entry.substr(4));
    return classes;
}

}  // namespace sortiva::testing
