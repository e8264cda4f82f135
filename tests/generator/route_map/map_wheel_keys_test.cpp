// The wheel and the keys over the map picture, through the forms kit: scrolling within each map's limits,
// the base owners changed over a base with the take-off and landing that follow, and Esc.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/main_sv.h"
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

struct WheelProgram : testing::RouteMapProgram {
    // Notches of the wheel, reporting the position after each.
    std::vector<int> turn(int delta, int notches, int shift = 0, bool vertical = false) {
        std::vector<int> positions;
        for (int i = 0; i < notches; ++i) {
            map().userMouseWheel(delta, shift, 100, 100);
            positions.push_back(vertical ? map().top() : map().left());
        }
        return positions;
    }
    void key(int code) { map().userKeyPress(code); }
};

TEST(MapWheel, ScrollsWithinEachMapsLimits) {
    const struct {
        const char* map;
        int start, delta, notches;
        bool vertical;
        int shift;
        std::vector<int> positions;
    } cases[] = {
        {"Berlin", 0, 120, 13, false, 0,
         {-1000, -2000, -3000, -4000, -5000, -6000, -7000, -8000, -9000, -10000, -11000, -11635, -11635}},
        {"Berlin", -11635, -120, 3, false, 0, {-11000, -10000, -9000}},
        {"Berlin", 0, -120, 1, false, 0, {0}},
        {"Italy (Fiction)", 0, 120, 2, false, 0, {-440, -440}},
        {"Manchuria", -4250, -120, 1, true, 0, {-4250}},
        {"Manchuria", -4250, 120, 6, true, 0, {-4000, -3000, -2000, -1000, 0, 0}},
        {"M.T.O", 0, -120, 1, true, ui::ShiftKey, {-1000}},
        {"M.T.O", 0, 120, 1, false, ui::CtrlKey, {-1000}},
        {"Malvinas/Falklands", 0, -120, 2, true, 0, {-450, -450}},
        {"Malvinas/Falklands", -450, 120, 1, true, 0, {0}},
        {"Palau", -4600, -120, 5, false, 0, {-3600, -2600, -1600, -600, 0}},
        {"Palau", -4600, 120, 6, false, 0, {-5600, -6600, -7600, -8600, -9600, -10395}},
        {"Palau", -10395, -120, 2, false, 0, {-10000, -9000}},
        {"Berlin", 0, 240, 1, false, 0, {0}},
        {"Kyushu", 0, 120, 1, false, 0, {0}},
    };
    for (const auto& c : cases) {
        WheelProgram program;
        program.chooseMap(c.map);
        if (c.vertical)
            program.map().setTop(c.start);
        else
            program.map().setLeft(c.start);
        const int otherAxis = c.vertical ? program.map().left() : program.map().top();
        EXPECT_EQ(program.turn(c.delta, c.notches, c.shift, c.vertical), c.positions) << c.map << " " << c.delta;
        EXPECT_EQ(c.vertical ? program.map().left() : program.map().top(), otherAxis) << c.map;
    }
}

TEST(MapWheel, NotchOverTheOneBaseChangesItsOwnerAndSendsTheLoserToItsCarrier) {
    for (const bool fleetRoute : {true, false}) {
        WheelProgram program;
        program.chooseMap("Wake Island");
        fmQuickMis& w = program.window();
        w.optMultiple.setValue(true);
        mainSV().CurBase1 = "Axis";
        mainSV().AILanding = mainSV().AITakeOff = "Base";
        if (fleetRoute) w.lstNavalXAI.addItem("5000");
        fmNavalProperties& fleets = app().form<fmNavalProperties>();
        fleets.lstAIPlanesAINavy.clear();
        fleets.lstAIPlanesAINavy.addItem("1 2 None G1");
        EditingState(program.routes()).CursorOnBase = true;
        program.map().userMouseWheel(-120, 0, 100, 100);
        EXPECT_EQ(mainSV().CurBase1, "Allied");
        EXPECT_EQ(quickMisSV().QuickMisPlyrLandPnt, "Carrier");
        EXPECT_EQ(quickMisSV().MultiPlyrLandPnt, "Carrier");
        EXPECT_EQ(quickMisSV().QuickMisAILandPnt, "Carrier");
        EXPECT_EQ(mainSV().AILanding, fleetRoute ? "Carrier" : "Base");
        EXPECT_EQ(mainSV().AITakeOff, fleetRoute ? "Carrier" : "Base");
        EXPECT_EQ(fleets.lstAIPlanesAINavy.list(0), fleetRoute ? "1 2 0 G1" : "1 2 None G1");
        // The key T changes it back, as a notch does; without a base under the pointer it does nothing.
        program.key('T');
        EXPECT_EQ(mainSV().CurBase1, "Axis");
        EditingState(program.routes()).CursorOnBase = false;
        program.key('t');
        EXPECT_EQ(mainSV().CurBase1, "Axis");
    }
}

TEST(MapWheel, TwoBaseMapChangesTheBaseUnderThePointerOrSwapsHomeBases) {
    WheelProgram program;
    program.chooseMap("New Guinea");
    fmQuickMis& w = program.window();
    w.optUnion.setValue(true);
    w.cboPlyrArmy.setText("Germany");
    MainSV& main = mainSV();
    QuickMisSV& sv = quickMisSV();
    main.CurBase1 = "Axis";
    main.CurBase2 = "Allied";
    sv.MVBEditBase = 2;
    sv.AllowResetTOffPlaneType = false;
    sv.QuickMisPlyrLandPnt = "Base";
    sv.QuickMisAILandPnt = sv.QuickMisAITOffPnt = "Base";
    EditingState(program.routes()).CursorOnBase = true;
    program.map().userMouseWheel(120, 0, 100, 100);
    EXPECT_EQ(main.CurBase2, "Axis");
    EXPECT_TRUE(sv.AllowResetTOffPlaneType);
    EXPECT_EQ(sv.QuickMisAILandPnt, "Carrier");
    EXPECT_EQ(sv.QuickMisAITOffPnt, "Carrier");

    // Wheel state 1 with both bases held: no owner changes, the landing base swaps and take-off follows.
    sv.MultiVarPlyrLandingBase = "Base1";
    sv.MultiVarPlyrTOffBase = "Base1";
    program.map().userMouseWheel(120, ui::ShiftKey, 100, 100);
    EXPECT_EQ(main.CurBase1, "Axis");
    EXPECT_EQ(main.CurBase2, "Axis");
    EXPECT_EQ(sv.MultiVarPlyrLandingBase, "Base2");
    EXPECT_EQ(sv.MultiVarPlyrTOffBase, "Base2");

    // Multiple mode, wheel state 3: both bases swap only when they agree.
    w.optMultiple.setValue(true);  // the mode's choice sets the bases afresh
    main.CurBase1 = main.CurBase2 = "Axis";
    main.PlyrLanding = main.PlyrTakeOff = "Base";
    for (const auto& [landing, takeOff, landingAfter, takeOffAfter] :
         {std::tuple{"Base1", "Base2", "Base1", "Base2"}, std::tuple{"Base1", "Base1", "Base2", "Base2"}}) {
        sv.MultiVarPlyrLandingBase = landing;
        sv.MultiVarPlyrTOffBase = takeOff;
        program.map().userMouseWheel(120, ui::ShiftKey + ui::CtrlKey, 100, 100);
        EXPECT_EQ(sv.MultiVarPlyrLandingBase, landingAfter);
        EXPECT_EQ(sv.MultiVarPlyrTOffBase, takeOffAfter);
    }
    // While a rubber band is drawn the wheel scrolls instead.
    program.map().setDrawMode(ui::DrawMode::Invert);
    program.map().userMouseWheel(120, 0, 100, 100);
    EXPECT_EQ(main.CurBase2, "Axis");
    EXPECT_EQ(program.map().left(), -1000);
}

// On Normandy, whose bases never change sides, the wheel scrolls and the key T changes no owner, also when
// the pointer was last seen over a base of New Guinea.
TEST(MapWheel, OnAMapWithHomeBasesNoBaseLeftUnderThePointerByAnEarlierMapTakesTheWheel) {
    for (const bool afterNewGuinea : {true, false}) {
        WheelProgram program;
        ASSERT_NO_FATAL_FAILURE(program.chooseNormandy(afterNewGuinea));
        const std::string owners = mainSV().CurBase1 + "/" + mainSV().CurBase2;
        program.map().userMouseMove(ui::NoButton, 0, 100, 100);
        program.key('T');
        EXPECT_EQ(program.turn(120, 2), (std::vector<int>{-1000, -2000})) << afterNewGuinea;
        EXPECT_EQ(mainSV().CurBase1 + "/" + mainSV().CurBase2, owners) << afterNewGuinea;
    }
}

std::string Owners() {
    return mainSV().CurBase1 + "/" + mainSV().CurBase2;
}

// The owners once base 1 (the only base of a one-base map) has changed side.
std::string Base1Changed(const std::string& owners) {
    return (owners.starts_with("Axis/") ? "Allied" : "Axis") + owners.substr(owners.find('/'));
}

// In Multiple Waypoints the pointer rested on New Guinea's base 2 (Buna Mission), then the map's name was
// clicked and another map chosen in the list that opened over the map; the pointer's leaving the picture
// is not reported, so that the map's choice alone must forget the base. Without a move, or after a move
// away from the bases, a notch scrolls the map and the key T changes nothing; after a move over the new
// map's base 1 that base changes side.
TEST(MapWheel, NoBaseOfTheMapBeforeIsUnderThePointerOnTheMapChosen) {
    enum class Move { None, AwayFromTheBases, OverBase1 };
    const struct {
        const char* map;
        testing::Point base1;
    } maps[] = {{"Midway", {12980, 6190}}, {"Okinawa", {7060, 5890}}};
    for (const auto& m : maps) {
        for (const bool key : {false, true}) {
            for (const Move move : {Move::None, Move::AwayFromTheBases, Move::OverBase1}) {
                WheelProgram program;
                program.chooseInList("New Guinea");
                program.window().optMultiple.setValue(true);
                program.map().userMouseMove(ui::NoButton, 0, 5380, 410);
                ASSERT_EQ(quickMisSV().MVBEditBase, 2);
                program.chooseInList(m.map);
                ASSERT_EQ(CurrentMap(), m.map);
                const int start = program.map().left();
                const std::string owners = Owners();
                testing::Point pointer{600, 5000};
                if (move == Move::OverBase1) pointer = m.base1;
                if (move != Move::None) program.map().userMouseMove(ui::NoButton, 0, pointer.x, pointer.y);
                if (key)
                    program.key('T');
                else
                    program.map().userMouseWheel(120, 0, pointer.x, pointer.y);
                const std::string trace =
                    std::string(m.map) + (key ? " T " : " wheel ") + std::to_string(int(move));
                EXPECT_EQ(Owners(), move == Move::OverBase1 ? Base1Changed(owners) : owners) << trace;
                const bool scrolls = !key && move != Move::OverBase1;
                EXPECT_EQ(program.map().left(), start - (scrolls ? 1000 : 0)) << trace;
            }
        }
    }
}

// The pointer left the picture after resting on a base (onto the map's name, or a window came over the
// map): the wheel scrolls and T changes nothing until it moves over a base again. The base stays named for
// the options dialog that the middle button opens over it, which covers the map while it edits that base.
TEST(MapWheel, APointerThatLeftThePictureRestsOnNoBase) {
    for (const bool key : {false, true}) {
        WheelProgram program;
        program.chooseMap("New Guinea");
        const auto input = [&] {
            if (key)
                program.key('t');
            else
                program.map().userMouseWheel(-120, 0, 5380, 410);
        };
        program.map().userMouseMove(ui::NoButton, 0, 5380, 410);
        program.map().userMouseLeave();
        EXPECT_EQ(quickMisSV().MVBEditBase, 2);
        const std::string owners = Owners();
        program.map().setLeft(-1000);
        input();
        EXPECT_EQ(Owners(), owners) << key;
        EXPECT_EQ(program.map().left(), key ? -1000 : 0) << key;

        program.map().userMouseMove(ui::NoButton, 0, 5380, 410);
        input();
        EXPECT_EQ(Owners(), owners.substr(0, owners.find('/') + 1) +
                                (owners.ends_with("/Axis") ? "Allied" : "Axis"))
            << key;
    }
}

// In Multiple Waypoints a one-point route (air or fleet) whose rubber band followed the pointer ends in one
// of three ways, each of which redraws the map without the band: Esc, a Shift press, or the map chosen in
// the list. A notch or the key T over the base then changes its side, and a later Ctrl press on the map,
// which lays no point, draws nothing: no band of the dropped route comes back.
TEST(MapWheel, ABaseChangesSideOnceARubberBandHasGoneWithTheRedraw) {
    enum class BandEnd { Esc, ShiftPress, MapChosen };
    const struct {
        BandEnd end;
        const char* name;
    } ends[] = {{BandEnd::Esc, "Esc"}, {BandEnd::ShiftPress, "Shift press"}, {BandEnd::MapChosen, "map chosen"}};
    const struct {
        const char* map;
        const char* other;
        testing::Point base;
    } maps[] = {{"Midway", "Okinawa", {12980, 6190}}, {"Okinawa", "Midway", {7060, 5890}}};
    constexpr testing::Point sea{600, 5000}, pointer{1500, 5600};
    for (const auto& m : maps) {
        for (const auto& [end, endName] : ends) {
            for (const bool fleet : {false, true}) {
                for (const bool key : {false, true}) {
                    const std::string trace = std::string(m.map) + ", " + endName + (fleet ? ", fleet" : ", air") +
                                              (key ? ", T" : ", wheel");
                    WheelProgram program;
                    program.chooseInList(end == BandEnd::MapChosen ? m.other : m.map);
                    fmQuickMis& w = program.window();
                    w.optMultiple.setValue(true);
                    w.chkNaval.setValue(fleet ? 1 : 0);
                    // The air route with the right button, the fleet's with the left: either button counts.
                    const int button = fleet ? ui::LeftButton : ui::RightButton;
                    program.press(button, sea);
                    program.map().userMouseMove(ui::NoButton, 0, pointer.x, pointer.y);
                    ASSERT_EQ(program.map().drawMode(), ui::DrawMode::Invert) << trace << ": the band shows";
                    if (end == BandEnd::Esc)
                        program.key(27);
                    else if (end == BandEnd::ShiftPress)
                        program.press(button, pointer, ui::ShiftKey);
                    else
                        program.chooseInList(m.map);
                    ASSERT_EQ(CurrentMap(), m.map) << trace;
                    ASSERT_EQ((fleet ? w.lstNavalX : w.lstXAI).listCount(), 0)
                        << trace << ": the one-point route is dropped";
                    EXPECT_EQ(program.map().drawMode(), ui::DrawMode::CopyPen) << trace << ": the pen is back";

                    const std::string owners = Owners();
                    program.map().userMouseMove(ui::NoButton, 0, m.base.x, m.base.y);
                    if (key)
                        program.key('T');
                    else
                        program.map().userMouseWheel(120, 0, m.base.x, m.base.y);
                    EXPECT_EQ(Owners(), Base1Changed(owners)) << trace;

                    const std::vector<ui::DrawOp> drawn = program.map().drawOps();
                    for (int press = 0; press < 2; ++press)
                        program.press(button, sea, ui::CtrlKey);
                    EXPECT_TRUE(program.map().drawOps() == drawn) << trace << ": the Ctrl presses drew on the map";
                }
            }
        }
    }
}

TEST(MapKeys, EscAbandonsOnlyOnePointRoutesInTheMultipleMode) {
    WheelProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    const auto lay = [&] {
        for (ui::TextList* list : {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI}) list->clear();
        w.lstX.addItem("700");
        w.lstY.addItem("3001");
        for (const char* x : {"1", "2", "3"}) {
            w.lstXAI.addItem(x);
            w.lstYAI.addItem(x);
        }
    };
    lay();
    w.optUnion.setValue(true);
    program.key(27);
    EXPECT_EQ(w.lstX.listCount(), 1);
    w.optMultiple.setValue(true);
    lay();
    EditingState(program.routes()).AddPntMode = true;
    program.key(27);
    EXPECT_TRUE(Entries(w.lstX).empty());
    EXPECT_TRUE(Entries(w.lstY).empty());
    EXPECT_EQ(w.lstXAI.listCount(), 3);
    EXPECT_FALSE(EditingState(program.routes()).AddPntMode);
    EXPECT_TRUE(EditingState(program.routes()).EscPressed);
}

}  // namespace
}  // namespace sortiva
