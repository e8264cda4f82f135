// The full-size skin previews: the wheel and the keys as one table of moves, the return home on a resize
// and on the pointer over the bared background, the double click and keypad 5, and the quick mission's
// preview opened on the skin the skins window shows at that moment.
#include <gtest/gtest.h>

#include <functional>

#include "skins/full_size_previews.h"
#include "skins_window_fixture.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

using testing::SkinsWindowProgram;

// The box's place and size: left, top, width, height.
struct Placement {
    int left, top, width, height;
    bool operator==(const Placement&) const = default;
};

Placement PlacementOf(const ui::PictureBox& box) {
    return {box.left(), box.top(), box.width(), box.height()};
}

void PrintTo(const Placement& p, std::ostream* out) {
    *out << p.left << "," << p.top << " " << p.width << "x" << p.height;
}

TEST(FullSizePreviews, TheWheelAndTheKeysMoveThePicture) {
    enum class Input { Wheel, Key };
    struct Case {
        const char* name;
        Input input;
        int value;  // the rotation, or the key code
        int state;  // the wheel's state, or the key's shift state
        Placement moved;  // from the home placement (0, 0, W, H); W and H added to the sizes
    };
    const Case cases[] = {
        {"notch down", Input::Wheel, -120, 0, {0, -300, 0, 300}},
        {"notch up", Input::Wheel, 120, 0, {0, 300, 0, 0}},
        {"notch down sideways", Input::Wheel, -120, 1, {-300, 0, 300, 0}},
        {"notch up sideways", Input::Wheel, 120, 2, {300, 0, 0, 0}},
        {"two notches at once", Input::Wheel, 240, 0, {0, 0, 0, 0}},
        {"two notches back at once", Input::Wheel, -240, 1, {0, 0, 0, 0}},
        {"left arrow", Input::Key, ui::keys::Left, 0, {-80, 0, 80, 0}},
        {"up arrow", Input::Key, ui::keys::Up, 0, {0, -80, 0, 80}},
        {"right arrow", Input::Key, ui::keys::Right, 0, {80, 0, 0, 0}},
        {"down arrow", Input::Key, ui::keys::Down, 0, {0, 80, 0, 0}},
        {"Shift and up arrow", Input::Key, ui::keys::Up, ui::ShiftKey, {0, -160, 0, 160}},
        {"Shift and right arrow", Input::Key, ui::keys::Right, ui::ShiftKey, {160, 0, 0, 0}},
        {"Ctrl and left arrow", Input::Key, ui::keys::Left, ui::CtrlKey, {0, 0, 0, 0}},
        {"Shift, Ctrl and down arrow", Input::Key, ui::keys::Down, ui::ShiftKey | ui::CtrlKey, {0, 0, 0, 0}},
        {"Alt and down arrow", Input::Key, ui::keys::Down, ui::AltKey, {0, 0, 0, 0}},
        {"another key", Input::Key, ui::keys::Home, 0, {0, 0, 0, 0}},
    };
    SkinsWindowProgram program;
    FullSizePreview& preview = program.test.app().form<fmQMisLargeSkin>();
    const Placement home = PlacementOf(preview.Picture1);
    ASSERT_EQ(home, (Placement{0, 0, preview.width(), preview.height()}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preview.HomePlacement();
        if (c.input == Input::Wheel)
            preview.Picture1.userMouseWheel(c.value, c.state, 100, 100);
        else
            preview.Picture1.userKeyDown(c.value, c.state);
        EXPECT_EQ(PlacementOf(preview.Picture1), (Placement{c.moved.left, c.moved.top, home.width + c.moved.width,
                                                            home.height + c.moved.height}));
    }
}

// Notches down grow the box by a step each and keep its bottom edge; notches up bare the background at
// the top, where the pointer brings the picture home. Keypad 5 and the double click bring it to the
// corner with its size; a resize brings it home.
TEST(FullSizePreviews, ThePictureComesBackHome) {
    SkinsWindowProgram program;
    fmQMisLargeSkin& preview = program.test.app().form<fmQMisLargeSkin>();
    ui::PictureBox& box = preview.Picture1;
    const Placement home = PlacementOf(box);
    for (int notch = 0; notch < 3; ++notch)
        preview.userMouseWheel(-120, 0, 10, 10);  // over the window's own part: the same wheel
    EXPECT_EQ(PlacementOf(box), (Placement{0, -900, home.width, home.height + 900}));
    EXPECT_EQ(box.top() + box.height(), home.height) << "the bottom edge stays";

    for (int notch = 0; notch < 6; ++notch)
        box.userMouseWheel(120, 0, 10, 10);
    EXPECT_EQ(box.top(), 900);
    preview.userMouseMove(0, 0, 100, 100);
    EXPECT_EQ(PlacementOf(box), home);

    box.userKeyDown(ui::keys::Right, 0);
    box.userKeyDown(ui::keys::Up, ui::ShiftKey);
    const int width = box.width();
    const int height = box.height();
    constexpr int keypad5 = 101;
    box.userKeyDown(keypad5, ui::ShiftKey);
    EXPECT_EQ(PlacementOf(box), (Placement{0, 0, width, height}));
    box.userKeyDown(ui::keys::Left, 0);
    box.userDoubleClick(ui::LeftButton, 0, 10, 10);
    EXPECT_EQ(PlacementOf(box), (Placement{0, 0, width + 80, height}));

    preview.userResized(12000, 9000);
    EXPECT_EQ(PlacementOf(box), (Placement{0, 0, 12000, 9000}));
}

// The quick mission's preview: its own caption entry, the designed background, opened modally by a
// double click on the skins window's picture, each time on the skin shown then; an empty picture box
// where the skins window holds none.
TEST(FullSizePreviews, TheQuickMissionsPreviewShowsTheSkinOfTheMoment) {
    SkinsWindowProgram program;
    fmQuickMisSkins& skins = program.skins();
    std::vector<ui::Picture> shown;
    auto look = [&](ui::Form& form) {
        auto& preview = static_cast<fmQMisLargeSkin&>(form);
        shown.push_back(preview.Picture1.picture());
        EXPECT_EQ(preview.caption(), "Skin File - Full Size Preview");
        EXPECT_EQ(preview.backColor(), ui::Colour(0x404040));
        EXPECT_EQ(preview.windowState(), ui::WindowState::Maximized);
        form.userClose();
    };
    skins.imgSkins.setPicture(ui::Picture{});
    program.test.platform().onModal("fmQMisLargeSkin", look);
    skins.imgSkins.userDoubleClick(ui::LeftButton, 0, 10, 10);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].isNull());
    ASSERT_TRUE(skins.loadPreview(SkinFilePath(program.folderOf("BF_109G6"), "g1.bmp")));
    program.test.platform().onModal("fmQMisLargeSkin", look);
    skins.imgSkins.userDoubleClick(ui::LeftButton, 0, 10, 10);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], skins.imgSkins.picture());
    EXPECT_FALSE(shown[1].isNull());
    EXPECT_FALSE(program.test.app().formExists<fmQMisLargeSkin>()) << "closing unloads it";
}

}  // namespace
}  // namespace sortiva
