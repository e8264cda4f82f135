// The airbases on the route map: the icons of each kind of map in their owners' colours, the take-off and
// landing marks of the groups that use each base, and the marks beside the fleets' first points; read
// back from the drawing operations of the map picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/airbases/airbase_icon_table.h"
#include "generator/airbases/airbase_icons.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/map_calibration.h"
#include "generator/route_map/overlay_layers.h"
#include "naval/carrier_groups.h"
#include "naval/fmNavalProperties.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "support/list_entries.h"
#include "support/map_choice_program.h"
#include "ui/picture_box.h"

namespace sortiva {
namespace {

using Texts = std::vector<std::string>;

struct AirbaseProgram : testing::MapChoiceProgram {
    explicit AirbaseProgram(bool french = false) : MapChoiceProgram(french) {}

    void chooseMap(const std::string& name) {
        ASSERT_GE(maps().lstMaps.findExact(name), 0) << name;
        applyHidden(name);
    }
    // The map chosen and the waypoint mode selected.
    fmQuickMis& onMap(const std::string& name, ui::OptionButton fmQuickMis::*mode) {
        chooseMap(name);
        (window().*mode).setValue(true);
        return window();
    }
    void playerFliesFor(const char* country) { window().cboPlyrArmy.setText(country); }

    // What the airbase layer paints on a cleared map picture, one text per picture: which picture and its
    // rectangle.
    Texts drawnBases() {
        fmQuickMis& w = window();
        w.picMap.cls();
        DrawAirbaseIcons(w);
        return paintedPictures();
    }
    Texts drawnFleetMarks(Side side) {
        fmQuickMis& w = window();
        w.picMap.cls();
        side == Side::Player ? DrawNavalPlyrTOffLandPoints(w) : DrawNavalAITOffLandPoints(w);
        return paintedPictures();
    }
    Texts paintedPictures() {
        fmQuickMis& w = window();
        Texts painted;
        for (const ui::DrawOp& op : w.picMap.drawOps()) {
            EXPECT_EQ(op.kind, ui::DrawOp::Kind::Picture);
            const ui::Picture& p = op.picture;
            const char* name = p == w.picRedPlane    ? "red"
                               : p == w.picBluePlane ? "blue"
                               : p == w.picTakeOff   ? "take-off"
                               : p == w.picLand      ? "landing"
                                                     : "?";
            painted.push_back(std::string(name) + " " + std::to_string(int(op.x1)) + "," +
                              std::to_string(int(op.y1)) + " " + std::to_string(int(op.x2 - op.x1)) + "x" +
                              std::to_string(int(op.y2 - op.y1)));
        }
        return painted;
    }
};

TEST(AirbaseIcons, TheFourIconPicturesAreLoadedAndDistinct) {
    AirbaseProgram program;
    fmQuickMis& w = program.window();
    const std::vector<const ui::Picture*> icons{&w.picRedPlane, &w.picBluePlane, &w.picTakeOff, &w.picLand};
    for (std::size_t i = 0; i < icons.size(); ++i) {
        ASSERT_FALSE(icons[i]->isNull()) << i;
        for (std::size_t j = i + 1; j < icons.size(); ++j)
            EXPECT_FALSE(*icons[i] == *icons[j]) << i << " " << j;
    }
}

// Every map that the route map can draw on has its airbases; a literal name mistyped in either table
// leaves its map without bases.
TEST(AirbaseIcons, EveryCalibratedMapHasItsBases) {
    AirbaseProgram program;
    int names = 0;
    for (const MapCalibration& row : MapCalibrationTable()) {
        EXPECT_NE(AirbaseIconsFor(MapDisplayName(row.map)), nullptr) << MapDisplayName(row.map);
        ++names;
    }
    EXPECT_GE(names, 48);
    EXPECT_EQ(AirbaseIconTable().size(), 40u);
}

// Union mode, both sides landing at their bases: each icon carries its own side's landing mark and no
// take-off mark, whatever the take-off boxes say.
TEST(AirbaseIcons, FixedPairMapsInEitherLanguageAndUnderEitherName) {
    const struct {
        bool french;
        const char* map;
        Texts painted;
    } cases[] = {
        {false, "Berlin", {"red 2680,7630 580x580", "landing 3180,7750 450x450", "blue 6350,750 580x580",
                           "landing 6850,870 450x450"}},
        {true, "Crimée", {"red 3420,6200 580x580", "landing 3920,6320 450x450", "blue 2040,2710 580x580",
                          "landing 2540,2830 450x450"}},
        {false, "Moscow Winter", {"red 1400,4370 580x580", "landing 1900,4490 450x450",
                                  "blue 5790,4280 580x580", "landing 6290,4400 450x450"}},
        {false, "Normandy January (Brit Base)", {"red 5640,30 580x580", "landing 6140,150 450x450",
                                                 "blue 5790,3000 580x580", "landing 6290,3120 450x450"}},
        {true, "Norway", {"red 650,7220 580x580", "landing 1150,7340 450x450", "blue 3720,100 580x580",
                          "landing 4220,220 450x450"}},
    };
    for (const auto& c : cases) {
        AirbaseProgram program(c.french);
        program.chooseMap(c.map);
        fmQuickMis& w = program.window();
        w.optUnion.setValue(true);
        w.chkPlyrTakeOff.setValue(1);
        quickMisSV().QuickMisPlyrLandPnt = quickMisSV().QuickMisAILandPnt = "Base";
        EXPECT_EQ(program.drawnBases(), c.painted) << c.map;
    }
}

TEST(AirbaseIcons, LandingOnTheCarrierLeavesTheBaseWithoutItsMark) {
    AirbaseProgram program;
    program.chooseMap("Berlin");
    program.window().optIndividual.setValue(true);
    quickMisSV().QuickMisPlyrLandPnt = "Base";
    quickMisSV().QuickMisAILandPnt = "Carrier";
    EXPECT_EQ(program.drawnBases(),
              (Texts{"red 2680,7630 580x580", "landing 3180,7750 450x450", "blue 6350,750 580x580"}));
}

// Multiple mode on a fixed pair: the take-off mark needs the owner's box; a group on no ship brings its
// base's marks back although the side uses the carrier; an empty place counts as the base.
TEST(AirbaseIcons, MultipleModeMarksFollowTheOwnerGroup) {
    AirbaseProgram program;
    fmQuickMis& w = program.onMap("Berlin", &fmQuickMis::optMultiple);
    MainSV& main = mainSV();
    fmNavalProperties& fleets = program.test.app().form<fmNavalProperties>();

    main.PlyrTakeOff = main.PlyrLanding = "";
    main.AITakeOff = main.AILanding = "Carrier";
    SetGroupShips(fleets.lstAIPlanesAINavy, "0");  // the AI's groups on their carrier
    w.chkPlyrTakeOff.setValue(1);
    w.chkAITakeOff.setValue(1);
    EXPECT_EQ(program.drawnBases(),
              (Texts{"red 2680,7630 580x580", "take-off 2310,7630 450x450", "landing 3180,7750 450x450",
                     "blue 6350,750 580x580"}));
    EXPECT_EQ(main.PlyrTakeOff, "Base");
    EXPECT_EQ(main.PlyrLanding, "Base");

    fleets.lstAIPlanesAINavy.clear();
    fleets.lstAIPlanesAINavy.addItem("100 200 0 G1");
    fleets.lstAIPlanesAINavy.addItem("100 300 None G2");
    w.chkPlyrTakeOff.setValue(0);
    EXPECT_EQ(program.drawnBases(),
              (Texts{"red 2680,7630 580x580", "landing 3180,7750 450x450", "blue 6350,750 580x580",
                     "take-off 5980,750 450x450", "landing 6850,870 450x450"}));

    // With the player flying for the Axis, the Allied icon carries the AI's marks.
    program.playerFliesFor("Germany");
    ASSERT_FALSE(PlayerIsAllied());
    w.chkPlyrTakeOff.setValue(1);
    main.PlyrTakeOff = main.PlyrLanding = "Base";
    main.AITakeOff = main.AILanding = "Carrier";
    fleets.lstAIPlanesAINavy.clear();
    EXPECT_EQ(program.drawnBases(),
              (Texts{"red 2680,7630 580x580", "blue 6350,750 580x580", "take-off 5980,750 450x450",
                     "landing 6850,870 450x450"}));
}

TEST(AirbaseIcons, OneBaseMapsPaintTheOwnerOfTheBase) {
    const struct {
        const char* owner;
        Texts painted;
    } cases[] = {
        {"Axis", {"blue 12690,5900 580x580"}},
        {"Allied", {"red 12690,5900 580x580", "landing 13190,6020 450x450"}},
        {"", {"red 12690,5900 580x580", "landing 13190,6020 450x450"}},
    };
    for (const auto& c : cases) {
        AirbaseProgram program;
        program.chooseMap("Midway");
        program.window().optUnion.setValue(true);
        mainSV().CurBase1 = c.owner;
        quickMisSV().QuickMisPlyrLandPnt = "Base";
        quickMisSV().QuickMisAILandPnt = "Base";
        // The player flies for the Allies: an Axis base carries the AI's marks, which land on the carrier.
        quickMisSV().QuickMisAILandPnt = "Carrier";
        EXPECT_EQ(program.drawnBases(), c.painted) << c.owner;
    }
}

// New Guinea with base 1 Allied and base 2 Axis; both sides land at base 2, the player takes off from
// base 1. The Allied base 1 is drawn for the player's take-off only, and still the player's landing mark
// goes to base 2, where the marks are painted twice over.
TEST(AirbaseIcons, TwoBaseMapsPaintEachGroupAtItsNamedBases) {
    AirbaseProgram program;
    fmQuickMis& w = program.onMap("New Guinea", &fmQuickMis::optMultiple);
    MainSV& main = mainSV();
    QuickMisSV& sv = quickMisSV();
    main.CurBase1 = "Allied";
    main.CurBase2 = "Axis";
    sv.MultiVarPlyrLandingBase = sv.MultiVarAILandingBase = "Base2";
    sv.MultiVarPlyrTOffBase = "Base1";
    sv.MultiVarAITOffBase = "Base2";
    sv.MultiPlyrTOffPnt = sv.MultiPlyrLandPnt = "Base";
    sv.MultiAITOffPnt = "Base";
    sv.MultiAILandPnt = "Carrier";
    w.chkPlyrTakeOff.setValue(1);
    w.chkAITakeOff.setValue(0);

    const Texts player{"take-off 130,2900 450x450", "landing 5590,240 450x450"};
    Texts expected{"red 500,2900 580x580"};
    expected.insert(expected.end(), player.begin(), player.end());  // base 1: the take-off call alone
    expected.push_back("blue 5090,120 580x580");                     // base 2: the AI's, landing on its carrier
    EXPECT_EQ(program.drawnBases(), expected);
    EXPECT_EQ(airbaseIconsSV().base1, (IconCorner{500, 2900}));
    EXPECT_EQ(airbaseIconsSV().base2, (IconCorner{5090, 120}));

    // A base held by neither side is red and has no marks; the next map of another kind leaves the
    // corners of the two-base map.
    main.CurBase1 = "";
    EXPECT_EQ(program.drawnBases(), (Texts{"red 500,2900 580x580", "blue 5090,120 580x580"}));
    program.chooseMap("Berlin");
    program.drawnBases();
    EXPECT_EQ(airbaseIconsSV().base1, (IconCorner{500, 2900}));
}

TEST(AirbaseIcons, AMapWithoutBasesGetsNothing) {
    AirbaseProgram program;
    program.chooseMap("Kyushu");
    program.drawnBases();
    program.maps().lstMaps.setListIndex(-1);
    EXPECT_TRUE(program.drawnBases().empty());
    EXPECT_EQ(airbaseIconsSV().base1, (IconCorner{2680, 6040}));
}

// The bombers of the Individual mode choose their target base at each redraw of a two-base map, the
// player's from the second point of the player's route.
TEST(AirbaseIcons, TheTargetBaseFollowsTheRouteOnlyWhenBombingInIndividualMode) {
    AirbaseProgram program;
    program.chooseMap("New Guinea");
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    mainSV().CurBase1 = "Axis";
    mainSV().CurBase2 = "Axis";
    w.lstX.clear(), w.lstY.clear();
    for (const char* x : {"100", "5000"}) w.lstX.addItem(x);
    for (const char* y : {"100", "300"}) w.lstY.addItem(y);  // nearest base 2
    w.chkPlyrBomb.setValue(1);
    w.chkAttackAirBase.setValue(1);
    quickMisSV().MultiVarPlyrTargetBase = "unchosen";
    quickMisSV().MultiVarAITargetBase = "unchosen";
    program.drawnBases();
    EXPECT_EQ(quickMisSV().MultiVarPlyrTargetBase, "Base2");
    EXPECT_EQ(quickMisSV().MultiVarAITargetBase, "unchosen");  // the AI has no route

    w.optUnion.setValue(true);
    for (const char* x : {"100", "5000"}) w.lstX.addItem(x);
    for (const char* y : {"100", "300"}) w.lstY.addItem(y);
    w.chkPlyrBomb.setValue(1);
    quickMisSV().MultiVarPlyrTargetBase = "unchosen";
    program.drawnBases();
    EXPECT_EQ(quickMisSV().MultiVarPlyrTargetBase, "unchosen");
}

// The carrier marks beside a fleet's first point: outside the Multiple mode the landing place decides;
// in the Multiple mode on a one-base map held by the enemy, the side goes onto its carrier.
TEST(CarrierMarks, LandingOnTheCarrierOutsideMultipleMode) {
    AirbaseProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    w.lstNavalXAI.clear(), w.lstNavalYAI.clear();
    EXPECT_TRUE(program.drawnFleetMarks(Side::AI).empty());
    w.lstNavalXAI.addItem("4000");
    w.lstNavalYAI.addItem("3000");
    quickMisSV().QuickMisAILandPnt = "Carrier";
    EXPECT_EQ(program.drawnFleetMarks(Side::AI), (Texts{"landing 4030,2500 450x450"}));
    quickMisSV().QuickMisAILandPnt = "Base";
    EXPECT_TRUE(program.drawnFleetMarks(Side::AI).empty());
}

TEST(CarrierMarks, TheEnemyHoldingTheOnlyBasePutsTheSideOnACarrier) {
    AirbaseProgram program;
    program.chooseMap("Midway");
    program.playerFliesFor("Germany");
    fmQuickMis& w = program.window();
    w.optMultiple.setValue(true);
    mainSV().CurBase1 = "Allied";
    fmNavalProperties& fleets = program.test.app().form<fmNavalProperties>();
    fleets.lstAxisNavalProp.clear();
    fleets.lstAxisNavalProp.addItem("IJNYamato 5000 4000 1");
    fleets.lstAxisNavalProp.addItem("IJNDestroyer 5200 4000 1");
    fleets.lstPlyrPlanes.clear();
    fleets.lstPlyrPlanes.addItem("10 20 None G1");
    fleets.lstPlyrPlanes.addItem("10 40 3 G2");
    mainSV().PlyrTakeOff = mainSV().PlyrLanding = "Base";
    w.chkPlyrTakeOff.setValue(1);
    w.lstNavalX.clear(), w.lstNavalY.clear();
    w.lstNavalX.addItem("6000");
    w.lstNavalY.addItem("5000");

    // The take-off tests come before the carrier start: its mark shows from the next redraw on.
    EXPECT_EQ(program.drawnFleetMarks(Side::Player), (Texts{"landing 6030,4500 450x450"}));
    EXPECT_EQ(testing::Entries(fleets.lstAxisNavalProp),
              (Texts{"IJNCVGeneric 8570 4880 1", "IJNDestroyer 5200 4000 1"}));
    EXPECT_EQ(testing::Entries(fleets.lstPlyrPlanes), (Texts{"10 20 0 G1", "10 40 3 G2"}));
    EXPECT_EQ(mainSV().PlyrTakeOff, "Carrier");
    EXPECT_EQ(mainSV().PlyrLanding, "Carrier");
    EXPECT_EQ(program.drawnFleetMarks(Side::Player),
              (Texts{"take-off 5520,5050 450x450", "landing 6030,4500 450x450"}));

    // A carrier already leading stays; a base of the side's own starts nothing.
    fleets.lstAxisNavalProp.setList(0, "IJNAkagiCV 1 2 1");
    program.drawnFleetMarks(Side::Player);
    EXPECT_EQ(fleets.lstAxisNavalProp.list(0), "IJNAkagiCV 1 2 1");
    mainSV().CurBase1 = "Axis";
    fleets.lstAxisNavalProp.setList(0, "IJNYamato 5000 4000 1");
    program.drawnFleetMarks(Side::Player);
    EXPECT_EQ(fleets.lstAxisNavalProp.list(0), "IJNYamato 5000 4000 1");
}

}  // namespace
}  // namespace sortiva
