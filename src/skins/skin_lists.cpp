#include "skins/skin_lists.h"

#include "ui/item_list.h"

namespace sortiva {

void SetDefaultSkinList(ui::ItemList& skinList) {
    skinList.clear();
    for (int plane = 1; plane <= 4; ++plane)
        skinList.addItem("True");
    for (int plane = 1; plane <= 4; ++plane)
        skinList.addItem("default");
}

}  // namespace sortiva
