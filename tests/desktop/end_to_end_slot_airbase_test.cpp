// The bases of The Slot 1944 in the real program: the middle button over base 1 (Diamond Narrows) opens
// its "Airbase Options", whose boxes ticked by mouse OK keeps for that base, and Create Mission writes
// both bases, base 2 for the Japanese first and base 1 for the Americans with the options ticked.
#include "data/pacific_airbase_sv.h"
#include "end_to_end_fixture.h"
#include "generator/airbases/airbase_icon_table.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "support/map_choice_program.h"

namespace desktop::testing {
namespace {

// The Slot 1944 is a map of the plane lists that mod content offers.
class ModEndToEnd : public EndToEnd {
protected:
    ModEndToEnd() : EndToEnd(sortiva::testing::ModSettings()) {}
};

// The lines of base 1 (ids 210 and up) among the stationary objects.
std::vector<std::string> Base1Lines(const std::vector<std::string>& lines) {
    std::vector<std::string> base1;
    for (const std::string& line : lines)
        if (std::stoi(line.substr(2, line.find("_Static") - 2)) >= 200) base1.push_back(line);
    return base1;
}

TEST_F(ModEndToEnd, TheSlotsBase1KeepsTheOptionsTickedByMouseInItsMission) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("The Slot 1944");
    ASSERT_EQ(sortiva::CurrentMap(), "The Slot 1944");
    ASSERT_EQ(sortiva::mainSV().CurBase1, "Allied");
    ASSERT_EQ(sortiva::mainSV().CurBase2, "Axis");
    click(quickMis.optIndividual);
    chooseEntry(quickMis.cboPlyrPlane1, "F4F3");
    chooseEntry(quickMis.cboAIPlane1, "A6M2_21");
    ASSERT_EQ(quickMis.cboPlyrArmy.text(), "USA");
    ASSERT_EQ(quickMis.cboAIArmy.text(), "Japan");
    platform().dispatch([&] {
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        layRoute(sortiva::Side::AI, {"30000 40000", "25000 35000", "20000 30000"});
    });
    click(quickMis.chkAirbase);
    ASSERT_TRUE(quickMis.chkAirbase.ticked());

    const sortiva::AirbaseIconRow* row = sortiva::AirbaseIconsFor("The Slot 1944");
    ASSERT_NE(row, nullptr);
    QWidget* map = platform().widgetOf(quickMis.picMap);
    const std::optional<QPoint> shown = baseOnMap(row->first);
    ASSERT_TRUE(shown) << "the base shows in the window";
    const QPoint base1 = *shown;

    QTest::mouseMove(map, base1);
    ASSERT_EQ(sortiva::quickMisSV().MVBEditBase, 1) << "the pointer stands on base 1";
    sortiva::fmVarAirbaseOpts& dialog = app().form<sortiva::fmVarAirbaseOpts>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(dialog); },
              [&](QWidget&) {
                  seen = true;
                  EXPECT_EQ(dialog.lblAirbase.caption(), "Diamond Narrows");
                  QTest::mouseRelease(map, Qt::MiddleButton, {}, base1);
                  click(dialog.chkSearchLight);
                  click(dialog.chkAA);
                  EXPECT_TRUE(dialog.chkAALight.ticked());
                  click(dialog.chkGun2);
                  click(dialog.chkGun5);
                  click(dialog.imgOk);
              });
    QTest::mousePress(map, Qt::MiddleButton, {}, base1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !dialog.visible(); }));
    EXPECT_TRUE(sortiva::pacificAirbaseSV().MVBBase1Props.starts_with("0|0|1|1|1|0|0|1|0|0|1|0|"))
        << sortiva::pacificAirbaseSV().MVBBase1Props;
    EXPECT_TRUE(sortiva::pacificAirbaseSV().MVBBase2Props.empty());

    click(quickMis.imgCreate);
    const std::vector<std::string> lines = StationaryLines(missionFile());
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "  10_Static vehicles.planes.Plane$A6M5A 2 190724.01 341766.95 444.83 0.0 ja")
        << "base 2, the Axis base, comes first";
    const std::vector<std::string> base1Lines = Base1Lines(lines);
    ASSERT_EQ(base1Lines.size(), 49u + 2u + 4u);
    EXPECT_EQ(base1Lines.front(), "  210_Static vehicles.planes.Plane$F4U1D 1 332063.57 205536.81 460.00 0.0 us");
    // The plane list "All": the American light guns 2 and 5, then the searchlights.
    EXPECT_TRUE(base1Lines[49].starts_with("  282_Static vehicles.artillery.Artillery$_50calMG_water_US 1 "))
        << base1Lines[49];
    EXPECT_TRUE(base1Lines[50].starts_with("  285_Static vehicles.artillery.Artillery$_50calMG_water_US 1 "))
        << base1Lines[50];
    EXPECT_EQ(base1Lines[51],
              "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 331001.35 205089.02 360.00 0.0");
}

}  // namespace
}  // namespace desktop::testing
