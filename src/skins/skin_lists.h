#pragma once

#include <string>
#include <string_view>

namespace ui {
class ItemList;
}

namespace sortiva {

// The Group Skin List of a quick-mission flight group: eight texts. Items 0 to 3 are the markings of
// planes 1 to 4, "True" (shown) or "False" (hidden); items 4 to 7 their skins, the bare file name of a
// picture of the aircraft's skin folder, or "default" for none. Writers change one item in place, so the
// list keeps its eight items in their order. Every comparison is exact, letter case included.

inline constexpr std::string_view NoSkin = "default";
inline constexpr int GroupSkinListItems = 8;

// Where plane 1 to 4 keeps its markings and its skin.
constexpr int MarkingsItem(int plane) {
    return plane - 1;
}
constexpr int SkinItem(int plane) {
    return plane + 3;
}

// A Group Skin List back to markings on and no skin for all four planes: "True" four times, then
// "default" four times.
void SetDefaultSkinList(ui::ItemList& skinList);

// Replaces one item where it stands. A list cut short (an old parameter file) first gets its missing items
// at their initial values, so that the item lands at its own place.
void SetSkinListItem(ui::ItemList& skinList, int item, const std::string& text);

// The first plane, 1 to 4, that has a skin; 0 when none has.
int FirstSkinnedPlane(const ui::ItemList& skinList);

// Whether the planes that have a skin all have the same file: true with no skin or a single one.
bool AllSkinsAlike(const ui::ItemList& skinList);

// Whether a file name can stand in a mission's skin line: no control character (which would break the
// line) and only characters that the mission's Windows-1252 text can hold.
bool IsSkinFileName(const std::string& fileName);

// Whether a skin item read from a parameter file can be taken: "default", or a plain file name ending in
// ".bmp" (any letter case) that IsSkinFileName accepts, without a folder separator, so that the skin
// folder joined with it stays the skin folder.
bool IsSavedSkinName(const std::string& item);

}  // namespace sortiva
