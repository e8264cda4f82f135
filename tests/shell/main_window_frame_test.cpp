/*
 * Tests the frame of the main window. Picture buttons swap between up and down faces, and the
 * title-bar labels lblMin and lblMax look pressed by shifting and recolouring their border lines.
 * The background and captions start a window drag on a right press, the layout follows the
 * language, and the Quick Mission button swaps windows. Started writes four distinct face
 * pictures, FBPath.txt and optional Sortiva.ini settings into the program folder and then runs
 * Main(), so each test sees the windows as the start-up leaves them. Faces are compared through
 * faceOf by the file name of each picture's source.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TestApp;

// A started program whose button faces are four distinct pictures.
struct Started {
    SampleSimulator sim;
    TestApp test;
    // Settings text is written as Sortiva.ini before Main() reads it; "Language|1\r\n", for
    // instance, starts the program in French.
    explicit Started(const char* settings = nullptr) {
        for (const char* face : {"ButtonUp.png", "ButtonDown.png", "ButtonUpRed.png", "ButtonDownRed.png"})
            test.programFolder().write(std::string("Pictures/") + face, face);
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        if (settings) test.programFolder().write("Sortiva.ini", settings);
        Main();
    }
    fmSortiva& main() { return app().form<fmSortiva>(); }
};

// Takes what follows the last '/': "Pictures/ButtonUp.png" gives "ButtonUp.png", and a source
// without '/' comes back whole, since npos + 1 wraps to 0.
std::string faceOf(const ui::Image& button) {
    const std::string source = button.picture().source();
    return source.substr(source.find_last_of('/') + 1);
}

TEST(PictureButtons, ShowTheirPressedFaceFromMouseDownToMouseUp) {
    Started program;
    fmSortiva& main = program.main();
    // imgQuickMis takes the plain faces and imgExit the red ones.
    for (auto [button, up, down] : {std::tuple{&main.imgQuickMis, "ButtonUp.png", "ButtonDown.png"},
                                    std::tuple{&main.imgExit, "ButtonUpRed.png", "ButtonDownRed.png"}}) {
        EXPECT_EQ(faceOf(*button), up);
        button->userMouseDown(ui::LeftButton, 0, 5, 5);
        EXPECT_EQ(faceOf(*button), down);
        // Released away from the button: its face comes back and its command does not run.
        button->userMouseUp(ui::LeftButton, 0, 900, 900, false);
        EXPECT_EQ(faceOf(*button), up);
    }
    // The main window is still shown, so the release outside imgExit did not run its command.
    EXPECT_TRUE(program.test.platform().isShown(main));

    // The folder dialog's buttons take the same faces.
    program.test.platform().onModal("fmFBDirectory", [](ui::Form& form) {
        auto& dialog = static_cast<fmFBDirectory&>(form);
        dialog.imgExit.userMouseDown(ui::LeftButton, 0, 5, 5);
        EXPECT_EQ(faceOf(dialog.imgExit), "ButtonDownRed.png");
        dialog.imgApply.userMouseDown(ui::LeftButton, 0, 5, 5);
        EXPECT_EQ(faceOf(dialog.imgApply), "ButtonDown.png");
        dialog.imgExit.userMouseUp(ui::LeftButton, 0, 5, 5, true);
    });
    main.imgRedirect.userClick();
}

// A window that gives a picture button mouse handlers of its own keeps the pressed face: the face is set
// before the window's handler runs and put back on release, whichever handlers the window sets or
// replaces.
TEST(PictureButtons, KeepTheirPressedFaceBesideTheWindowsOwnMouseHandlers) {
    Started program;
    ui::Image& button = app().form<fmQuickMis>().imgCreate;
    std::vector<std::string> seen;
    // The second assignment replaces the first, so "replaced" must never be recorded.
    button.MouseDown = [&](int, int, double, double) { seen.push_back("replaced"); };
    button.MouseDown = [&](int, int, double, double) { seen.push_back("down " + faceOf(button)); };
    button.MouseUp = [&](int, int, double, double) { seen.push_back("up " + faceOf(button)); };

    button.userMouseDown(ui::LeftButton, 0, 5, 5);
    EXPECT_EQ(faceOf(button), "ButtonDown.png");
    button.userMouseUp(ui::LeftButton, 0, 5, 5, false);
    EXPECT_EQ(faceOf(button), "ButtonUp.png");
    // Inside the window's handlers the face has already changed: pressed during MouseDown, back up
    // during MouseUp.
    EXPECT_EQ(seen, (std::vector<std::string>{"down ButtonDown.png", "up ButtonUp.png"}));
}

TEST(TitleBar, APressLooksPressedUntilItsRelease) {
    Started program;
    fmSortiva& main = program.main();
    const int left = main.lblMin.left(), top = main.lblMin.top();

    // A press shifts the label 10 to the right and down, darkens its left border line and lightens
    // its right one, making it look sunken.
    main.lblMin.userMouseDown(ui::LeftButton, 0, 1, 1);
    EXPECT_EQ(main.lblMin.left(), left + 10);
    EXPECT_EQ(main.lblMin.top(), top + 10);
    EXPECT_EQ(main.LnMinleft.borderColor(), ui::colours::darkShadow3D);
    EXPECT_EQ(main.LnMinRight.borderColor(), ui::colours::lightGrey);
    // Released elsewhere: back in place, not minimised.
    main.lblMin.userMouseUp(ui::LeftButton, 0, 900, 900, false);
    EXPECT_EQ(main.lblMin.left(), left);
    EXPECT_EQ(main.LnMinleft.borderColor(), ui::colours::lightGrey);
    EXPECT_EQ(main.windowState(), ui::WindowState::Normal);

    // A double click brings two releases; the label still ends where it was designed.
    main.lblMin.userMouseDown(ui::LeftButton, 0, 1, 1);
    main.lblMin.userMouseUp(ui::LeftButton, 0, 1, 1, true);
    main.lblMin.userDoubleClick(ui::LeftButton, 0, 1, 1);
    main.lblMin.userMouseUp(ui::LeftButton, 0, 1, 1, true);
    EXPECT_EQ(main.lblMin.left(), left);
    EXPECT_EQ(main.lblMin.top(), top);
    // Only the full click on lblMin minimises; the earlier release outside did not.
    EXPECT_EQ(main.windowState(), ui::WindowState::Minimized);

    const int xLeft = main.lblMax.left();
    main.lblMax.userMouseDown(ui::LeftButton, 0, 1, 1);
    EXPECT_EQ(main.lblMax.left(), xLeft + 10);
    EXPECT_EQ(main.LnXBot.borderColor(), ui::colours::lightGrey);
    // A release inside lblMax ends the program through ProgramEnd, and the label is already back
    // in place when the exception leaves.
    EXPECT_THROW(main.lblMax.userMouseUp(ui::LeftButton, 0, 1, 1, true), ui::ProgramEnd);
    EXPECT_EQ(main.lblMax.left(), xLeft);
}

TEST(WindowDrag, TheBackgroundAndTheCaptionsMoveTheWindow) {
    Started program;
    fmSortiva& main = program.main();
    auto& platform = program.test.platform();
    // A right press on each of these controls starts a drag of the main window on the platform.
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &main.Image1, &main.lblQuickMis, &main.lblVersion, &main.lblFuel, &main.lnlEnvironment}) {
        control->userMouseDown(ui::RightButton, 0, 1, 1);
        EXPECT_EQ(platform.lastDragged(), &main) << control->name();
        control->userMouseUp(ui::RightButton, 0, 1, 1, true);
    }
}

// lblRedirect neither drags the window nor opens a dialog on a left click.
TEST(WindowDrag, TheRedirectCaptionDoesNothing) {
    Started program;
    fmSortiva& main = program.main();
    main.lblRedirect.userMouseDown(ui::LeftButton, 0, 1, 1);
    main.lblRedirect.userMouseUp(ui::LeftButton, 0, 1, 1, true);
    EXPECT_EQ(program.test.platform().lastDragged(), nullptr);
    EXPECT_TRUE(program.test.platform().modalForms().empty());
}

TEST(MainWindow, TheCommandLabelsAndListsFollowTheLanguage) {
    for (const bool french : {false, true}) {
        // Each run starts a fresh program, the second from settings that choose French.
        Started program(french ? "Language|1\r\n" : nullptr);
        fmSortiva& main = program.main();
        for (const ui::Label* label :
             {&main.lblStartFB, &main.lblQuickMis, &main.lblOpen, &main.lblApply, &main.lblClose})
            EXPECT_EQ(label->font().size, french ? 12 : 14) << label->name();
        for (const auto& [label, combo] :
             {std::pair{&main.lblFlightPos, &main.cboFlightPos}, std::pair{&main.lblFuel, &main.cboFuel},
              std::pair{&main.lblPlaneLists, &main.cboPlaneLists}})
            EXPECT_EQ(combo->left(), label->left() + label->width() + 50) << combo->name();
        // The French texts sit 5000 entries above the English ones: 24 becomes 5024.
        EXPECT_EQ(main.lblFuel.caption(), app().strings().text(french ? 5024 : 24));
        EXPECT_EQ(main.lblQuickMis.caption(), app().strings().text(french ? 5026 : 26));
        EXPECT_EQ(main.lblMax.toolTipText(), app().strings().text(french ? 5060 : 60));
        // The top of the Environment frame stops 50 twips either side of its translated label.
        EXPECT_EQ(main.Line16.x2(), main.lnlEnvironment.left() - 50);
        EXPECT_EQ(main.Line13.x1(), main.lnlEnvironment.left() + main.lnlEnvironment.width() + 50);
    }
}

// A mouse move over the background hides the aircraft and plane-list editing lists.
TEST(MainWindow, MovingOverTheBackgroundHidesTheEditingLists) {
    Started program;
    fmSortiva& main = program.main();
    main.cboAircraft.setVisible(true);
    main.cboPlaneLists.setVisible(true);
    main.Image1.userMouseMove(ui::NoButton, 0, 10, 10);
    EXPECT_FALSE(main.cboAircraft.visible());
    EXPECT_FALSE(main.cboPlaneLists.visible());
}

// A click on imgQuickMis hides the main window and shows the quick-mission window.
TEST(MainWindow, QuickMissionSwapsTheWindows) {
    Started program;
    fmSortiva& main = program.main();
    main.imgQuickMis.userClick();
    EXPECT_FALSE(program.test.platform().isShown(main));
    EXPECT_TRUE(program.test.platform().isShown(app().form<fmQuickMis>()));
}

}  // namespace
}  // namespace sortiva
