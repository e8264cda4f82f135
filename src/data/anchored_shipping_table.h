#pragma once

#include <array>
#include <span>

#include "core/table_text.h"
#include "shell/maps.h"

namespace sortiva {

// The anchored ships of the maps that have them: groups of four ships of the class Tramp, each line held
// whole. The Axis group has ids 70 to 73, the Allied group 310 to 313.

enum class ShippingMapKind {
    // Two anchorages with fixed sides.
    Fixed,
    // One anchorage whose group follows the owner of the map's one airbase.
    OneBase,
    // One anchorage per base: base 1 holds ids 310 to 313, base 2 ids 70 to 73; the army digit follows the
    // owner of the base.
    TwoBases,
};

struct AnchoredShippingRow {
    MapName map;
    ShippingMapKind kind;
    // Fixed: the two groups in the order written, the others empty. One base: the group for an Axis owner,
    // then the group for any other owner. Two bases: base 1 for an Axis owner, base 1 for an Allied owner,
    // base 2 for an Axis owner, base 2 for an Allied owner.
    std::array<core::TableLines, 4> groups;
};

// The rows in the order the current map is compared with them; the first equal one holds.
std::span<const AnchoredShippingRow> AnchoredShippingTable();

}  // namespace sortiva
