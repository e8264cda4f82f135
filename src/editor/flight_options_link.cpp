#include "editor/flight_options_link.h"

namespace sortiva {

// Stand-in: the All Flights dialog comes with its window; until then it is never shown.
bool FlightOptionsVisible() {
    return false;
}

// Stand-in: the All Flights dialog's lists and its "Fly in this group" come with its window.
void ShowOpenedMissionInFlightOptions(const EditorStore&) {}

// Stand-in: the All Flights dialog's weapons list comes with its window.
void SelectFlightOptionsWeapons() {}

}  // namespace sortiva
