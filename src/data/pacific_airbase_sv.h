#pragma once

#include <string>

namespace sortiva {

// Module-level variables of the Pacific airbase population: the Airbase Options String of base 1 and of
// base 2 of a map with variable bases, "|"-separated fields of which the mission reads field 1 ("1": the
// base has vehicle columns), field 2 ("1": a static camera), field 13 (numerically 1: traffic flights)
// and field 14 (their number, 1 or 2). Empty while the base's options were never stored.
struct PacificAirbaseSV {
    std::string MVBBase1Props;
    std::string MVBBase2Props;

    bool operator==(const PacificAirbaseSV&) const = default;
};
PacificAirbaseSV& pacificAirbaseSV();

}  // namespace sortiva
