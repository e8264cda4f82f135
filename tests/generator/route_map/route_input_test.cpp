// Routes laid, dragged and followed by the rubber band with the mouse on the map picture, through the
// forms kit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/route_map/route_map.h"
#include "support/list_entries.h"
#include "route_map_program.h"
#include "support/route_map_peer.h"
#include "ui/picture_box.h"
#include "ui/types.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::Entries;
using Texts = std::vector<std::string>;

using testing::HasCircleAt;
using testing::Point;
using testing::RouteMapProgram;

constexpr Point plyrStart{700, 3001}, plyrPoint2{2000, 6000}, aiStart{2500, 1200}, aiPoint2{900, 4100};

// Metres of the routes above on three maps: start, midpoint, point 2; and the Multiple route through the
// player's two points and the AI's start.
const struct {
    const char* map;
    Texts player, ai, multiple;
} routes[] = {
    {"Berlin",
     {"7006.3 53157.65", "13512.15 38149.15", "20018 23140.66"},
     {"25022.5 71183.86", "17015.3 56670.81", "9008.1 42157.76"},
     {"7006.3 53157.65", "20018 23140.66", "25022.5 71183.86"}},
    {"Slovakia",
     {"11163.9 86899.84", "21791.95 62323.02", "32420 37746.2"},
     {"40642.5 116394.8", "27533.25 92612.52", "14424 68830.2"},
     {"11163.9 86899.84", "32454 37785.21", "40642.5 116394.8"}},
    {"Okinawa",
     {"-3317 73480.98", "7531.5 48484.32", "18380 23487.66"},
     {"26725 103503.7", "13373 79332.16", "21 55160.66"},
     {"-3317 73480.98", "18380 23487.66", "26725 103503.7"}},
};

TEST(RouteInput, TwoClickRoutesInEachModeGiveTheirMetres) {
    for (const auto& r : routes) {
        RouteMapProgram program;
        program.chooseMap(r.map);
        fmQuickMis& w = program.window();

        w.optUnion.setValue(true);
        program.press(ui::LeftButton, plyrStart);
        EXPECT_TRUE(Entries(w.lstFlyPnts).empty()) << r.map;
        program.press(ui::RightButton, aiStart);  // no role in the Union mode
        program.press(ui::LeftButton, plyrPoint2);
        EXPECT_EQ(Entries(w.lstFlyPnts), r.player) << r.map;
        EXPECT_EQ(Entries(w.lstX), (Texts{"700", "2000"})) << r.map;
        EXPECT_TRUE(Entries(w.lstXAI).empty()) << r.map;
        // The mission is rebuilt as soon as the route is complete.
        EXPECT_GT(w.lstQuickMisFile.listCount(), 0) << r.map;

        w.optIndividual.setValue(true);
        program.press(ui::LeftButton, plyrStart);
        program.press(ui::RightButton, aiStart);  // refused while the player's route holds one point
        EXPECT_TRUE(Entries(w.lstXAI).empty()) << r.map;
        program.press(ui::LeftButton, plyrPoint2);
        program.press(ui::RightButton, aiStart);
        program.press(ui::RightButton, aiPoint2);
        EXPECT_EQ(Entries(w.lstFlyPnts), r.player) << r.map;
        EXPECT_EQ(Entries(w.lstFlyPntsAI), r.ai) << r.map;

        // A new route's first press keeps the old metres until its second.
        program.press(ui::LeftButton, {3500, 3500});
        EXPECT_EQ(Entries(w.lstX), Texts{"3500"}) << r.map;
        EXPECT_EQ(Entries(w.lstFlyPnts), r.player) << r.map;
    }
}

TEST(RouteInput, FirstPressOfANewRouteRedrawsTheOtherRouteAndFlagsTheNewStart) {
    RouteMapProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    program.press(ui::LeftButton, plyrStart);
    program.press(ui::LeftButton, plyrPoint2);
    program.press(ui::RightButton, aiStart);
    program.press(ui::RightButton, aiPoint2);

    constexpr Point newStart{3500, 3500};
    program.press(ui::LeftButton, newStart);
    // The picture was cleared: the old player route is gone, the AI's route is drawn again.
    EXPECT_FALSE(HasCircleAt(program.map(), plyrPoint2));
    EXPECT_TRUE(HasCircleAt(program.map(), aiStart));
    EXPECT_TRUE(HasCircleAt(program.map(), aiPoint2));
    EXPECT_TRUE(HasCircleAt(program.map(), newStart));
    // The start flag's pole rises from the new first point.
    const double r = EditingState(*w.routeMap).RoutePntRadius;
    bool pole = false;
    for (const ui::DrawOp& op : program.map().drawOps())
        pole |= op.kind == ui::DrawOp::Kind::Line && op.x1 == newStart.x && op.y1 == newStart.y &&
                op.x2 == newStart.x && op.y2 == newStart.y - 3 * r;
    EXPECT_TRUE(pole);

    // In the Multiple mode the AI's new route clears the picture and draws the player's route again.
    w.optMultiple.setValue(true);
    program.press(ui::LeftButton, plyrStart);
    program.press(ui::LeftButton, plyrPoint2);
    program.press(ui::LeftButton, newStart, ui::ShiftKey);
    program.press(ui::RightButton, aiStart);
    EXPECT_TRUE(HasCircleAt(program.map(), plyrStart));
    EXPECT_TRUE(HasCircleAt(program.map(), plyrPoint2));
    EXPECT_FALSE(HasCircleAt(program.map(), aiPoint2));
    EXPECT_TRUE(HasCircleAt(program.map(), aiStart));
}

TEST(RouteInput, MultipleRouteTakesEachPointWithTheStartFactorsAndEndsOnShift) {
    for (const auto& r : routes) {
        RouteMapProgram program;
        program.chooseMap(r.map);
        fmQuickMis& w = program.window();
        w.optMultiple.setValue(true);
        program.press(ui::LeftButton, plyrStart, ui::ShiftKey);  // Shift cannot begin a route
        EXPECT_TRUE(Entries(w.lstX).empty()) << r.map;
        for (const Point p : {plyrStart, plyrPoint2, aiStart})
            program.press(ui::LeftButton, p);
        program.press(ui::RightButton, aiPoint2);  // the player's route is being entered
        program.press(ui::LeftButton, {5000, 5000}, ui::ShiftKey);
        EXPECT_EQ(Entries(w.lstFlyPnts), r.multiple) << r.map;
        EXPECT_TRUE(Entries(w.lstXAI).empty()) << r.map;
        EXPECT_EQ(EditingState(*w.routeMap).MapClickCount, 1) << r.map;
        EXPECT_FALSE(EditingState(*w.routeMap).PlyrRouteOpen) << r.map;
    }
}

TEST(RouteInput, IgnoredShiftPressDropsEveryRouteOfOnePoint) {
    RouteMapProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    w.optMultiple.setValue(true);
    // Each side holds a route of one point and no route is being entered.
    w.lstX.addItem("700");
    w.lstY.addItem("3001");
    w.lstXAI.addItem("2500");
    w.lstYAI.addItem("1200");
    program.press(ui::LeftButton, {5000, 5000}, ui::ShiftKey);
    EXPECT_TRUE(Entries(w.lstX).empty());
    EXPECT_TRUE(Entries(w.lstXAI).empty());
    EXPECT_TRUE(Entries(w.lstYAI).empty());
}

TEST(RouteInput, DraggedPointKeepsItsIndexAndRebuildsTheMetres) {
    RouteMapProgram program;
    program.chooseMap("Okinawa");
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    program.press(ui::LeftButton, plyrStart);
    program.press(ui::LeftButton, plyrPoint2);
    program.drag(plyrPoint2, {2600, 5200});
    EXPECT_EQ(Entries(w.lstX), (Texts{"700", "2600"}));
    EXPECT_EQ(Entries(w.lstY), (Texts{"3001", "5200"}));
    EXPECT_EQ(Entries(w.lstFlyPnts), (Texts{"-3317 73480.98", "12538.5 55152.32", "28394 36823.66"}));
    EXPECT_FALSE(EditingState(*w.routeMap).PntDragging);
    EXPECT_FALSE(EditingState(*w.routeMap).PlyrPntSelected);
}

TEST(RouteInput, PointerJustOutsideTheHitBoxDragsNothing) {
    RouteMapProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    program.press(ui::LeftButton, plyrStart);
    program.press(ui::LeftButton, plyrPoint2);
    const int h = EditingState(*w.routeMap).RoutePntHitSize;
    ASSERT_GT(h, 0);
    program.map().userMouseMove(ui::NoButton, 0, plyrPoint2.x - h, plyrPoint2.y);
    EXPECT_FALSE(EditingState(*w.routeMap).EditCursorShown);
    program.map().userMouseMove(ui::NoButton, 0, plyrPoint2.x - h + 1, plyrPoint2.y);
    EXPECT_TRUE(EditingState(*w.routeMap).EditCursorShown);
    EXPECT_EQ(EditingState(*w.routeMap).CurPntIndex, 1);
}

// The player's Multiple-mode route on Berlin being entered: two points laid, the band out to (3000, 3000).
struct BandProgram : RouteMapProgram {
    BandProgram() {
        chooseMap("Berlin");
        window().optMultiple.setValue(true);
        press(ui::LeftButton, plyrStart);
        press(ui::LeftButton, plyrPoint2);
        map().userMouseMove(ui::NoButton, 0, 3000, 3000);
    }
};

TEST(RouteInput, RubberBandLeavesThePictureAsItWas) {
    BandProgram program;
    fmQuickMis& w = program.window();
    const std::vector<ui::DrawOp> withBandAtA = program.map().drawOps();
    program.map().userMouseMove(ui::NoButton, 0, 4000, 1000);
    EXPECT_NE(program.map().drawOps(), withBandAtA);
    program.map().userMouseMove(ui::NoButton, 0, 3000, 3000);
    EXPECT_EQ(program.map().drawOps(), withBandAtA);

    // Ending the route takes the band away (no redraw follows for a route of two points): no inverted
    // stroke reaches the pointer's last place.
    program.map().userMouseMove(ui::NoButton, 0, 4500, 1500);
    program.map().userMouseDown(ui::LeftButton, ui::ShiftKey, 4500, 1500);
    program.map().userMouseUp(ui::LeftButton, ui::ShiftKey, 4500, 1500, true);
    for (const ui::DrawOp& op : program.map().drawOps()) {
        if (op.mode != ui::DrawMode::Invert) continue;
        EXPECT_FALSE((op.x2 == 4500 && op.y2 == 1500) || (op.x1 == 4500 && op.y1 == 1500));
    }
    EXPECT_FALSE(EditingState(*w.routeMap).BandShown);
    EXPECT_EQ(Entries(w.lstX), (Texts{"700", "2000"}));
}

TEST(RouteInput, CtrlPressLaysNothing) {
    RouteMapProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    for (const bool multiple : {false, true}) {
        (multiple ? w.optMultiple : w.optIndividual).setValue(true);
        program.press(ui::LeftButton, plyrStart, ui::CtrlKey);
        EXPECT_TRUE(Entries(w.lstX).empty()) << multiple;
        program.press(ui::LeftButton, plyrStart);
        EXPECT_EQ(w.lstX.listCount(), 1) << "the same press without Ctrl lays a point";
        w.lstX.clear();
        w.lstY.clear();
        w.routeMap->EndRouteEntry();
    }
}

// A release that follows Esc, or a command of the waypoint menu, leaves the picture as it is.
TEST(RouteInput, ReleaseAfterEscOrAMenuCommandDrawsNothing) {
    BandProgram program;
    fmQuickMis& w = program.window();
    ASSERT_TRUE(EditingState(*w.routeMap).BandShown);
    program.map().userKeyPress(27);
    ASSERT_TRUE(EditingState(*w.routeMap).EscPressed);
    const std::vector<ui::DrawOp> afterEsc = program.map().drawOps();
    program.map().userMouseUp(ui::LeftButton, 0, 3000, 3000, true);
    const std::vector<ui::DrawOp> ops = program.map().drawOps();
    ASSERT_GE(ops.size(), afterEsc.size());
    for (std::size_t i = afterEsc.size(); i < ops.size(); ++i)
        EXPECT_NE(ops[i].mode, ui::DrawMode::Invert) << "the band inverted back onto a clean picture";
    EXPECT_FALSE(EditingState(*w.routeMap).EscPressed);

    // Edit... from the menu of the route's last point; the button is let go over the map.
    program.choose(plyrPoint2, "mnuEdit");
    ASSERT_TRUE(EditingState(*w.routeMap).PopupOnPress);
    ASSERT_FALSE(EditingState(*w.routeMap).WayPntsPopupShown);
    const std::vector<ui::DrawOp> afterMenu = program.map().drawOps();
    program.map().userMouseUp(ui::RightButton, 0, plyrPoint2.x, plyrPoint2.y, true);
    EXPECT_EQ(program.map().drawOps(), afterMenu);
    EXPECT_FALSE(EditingState(*w.routeMap).PopupOnPress);
}

TEST(RouteInput, RefusedPictureItemIsReportedAndLeavesTheMetres) {
    RouteMapProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    program.press(ui::LeftButton, plyrStart);
    program.press(ui::LeftButton, plyrPoint2);
    const Texts before = Entries(w.lstFlyPnts);
    for (const char* y : {"40000", "x"}) {
        w.lstY.setList(0, y);
        EditingState(*w.routeMap).PlyrPntSelected = true;
        RouteMapPeer::MoveMapPoints(*w.routeMap);
        EXPECT_EQ(Entries(w.lstFlyPnts), before) << y;
    }
    const auto& messages = program.test.platform().messages();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].request.title, "Route Point Refused");
    EXPECT_NE(messages[0].request.text.find("(32767 twips): \"40000\""), std::string::npos);
    EXPECT_NE(messages[1].request.text.find("is not a number: \"x\""), std::string::npos);
}

}  // namespace
}  // namespace sortiva
