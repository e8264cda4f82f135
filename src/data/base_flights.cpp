// The airbase traffic flights.
#include "data/base_flights.h"

namespace sortiva {

// This is the beginning of the Axis airbase traffic flights: nothing is written yet. The flights' sections
// with their circuits come with the airbase traffic flights.
void AddAxisBaseFlights(const std::string&, std::int16_t) {}

// The beginning of the Allied airbase traffic flights, as the Axis ones.
void AddAlliedBaseFlights(const std::string&, std::int16_t) {}

}  // namespace sortiva
