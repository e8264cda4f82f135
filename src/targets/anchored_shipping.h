#pragma once

#include <string>
#include <string_view>

#include "targets/army_side.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// Appends the anchored ships of `map` (the targets of a shipping strike): nothing for a map without
// ships. On the Pacific maps whose bases change sides the ships take the ids and the army of the base's
// owner: on a one-base map an owner other than "Axis" counts as Allied; on a two-base map a base whose
// owner is neither "Axis" nor "Allied" gets no ships.
void AddAnchoredShipping(ui::ItemList& store, const std::string& map, const BaseOwners& owners);

// Whether the Anchored Shipping Table has a row for `map`: false where "Anchored Shipping" places no ship.
bool MapHasAnchoredShips(std::string_view map);

}  // namespace sortiva
