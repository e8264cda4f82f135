// The mission editor's reading of a mission: the opening, every flight's details as the All Flights
// dialog reads them, and Apply Edit written into the program's own folder.
#include <cstdint>
#include <string>

#include "editor/apply_edit.h"
#include "editor/flight_details.h"
#include "editor/mission_opening.h"
#include "fuzz_program.h"

// Each run replaces Missions/input.mis with the input and opens it as the editor does; a mission
// that yields no store ends the run with no property checked.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sortiva;
    fuzz::writeProgramFile("Missions/input.mis", data, size);
    const std::string path = fuzz::program().programFolder() + "/Missions/input.mis";

    // The aircraft and weapon names handed to OpenMission as its choices, fixed so every run reads
    // against the same lists.
    sortiva::ReadingChoices choices;
    choices.aircraft = {"BF_109G6", "FW_190A8", "I_250 (MiG-13)", "P_40B", "P_51D20NA"};
    choices.weapons = {"default", "none"};
    MissionOpening opening = OpenMission(ChosenMissionFiles(path), EditorStore{}, EditControlValues{}, choices);
    if (!opening.store) return 0;
    EditorStore& store = *opening.store;

    // For each flight, the waypoint lines found must match the waypoints read in number, and each
    // must index a line of misLines.
    for (const std::string& flight : store.allFlights) {
        const FlightDetails details = ReadFlightDetails(store.misLines, flight);
        const auto waypointLines = FlightWaypointLines(store.misLines, flight);
        fuzz::require(waypointLines.size() == details.waypoints.size(), "every waypoint read has its line");
        for (std::size_t line : waypointLines)
            fuzz::require(line < store.misLines.size(), "a waypoint line is a line of the mission");
    }

    // The count is taken before ApplyEdit, which changes the store in place, so the two counts can
    // be compared.
    const std::size_t lineCount = store.misLines.size();
    ApplyEdit(store, opening.shown);
    fuzz::require(store.misLines.size() == lineCount, "Apply Edit neither adds nor removes a line");
    return 0;
}
