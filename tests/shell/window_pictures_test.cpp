/*
 * Checks `DesignPicture`, which looks up a picture by name in the program folder's Pictures
 * subfolder. A picture is decoded once per running program and the same picture value is handed to
 * every image that shows it. A name not found gives a null picture and is looked for again on the
 * next call. A new `TestApp` starts with nothing remembered, so the same file then yields a new
 * picture.
 */
#include "shell/window_pictures.h"

#include <gtest/gtest.h>

#include "shell/fmSortiva.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TestApp;

TEST(WindowPictures, EachIsDecodedOnceAndSharedByEveryImageThatShowsIt) {
    SampleSimulator sim;
    TestApp test;
    // Each file's body is its own name, so the four files differ from one another.
    for (const char* picture : {"FrontPage.png", "ButtonUp.png", "ButtonDown.png", "ButtonUpRed.png"})
        test.programFolder().write(std::string("Pictures/") + picture, picture);
    test.programFolder().write("FBPath.txt", sim.fbPathFile());
    Main();

    const fmSortiva& main = test.app().form<fmSortiva>();
    ASSERT_FALSE(main.imgUp.picture().isNull());
    for (const ui::Image* button : {&main.imgQuickMis, &main.imgStartFB, &main.imgRedirect})
        EXPECT_EQ(button->picture(), main.imgUp.picture()) << button->name();
    EXPECT_EQ(main.imgExit.picture(), main.imgUpRed.picture());
    EXPECT_EQ(DesignPicture("FrontPage.png"), main.imgGB.picture());
    // Guards the equalities above: a different file must give a picture that compares unequal.
    EXPECT_NE(DesignPicture("ButtonDown.png"), main.imgUp.picture());
}

TEST(WindowPictures, AMissingPictureIsLookedForAgainAndAFreshProgramDecodesAnew) {
    ui::Picture first;
    {
        TestApp test;
        // The file isn't there yet, so the first call returns null. The second call, after the
        // file is written, must find it, so the miss was not remembered.
        EXPECT_TRUE(DesignPicture("CornerIcon.png").isNull());
        test.programFolder().write("Pictures/CornerIcon.png", "icon");
        first = DesignPicture("CornerIcon.png");
        EXPECT_FALSE(first.isNull());
    }
    TestApp test;
    test.programFolder().write("Pictures/CornerIcon.png", "icon");
    const ui::Picture again = DesignPicture("CornerIcon.png");
    EXPECT_FALSE(again.isNull());
    // Same name and same content, but `first` came from a program that has ended, so the new
    // program decodes its own picture.
    EXPECT_NE(again, first);
}

}  // namespace
}  // namespace sortiva
