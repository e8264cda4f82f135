/*
 * Checks the free functions over a group skin list of eight text items: Markings On for planes 1
 * to 4, then each plane's skin file, "default" meaning none. `SkinItem(n)` and `MarkingsItem(n)`
 * give an item's position, e.g. skin 3 is item 6 and markings 2 is item 1. Also checked are
 * whether every named skin is the same file, which plane first has one, filling and replacing
 * items, and which file names are accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skins/skin_lists.h"
#include "support/list_entries.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using testing::Entries;
using Texts = std::vector<std::string>;

// Adds the texts in order, so entry i of `items` is item i of the list.
ui::TextList ListOf(const Texts& items) {
    ui::TextList list{"lstSkinPlyr1"};
    for (const std::string& item : items)
        list.addItem(item);
    return list;
}

TEST(GroupSkinList, AllSkinsAlikeAndTheFirstSkinnedPlane) {
    struct Case {
        const char* name;
        Texts skins;  // planes 1 to 4
        bool alike;
        int firstSkinned;
    };
    // Only lower-case "default" means no skin, names compare with letter case, and a plane number
    // of 0 means no plane has a skin.
    const Case cases[] = {
        {"no skin", {"default", "default", "default", "default"}, true, 0},
        {"one skin", {"default", "default", "a.bmp", "default"}, true, 3},
        {"the same file on planes 1 and 4", {"a.bmp", "default", "default", "a.bmp"}, true, 1},
        {"two files", {"default", "a.bmp", "b.bmp", "default"}, false, 2},
        {"names differing in letter case", {"Camo.bmp", "camo.bmp", "default", "default"}, false, 1},
        {"\"Default\" is a file name", {"Default", "default", "default", "default"}, true, 1},
    };
    for (const Case& c : cases) {
        const ui::TextList list = ListOf({"True", "True", "True", "True", c.skins[0], c.skins[1], c.skins[2],
                                          c.skins[3]});
        EXPECT_EQ(AllSkinsAlike(list), c.alike) << c.name;
        EXPECT_EQ(FirstSkinnedPlane(list), c.firstSkinned) << c.name;
    }
}

TEST(GroupSkinList, AnItemIsReplacedInPlaceAndAShortListIsFilledUpToIt) {
    ui::TextList list{"lstSkinAI2"};
    SetDefaultSkinList(list);
    EXPECT_EQ(Entries(list), (Texts{"True", "True", "True", "True", "default", "default", "default", "default"}));
    SetSkinListItem(list, SkinItem(3), "a.bmp");
    SetSkinListItem(list, MarkingsItem(2), "False");
    EXPECT_EQ(Entries(list), (Texts{"True", "False", "True", "True", "default", "default", "a.bmp", "default"}));

    // A list cut short by an old parameter file: the missing items take their initial values first.
    ui::TextList shortList = ListOf({"False", "True"});
    // The two-item list gets items 2 to 4 set to "True", "True" and "default" before b.bmp goes in
    // at item 5; it ends at six items, not eight.
    SetSkinListItem(shortList, SkinItem(2), "b.bmp");
    EXPECT_EQ(Entries(shortList), (Texts{"False", "True", "True", "True", "default", "b.bmp"}));
}

TEST(GroupSkinList, OnlyNamesAMissionLineCanHoldAreSkinFileNames) {
    struct Case {
        std::string name;
        bool accepted;
    };
    // The names are UTF-8; a name is accepted only if it decodes fully and every character is
    // printable and found in Windows-1252.
    const Case cases[] = {
        {"RAF Desert.bmp", true},
        {"Fran\xC3\xA7" "aise \xE2\x82\xAC.bmp", true},  // c cedilla and the euro sign are Windows-1252
        {"tab\there.bmp", false},
        {"line\nbreak.bmp", false},
        {"delete\x7F.bmp", false},
        {"c1 \xC2\x85 control.bmp", false},               // U+0085, a control character
        {"\xE6\x97\xA5\xE6\x9C\xAC.bmp", false},          // CJK, not in Windows-1252
        {"broken \xE9 utf8.bmp", false},                  // a stray Latin-1 byte
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSkinFileName(c.name), c.accepted) << c.name;
}

}  // namespace
}  // namespace sortiva
