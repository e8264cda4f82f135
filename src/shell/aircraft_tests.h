#pragma once

#include <span>
#include <string_view>

#include "core/table_text.h"

namespace sortiva {

// Yes/no tests on an aircraft name: the simulator's class code, or for seven aircraft the program's
// display name (see aircraft_names.h). The built-in lists compare whole texts, letter case
// distinguished; codes from the mod aircraft file compare without regard to letter case.

// Whether a player may fly the aircraft: it is in the built-in flyable list or, with mod content
// allowed, the mod aircraft file names it and the quick-mission window's all-planes list knows it (an
// empty all-planes list is filled first).
bool IsFlyable(std::string_view name);
// Whether the aircraft is of mod type: in the built-in mod-type list, or listed in the mod aircraft
// file.
bool IsModAircraft(std::string_view name);
// Whether the mod aircraft file lists the aircraft (never while mod content is not allowed).
bool IsInModFlyableList(std::string_view name);
// Whether the aircraft is a seaplane.
bool IsSeaplane(std::string_view name);

// The lists of names, each name held in place (no pointer for the loader to fix up at start-up).
using AircraftCode = core::TableText<23>;
std::span<const AircraftCode> BuiltInFlyableAircraft();
std::span<const AircraftCode> ModTypeAircraft();
std::span<const AircraftCode> Seaplanes();

}  // namespace sortiva
