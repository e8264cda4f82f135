// A route drawn with the mouse on the map picture of the real program, and the mission created from it.
#include <fstream>
#include <sstream>

#include "end_to_end_fixture.h"
#include "generator/route_map/route_map.h"
#include "ui/picture_box.h"

namespace desktop::testing {
namespace {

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

}  // namespace
}  // namespace desktop::testing
