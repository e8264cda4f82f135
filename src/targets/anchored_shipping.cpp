#include "targets/anchored_shipping.h"

#include <span>
#include <string_view>

#include "data/anchored_shipping_table.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

void AppendGroup(ui::ItemList& store, core::TableLines ships) {
    for (std::string_view ship : ships)
        store.addText(ship);
}

// The group of a base of a two-base map: the first of the two groups for an Axis owner, the second for an
// Allied one, none for any other owner.
void AppendOwnedGroup(ui::ItemList& store, const std::string& owner, core::TableLines axisOwned,
                      core::TableLines alliedOwned) {
    if (owner == SideName(Army::Axis))
        AppendGroup(store, axisOwned);
    else if (owner == SideName(Army::Allied))
        AppendGroup(store, alliedOwned);
}

}  // namespace

void AddAnchoredShipping(ui::ItemList& store, const std::string& map, const BaseOwners& owners) {
    for (const AnchoredShippingRow& row : AnchoredShippingTable()) {
        if (MapDisplayName(row.map) != map) continue;
        switch (row.kind) {
            case ShippingMapKind::Fixed:
                AppendGroup(store, row.groups[0]);
                AppendGroup(store, row.groups[1]);
                break;
            case ShippingMapKind::OneBase:
                AppendGroup(store, owners.base1 == SideName(Army::Axis) ? row.groups[0] : row.groups[1]);
                break;
            case ShippingMapKind::TwoBases:
                AppendOwnedGroup(store, owners.base1, row.groups[0], row.groups[1]);
                AppendOwnedGroup(store, owners.base2, row.groups[2], row.groups[3]);
                break;
        }
        return;
    }
}

bool MapHasAnchoredShips(std::string_view map) {
    for (const AnchoredShippingRow& row : AnchoredShippingTable())
        if (MapDisplayName(row.map) == map) return true;
    return false;
}

}  // namespace sortiva
