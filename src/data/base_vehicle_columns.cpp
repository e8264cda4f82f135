// The vehicle columns at the airbases.
#include "data/base_vehicle_columns.h"

namespace sortiva {

// These are the beginnings of the airbase vehicle columns: nothing is written yet. The Axis columns'
// chief lines and roads come with the Axis airbase vehicle columns, the Allied ones with the Allied
// airbase vehicle columns.
void AddAxisBaseChiefs(const std::string&) {}
void AddAxisBaseChiefRoads(const std::string&) {}
void AddAlliedBaseChiefs(const std::string&) {}
void AddAlliedBaseChiefRoads(const std::string&) {}

}  // namespace sortiva
