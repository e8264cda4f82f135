#pragma once

#include <string>

namespace sortiva {

// The vehicle columns that drive at the airbases, for the army of the airbase's side: their chief lines
// and their road sections in the Mission Line Store. On a map with variable bases, the columns of every
// base the side owns whose options ask for vehicles.
void AddAxisBaseChiefs(const std::string& army);
void AddAxisBaseChiefRoads(const std::string& army);
void AddAlliedBaseChiefs(const std::string& army);
void AddAlliedBaseChiefRoads(const std::string& army);

}  // namespace sortiva
