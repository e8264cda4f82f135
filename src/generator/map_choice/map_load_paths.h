#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/table_text.h"
#include "shell/maps.h"

namespace sortiva {

// The line of a quick mission's main section that names the map's load file in the simulator's map
// folders, by the map's display name. Rows are searched in order, the first whole and exact match wins;
// a map named by a string-table entry matches its name in the interface language only.

struct MapLoadPath {
    MapName map;
    // The whole line as the mission holds it: two blanks, "MAP" (or "Map"), a blank and the load file.
    core::TableText<55> line;
};
std::span<const MapLoadPath> MapLoadPathTable();

// The MAP line of a map (the table's own text); the empty text for a map no row knows.
std::string_view MapLoadPathLine(std::string_view map);

}  // namespace sortiva
