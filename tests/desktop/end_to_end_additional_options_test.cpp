// The additional options and the options of a variable base in the real program: the target tweak's dot
// dragged with Qt's mouse and the mission created with the moved bomb point; a base of Okinawa opened
// with the middle button on the map and its options applied.
#include <fstream>
#include <sstream>

#include "data/pacific_airbase_sv.h"
#include "end_to_end_fixture.h"
#include "generator/airbases/airbase_icon_table.h"
#include "targets/bomb_tweak.h"

namespace desktop::testing {
namespace {

TEST_F(EndToEnd, TheTweaksDotDraggedMovesTheBombPointOfTheMission) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Crimea");
    click(quickMis.optIndividual);
    ASSERT_TRUE(quickMis.optIndividual.value());
    platform().dispatch([&] {
        quickMis.cboPlyrPlane1.setText("P_51D20NA");
        quickMis.cboAIPlane1.setText("BF_109G6");
    });
    // The player's route ends at (4500, 6000), metres 90098.51 46300; the AI's elsewhere.
    clickOnMap(Qt::LeftButton, {QPoint(60, 150), QPoint(300, 400)});
    clickOnMap(Qt::RightButton, {QPoint(400, 100), QPoint(200, 300)});
    ASSERT_EQ(quickMis.lstFlyPnts.list(2), "90098.51 46300");
    click(quickMis.chkPlyrBomb);
    ASSERT_TRUE(quickMis.chkPlyrBomb.ticked());

    sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(options); },
              [&](QWidget&) {
                  seen = true;
                  QWidget* dot = platform().widgetOf(options.shpTargetDot);
                  QWidget* surface = platform().windowOf(options)->client();
                  ASSERT_TRUE(dot && dot->isVisible());
                  // Pressed on the dot, which passes the mouse to the dialog; moved north-east out of the
                  // square with the button held, so the dot stops at its corner: 500 m each way.
                  QTest::mousePress(dot, Qt::LeftButton, {}, dot->rect().center());
                  // 14 pixels east and 20 north of the centre's pixel: 1740 and 4020 twips.
                  QTest::mouseMove(surface, QPoint(116, 268));
                  EXPECT_EQ(options.lblNE.caption(), "105 , 155");
                  QTest::mouseMove(surface, QPoint(surface->width() + 40, -30));
                  QTest::mouseRelease(surface, Qt::LeftButton, {}, QPoint(surface->width() + 40, -30));
                  EXPECT_EQ(options.lblNE.caption(), "500 , 500");
                  EXPECT_EQ(options.shpTargetDot.left(), 2530 - 75);
                  EXPECT_EQ(options.shpTargetDot.top(), 3330 - 75);
                  click(options.imgDone);
              });
    click(quickMis.imgAddOpts);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !options.visible(); }));
    EXPECT_EQ(quickMis.lstFlyPntsTwk.items(), std::vector<std::string>{"90598.51 46800"});

    click(quickMis.imgCreate);
    std::ifstream file(missionFile(), std::ios::binary);
    std::stringstream mission;
    mission << file.rdbuf();
    EXPECT_NE(mission.str().find(" 90598.51 46800 "), std::string::npos) << "the moved bomb point";
    EXPECT_EQ(mission.str().find(" 90098.51 46300 "), std::string::npos) << "not the drawn one";
}

TEST_F(EndToEnd, TheMiddleButtonOverABaseOpensItsOptionsWhichApplyStores) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    chooseMap("Okinawa");
    click(quickMis.optIndividual);
    click(quickMis.chkAirbase);
    ASSERT_TRUE(quickMis.chkAirbase.ticked());

    // The middle of base 1's icon, the pointer moved there first.
    const sortiva::AirbaseIconRow* row = sortiva::AirbaseIconsFor("Okinawa");
    ASSERT_NE(row, nullptr);
    QWidget* map = platform().widgetOf(quickMis.picMap);
    const QPoint base((row->first.x + sortiva::BaseIconSize / 2) / 15,
                      (row->first.y + sortiva::BaseIconSize / 2) / 15);
    sortiva::fmVarAirbaseOpts& dialog = app().form<sortiva::fmVarAirbaseOpts>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(dialog); },
              [&](QWidget&) {
                  seen = true;
                  EXPECT_EQ(dialog.lblAirbase.caption(), "Kakibana");
                  // The user lets the middle button go before clicking in the dialog.
                  QTest::mouseRelease(map, Qt::MiddleButton, {}, base);
                  click(dialog.chkCamera);
                  click(dialog.chkAA);
                  EXPECT_TRUE(dialog.chkAALight.ticked());
                  click(dialog.chkAAHeavy);
                  EXPECT_FALSE(dialog.chkAALight.ticked()) << "the mouse keeps Light and Heavy apart";
                  click(dialog.chkGun4);
                  click(dialog.imgOk);
              });
    QTest::mouseMove(map, base);
    QTest::mousePress(map, Qt::MiddleButton, {}, base);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !dialog.visible(); }));
    const std::string& stored = sortiva::pacificAirbaseSV().MVBBase1Props;
    EXPECT_TRUE(stored.starts_with("0|1|0|1|0|1|0|0|0|1|0|0|0|1|4|")) << stored;
}

}  // namespace
}  // namespace desktop::testing
