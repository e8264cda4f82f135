// Fleet routes laid, tested against the water mask, edited and closed with the mouse on the map picture,
// and the altitude and speed records of Multiple Waypoints routes, through the forms kit.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/text_file.h"
#include "generator/flight_groups/takeoff_landing_lines.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/route_map/point_records.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "naval/naval_water.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "support/list_entries.h"
#include "route_map_program.h"
#include "support/route_map_peer.h"
#include "ui/picture.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::Entries;
using Texts = std::vector<std::string>;

constexpr ui::Colour land = 65280;

// A water mask of 1000 by 1000 pixels: water (black) but for a strip of land from x 300 to 399 pixels
// (4500 to 6000 twips), and the colour value 257 at pixel (10, 10).
class MaskWithLandStrip : public ui::PictureData {
public:
    int widthPixels() const override { return 1000; }
    int heightPixels() const override { return 1000; }
    ui::Colour pixel(int x, int y) const override {
        if (x == 10 && y == 10) return 257;
        if (x == 20 && y == 20) return 256;
        return x >= 300 && x < 400 ? land : 0;
    }
    const std::string& source() const override { return source_; }

private:
    std::string source_ = "mask";
};

using testing::Point;

struct FleetProgram : testing::RouteMapProgram {
    FleetProgram() {
        choose("Okinawa");
        window().picNavSup.setPicture(ui::Picture(std::make_shared<MaskWithLandStrip>()));
        window().optMultiple.setValue(true);
        window().chkNaval.setValue(1);
    }
    void choose(const std::string& map) { applyHidden(map); }
    RouteMap& routeMap() { return routes(); }
    void move(Point p, int button = ui::NoButton) { map().userMouseMove(button, 0, p.x, p.y); }
    // A fleet route of the side's button through the points, finished with a Shift press.
    void fleetRoute(int button, std::initializer_list<Point> points, Point finish) {
        for (const Point p : points)
            press(button, p);
        press(button, finish, ui::ShiftKey);
    }
};

constexpr Point sea1{1500, 3000}, sea2{3000, 4000}, sea3{3500, 2000}, onLand{5000, 3000}, beyondLand{7000, 3000};
// Points of the AI's routes, away from the player's.
constexpr Point aiSea1{1000, 1000}, aiSea2{2000, 1500}, aiSea3{2500, 800};

TEST(NavalWater, MaskColoursAndLegsAcrossLand) {
    FleetProgram program;
    const struct {
        float x, y;
        bool water;
    } pixels[] = {
        {0, 0, true},          // black
        {20 * 15, 20 * 15, true},  // 256
        {10 * 15, 10 * 15, false}, // 257
        {5000, 100, false},        // pure green
        {-15, 100, true},          // outside the mask
        {20000, 100, true},
    };
    for (const auto& p : pixels)
        EXPECT_EQ(IsNavalWater(p.x, p.y), p.water) << p.x << "," << p.y;

    ui::TextList xs{"xs"}, ys{"ys"};
    xs.addItem("1500");
    ys.addItem("3000");
    EXPECT_FALSE(NavalLegCrossesLand(xs, ys, 100, 4000, 3000, 0));
    EXPECT_TRUE(NavalLegCrossesLand(xs, ys, 100, 7000, 3000, 0));
    // From the far side of the strip, moving away from it.
    xs.setList(0, "7000");
    EXPECT_FALSE(NavalLegCrossesLand(xs, ys, 100, 9000, 100, 0));
    // No start point: no crossing, whatever lies between.
    EXPECT_FALSE(NavalLegCrossesLand(xs, ys, 100, 1000, 3000, -1));
    EXPECT_FALSE(NavalLegCrossesLand(xs, ys, 100, 1000, 3000, 1));
}

TEST(FleetRoutes, PressesOnWaterLayTheRouteAndLandIsRefused) {
    FleetProgram program;
    fmQuickMis& w = program.window();
    program.press(ui::LeftButton, sea1);
    program.press(ui::LeftButton, onLand);      // on land: nothing
    program.press(ui::LeftButton, beyondLand);  // water, but the leg crosses the strip
    program.press(ui::LeftButton, sea2);
    EXPECT_EQ(Entries(w.lstNavalX), (Texts{"1500", "3000"}));
    EXPECT_EQ(Entries(w.lstNavalY), (Texts{"3000", "4000"}));
    EXPECT_EQ(w.lstNavalPnts.listCount(), 2);
    program.press(ui::LeftButton, sea3, ui::ShiftKey);
    EXPECT_EQ(EditingState(program.routeMap()).MapClickCount, 1);
    EXPECT_FALSE(EditingState(program.routeMap()).PlyrRouteOpen);
    // Fleet presses leave the air routes and their records alone.
    EXPECT_TRUE(Entries(w.lstFlyPnts).empty());
    EXPECT_TRUE(program.routeMap().Alts(Side::Player).empty());

    // The AI's fleet with the right button; a new route replaces the old one.
    program.fleetRoute(ui::RightButton, {aiSea1, aiSea2}, aiSea3);
    EXPECT_EQ(Entries(w.lstNavalXAI), (Texts{"1000", "2000"}));
    program.fleetRoute(ui::LeftButton, {{3700, 3700}, {3200, 1200}}, {1200, 1200});
    EXPECT_EQ(Entries(w.lstNavalX), (Texts{"3700", "3200"}));
    EXPECT_EQ(Entries(w.lstNavalXAI), (Texts{"1000", "2000"}));
}

TEST(FleetRoutes, ShiftReleaseDrawsBothEndsOfTheLastLegForGood) {
    FleetProgram program;
    program.press(ui::LeftButton, sea1);
    program.press(ui::LeftButton, sea2);
    program.move(sea3);
    const std::size_t before = program.map().drawOps().size();
    program.map().userMouseDown(ui::LeftButton, 0, sea3.x, sea3.y);
    program.map().userMouseUp(ui::LeftButton, ui::ShiftKey, sea3.x, sea3.y, true);
    const auto& ops = program.map().drawOps();
    const int half = EditingState(program.routeMap()).NavalPntSize;
    int squares = 0;
    for (std::size_t i = before; i < ops.size(); ++i) {
        const ui::DrawOp& op = ops[i];
        if (op.kind != ui::DrawOp::Kind::Box || op.mode != ui::DrawMode::CopyPen) continue;
        for (const Point end : {sea2, sea3})
            if (op.x1 == end.x - half && op.y1 == end.y - half && op.x2 == end.x + half) ++squares;
    }
    EXPECT_GE(squares, 2);
}

TEST(FleetRoutes, DraggedFleetPointKeepsItsIndexAndRebuildsTheMetres) {
    FleetProgram program;
    fmQuickMis& w = program.window();
    program.fleetRoute(ui::LeftButton, {sea1, sea2}, sea3);
    const Texts metresBefore = Entries(w.lstNavalPnts);
    program.move(sea1);
    EXPECT_EQ(EditingState(program.routeMap()).HoverPntKind, "PlyrNaval");
    EXPECT_TRUE(program.routeMap().FleetSelected(Side::Player));
    program.map().userMouseDown(ui::LeftButton, 0, sea1.x, sea1.y);
    program.move({2000, 2500}, ui::LeftButton);
    program.map().userMouseUp(ui::LeftButton, 0, 2000, 2500, true);
    EXPECT_EQ(Entries(w.lstNavalX), (Texts{"2000", "3000"}));
    EXPECT_EQ(Entries(w.lstNavalY), (Texts{"2500", "4000"}));
    ASSERT_EQ(w.lstNavalPnts.listCount(), 2);
    EXPECT_NE(w.lstNavalPnts.list(0), metresBefore[0]);
    EXPECT_EQ(w.lstNavalPnts.list(1), metresBefore[1]);
    EXPECT_FALSE(EditingState(program.routeMap()).PntDragging);

    // A drop across the land strip is refused: the point stays being dragged where it was.
    program.move(sea2);
    program.map().userMouseDown(ui::LeftButton, 0, sea2.x, sea2.y);
    program.map().userMouseUp(ui::LeftButton, 0, beyondLand.x, beyondLand.y, true);
    EXPECT_EQ(Entries(w.lstNavalX), (Texts{"2000", "3000"}));
}

TEST(FleetRoutes, InsertionEndsAddPointModeAtThePressAndRightPressOpensTheMenu) {
    FleetProgram program;
    fmQuickMis& w = program.window();
    RouteMap& routeMap = program.routeMap();
    program.fleetRoute(ui::LeftButton, {sea1, sea2}, sea3);

    program.move(sea1);
    program.map().userMouseDown(ui::RightButton, 0, sea1.x, sea1.y);
    EXPECT_TRUE(EditingState(routeMap).WayPntsPopupShown);
    EXPECT_TRUE(EditingState(routeMap).PopupOnPress);
    EXPECT_EQ(EditingState(routeMap).DragPlyrX, 1500);
    // The fleet's menu: Properties... in place of the attack-point entries and Edit...
    EXPECT_TRUE(w.mnuProperties.visible());
    EXPECT_FALSE(w.mnuEdit.visible());
    EXPECT_FALSE(w.mnuAttackPnt.visible());
    EXPECT_EQ(w.mnuDeleteAll.caption(), "Delete All Naval Player Points");
    EXPECT_FALSE(w.mnuDelete.enabled()) << "a route of two points keeps both";
    program.map().userMouseUp(ui::RightButton, 0, sea1.x, sea1.y, true);
    EXPECT_FALSE(EditingState(routeMap).WayPntsPopupShown);
    EXPECT_EQ(w.lstNavalX.listCount(), 2);
    // Properties... opens the fleet editor owned by the quick-mission window, as Edit... does its dialog.
    program.testing::RouteMapProgram::choose(sea1, "mnuProperties");
    program.map().userMouseUp(ui::RightButton, 0, sea1.x, sea1.y, true);
    EXPECT_TRUE(app().form<fmNavalProperties>().visible());
    EXPECT_EQ(app().form<fmNavalProperties>().owner(), &w);

    // Add Point as the menu leaves it: the next press of the side's button inserts after point 0.
    EditingState(routeMap).AddPntMode = true;
    program.map().userMouseMove(ui::NoButton, 0, 2200, 3500);
    program.map().userMouseDown(ui::LeftButton, 0, 2200, 3500);
    EXPECT_FALSE(EditingState(routeMap).AddPntMode);
    program.map().userMouseUp(ui::LeftButton, 0, 2200, 3500, true);
    EXPECT_EQ(Entries(w.lstNavalX), (Texts{"1500", "2200", "3000"}));
    EXPECT_EQ(w.lstNavalPnts.listCount(), 3);
}

TEST(FleetRoutes, ReleaseOfASideWithoutBasePutsItOnTheCarrier) {
    const struct {
        const char* base1;
        const char* base2;
        bool carrier;
    } cases[] = {{"Axis", "Axis", true}, {"Allied", "Axis", false}};
    for (const auto& c : cases) {
        FleetProgram program;
        fmQuickMis& w = program.window();
        w.cboPlyrArmy.setText("USA");  // the player is Allied
        mainSV().CurBase1 = c.base1;
        mainSV().CurBase2 = c.base2;
        ui::TextList& groups = SideFleetGroups(Side::Player);
        groups.clear();
        groups.addItem("100 100 None G1");
        mainSV().PlyrTakeOff = mainSV().PlyrLanding = "Base";
        program.press(ui::LeftButton, sea1);
        EXPECT_EQ(mainSV().PlyrLanding, "Base") << "one point is no route";
        program.fleetRoute(ui::LeftButton, {sea2}, sea3);
        const std::string expected = c.carrier ? "Carrier" : "Base";
        EXPECT_EQ(mainSV().PlyrTakeOff, expected) << c.base1;
        EXPECT_EQ(mainSV().PlyrLanding, expected) << c.base1;
        EXPECT_EQ(quickMisSV().MultiPlyrLandPnt == "Carrier", c.carrier) << c.base1;
        EXPECT_EQ(groups.list(0), c.carrier ? "100 100 0 G1" : "100 100 None G1") << c.base1;
        EXPECT_NE(mainSV().AILanding, "Carrier") << c.base1;
    }
}

// Both sides' planes with their Multiple Waypoints routes, and both fleets drawn over the sea of the mask
// with a strip of land, each fleet route finished with Shift.
void DrawBothFleets(testing::RouteMapProgram& program) {
    fmQuickMis& w = program.window();
    w.cboPlyrPlane1.setText("YAK_3");
    w.cboAIPlane1.setText("BF_109G6");
    program.multipleRoute(ui::LeftButton, {{2000, 6000}, {6000, 2000}});
    program.multipleRoute(ui::RightButton, {{6500, 6000}, {2500, 2500}});
    w.picNavSup.setPicture(ui::Picture(std::make_shared<MaskWithLandStrip>()));
    w.chkNaval.setValue(1);
    for (const auto& [button, points, finish] :
         {std::tuple{ui::LeftButton, std::vector<Point>{sea1, sea2}, sea3},
          std::tuple{ui::RightButton, std::vector<Point>{aiSea1, aiSea2}, aiSea3}}) {
        for (const Point p : points)
            program.press(button, p);
        program.press(button, finish, ui::ShiftKey);
    }
    ASSERT_EQ(w.lstNavalPnts.listCount(), 2);
    ASSERT_EQ(w.lstNavalPntsAI.listCount(), 2);
}

// The owners of the bases belong to the Pacific maps whose bases change sides. After New Guinea's base 2
// went to the Allies by the wheel, both bases are the Allies' when Normandy is chosen; there the German
// groups keep their home base when both fleets sail, and land there as after a fresh start.
TEST(FleetRoutes, BaseOwnersLeftByAnEarlierMapPutNoSideOfAMapWithHomeBasesOnItsCarrier) {
    for (const bool afterNewGuinea : {true, false}) {
        testing::RouteMapProgram program;
        fmQuickMis& w = program.window();
        std::filesystem::create_directories(mainSV().SingleMisDir);
        ASSERT_NO_FATAL_FAILURE(program.chooseNormandy(afterNewGuinea));
        ASSERT_NO_FATAL_FAILURE(DrawBothFleets(program)) << afterNewGuinea;
        for (Side side : BothSides) {
            const TakeOffLandingState state = SideTakeOffLanding(side);
            for (const std::string* place : {&state.Landing, &state.TakeOff, &state.MultiLandPnt})
                EXPECT_NE(*place, "Carrier") << afterNewGuinea;
        }

        w.imgCreate.userClick();
        EXPECT_TRUE(program.test.platform().messages().empty()) << afterNewGuinea;
        const auto mission =
            core::readLines((std::filesystem::path(mainSV().SingleMisDir) / "SortivaQuick.mis").string());
        ASSERT_TRUE(mission) << afterNewGuinea;
        Texts landings;
        for (const std::string& line : *mission)
            if (line.starts_with("  LANDING ")) landings.push_back(line);
        // The German group's landing at its base, and no group's on a ship.
        EXPECT_NE(std::find(landings.begin(), landings.end(), "  LANDING 74052.41 61107.57 0 0"), landings.end())
            << afterNewGuinea;
        for (const std::string& landing : landings)
            EXPECT_FALSE(landing.ends_with("_Chief 0")) << landing;
    }
}

// A water mask of water only.
class AllWater : public ui::PictureData {
public:
    int widthPixels() const override { return 2000; }
    int heightPixels() const override { return 2000; }
    ui::Colour pixel(int, int) const override { return 0; }
    const std::string& source() const override { return source_; }

private:
    std::string source_ = "water";
};

// Guadalcanal in Multiple Waypoints, the American player against the German AI, as a user makes it: both
// routes, the island's base given to the Axis by the wheel and back to the Allies, the Axis fleet laid by
// mouse, AI group 1 dropped on its carrier in the fleet editor and Apply. The Allies hold the island and
// their groups are on no ship: the mission is written without an Allied fleet, the Allied group landing at
// the island and the German group on its carrier.
TEST(FleetRoutes, ABaseHandedBackLeavesTheSideThatHoldsItLandingThereWithoutAFleet) {
    testing::RouteMapProgram program;
    fmQuickMis& w = program.window();
    std::filesystem::create_directories(mainSV().SingleMisDir);
    program.chooseInList("Guadalcanal");
    ASSERT_EQ(mainSV().CurBase1, "Allied");
    program.multipleRoute(ui::LeftButton, {{2000, 6000}, {6000, 2000}});
    program.multipleRoute(ui::RightButton, {{6500, 6000}, {2500, 2500}});
    // The wheel over the island's base icon, twice.
    program.map().userMouseMove(ui::NoButton, 0, 4160, 4220);
    program.map().userMouseWheel(120, 0, 4160, 4220);
    ASSERT_EQ(mainSV().CurBase1, "Axis");
    program.map().userMouseWheel(120, 0, 4160, 4220);
    ASSERT_EQ(mainSV().CurBase1, "Allied");
    w.picNavSup.setPicture(ui::Picture(std::make_shared<AllWater>()));
    w.chkNaval.setValue(1);
    program.press(ui::RightButton, {7000, 1500});
    program.press(ui::RightButton, {9000, 1500});
    program.press(ui::RightButton, {9500, 1000}, ui::ShiftKey);
    ASSERT_EQ(w.lstNavalPntsAI.listCount(), 2);
    program.choose({7000, 1500}, "mnuProperties");
    program.map().userMouseUp(ui::RightButton, 0, 7000, 1500, true);
    fmNavalProperties& editor = app().form<fmNavalProperties>();
    ASSERT_FALSE(editor.PlayerFleetShown());
    // AI group 1's icon, taken 100 right of and 50 below its corner, dropped on the lead carrier.
    editor.picWater.userMouseDown(ui::LeftButton, 0, 10700, 300);
    editor.picWater.userMouseMove(ui::LeftButton, 0, 8380, 4640);
    editor.picWater.userMouseUp(ui::LeftButton, 0, 8380, 4640, true);
    editor.imgApply.userClick();
    ASSERT_EQ(Entries(editor.lstAIPlanesAINavy), Texts{"8280 4590 0 G1"});

    w.imgCreate.userClick();
    EXPECT_EQ(program.test.platform().messages().size(), 0u);
    const auto mission =
        core::readLines((std::filesystem::path(mainSV().SingleMisDir) / "SortivaQuick.mis").string());
    ASSERT_TRUE(mission);
    Texts landings;
    for (const std::string& line : *mission)
        if (line.starts_with("  LANDING ")) landings.push_back(line);
    EXPECT_EQ(landings, (Texts{std::string(BaseLandingLine(Army::Allied, "")),
                               "  LANDING " + w.lstNavalPntsAI.list(0) + " 0 0 110_Chief 0"}));
}

// The fleet editor offers Remove Assignment for a side's group on the side's own fleet unless the enemy
// holds the map's land base; on Normandy each side has its home base, whatever owners New Guinea left.
TEST(FleetRoutes, OnAMapWithHomeBasesTheFleetEditorOffersEachSideRemoveAssignment) {
    for (const bool afterNewGuinea : {true, false}) {
        for (const Side side : BothSides) {
            testing::RouteMapProgram program;
            ASSERT_NO_FATAL_FAILURE(program.chooseNormandy(afterNewGuinea));
            ASSERT_NO_FATAL_FAILURE(DrawBothFleets(program));
            // Properties... of the side's fleet menu opens the editor on that fleet, its own groups beside it.
            const Point fleetPoint = side == Side::Player ? sea1 : aiSea1;
            program.choose(fleetPoint, "mnuProperties");
            program.map().userMouseUp(ui::RightButton, 0, fleetPoint.x, fleetPoint.y, true);
            fmNavalProperties& editor = app().form<fmNavalProperties>();
            ASSERT_EQ(editor.PlayerFleetShown(), side == Side::Player);
            ui::TextList& groups = side == Side::Player ? editor.lstPlyrPlanes : editor.lstAIPlanesAINavy;
            ASSERT_EQ(Entries(groups), Texts{"10600 250 None G1"});
            // The group's icon, taken 100 right of and 50 below its corner, is dropped on the lead carrier.
            ui::PictureBox& water = editor.picWater;
            water.userMouseDown(ui::LeftButton, 0, 10700, 300);
            water.userMouseMove(ui::LeftButton, 0, 8380, 4640);
            water.userMouseUp(ui::LeftButton, 0, 8380, 4640, true);
            ASSERT_EQ(Entries(groups), Texts{"8280 4590 0 G1"});

            program.test.platform().choosePopupEntry("mnuRemAssign");
            water.userMouseDown(ui::RightButton, 0, 8380, 4640);
            water.userMouseUp(ui::RightButton, 0, 8380, 4640, true);
            EXPECT_EQ(Entries(groups), Texts{"8280 4590 None G1"}) << afterNewGuinea << " " << int(side);
        }
    }
}

TEST(FleetRoutes, OutsideMultipleAFleetPointOfASideWithABaseOffersItsLandingToggle) {
    for (const char* base1 : {"Allied", "Axis"}) {
        FleetProgram program;
        fmQuickMis& w = program.window();
        RouteMap& routeMap = program.routeMap();
        w.optIndividual.setValue(true);
        w.chkNaval.setValue(0);
        w.cboPlyrArmy.setText("USA");  // the player is Allied
        mainSV().CurBase1 = base1;
        mainSV().CurBase2 = "Axis";
        for (ui::TextList* list : {&w.lstNavalX, &w.lstNavalY}) list->clear();
        w.lstNavalX.addItem("1500");
        w.lstNavalY.addItem("3000");
        quickMisSV().QuickMisPlyrLandPnt = "Base";
        const bool holdsBase = std::string(base1) == "Allied";

        program.move(sea1);
        EXPECT_EQ(EditingState(routeMap).PlyrCarrierHover, holdsBase) << base1;
        EXPECT_FALSE(EditingState(routeMap).AICarrierHover) << base1;
        program.test.platform().choosePopupEntry("mnuTogLanding");
        program.map().userMouseDown(ui::LeftButton, 0, sea1.x, sea1.y);
        program.map().userMouseUp(ui::LeftButton, 0, sea1.x, sea1.y, true);
        EXPECT_EQ(quickMisSV().QuickMisPlyrLandPnt, holdsBase ? "Carrier" : "Base") << base1;
        EXPECT_TRUE(Entries(w.lstXAI).empty()) << "the press laid no air route point";

        program.move({8000, 8000});
        EXPECT_FALSE(EditingState(routeMap).PlyrCarrierHover) << base1;
    }
}

// On Normandy both sides hold their home bases, whatever owners New Guinea left, so outside Multiple
// Waypoints a point of either side's fleet offers that side's landing toggle.
TEST(FleetRoutes, OnAMapWithHomeBasesNoFleetPointOffersALandingToggleLeftByAnEarlierMap) {
    // The owners New Guinea left must not make Normandy offer what a fresh start does not.
    for (const bool afterNewGuinea : {true, false}) {
        testing::RouteMapProgram program;
        fmQuickMis& w = program.window();
        ASSERT_NO_FATAL_FAILURE(program.chooseNormandy(afterNewGuinea));
        w.optIndividual.setValue(true);
        w.chkNaval.setValue(0);
        const struct {
            Side side;
            Point point;
            bool RouteMapState::*hover;
            std::string& landing;
        } fleets[] = {{Side::Player, sea1, &RouteMapState::PlyrCarrierHover, quickMisSV().QuickMisPlyrLandPnt},
                      {Side::AI, aiSea1, &RouteMapState::AICarrierHover, quickMisSV().QuickMisAILandPnt}};
        for (const auto& fleet : fleets) {
            w.navalX(fleet.side).addItem(std::to_string(int(fleet.point.x)));
            w.navalY(fleet.side).addItem(std::to_string(int(fleet.point.y)));
        }
        for (const auto& fleet : fleets) {
            ASSERT_EQ(fleet.landing, "Base");
            program.map().userMouseMove(ui::NoButton, 0, fleet.point.x, fleet.point.y);
            EXPECT_FALSE(EditingState(program.routes()).*fleet.hover) << afterNewGuinea << " " << int(fleet.side);
            program.test.platform().choosePopupEntry("mnuTogLanding");
            program.map().userMouseDown(ui::LeftButton, 0, fleet.point.x, fleet.point.y);
            program.map().userMouseUp(ui::LeftButton, 0, fleet.point.x, fleet.point.y, true);
            EXPECT_EQ(fleet.landing, "Base") << afterNewGuinea << " " << int(fleet.side);
        }
    }
}

TEST(MultipleRoutes, RecordsHoldTheFourGroupsInFixedColumns) {
    const struct {
        PointRecordSettings settings;
        const char* altitudes;
        const char* speeds;
    } cases[] = {
        {{"500", true, "50", "300 metres", true, false, "400"}, "500  800  500  800  ", "400400400400"},
        {{"500", false, "300", "300 metres", true, false, "400"}, "500  500  500  800  ", "350350350350"},
        {{"10000", true, "50", "1000 metres", false, true, "4500"}, "10000100001100011000", "450450450450"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointAltitudeRecord(c.settings), c.altitudes);
        EXPECT_EQ(PointSpeedRecord(c.settings), c.speeds);
    }
}

TEST(MultipleRoutes, ClicksKeepTheListsAndRecordsInStep) {
    FleetProgram program;
    fmQuickMis& w = program.window();
    RouteMap& routeMap = program.routeMap();
    w.chkNaval.setValue(0);
    w.chkUseAdvanced.setValue(1);
    fmAdvanced& advanced = program.test.app().form<fmAdvanced>();
    advanced.lblPlyrAlt.setCaption("300 metres");
    advanced.imgPlyr2High.setVisible(true);
    advanced.imgPlyr3High.setVisible(false);
    advanced.cboPlyrSpeed.setText("400");
    w.cboPlyrAltitude.setText("500");
    w.cboAIAltitude.setText("1000");
    for (const Point p : {sea1, sea2, sea3})
        program.press(ui::LeftButton, p);
    EXPECT_EQ(w.lstX.listCount(), 3);
    EXPECT_EQ(w.lstFlyPnts.listCount(), 3);
    EXPECT_EQ(routeMap.Alts(Side::Player), Texts(3, "500  800  500  800  "));
    EXPECT_EQ(routeMap.Spds(Side::Player), Texts(3, "400400400400"));
    EXPECT_TRUE(routeMap.Alts(Side::AI).empty());
    program.press(ui::LeftButton, sea1, ui::ShiftKey);

    // A new route starts its records afresh; the AI's route takes the AI's settings.
    program.press(ui::RightButton, aiSea1);
    EXPECT_EQ(w.lstXAI.listCount(), 1);
    ASSERT_EQ(routeMap.Alts(Side::AI).size(), 1u);
    EXPECT_EQ(routeMap.Alts(Side::AI)[0].substr(0, 5), "1000 ");
    EXPECT_EQ(routeMap.Alts(Side::AI)[0].substr(15), "1050 ");  // the AI's height caption: "50 metres"
    EXPECT_EQ(routeMap.Alts(Side::Player).size(), 3u);
}

}  // namespace
}  // namespace sortiva
