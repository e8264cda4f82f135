#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/table_text.h"
#include "shell/maps.h"

namespace sortiva {

// The airbase traffic circuits: the fixed waypoint lines that a base's traffic flights fly between their
// take-off and their landing, as finished texts. One table per side, its rows tested in order; the first
// row with a key equal to the current map gives the circuit.

// The lists of lines that the circuits name by their index, each list one character array: the rows hold
// a byte where a pointer would make the loader write them at start-up. Index 0 and an unknown index give
// no lines.
core::TableLines TrafficCircuitLines(std::uint8_t index);

// One base's circuit, for the first and the second flight. A take-off or landing text here replaces the
// base's line of the take-off and landing table; empty keeps the table's line.
struct TrafficCircuit {
    // Indexes of TrafficCircuitLines(): the two flights' circuit lines.
    std::uint8_t firstLines = 0, secondLines = 0;
    // The second flight starts in the air at its circuit's first point.
    bool secondWithoutTakeOff = false;
    // Indexes of one-line lists; 0 keeps the table's line.
    std::uint8_t firstTakeOffLine = 0, firstLandingLine = 0;
    std::uint8_t secondTakeOffLine = 0, secondLandingLine = 0;

    core::TableLines first() const { return TrafficCircuitLines(firstLines); }
    core::TableLines second() const { return TrafficCircuitLines(secondLines); }
    std::string_view firstTakeOff() const { return TrafficCircuitLines(firstTakeOffLine).front(); }
    std::string_view firstLanding() const { return TrafficCircuitLines(firstLandingLine).front(); }
    std::string_view secondTakeOff() const { return TrafficCircuitLines(secondTakeOffLine).front(); }
    std::string_view secondLanding() const { return TrafficCircuitLines(secondLandingLine).front(); }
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
