// The assembly of the quick mission in the Mission Line Store.
#include "generator/mission/mission_assembly.h"

#include "data/airbase_columns/base_columns.h"
#include "data/base_flights.h"
#include "generator/mission/assembly_gathering.h"
#include "generator/flight_groups/flight_group_writers.h"
#include "generator/flight_groups/takeoff_landing_lines.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/mission/mission_sections.h"
#include "generator/offset_geometry/held_offset_geometry.h"
#include "shell/countries.h"
#include "shell/maps.h"

namespace sortiva {

void AssembleQuickMission(fmQuickMis& window) {
    // The per-map tables are searched by the map's display name again and again; the language stays.
    const HeldMapNames mapNames;
    // So are the countries, by their names in the same language.
    const HeldCountryNames countryNames;
    // The traffic flights are named in the wing list and written later, from the same plan.
    HeldTrafficPlans trafficPlans;
    // The airbase columns' chief lines and their roads, written apart, come from the same block.
    HeldColumnBlocks columnBlocks;
    // The groups beside a route and the escorts beside their leads share legs and points.
    HeldOffsetGeometry offsetGeometry;
    // Every group's and traffic flight's take-off and landing lines come from the map's rows of one table.
    HeldBaseLineRows baseLineRows;
    // Everything is gathered before the store is cleared, the fleets' points in metres among it.
    RefreshFleetMetres(window);
    AssemblyValues values = GatherAssemblyValues(window);

    window.lstQuickMisFile.clear();
    AppendMainSection(window, values);
    AppendWingList(window, values);
    if (window.optMultiple.value()) {
        SetMultiPlayer1(window, values);
        SetMultiPlayer2(window, values);
        SetMultiPlayer3(window, values);
        SetMultiPlayer4(window, values);
    } else {
        SetPlayer1(window, values);
        SetPlayer2(window, values);
        SetPlayer3(window, values);
        SetPlayer4(window, values);
    }
    AppendPlayerTurnBaseFlights(window);
    if (window.optMultiple.value()) {
        SetMultiAI1(window, values);
        SetMultiAI2(window, values);
        SetMultiAI3(window, values);
        SetMultiAI4(window, values);
    } else {
        SetAI1(window, values);
        SetAI2(window, values);
        SetAI3(window, values);
        SetAI4(window, values);
    }
    AppendAITurnBaseFlights(window);
    AppendChiefsSection(window);
    AppendStationarySection(window);
    // A template supplies the rest of the mission when the file is written.
    if (window.chkUseTemplate.ticked()) return;
    AppendClosingSections(window);
}

}  // namespace sortiva
