// Opening the quick-mission window from the main window and closing it again.
#include <gtest/gtest.h>

#include "generator/fmMultiSettings.h"
#include "naval/fmNavalProperties.h"
#include "support/quick_mission_program.h"
#include "shell/fmSortiva.h"

namespace sortiva {
namespace {

using testing::QuickMissionProgram;

TEST(QuickMissionWindow, OpensFromTheMainWindowAndClosesBackToIt) {
    for (const bool byMenu : {false, true}) {
        QuickMissionProgram program;
        ui::ScriptedPlatform& platform = program.test.platform();
        fmSortiva& main = app().form<fmSortiva>();
        fmQuickMis& w = program.window();
        ASSERT_TRUE(platform.isShown(main));
        ASSERT_FALSE(platform.isShown(w));

        main.imgQuickMis.userClick();
        EXPECT_FALSE(platform.isShown(main));
        EXPECT_TRUE(platform.isShown(w));

        // The fleet editor and the point settings close with it; the choices stay for the next time.
        app().form<fmNavalProperties>().show();
        app().form<fmMultiSettings>().show();
        w.cboHour.setText("06");
        if (byMenu)
            w.mnuClose.userClick();
        else
            w.imgExit.userClick();
        EXPECT_FALSE(platform.isShown(w)) << byMenu;
        EXPECT_FALSE(platform.isShown(app().form<fmNavalProperties>())) << byMenu;
        EXPECT_FALSE(platform.isShown(app().form<fmMultiSettings>())) << byMenu;
        EXPECT_TRUE(platform.isShown(main)) << byMenu;

        main.imgQuickMis.userClick();
        EXPECT_TRUE(platform.isShown(w));
        EXPECT_EQ(w.cboHour.text(), "06");
    }
}

}  // namespace
}  // namespace sortiva
