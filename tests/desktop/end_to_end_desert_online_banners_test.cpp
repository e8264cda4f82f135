// The banner houses of Desert Online in the real program: the map chosen in the map list and Create
// Mission clicked, first without and then with "Populate Airbases"; each time the buildings section holds
// the 88 banners from 1000 to 1087, and the stationary section the airbases only when they are populated.
#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

TEST_F(EndToEnd, DesertOnlineMissionsHoldTheBannerHouses) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Desert Online");
    chooseEntry(quickMis.cboPlyrPlane1, "P_40E");
    chooseEntry(quickMis.cboAIPlane1, "BF_109G6");
    platform().dispatch([&] {
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        layRoute(sortiva::Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    });

    for (const bool populated : {false, true}) {
        if (populated) {
            click(quickMis.chkAirbase);
            ASSERT_TRUE(quickMis.chkAirbase.ticked());
        }
        std::filesystem::remove(missionFile());
        click(quickMis.imgCreate);
        const std::vector<std::string> banners = SectionLines(missionFile(), "[Buildings]");
        ASSERT_EQ(banners.size(), 88u) << populated;
        EXPECT_EQ(banners.front(), "  1000_bld House$BannerLW 1 12173.12 48791.54 360.00");
        EXPECT_EQ(banners.back(), "  1087_bld House$BannerLW 1 71454.06 35080.08 375.00");
        for (std::size_t at = 0; at < banners.size(); ++at)
            EXPECT_TRUE(banners[at].starts_with("  " + std::to_string(1000 + at) + "_bld House$BannerLW 1 "))
                << banners[at];
        // Union Waypoints: planes and trucks of both bases when populated.
        EXPECT_EQ(StationaryLines(missionFile()).size(), populated ? 51u + 51u : 0u) << populated;
    }
}

}  // namespace
}  // namespace desktop::testing
