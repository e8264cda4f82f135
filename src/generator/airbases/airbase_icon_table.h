#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "shell/maps.h"

namespace sortiva {

// Where the airbases of each map stand on its map picture. A fixed-pair map has one Allied and one Axis
// home base; a one-base map a single land base owned by the side in CurBase1 (the other side flies from
// carriers); a two-base map base 1 and base 2, owned by the sides in CurBase1 and CurBase2.
enum class AirbaseMapKind { FixedPair, OneBase, TwoBases };

// The top-left corner of a base icon in twips of the map picture, y downwards; every icon covers a square
// of BaseIconSize twips from it.
struct IconCorner {
    std::int16_t x = 0, y = 0;
    bool operator==(const IconCorner&) const = default;
};
inline constexpr int BaseIconSize = 580;

// One row of the table: its maps, its kind and its icons. A fixed pair: the Allied and the Axis icon; a
// one-base map: the base (second unused); a two-base map: base 1 and base 2.
struct AirbaseIconRow {
    MapGroup maps;
    AirbaseMapKind kind;
    IconCorner first, second;
};
std::span<const AirbaseIconRow> AirbaseIconTable();

// The row of the map with this display name (first match in table order); null for a map with none.
const AirbaseIconRow* AirbaseIconsFor(std::string_view map);

}  // namespace sortiva
