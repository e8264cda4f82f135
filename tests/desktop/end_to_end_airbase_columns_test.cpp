// The airbase vehicle columns in the real program: both "Vehicles" boxes of the additional options ticked
// with Qt's mouse on Crimea, and the mission created with each side's columns on their roads.
#include <fstream>
#include <sstream>

#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

TEST_F(EndToEnd, BothVehiclesBoxesTickedPutEachAirbasesColumnsOnTheirRoads) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Crimea");
    click(quickMis.optIndividual);
    ASSERT_TRUE(quickMis.optIndividual.value());
    platform().dispatch([&] {
        quickMis.cboPlyrPlane1.setText("BF_109G6");
        quickMis.cboAIPlane1.setText("YAK_3");
    });
    clickOnMap(Qt::LeftButton, {QPoint(60, 150), QPoint(300, 400)});
    clickOnMap(Qt::RightButton, {QPoint(400, 100), QPoint(200, 300)});
    click(quickMis.chkAirbase);
    ASSERT_TRUE(quickMis.chkAirbase.ticked());

    sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(options); },
              [&](QWidget&) {
                  seen = true;
                  click(options.chkVehiclesBlue);
                  click(options.chkVehiclesRed);
                  EXPECT_TRUE(options.chkVehiclesBlue.ticked());
                  EXPECT_TRUE(options.chkVehiclesRed.ticked());
                  click(options.imgDone);
              });
    click(quickMis.imgAddOpts);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !options.visible(); }));

    click(quickMis.imgCreate);
    std::ifstream file(missionFile(), std::ios::binary);
    ASSERT_TRUE(file) << "no mission written";
    std::stringstream mission;
    mission << file.rdbuf();
    const std::string text = mission.str();
    // The German columns 0 to 5 and the Russian columns 10 to 14, each with its road.
    for (const char* line : {"  0_Chief Vehicles.OpelBlitz6700A_fuel 2\r\n", "  5_Chief Vehicles.GermanyCarsColumnB 2\r\n",
                             "  10_Chief Vehicles.RussiaCarsColumnA 1\r\n", "  14_Chief Vehicles.GAZ67t 1\r\n",
                             "[0_Chief_Road]\r\n", "[5_Chief_Road]\r\n  52062.93 112862.98 120.00 0 5 2.6388890743255615\r\n",
                             "[10_Chief_Road]\r\n", "[14_Chief_Road]\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_LT(text.find("[Chiefs]"), text.find("[0_Chief_Road]"));
}

}  // namespace
}  // namespace desktop::testing
