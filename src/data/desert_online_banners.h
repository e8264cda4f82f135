#pragma once

#include "core/table_text.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// The banner houses at the two airbases of the map "Desert Online": the whole buildings section of its
// missions, written whether or not the airbases are populated.

// The 88 banner lines, 1000 first and 1087 last (written by tools/make_stationary_data.py into
// src/data/desert_online_banner_lines.cpp).
core::TableLines DesertOnlineBannerLines();

// Appends the banner lines to `store`, the Mission Line Store, right after its "[Buildings]" header.
void AddDesertOnlineBanners(ui::ItemList& store);

}  // namespace sortiva
