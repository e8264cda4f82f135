#pragma once

#include <span>
#include <string_view>

#include "shell/maps.h"

namespace sortiva {

// The airbase traffic circuits: the fixed waypoint lines that a base's traffic flights fly between their
// take-off and their landing, as finished texts. One table per side, its rows tested in order; the first
// row with a key equal to the current map gives the circuit.

// One base's circuit, for the first and the second flight. A take-off or landing text here replaces the
// base's line of the take-off and landing table; empty keeps the table's line.
struct TrafficCircuit {
    std::span<const std::string_view> first;
    std::span<const std::string_view> second;
    // The second flight starts in the air at its circuit's first point.
    bool secondWithoutTakeOff = false;
    std::string_view firstTakeOff, firstLanding;
    std::string_view secondTakeOff, secondLanding;
};

struct TrafficCircuitRow {
    MapGroup maps;
    // The side's home base, or base 1 of a map with variable bases.
    TrafficCircuit circuit;
    // Base 2 of a map with variable bases; empty elsewhere.
    TrafficCircuit base2;
    // When not 0: `circuit` is the circuit of that string-table nation, `otherNations` every other's.
    int nation = 0;
    TrafficCircuit otherNations;
};

std::span<const TrafficCircuitRow> AxisTrafficCircuits();
std::span<const TrafficCircuitRow> AlliedTrafficCircuits();

}  // namespace sortiva
