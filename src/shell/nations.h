#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"

namespace sortiva {

// The nation of an aircraft, as a nation code: "USA", "UK", "RU", "FR", "RZ" (the RNZAF) and "RA" (the
// RAAF) on the Allied side, "GER", "IT", "JA" and "RO" on the Axis side, and the empty text where no
// nation is known.

// The names are held in the rows, so that the tables hold no pointer for the loader to fix up at start-up.
struct AircraftNation {
    core::TableText<18> name;
    core::TableText<3> nation;
    // The RAAF flies it on the map "Darwin": the nation is "RA" there.
    bool raafOnDarwin = false;
};
std::span<const AircraftNation> AircraftNations();

// The nation of an aircraft name (compared whole, letter case distinguished) from the built-in table,
// reading the current map only for the aircraft the RAAF flies on "Darwin"; a name the table does not
// know is looked up among the mod aircraft.
std::string GetAircraftNation(std::string_view name);

// The nation that the mod aircraft file registers for an aircraft (the last entry that names it, codes
// compared without regard to letter case); "USA" when mod content is not allowed, the file is missing
// or no entry names it.
std::string GetModAircraftNation(std::string_view name);

struct NationName {
    core::TableText<14> lowerCaseName;
    core::TableText<3> nation;
};
std::span<const NationName> NationNames();

// The nation code of a nation name as the mod tools write it, letter case ignored (nothing trimmed);
// the empty text for a name it does not know.
std::string NationNameToCode(std::string_view name);

}  // namespace sortiva
