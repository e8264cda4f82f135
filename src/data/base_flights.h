#pragma once

#include <cstdint>
#include <string>

namespace sortiva {

// The airbase traffic flights: AI flights of a nation that take off from its side's airbase, fly the
// base's circuit and land there. `group` is 0 for the side's airbase of a map with one airbase per side,
// 1 or 2 for base 1 or base 2 of a map with variable bases; the flights' ids are the nation's regiment
// prefix followed by "10" and "11" (group 0 and 1) or "12" and "13" (group 2). Each appends the flight
// sections of one or two flights to the Mission Line Store.
void AddAxisBaseFlights(const std::string& nation, std::int16_t group);
void AddAlliedBaseFlights(const std::string& nation, std::int16_t group);

}  // namespace sortiva
