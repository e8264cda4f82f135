// A populated Pacific airbase in the real program: Wake Island chosen in the map list, "Populate Airbases"
// and the boxes of the base's column in the additional options ticked with the mouse, Create Mission; the
// mission holds the base's 51 lines for its Japanese owner.
#include "end_to_end_fixture.h"
#include "generator/quick_mission_window/quick_mis_sv.h"

namespace desktop::testing {
namespace {

TEST_F(EndToEnd, WakeIslandsAirbaseIsPopulatedWithTheOptionsTickedByMouse) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Wake Island");
    ASSERT_EQ(sortiva::mainSV().CurBase1, "Axis");
    click(quickMis.optIndividual);
    ASSERT_TRUE(quickMis.optIndividual.value());
    chooseEntry(quickMis.cboPlyrPlane1, "A6M2_21");
    chooseEntry(quickMis.cboAIPlane1, "F4F3");
    ASSERT_EQ(quickMis.cboPlyrArmy.text(), "Japan");
    // Both sides land on the carriers of their default fleets; the routes as the route map leaves them.
    EXPECT_EQ(sortiva::quickMisSV().QuickMisPlyrLandPnt, "Carrier");
    EXPECT_EQ(sortiva::quickMisSV().QuickMisAILandPnt, "Carrier");
    platform().dispatch([&] {
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        layRoute(sortiva::Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    });

    click(quickMis.chkAirbase);
    ASSERT_TRUE(quickMis.chkAirbase.ticked());
    click(quickMis.chkPlyrBomb);
    ASSERT_TRUE(quickMis.chkPlyrBomb.ticked());

    // The Axis (blue) column of the airbase options, with its light guns.
    tickAxisAirbaseColumn();

    click(quickMis.imgCreate);
    const std::vector<std::string> lines = StationaryLines(missionFile());
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines.front(), "  10_Static vehicles.planes.Plane$A6M5 2 8280.92 4148.29 295.00 0.0 ja");
    EXPECT_EQ(lines[29],
              "  45_Static vehicles.stationary.Stationary$Truck_Type94 2 8313.16 4134.36 650.00 0.0");
    EXPECT_EQ(lines[40],
              "  51_Static vehicles.artillery.Artillery$Type98_20mm_JA 2 7708.00 4264.80 630.00 0.0");
    EXPECT_EQ(lines[46], "  320_Static vehicles.stationary.Siren$SirenCity 2 8691.88 4142.04 360.00 0.0");
    EXPECT_EQ(lines.back(),
              "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 2 7544.16 6884.04 360.00 0.0");
}

}  // namespace
}  // namespace desktop::testing
