#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/maps.h"
#include "targets/airbase_population_format.h"
#include "targets/army_side.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// Which airbase table populates a side's airbase on each map, and the two procedures that run them. On
// the maps with fixed bases each side has its own table; on the Pacific maps whose bases change sides a
// base's table runs for the side that owns the base, with that side's nation.

struct NamedAirbaseTable {
    std::string_view name;
    AirbaseTable table;
};

enum class BaseOwnership {
    // The first table is the Axis base's, the second the Allied base's.
    Fixed,
    // The first table populates the map's one base for its owner (base 1).
    OneBase,
    // The first table populates base 1, the second base 2, each for its owner.
    TwoBases,
};

struct AirbaseDispatchRow {
    MapName map;
    BaseOwnership ownership;
    NamedAirbaseTable first;
    NamedAirbaseTable second;
};

// The rows in the order the current map is compared with them; the first equal name holds.
std::span<const AirbaseDispatchRow> AirbaseDispatchTable();

// The tables that populate `side`'s airbases on `map`, in the order they run: none for a map without a
// row, and none for a base whose owner is not `side` ("Axis" and "Allied" compared exactly).
std::vector<NamedAirbaseTable> AirbaseTablesFor(Army side, const std::string& map,
                                                const BaseOwners& owners);

// Appends the Axis side's airbases of `map`, populated for the Axis nation `army`.
void PopulateAxisAirBase(ui::ItemList& store, const std::string& map, const std::string& army,
                         const BaseOwners& owners, const AirbasePopulationOptions& options);
// Appends the Allied side's airbases of `map`, populated for the Allied nation `army`.
void PopulateAlliedAirBase(ui::ItemList& store, const std::string& map, const std::string& army,
                           const BaseOwners& owners, const AirbasePopulationOptions& options);

}  // namespace sortiva
