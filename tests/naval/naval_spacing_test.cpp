// The distance dialog keeps its text to digits, at most 1000 while typing and at least 100 on Apply.
#include <gtest/gtest.h>

#include "naval/fmNavalSpacing.h"
#include "support/quick_mission_program.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

// Types the keys as the user would: a key that KeyPress discards never reaches the box.
void Type(ui::TextBox& box, const std::string& keys) {
    for (const char key : keys) {
        const int code = key == '\b' ? ui::keys::Back : key;
        box.userKeyDown(code, 0);
        if (box.userKeyPress(key) != 0)
            box.userEditText(key == '\b' ? box.text().substr(0, box.text().size() - 1) : box.text() + key);
        box.userKeyUp(code, 0);
    }
}

TEST(NavalSpacing, KeysAndApplyKeepTheDistanceBetween100And1000) {
    const struct {
        const char* keys;
        bool apply;
        const char* text;
    } cases[] = {
        {"250", false, "250"}, {"2500", false, "1000"}, {"999", false, "999"},  {"1001", false, "1000"},
        {"a1-b2.", false, "12"}, {"12\b3", false, "13"}, {"", true, "100"},   {"50", true, "100"},
        {"100", true, "100"},  {"640", true, "640"},
    };
    for (const auto& c : cases) {
        testing::QuickMissionProgram program;
        fmNavalSpacing& dialog = program.test.app().form<fmNavalSpacing>();
        dialog.show();
        Type(dialog.txtDistance, c.keys);
        if (c.apply) {
            dialog.lblApply.userMouseDown(1, 0, 10, 10);
            EXPECT_EQ(dialog.lblApply.left(), 375) << "pressed";
            dialog.lblApply.userMouseUp(1, 0, 10, 10, true);
            EXPECT_EQ(dialog.lblApply.left(), 360);
            EXPECT_FALSE(dialog.visible()) << "Apply hides it";
            EXPECT_TRUE(dialog.isLoaded());
        }
        EXPECT_EQ(dialog.txtDistance.text(), c.text) << c.keys;
    }
}

// A fixed dialog's border without a title bar (no caption, no control box), first shown where the window
// system places new windows.
TEST(NavalSpacing, IsABorderedDialogWithoutTitleBarPlacedByTheWindowSystem) {
    testing::QuickMissionProgram program;
    const fmNavalSpacing& dialog = program.test.app().form<fmNavalSpacing>();
    EXPECT_EQ(dialog.borderStyle(), ui::BorderStyle::FixedDialog);
    EXPECT_EQ(dialog.startPosition(), ui::StartPosition::WindowsDefault);
    EXPECT_EQ(dialog.caption(), "");
    EXPECT_FALSE(dialog.controlBox());
    EXPECT_EQ(std::make_pair(dialog.width(), dialog.height()), std::make_pair(1215, 885));
}

}  // namespace
}  // namespace sortiva
