// The populated airbases of a 1946 map in the real program: Burma chosen in the map list, "Populate
// Airbases", a bomb point 2 and the boxes of both columns of the additional options ticked with the mouse,
// Create Mission; the mission holds the Japanese base with its guns, sirens and searchlights and the
// American base with its searchlights, each line as the tables store it.
#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

TEST_F(EndToEnd, BurmasAirbasesArePopulatedWithTheOptionsTickedByMouse) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Burma");
    click(quickMis.optIndividual);
    ASSERT_TRUE(quickMis.optIndividual.value());
    chooseEntry(quickMis.cboPlyrPlane1, "P_40E");
    chooseEntry(quickMis.cboAIPlane1, "A6M2_21");
    ASSERT_EQ(quickMis.cboPlyrArmy.text(), "USA");
    ASSERT_EQ(quickMis.cboAIArmy.text(), "Japan");
    platform().dispatch([&] {
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        layRoute(sortiva::Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    });

    click(quickMis.chkAirbase);
    ASSERT_TRUE(quickMis.chkAirbase.ticked());
    click(quickMis.chkPlyrBomb);
    ASSERT_TRUE(quickMis.chkPlyrBomb.ticked());

    // The Axis (blue) column with its light guns, and the searchlights of the Allied (red) column.
    tickAxisAirbaseColumn([&](sortiva::fmAddOptions& options) {
        click(options.chkSearchLightRed);
        EXPECT_TRUE(options.chkSearchLightRed.ticked());
    });

    click(quickMis.imgCreate);
    const std::vector<std::string> lines = StationaryLines(missionFile());
    // The Axis base: 33 planes, 18 trucks, 6 guns, sirens 57 and 320, 4 searchlights; then the Allied
    // base: 33 planes, 18 trucks, 4 searchlights.
    ASSERT_EQ(lines.size(), 63u + 55u);
    EXPECT_EQ(lines.front(), "  100_Static vehicles.planes.Plane$G4M1_11 2 18397.95  68062.9 449.1 0 ja");
    EXPECT_TRUE(lines[33].starts_with("  33_Static vehicles.stationary.Stationary$ZIS5_medic 2 ")) << lines[33];
    EXPECT_TRUE(lines[51].starts_with("  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 ")) << lines[51];
    EXPECT_EQ(lines[57], "  57_Static vehicles.stationary.Siren$SirenCity 2 17143.41  69006.35  480 0.0");
    EXPECT_EQ(lines[58], "  320_Static vehicles.stationary.Siren$SirenCity 1 49042.95  27342.92  390 0.0");
    EXPECT_EQ(lines[63], "  210_Static vehicles.planes.Plane$A_20G 1 48326.52  28562.27  330 0 us");
    EXPECT_EQ(lines[96],
              "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 48433.7 28155.38  435 0.0");
    EXPECT_EQ(lines[114],
              "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 48647.65  27373.49  390 0.0");
}

}  // namespace
}  // namespace desktop::testing
