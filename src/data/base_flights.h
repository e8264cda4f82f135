#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/side.h"

namespace sortiva {

struct TrafficCircuit;

// The airbase traffic flights: AI flights of a nation that take off from its side's airbase, fly the
// base's circuit and land there. `group` is 0 for the side's airbase of a map with one airbase per side,
// 1 or 2 for base 1 or base 2 of a map with variable bases; the flights' ids are the nation's regiment
// prefix followed by "10" and "11" (group 0 and 1) or "12" and "13" (group 2).

// What one call writes: one or two flights of the same planes over the base's circuit.
struct TrafficFlights {
    std::vector<std::string> ids;  // the first flight's id, and the second's when there is one
    std::string planes, aircraftClass, weapons;
    const TrafficCircuit* circuit = nullptr;
    bool alliedOneBase = false;  // the second flight of an Allied base of a map with one base per side
                                 // carries the default loadout
    std::string_view takeOff, landing;  // the base's lines of the take-off and landing table
};

// The flights a call for `army`'s base would write, from the current map and options. None (no ids) on a
// map without a circuit for the base, for a nation of the other side or a group that does not fit the
// map, and when the planes, the aircraft or the loadout would be empty or the base has no take-off or
// landing line: a flight is written whole or not at all. The wing list names exactly these ids.
TrafficFlights PlanTrafficFlights(Army army, const std::string& nation, std::int16_t group);

// While one lives, each base's flights are planned once and the plan is reused: Create Mission's assembly,
// during which the map and the options stay as they are, names the flights in the wing list and writes
// them later. They may be nested; an inner one starts empty.
class HeldTrafficPlans {
public:
    HeldTrafficPlans();
    ~HeldTrafficPlans();
    HeldTrafficPlans(const HeldTrafficPlans&) = delete;
    HeldTrafficPlans& operator=(const HeldTrafficPlans&) = delete;

    // The plan for the base, made on the first call for it; it lasts until the next call.
    const TrafficFlights& plan(Army army, const std::string& nation, std::int16_t group);

private:
    struct Held {
        Army army;
        std::string nation;
        std::int16_t group;
        TrafficFlights flights;
    };
    std::vector<Held> plans_;
    HeldTrafficPlans* outer_;
};

// Each appends the flight sections of one or two flights to the Mission Line Store.
void AddAxisBaseFlights(const std::string& nation, std::int16_t group);
void AddAlliedBaseFlights(const std::string& nation, std::int16_t group);

}  // namespace sortiva
