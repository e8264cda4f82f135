#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"
#include "shell/held_entries.h"

namespace sortiva {

// Facts about the simulator's maps, keyed by their display names. The maps of the earlier editions are
// named by string-table entries (203 to 225) and so follow the interface language; the maps of the 1946
// edition and of mods have fixed names. Names are compared whole and exactly.

// A map display name: string-table entry `entry`, or `fixedName` when the entry is 0. The fixed name is
// held in place, so that the per-map tables hold no pointer for the loader to fix up at start-up.
struct MapName {
    constexpr MapName(int stringEntry) : entry(stringEntry) {}
    consteval MapName(std::string_view name) : fixedName(name) {}
    template <std::size_t Size>
    consteval MapName(const char (&name)[Size]) : fixedName(name) {}
    int entry = 0;
    core::TableText<31> fixedName;
};
// The maps' display names held for a piece of work that names maps again and again (the string-table
// entries that name maps: 203 to 225).
using HeldMapNames = HeldEntries<203, 23>;

// The name in the current interface language; it lasts as long as the program's texts, a fixed name as long
// as `map`.
inline std::string_view MapDisplayName(const MapName& map) {
    return map.entry == 0 ? map.fixedName.view() : HeldMapNames::text(map.entry);
}

// The one to four maps that a row of a per-map table names; a group of none names no map.
class MapGroup {
public:
    constexpr MapGroup() : names_{MapName(0), MapName(0), MapName(0), MapName(0)}, count_(0) {}
    constexpr MapGroup(MapName a) : names_{a, a, a, a}, count_(1) {}
    constexpr MapGroup(MapName a, MapName b) : names_{a, b, b, b}, count_(2) {}
    constexpr MapGroup(MapName a, MapName b, MapName c) : names_{a, b, c, c}, count_(3) {}
    constexpr MapGroup(MapName a, MapName b, MapName c, MapName d) : names_{a, b, c, d}, count_(4) {}

    std::span<const MapName> names() const { return {names_.data(), std::size_t(count_)}; }
    // Whether one of the maps has the display name `map` in the interface language.
    bool contains(std::string_view map) const {
        for (const MapName& name : names())
            if (MapDisplayName(name) == map) return true;
        return false;
    }

private:
    std::array<MapName, 4> names_;
    int count_;
};

// The current map of the program: the selected map of the map list, empty while none is selected. The
// text is the map list's own: a caller that changes the list copies it first.
const std::string& CurrentMap();

struct MapTargets {
    MapName map;
    bool shipping;
    bool vehicles;
};
std::span<const MapTargets> MapTargetTable();

// Whether the quick mission can attack target ships on the map; false for a map the table does not know.
bool MapHasShippingTargets(std::string_view map);
// Whether the quick mission offers target vehicle columns on the map; false for a map the table does not
// know.
bool MapHasVehicleTargets(std::string_view map);

struct PacificBaseSides {
    MapName map;
    std::string_view base1;
    // Empty: base 2 keeps its side.
    std::string_view base2;
};
std::span<const PacificBaseSides> PacificBaseSideTable();

// Sets the sides that own the airbases of the current map when it is a Pacific map of the table;
// changes nothing on any other map.
void SetPacificBaseSides();

struct LoadPathName {
    std::string_view mapLine;
    MapName map;
};
std::span<const LoadPathName> LoadPathNames();

// The display name of the map that a mission's map line ("MAP" and the map's load file, without
// leading and trailing blanks) names; "No Support" for a line no row knows. Compared whole, letter case
// distinguished.
std::string MapNameFromLoadIni(std::string_view line);

}  // namespace sortiva
