/*
 * Copies the banner table's lines, in order, into the store as one item each.
 */
#include "data/desert_online_banners.h"

#include <string>

#include "ui/item_list.h"

namespace sortiva {

void AddDesertOnlineBanners(ui::ItemList& store) {
    for (std::string_view line : DesertOnlineBannerLines())
        store.addItem(std::string(line));
}

}  // namespace sortiva
