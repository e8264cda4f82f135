#pragma once

#include <initializer_list>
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

// Every option a Pacific base reads on, for the owner of the base (`owner`, of base 1 and of base 2) and
// the plane list: both columns of airbase boxes with Light and Heavy, a bomb point 2, and every field of
// the options of both bases.
inline AirbasePopulationOptions EveryPacificOption(const std::string& owner,
                                                   const std::string& planeList = "All") {
    AirbasePopulationOptions options = EveryAirbaseBoxTicked(true);
    options.axis.heavy = options.allied.heavy = true;
    options.owners.base1 = options.owners.base2 = owner;
    options.planeList = planeList;
    options.base1Options = options.base2Options = "1|1|1|1|1|1|1|1|1|1|1|1";
    return options;
}

// The id of a static object line: 215 for "  215_Static ...".
inline int IdOf(const std::string& line) {
    return std::stoi(line.substr(2, line.find("_Static") - 2));
}

inline std::vector<int> IdsOf(const std::vector<std::string>& lines) {
    std::vector<int> ids;
    for (const std::string& line : lines)
        ids.push_back(IdOf(line));
    return ids;
}

// The class code a line carries after its kind's "$".
inline std::string ClassOf(const std::string& line) {
    const std::size_t dollar = line.find('$') + 1;
    return line.substr(dollar, line.find(' ', dollar) - dollar);
}

// The ids `first` to `last`, and runs of ids one after the other.
inline std::vector<int> IdRange(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

inline std::vector<int> JoinIds(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> ids;
    for (const auto& part : parts)
        ids.insert(ids.end(), part.begin(), part.end());
    return ids;
}

// The lines one airbase table appends to an empty Mission Line Store.
inline std::vector<std::string> AirbaseLinesWritten(AirbaseTable table, const std::string& army,
                                                    const AirbasePopulationOptions& options = {}) {
    ui::TextList store("lstQuickMisFile");
    table(store, army, options);
    return Entries(store);
}

}  // namespace sortiva::testing
