#pragma once

namespace ui {
class ItemList;
}

namespace sortiva {

// A Group Skin List back to markings on and no skin for all four planes: "True" four times, then
// "default" four times.
void SetDefaultSkinList(ui::ItemList& skinList);

}  // namespace sortiva
