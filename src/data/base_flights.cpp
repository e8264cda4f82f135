// The airbase traffic flights.
#include "data/base_flights.h"

namespace sortiva {

// Stand-in: the Axis flights' sections with their circuits come with the airbase traffic flights; nothing
// is written yet.
void AddAxisBaseFlights(const std::string&, std::int16_t) {}

// Stand-in: the Allied flights' sections with their circuits come with the airbase traffic flights;
// nothing is written yet.
void AddAlliedBaseFlights(const std::string&, std::int16_t) {}

}  // namespace sortiva
