// A route drawn with the mouse on the map picture of the real program, and the mission created from it;
// the wheel and the key T over the map after a map was chosen in the list that lies over it, and after Esc
// dropped a route being entered.
#include <fstream>
#include <sstream>

#include "end_to_end_fixture.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "ui/picture_box.h"

namespace desktop::testing {
namespace {

class RouteMapEndToEnd : public EndToEnd {
protected:
    // The quick-mission window on `map` in Multiple Waypoints.
    void multipleWaypointsOn(const std::string& map) {
        sortiva::fmQuickMis& quickMis = openQuickMission();
        chooseMap(map);
        click(quickMis.optMultiple);
        ASSERT_TRUE(quickMis.optMultiple.value());
    }
};

TEST_F(EndToEnd, RouteDrawnByMouseIsWrittenIntoTheMission) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Crimea");
    platform().dispatch([&] {
        quickMis.optUnion.setValue(true);
        quickMis.cboPlyrPlane1.setText("P_51D20NA");
        quickMis.cboAIPlane1.setText("BF_109G6");
    });

    // Two clicks: the start at (900, 2250) twips and point 2 at (4500, 6000).
    clickOnMap(Qt::LeftButton, {QPoint(60, 150), QPoint(300, 400)});
    EXPECT_EQ(quickMis.lstFlyPnts.items(),
              (std::vector<std::string>{"17979.7 121300", "54039.1 83800", "90098.51 46300"}));
    // The route stands on the picture: a circle at point 2.
    int circles = 0;
    for (const ui::DrawOp& op : quickMis.picMap.drawOps())
        circles += op.kind == ui::DrawOp::Kind::Circle && op.x1 == 4500 && op.y1 == 6000;
    EXPECT_GT(circles, 0);

    click(quickMis.imgCreate);
    std::ifstream file(missionFile(), std::ios::binary);
    std::stringstream mission;
    mission << file.rdbuf();
    for (const char* point : {" 17979.7 121300 ", " 54039.1 83800 ", " 90098.51 46300 "})
        EXPECT_NE(mission.str().find(point), std::string::npos) << point;
}

// In Multiple Waypoints on New Guinea the pointer rests on base 2 (Buna Mission) and goes straight to the
// map's name, whose click opens the map list over the map; Midway is clicked there, which leaves the
// pointer over the map's left side, far from Midway's base. Without a move a notch of the wheel scrolls
// the map and the key T changes no side; after a move onto Midway's base a notch changes its side.
TEST_F(RouteMapEndToEnd, NoBaseOfTheMapBeforeIsUnderThePointerOnTheMapChosen) {
    ASSERT_NO_FATAL_FAILURE(multipleWaypointsOn("New Guinea"));
    sortiva::fmQuickMis& quickMis = app().form<sortiva::fmQuickMis>();
    QWidget* map = platform().widgetOf(quickMis.picMap);
    const std::optional<QPoint> base2 = baseOnMap(sortiva::AirbaseIconsFor("New Guinea")->second);
    ASSERT_TRUE(base2) << "New Guinea's base 2 shows in the window";
    QTest::mouseMove(map, *base2);
    ASSERT_EQ(sortiva::quickMisSV().MVBEditBase, 2) << "the pointer rests on base 2";
    QTest::mouseMove(platform().widgetOf(quickMis.lblMapName));
    chooseMap("Midway");
    ASSERT_EQ(sortiva::CurrentMap(), "Midway");
    const std::string owner = sortiva::mainSV().CurBase1;
    const int start = quickMis.picMap.left();
    const QPointF leftSide(40, map->parentWidget()->height() / 2.0);

    TurnWheel(map, QPoint(0, 120), Qt::NoModifier, leftSide);
    EXPECT_EQ(sortiva::mainSV().CurBase1, owner);
    EXPECT_EQ(quickMis.picMap.left(), start - 1000) << "the map scrolls";
    platform().dispatch([&] { quickMis.picMap.setFocus(); });
    QTest::keyClick(map, Qt::Key_T);
    EXPECT_EQ(sortiva::mainSV().CurBase1, owner);

    const std::optional<QPoint> base = baseOnMap(sortiva::AirbaseIconsFor("Midway")->first);
    ASSERT_TRUE(base) << "Midway's base shows in the window";
    QTest::mouseMove(map, *base);
    TurnWheel(map, QPoint(0, 120), Qt::NoModifier, *base);
    EXPECT_EQ(sortiva::mainSV().CurBase1, owner == "Axis" ? "Allied" : "Axis");
    QTest::keyClick(map, Qt::Key_T);
    EXPECT_EQ(sortiva::mainSV().CurBase1, owner) << "T over the base changes it back";
}

// In Multiple Waypoints on Midway a right click on the sea starts an AI route, whose band follows the
// pointer; Esc drops the one-point route. On Midway's base a notch of the wheel then changes the base's
// side and T changes it back, and Ctrl clicks on the map leave the picture on the screen as it was.
TEST_F(RouteMapEndToEnd, AfterEscDropsARouteBeingEnteredTheWheelAndTChangeTheBaseUnderThePointer) {
    ASSERT_NO_FATAL_FAILURE(multipleWaypointsOn("Midway"));
    sortiva::fmQuickMis& quickMis = app().form<sortiva::fmQuickMis>();
    QWidget* map = platform().widgetOf(quickMis.picMap);
    const QPoint sea = map->mapFrom(map->parentWidget(), QPoint(40, map->parentWidget()->height() / 2));
    const QPoint further = sea + QPoint(60, 40);
    clickOnMap(Qt::RightButton, {sea});
    ASSERT_EQ(quickMis.lstXAI.listCount(), 1);
    QTest::mouseMove(map, further);
    ASSERT_EQ(quickMis.picMap.drawMode(), ui::DrawMode::Invert) << "the band follows the pointer";
    QTest::keyClick(map, Qt::Key_Escape);
    ASSERT_EQ(quickMis.lstXAI.listCount(), 0) << "Esc drops the one-point route";

    const std::string owner = sortiva::mainSV().CurBase1;
    const std::optional<QPoint> base = baseOnMap(sortiva::AirbaseIconsFor("Midway")->first);
    ASSERT_TRUE(base) << "Midway's base shows in the window";
    QTest::mouseMove(map, *base);
    const int left = quickMis.picMap.left();
    TurnWheel(map, QPoint(0, 120), Qt::NoModifier, *base);
    EXPECT_EQ(sortiva::mainSV().CurBase1, owner == "Axis" ? "Allied" : "Axis");
    EXPECT_EQ(quickMis.picMap.left(), left) << "the map does not scroll";
    QTest::keyClick(map, Qt::Key_T);
    EXPECT_EQ(sortiva::mainSV().CurBase1, owner) << "T over the base changes it back";

    const QImage shown = map->grab().toImage();
    for (int press = 0; press < 2; ++press) {
        QTest::mouseMove(map, further);
        QTest::mouseClick(map, Qt::LeftButton, Qt::ControlModifier, further);
    }
    EXPECT_TRUE(map->grab().toImage() == shown) << "no band of the dropped route comes back";
}

}  // namespace
}  // namespace desktop::testing
