#pragma once

#include <string>
#include <vector>

#include "support/list_entries.h"
#include "targets/airbase_population_format.h"
#include "ui/text_list.h"

namespace sortiva::testing {

// The options with every airbase box of both sides ticked and a bomb point 2, the guns light or heavy.
inline AirbasePopulationOptions EveryAirbaseBoxTicked(bool light) {
    AirbasePopulationOptions options;
    options.bombPoint2 = true;
    for (AirbaseDefenceBoxes* boxes : {&options.axis, &options.allied}) {
        boxes->antiAircraft = true;
        boxes->light = light;
        boxes->guns.fill(true);
        boxes->searchLights = true;
    }
    return options;
}

// The lines one airbase table appends to an empty Mission Line Store.
inline std::vector<std::string> AirbaseLinesWritten(AirbaseTable table, const std::string& army,
                                                    const AirbasePopulationOptions& options = {}) {
    ui::TextList store("lstQuickMisFile");
    table(store, army, options);
    return Entries(store);
}

}  // namespace sortiva::testing
