// The airbase vehicle columns in the real program: both "Vehicles" boxes of the additional options ticked
// with Qt's mouse on Crimea, and the mission created with each side's columns on their roads; on Okinawa
// the Vehicles box of one base ticked in its own options.
#include <fstream>
#include <sstream>

#include "data/pacific_airbase_sv.h"
#include "end_to_end_fixture.h"
#include "generator/airbases/airbase_icon_table.h"

namespace desktop::testing {
namespace {

// The quick mission on a map in Individual Waypoints; "Populate Airbases" ticked once the planes are
// chosen and the routes laid; and the mission that Create Mission writes.
class AirbaseColumns : public EndToEnd {
protected:
    sortiva::fmQuickMis& openOn(const char* map) {
        sortiva::fmQuickMis& quickMis = openQuickMission();
        std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
        chooseMap(map);
        click(quickMis.optIndividual);
        EXPECT_TRUE(quickMis.optIndividual.value());
        return quickMis;
    }

    void populate(sortiva::fmQuickMis& quickMis) {
        click(quickMis.chkAirbase);
        EXPECT_TRUE(quickMis.chkAirbase.ticked());
    }

    std::string createdMission(sortiva::fmQuickMis& quickMis) {
        click(quickMis.imgCreate);
        std::ifstream file(missionFile(), std::ios::binary);
        EXPECT_TRUE(file) << "no mission written";
        std::stringstream mission;
        mission << file.rdbuf();
        return mission.str();
    }
};

TEST_F(AirbaseColumns, BothVehiclesBoxesTickedPutEachAirbasesColumnsOnTheirRoads) {
    sortiva::fmQuickMis& quickMis = openOn("Crimea");
    platform().dispatch([&] {
        quickMis.cboPlyrPlane1.setText("BF_109G6");
        quickMis.cboAIPlane1.setText("YAK_3");
    });
    clickOnMap(Qt::LeftButton, {QPoint(60, 150), QPoint(300, 400)});
    clickOnMap(Qt::RightButton, {QPoint(400, 100), QPoint(200, 300)});
    populate(quickMis);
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

    const std::string text = createdMission(quickMis);
    // The German columns 0 to 5 and the Russian columns 10 to 14, each with its road.
    for (const char* line : {"  0_Chief Vehicles.OpelBlitz6700A_fuel 2\r\n", "  5_Chief Vehicles.GermanyCarsColumnB 2\r\n",
                             "  10_Chief Vehicles.RussiaCarsColumnA 1\r\n", "  14_Chief Vehicles.GAZ67t 1\r\n",
                             "[0_Chief_Road]\r\n", "[5_Chief_Road]\r\n  52062.93 112862.98 120.00 0 5 2.6388890743255615\r\n",
                             "[10_Chief_Road]\r\n", "[14_Chief_Road]\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_LT(text.find("[Chiefs]"), text.find("[0_Chief_Road]"));
}

TEST_F(AirbaseColumns, TheVehiclesBoxOfOneBaseOnOkinawaPutsThatBasesColumnsOnTheirRoads) {
    sortiva::fmQuickMis& quickMis = openOn("Okinawa");
    chooseEntry(quickMis.cboPlyrPlane1, "P_51D20NA");
    chooseEntry(quickMis.cboAIPlane1, "A6M2_21");
    ASSERT_EQ(quickMis.cboPlyrArmy.text(), "USA");
    platform().dispatch([&] {
        layRoute(sortiva::Side::Player, {"100000 30000", "105000 50000", "110000 70000"});
        layRoute(sortiva::Side::AI, {"112000 80000", "108000 60000", "104000 40000"});
    });
    populate(quickMis);
    // Base 1, the Americans' when the map is chosen: its options opened with the middle button on its icon.
    const sortiva::AirbaseIconRow* row = sortiva::AirbaseIconsFor("Okinawa");
    ASSERT_NE(row, nullptr);
    QWidget* map = platform().widgetOf(quickMis.picMap);
    const QPoint base((row->first.x + sortiva::BaseIconSize / 2) / 15, (row->first.y + sortiva::BaseIconSize / 2) / 15);
    sortiva::fmVarAirbaseOpts& dialog = app().form<sortiva::fmVarAirbaseOpts>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(dialog); },
              [&](QWidget&) {
                  seen = true;
                  QTest::mouseRelease(map, Qt::MiddleButton, {}, base);
                  click(dialog.chkVehicles);
                  EXPECT_TRUE(dialog.chkVehicles.ticked());
                  click(dialog.imgOk);
              });
    QTest::mouseMove(map, base);
    QTest::mousePress(map, Qt::MiddleButton, {}, base);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !dialog.visible(); }));
    ASSERT_TRUE(sortiva::pacificAirbaseSV().MVBBase1Props.starts_with("1|"));

    const std::string text = createdMission(quickMis);
    // Base 1's American columns 10 to 15, each with its road; base 2 has none.
    for (const char* line : {"  10_Chief Vehicles.USACarsColumnA 1\r\n", "  15_Chief Vehicles.Chevrolet_flatbed_US 1\r\n",
                             "[10_Chief_Road]\r\n", "[15_Chief_Road]\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    EXPECT_EQ(text.find("[0_Chief_Road]"), std::string::npos);
    EXPECT_EQ(text.find("  0_Chief Vehicles."), std::string::npos);
}

}  // namespace
}  // namespace desktop::testing
