// The vehicle columns at the airbases.
#include "data/base_vehicle_columns.h"

namespace sortiva {

// Stand-in: the Axis columns' chief lines come with the Axis airbase vehicle columns; nothing is written yet.
void AddAxisBaseChiefs(const std::string&) {}

// Stand-in: the Axis columns' roads come with the Axis airbase vehicle columns; nothing is written yet.
void AddAxisBaseChiefRoads(const std::string&) {}

// Stand-in: the Allied columns' chief lines come with the Allied airbase vehicle columns; nothing is
// written yet.
void AddAlliedBaseChiefs(const std::string&) {}

// Stand-in: the Allied columns' roads come with the Allied airbase vehicle columns; nothing is written yet.
void AddAlliedBaseChiefRoads(const std::string&) {}

}  // namespace sortiva
