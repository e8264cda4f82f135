// The bases of a two-base Pacific map in the real program: on New Guinea the wheel over base 2 hands it
// to the Allies (the Japanese, without a base, land by the landing toggle), the middle button over it opens
// its "Airbase Options", whose boxes ticked by mouse Apply keeps, and Create Mission writes base 2's
// population for its owner with those options; the wheel hands it back and the next mission writes it for the
// Japanese.
#include <QtTest/qtestspontaneevent.h>
#include <QWheelEvent>

#include "data/pacific_airbase_sv.h"
#include "end_to_end_fixture.h"
#include "generator/airbases/airbase_icon_table.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/quick_mis_sv.h"

namespace desktop::testing {
namespace {

// A notch of the wheel over `at` of the map, delivered as Qt delivers the user's (QTest has no wheel).
void TurnWheel(QWidget* map, QPoint at) {
    QWheelEvent turn(QPointF(at), map->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, 120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    qApp->notify(map, &turn);
}

// The lines of base 2 (ids 10 to 109 and 33 to 61) among the stationary objects.
std::vector<std::string> Base2Lines(const std::vector<std::string>& lines) {
    std::vector<std::string> base2;
    for (const std::string& line : lines) {
        const int id = std::stoi(line.substr(2, line.find("_Static") - 2));
        if (id < 200) base2.push_back(line);
    }
    return base2;
}

TEST_F(EndToEnd, NewGuineasBase2ChangesHandsByTheWheelAndKeepsItsOptions) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("New Guinea");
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

    const sortiva::AirbaseIconRow* row = sortiva::AirbaseIconsFor("New Guinea");
    ASSERT_NE(row, nullptr);
    QWidget* map = platform().widgetOf(quickMis.picMap);
    const QPoint base2((row->second.x + sortiva::BaseIconSize / 2) / 15,
                       (row->second.y + sortiva::BaseIconSize / 2) / 15);
    QTest::mouseMove(map, base2);
    TurnWheel(map, base2);
    ASSERT_EQ(sortiva::mainSV().CurBase2, "Allied") << "the wheel hands base 2 to the other side";
    // The Japanese, left without a base, were sent to their carrier; with no fleet laid out the user
    // toggles their landing back to the bases, where they write no landing.
    ASSERT_EQ(sortiva::quickMisSV().QuickMisAILandPnt, "Carrier");
    platform().dispatch([&] { sortiva::SortQuickMisLandingPoints(quickMis, sortiva::Side::AI); });
    ASSERT_EQ(sortiva::quickMisSV().QuickMisAILandPnt, "Base");

    sortiva::fmVarAirbaseOpts& dialog = app().form<sortiva::fmVarAirbaseOpts>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(dialog); },
              [&](QWidget&) {
                  seen = true;
                  EXPECT_EQ(dialog.lblAirbase.caption(), "Buna Mission");
                  QTest::mouseRelease(map, Qt::MiddleButton, {}, base2);
                  click(dialog.chkSearchLight);
                  click(dialog.chkAA);
                  EXPECT_TRUE(dialog.chkAALight.ticked());
                  click(dialog.chkGun2);
                  click(dialog.chkGun5);
                  click(dialog.imgOk);
              });
    QTest::mousePress(map, Qt::MiddleButton, {}, base2);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !dialog.visible(); }));
    EXPECT_TRUE(sortiva::pacificAirbaseSV().MVBBase2Props.starts_with("0|0|1|1|1|0|0|1|0|0|1|0|"))
        << sortiva::pacificAirbaseSV().MVBBase2Props;

    // Both bases American: base 1 then base 2, with base 2's light guns 2 and 5 and its searchlights.
    click(quickMis.imgCreate);
    std::vector<std::string> base2Lines = Base2Lines(StationaryLines(missionFile()));
    ASSERT_EQ(base2Lines.size(), 48u + 2u + 4u);
    EXPECT_EQ(base2Lines.front(),
              "  10_Static vehicles.planes.Plane$F4F_FM2 1 155483.88 231756.82 290.00 0.0 us");
    EXPECT_TRUE(base2Lines[48].starts_with("  52_Static vehicles.artillery.Artillery$_50calMG_water_US 1 "))
        << base2Lines[48];
    EXPECT_TRUE(base2Lines[49].starts_with("  55_Static vehicles.artillery.Artillery$_50calMG_water_US 1 "))
        << base2Lines[49];
    EXPECT_EQ(base2Lines[50],
              "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 1 155839.97 231263.05 360.00 0.0");

    // Handed back to the Japanese, base 2 keeps its options.
    QTest::mouseMove(map, base2);
    TurnWheel(map, base2);
    ASSERT_EQ(sortiva::mainSV().CurBase2, "Axis");
    click(quickMis.imgCreate);
    const std::vector<std::string> lines = StationaryLines(missionFile());
    base2Lines = Base2Lines(lines);
    ASSERT_EQ(base2Lines.size(), 48u + 2u + 4u);
    EXPECT_EQ(lines.front(), "  10_Static vehicles.planes.Plane$A6M5 2 155483.88 231756.82 290.00 0.0 ja")
        << "the Axis base comes first";
    EXPECT_TRUE(base2Lines[48].starts_with("  52_Static vehicles.artillery.Artillery$Type98_20mm_JA 2 "))
        << base2Lines[48];
}

}  // namespace
}  // namespace desktop::testing
