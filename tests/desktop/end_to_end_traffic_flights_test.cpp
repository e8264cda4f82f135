// The airbase traffic in the real program: Berlin chosen in the map list, "Populate Airbases" ticked,
// which puts the German default aircraft into the Axis type list of the additional options; "Aircraft
// Taking Off" ticked there and two flights chosen with the mouse; Create Mission writes both flights
// round Berlin's Axis circuit.
#include <algorithm>

#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

TEST_F(EndToEnd, AircraftTakingOffChosenByMouseSendsTwoFlightsRoundTheCircuit) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Berlin");
    click(quickMis.optIndividual);
    ASSERT_TRUE(quickMis.optIndividual.value());
    chooseEntry(quickMis.cboPlyrPlane1, "BF_109G6");
    chooseEntry(quickMis.cboAIPlane1, "P_51D20NA");
    ASSERT_EQ(quickMis.cboPlyrArmy.text(), "Germany");
    platform().dispatch([&] {
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        layRoute(sortiva::Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    });
    click(quickMis.chkAirbase);
    ASSERT_TRUE(quickMis.chkAirbase.ticked());

    sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
    std::string shownType;
    bool chosen = false;
    whenShown([&] { return platform().windowOf(options); },
              [&](QWidget& window) {
                  shownType = options.cboBlueType.text();
                  click(options.chkTakeOffBlue);
                  EXPECT_TRUE(options.chkTakeOffBlue.ticked());
                  EXPECT_TRUE(options.cboBlueGrpQty.enabled());
                  chooseEntry(options.cboBlueGrpQty, "2");
                  chooseEntry(options.cboBluePlaneQty, "3");
                  chosen = options.cboBlueGrpQty.text() == "2" && options.cboBluePlaneQty.text() == "3";
                  window.close();
              });
    click(quickMis.imgAddOpts);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !options.visible(); }));
    EXPECT_EQ(shownType, "FW_190D9") << "the German default on Berlin";
    ASSERT_TRUE(chosen);

    click(quickMis.imgCreate);
    std::ifstream in(missionFile(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.find('\r')));
    for (const char* expected : {"  g0110", "  g0111", "[g0110]", "[g0111_Way]", "  Planes 3",
                                 "  Class air.FW_190D9", "  TAKEOFF 65095.68 72689.70 0 0"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << expected;
    // The player's group and both flights land at the Axis base.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  LANDING 66670.13 73111.57 0 0"), 3);
}

}  // namespace
}  // namespace desktop::testing
