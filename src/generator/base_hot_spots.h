#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/maps.h"

namespace sortiva {

// The airbase squares of the Pacific maps whose bases change sides: the top-left corner (twips of the
// map picture) of each base's 580-twip square and, on the two-base maps, the base's name.
struct BaseSquare {
    int left;
    int top;
    std::string_view name;
};
struct BaseHotSpots {
    MapName map;
    BaseSquare base1;
    // Absent on a one-base map.
    std::optional<BaseSquare> base2;
};
// The maps in the order the current map is tested; the first match decides.
std::span<const BaseHotSpots> BaseHotSpotTable();

// Whether the pointer lies inside a base square; its four borders are outside.
bool InsideBaseSquare(const BaseSquare& square, float x, float y);

// The pointer at (Xpos, Ypos) on the map picture: on a one-base map `CursorOnBase` tells whether it is
// over the base; on a two-base map also the base under it (MVBEditBase 1 or 2, 0 over neither) and its
// name (MVBEditBaseName, kept when the pointer leaves). Any other map changes nothing.
void CheckBasePos(float Xpos, float Ypos, bool& CursorOnBase);

}  // namespace sortiva
