/*
 * Builds and edits the eight-item Group Skin Lists, answers questions about their skins, and
 * checks file names before they go into a list or a mission.
 */
#include "skins/skin_lists.h"

#include "core/cp1252.h"
#include "shell/text_routines.h"
#include "ui/item_list.h"

namespace sortiva {
namespace {

// Items below SkinItem(1), the markings 0 to 3, start as "True"; items 4 and up as "default".
std::string InitialItem(int item) {
    return item < SkinItem(1) ? "True" : std::string(NoSkin);
}

}  // namespace

void SetDefaultSkinList(ui::ItemList& skinList) {
    skinList.clear();
    for (int item = 0; item < GroupSkinListItems; ++item)
        skinList.addItem(InitialItem(item));
}

void SetSkinListItem(ui::ItemList& skinList, int item, const std::string& text) {
    // Padding uses each new item's own initial value: item 6 on a list of 4 first adds "default"
    // at 4, 5 and 6, then 6 is replaced.
    while (skinList.listCount() <= item)
        skinList.addItem(InitialItem(skinList.listCount()));
    // Removing and inserting at the same index keeps every other item at its place.
    skinList.removeItem(item);
    skinList.addItem(text, item);
}

int FirstSkinnedPlane(const ui::ItemList& skinList) {
    for (int plane = 1; plane <= 4; ++plane)
        if (skinList.list(SkinItem(plane)) != NoSkin) return plane;
    return 0;
}

bool AllSkinsAlike(const ui::ItemList& skinList) {
    const std::string* first = nullptr;
    for (int plane = 1; plane <= 4; ++plane) {
        const std::string& skin = skinList.list(SkinItem(plane));
        if (skin == NoSkin) continue;
        if (!first)
            first = &skin;
        else if (skin != *first)
            return false;
    }
    return true;
}

bool IsSkinFileName(const std::string& fileName) {
    // Any byte below 0x20, or 0x7F, rejects the name before the Windows-1252 check.
    for (unsigned char c : fileName)
        if (c < 0x20 || c == 0x7F) return false;
    // The C1 controls U+0080 to U+009F, which Windows-1252 maps to printable characters or to nothing.
    for (std::size_t i = 0; i + 1 < fileName.size(); ++i)
        if (static_cast<unsigned char>(fileName[i]) == 0xC2 && static_cast<unsigned char>(fileName[i + 1]) >= 0x80 &&
            static_cast<unsigned char>(fileName[i + 1]) <= 0x9F)
            return false;
    return core::fitsCp1252(fileName);
}

bool IsSavedSkinName(const std::string& item) {
    if (item == NoSkin) return true;
    if (item.find_first_of("/\\:") != std::string::npos || item == "." || item == "..") return false;
    const bool bitmap = item.size() > 4 && SameTextIgnoringCase(std::string_view(item).substr(item.size() - 4), ".bmp");
    return bitmap && IsSkinFileName(item);
}

}  // namespace sortiva
