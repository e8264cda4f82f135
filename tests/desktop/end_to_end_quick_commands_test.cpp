// The quick-mission window's commands in the real program: the non-flyable notice and the pick list of
// Create Mission, the attacking side, the skins window and Close, all with real clicks.
#include <QListWidget>

#include "end_to_end_fixture.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/dialogs/fmWarn.h"
#include "skins/fmQuickMisSkins.h"
#include "targets/fmAddOptions.h"

namespace desktop::testing {
namespace {

using sortiva::mainSV;

// Create Mission with B_29 in the player's first plane box first shows the notice, whose OK opens
// the pick list; picking P_51D20NA there only replaces the aircraft, and the mission is written on
// a second click.
TEST_F(EndToEnd, ANonFlyableAircraftBringsTheNoticeAndThePickList) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(mainSV().SingleMisDir);
    chooseMap("Crimea");
    // The map mode, planes and both routes are set straight on the controls, so that only the
    // notices and the pick list are reached by mouse.
    platform().dispatch([&] {
        quickMis.optIndividual.setValue(true);
        quickMis.cboPlyrPlane1.addItem("B_29");
        quickMis.cboPlyrPlane1.setText("B_29");
        quickMis.cboAIPlane1.setText("BF_109G6");
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        layRoute(sortiva::Side::AI, {"30000 20000", "35000 25000", "40000 30000"});
    });

    // Set inside the handlers and checked after the click, so that a handler that never runs shows
    // up as a failure.
    bool noticeSeen = false, listSeen = false;
    // The handlers are registered before the click that shows their windows; the pick list's
    // handler is registered from inside the notice's handler, because that list opens only after
    // OK is clicked.
    whenShown([&] { return platform().windowOf(app().form<sortiva::fmWarn>()); },
              [&](QWidget& notice) {
                  noticeSeen = true;
                  // The notice offers a close button but neither minimize nor maximize.
                  EXPECT_FALSE(notice.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                  EXPECT_TRUE(notice.windowFlags() & Qt::WindowCloseButtonHint);
                  click(app().form<sortiva::fmWarn>().imgOk);
                  whenShown([&] { return platform().windowOf(app().form<sortiva::fmFlyableList>()); },
                            [&](QWidget&) {
                                listSeen = true;
                                sortiva::fmFlyableList& pick = app().form<sortiva::fmFlyableList>();
                                auto* list = qobject_cast<QListWidget*>(platform().widgetOf(pick.lstFly));
                                ASSERT_NE(list, nullptr);
                                ASSERT_EQ(list->findItems("P_51D20NA", Qt::MatchExactly).size(), 1);
                                clickRow(pick.lstFly, "P_51D20NA");
                                click(pick.imgApply);
                            });
              });
    click(quickMis.imgCreate);
    // Waits until the list has been seen and is hidden again after Apply.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listSeen && !app().form<sortiva::fmFlyableList>().visible(); }));
    EXPECT_TRUE(noticeSeen);
    EXPECT_EQ(quickMis.cboPlyrPlane1.text(), "P_51D20NA");
    EXPECT_FALSE(std::filesystem::exists(missionFile())) << "the mission waits for the next click";

    click(quickMis.imgCreate);
    EXPECT_TRUE(std::filesystem::exists(missionFile()));
}

// The options window is opened and closed from the window manager twice; a tick made in round 1
// must still be there after that close and after the second opening and close.
TEST_F(EndToEnd, OptionsClosedByTheWindowManagerKeepTheirTicks) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
    platform().dispatch([&] {
        quickMis.optIndividual.setValue(true);  // Options... is offered outside Union Waypoints
        quickMis.chkAirbase.setValue(1);
    });
    bool shown = false;
    for (int round = 1; round <= 2; ++round) {
        whenShown([&] { return platform().windowOf(options); },
                  [&](QWidget& window) {
                      shown = true;
                      EXPECT_EQ(window.windowTitle().toStdString(), "Quick Mission Additional Options");
                      if (round == 1) click(options.chkCameraBlue);
                      closeFromWindowManager(options);
                  });
        click(quickMis.imgAddOpts);
        ASSERT_TRUE(QTest::qWaitFor([&] { return shown && !options.visible(); })) << "round " << round;
        // Cleared so that round 2 waits for its own showing, not round 1's.
        shown = false;
        EXPECT_EQ(options.chkCameraBlue.value(), 1) << "round " << round;
    }
}

TEST_F(EndToEnd, AttackingArmySkinsAndCloseAnswerTheirClicks) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    chooseMap("Crimea");
    platform().dispatch([&] {
        quickMis.optIndividual.setValue(true);  // the attack kinds are offered outside Union Waypoints
        quickMis.optGroundAttack.setValue(true);
        // The team shape starts red so that the click on the attack label shows a change to blue.
        quickMis.shpTeam.setFillColor(ui::colours::red);
    });
    click(quickMis.lblAttackTeam);
    EXPECT_EQ(quickMis.shpTeam.fillColor(), ui::colours::blue);

    sortiva::fmQuickMisSkins& skins = app().form<sortiva::fmQuickMisSkins>();
    bool skinsSeen = false;
    whenShown([&] { return platform().windowOf(skins); },
              [&](QWidget&) {
                  skinsSeen = true;
                  // The skins window is hidden rather than closed, so its form and caption remain
                  // to be checked.
                  platform().dispatch([&] { skins.hide(); });
              });
    click(quickMis.imgSkins);
    ASSERT_TRUE(QTest::qWaitFor([&] { return skinsSeen && !skins.visible(); }));
    EXPECT_EQ(skins.caption(), "Quick Mission Skin Selection") << "its own caption once shown";

    // Close hides the quick-mission window and the main window is shown again.
    click(quickMis.imgExit);
    EXPECT_FALSE(quickMis.visible());
    EXPECT_NE(shownWindow(app().form<sortiva::fmSortiva>()), nullptr);
}

}  // namespace
}  // namespace desktop::testing
