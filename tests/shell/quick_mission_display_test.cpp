/*
 * These tests check how the quick-mission window fmQuickMis feeds the advanced window fmAdvanced
 * and how the skins window fmQuickMisSkins is read. ShowAdvancedGroupPlanes turns each group's
 * plane count and aircraft into an icon and aircraft label, or into a crossed-out shape with
 * "None". ResetAdvancedTargets gives each of the eight target lists one target.
 * SkinSlotsCustomised reads one group's skin list. ActiveSkinSlotsCustomised picks the list of the
 * first set group option.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/quick_mission_display.h"
#include "skins/fmQuickMisSkins.h"
#include "support/test_app.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

// The quick-mission window's eight groups with their plane counts ("0" to "4") and an aircraft each.
class AdvancedGroupsTest : public ::testing::Test {
protected:
    AdvancedGroupsTest() {
        // The player flies none of the groups, so that any group can be left without planes.
        quickMis.optPlyr1.setValue(false);
        // Items "0" to "4" are added in order, so a list index equals the plane count, which
        // setCount relies on.
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group) {
                ui::ComboBox& count = *quickMis.planeNumCombo(side, group);
                count.clear();
                for (const char* number : {"0", "1", "2", "3", "4"})
                    count.addItem(number);
                ui::ComboBox& plane = *quickMis.planeCombo(side, group);
                plane.clear();
                // Each side and group gets its own aircraft text, for example "P_51D20NA/3" for
                // player group 3, so a label shows which group it was copied from.
                plane.addItem(aircraft(side, group));
                plane.setListIndex(0);
            }
    }
    static std::string aircraft(Side side, int group) {
        return (side == Side::Player ? "P_51D20NA/" : "BF_109K4/") + std::to_string(group);
    }
    void setCount(Side side, int group, int planes) {
        quickMis.planeNumCombo(side, group)->setListIndex(planes);
    }
    // A shown group has its icon visible, its shape hidden and its aircraft in the label; a group
    // without planes is the reverse, with "None" as the label.
    void expectGroup(Side side, int group, bool shown) {
        const std::string id = std::string(SideTag(side)) + std::to_string(group);
        EXPECT_EQ(advanced().groupIcon(side, group)->visible(), shown) << id;
        EXPECT_EQ(advanced().groupShape(side, group)->visible(), !shown) << id;
        EXPECT_EQ(advanced().groupPlaneLabel(side, group)->caption(), shown ? aircraft(side, group) : "None")
            << id;
    }
    // The window is fetched on each call, so a test that sets counts first sees how the window's
    // creation reads them.
    fmAdvanced& advanced() { return test.app().form<fmAdvanced>(); }

    testing::TestApp test;
    // This member is declared after test, so the TestApp exists before its form is fetched.
    fmQuickMis& quickMis = test.app().form<fmQuickMis>();
};

// Groups whose count is 0 are crossed out, and so are groups whose cleared count list never got an
// index.
TEST_F(AdvancedGroupsTest, GroupsWithoutPlanesAreCrossedOut) {
    setCount(Side::Player, 1, 1);
    setCount(Side::Player, 2, 0);
    setCount(Side::Player, 3, 4);
    setCount(Side::AI, 1, 2);
    setCount(Side::AI, 3, 0);
    // Player group 4 and AI groups 2 and 4 have no count chosen.
    ShowAdvancedGroupPlanes();
    expectGroup(Side::Player, 1, true);
    expectGroup(Side::Player, 2, false);
    expectGroup(Side::Player, 3, true);
    expectGroup(Side::Player, 4, false);
    expectGroup(Side::AI, 1, true);
    expectGroup(Side::AI, 2, false);
    expectGroup(Side::AI, 3, false);
    expectGroup(Side::AI, 4, false);

    // A second call follows the new counts, and the AI group 1 label takes the combo's current
    // text rather than the item chosen in the constructor.
    setCount(Side::Player, 2, 1);
    setCount(Side::Player, 1, 0);
    quickMis.cboAIPlane1.addItem("YAK_3");
    quickMis.cboAIPlane1.setText("YAK_3");
    ShowAdvancedGroupPlanes();
    expectGroup(Side::Player, 1, false);
    expectGroup(Side::Player, 2, true);
    EXPECT_EQ(advanced().lblAIPlane1.caption(), "YAK_3") << "the aircraft of the moment";
}

// fmAdvanced is first fetched here, after the counts are set, and its creation alone shows groups
// 1 without a call to ShowAdvancedGroupPlanes. Every target list starts with one item.
TEST_F(AdvancedGroupsTest, CreatingTheWindowSetsTheDefaults) {
    setCount(Side::Player, 1, 1);
    setCount(Side::AI, 1, 1);
    fmAdvanced& window = advanced();
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            EXPECT_EQ(window.groupIcon(side, group)->caption(), "") << "click areas have no caption";
            EXPECT_EQ(window.targetList(side, group)->listCount(), 1);
        }
    expectGroup(Side::Player, 1, true);
    expectGroup(Side::AI, 1, true);
    expectGroup(Side::Player, 2, false);
}

// Whatever a list held before (two items, nothing, or an extra item), afterwards it holds one
// item: the other side's group of its number, for example "AI3" for lstPlyr3Target.
TEST_F(AdvancedGroupsTest, ResetGivesEachGroupTheOtherSidesGroupOfItsNumber) {
    fmAdvanced& window = advanced();
    window.lstPlyr3Target.clear();
    window.lstPlyr3Target.addItem("AI1");
    window.lstPlyr3Target.addItem("AI2");
    window.lstAI2Target.clear();
    window.lstPlyr1Target.addItem("Plyr2");
    ResetAdvancedTargets();
    const std::vector<std::pair<ui::TextList*, std::string>> expected = {
        {&window.lstPlyr1Target, "AI1"}, {&window.lstPlyr2Target, "AI2"}, {&window.lstPlyr3Target, "AI3"},
        {&window.lstPlyr4Target, "AI4"}, {&window.lstAI1Target, "Plyr1"}, {&window.lstAI2Target, "Plyr2"},
        {&window.lstAI3Target, "Plyr3"}, {&window.lstAI4Target, "Plyr4"},
    };
    for (const auto& [list, target] : expected)
        EXPECT_EQ(list->items(), std::vector<std::string>{target}) << list->listName();
}

// The list is always named "lstSkinPlyr1"; only its items vary.
ui::TextList skinList(std::vector<std::string> items) {
    ui::TextList list("lstSkinPlyr1");
    for (const std::string& item : items)
        list.addItem(item);
    return list;
}

// Items 0 to 3 are markings and are never looked at, even when they read "default" or "x". Items 4
// to 7 are skin slots, and any slot other than exactly "default" counts, so "Default" counts too.
TEST(SkinSlotsCustomised, OnlySkinItemsOtherThanDefaultCount) {
    const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
        {{"True", "True", "True", "True", "default", "default", "default", "default"}, false},
        {{"False", "False", "True", "False", "default", "default", "default", "default"}, false},
        {{"True", "True", "True", "True", "default", "default", "Desert.bmp", "default"}, true},
        {{"True", "True", "True", "True", "Desert.bmp", "default", "default", "default"}, true},
        {{"True", "True", "True", "True", "default", "default", "default", "Desert.bmp"}, true},
        {{"True", "True", "True", "True", "default", "Default", "default", "default"}, true},
        {{"default", "x", "x", "x", "default", "default", "default", "default"}, false},
        // A list cut short (a parameter file being read): the items it lacks name no skin.
        {{}, false},
        {{"True", "True", "True", "True", "default"}, false},
        {{"True", "True", "True", "True", "default", "Desert.bmp"}, true},
    };
    for (const auto& [items, customised] : cases)
        EXPECT_EQ(SkinSlotsCustomised(skinList(items)), customised) << ::testing::PrintToString(items);
}

// Only the list of the first set option is read, and player group 1 is looked at before AI group
// 3.
TEST(ActiveSkinSlotsCustomised, TheFirstSetGroupOption) {
    testing::TestApp test;
    fmQuickMisSkins& skins = test.app().form<fmQuickMisSkins>();
    EXPECT_TRUE(skins.optPlyr1Active.value()) << "as designed";
    EXPECT_FALSE(ActiveSkinSlotsCustomised()) << "every list starts without skins";

    // The group activation, which leaves one option of the eight set, aside: only the order in which the
    // options are looked at counts here.
    skins.optAI3Active.Click = [] {};
    skins.optPlyr4Active.Click = [] {};
    // Index 5 is the second skin slot of AI group 3.
    skins.lstSkinAI3.setList(5, "Winter.bmp");
    skins.optAI3Active.setValue(true);
    EXPECT_FALSE(ActiveSkinSlotsCustomised()) << "player group 1 is still set and comes first";
    skins.optPlyr1Active.setValue(false);
    EXPECT_TRUE(ActiveSkinSlotsCustomised());
    skins.optAI3Active.setValue(false);
    // With no option set, the result is false.
    EXPECT_FALSE(ActiveSkinSlotsCustomised()) << "no group set";
    skins.optPlyr4Active.setValue(true);
    EXPECT_FALSE(ActiveSkinSlotsCustomised());
}

// Four "True" markings and four "default" slots, which SkinSlotsCustomised reads as not
// customised.
TEST(QuickMisSkinsWindow, GroupSkinListsStartWithMarkingsAndNoSkins) {
    testing::TestApp test;
    fmQuickMisSkins& skins = test.app().form<fmQuickMisSkins>();
    const std::vector<std::string> initial = {"True",    "True",    "True",    "True",
                                              "default", "default", "default", "default"};
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(skins.groupSkinList(side, group)->items(), initial)
                << skins.groupSkinList(side, group)->listName();
}

}  // namespace
}  // namespace sortiva
