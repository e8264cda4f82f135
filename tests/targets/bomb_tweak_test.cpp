// The level-bombing target tweak of the additional options, driven as the user drives it: a press on the
// dot (which passes it to the dialog), moves of the mouse over the dialog, a release.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "generator/parameter_file/parameter_file_program.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "generator/route_map/route_map_program.h"
#include "support/list_entries.h"
#include "support/route_map_peer.h"
#include "targets/bomb_tweak.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::Point;
using Texts = std::vector<std::string>;

// Individual Waypoints on Crimea with the player's bomb point at "15000.5 25000.25" and the AI's at
// "40000 50000".
struct BombTweak : ::testing::Test {
    BombTweak() {
        program.chooseMap("Crimea");
        w.optIndividual.setValue(true);
        for (const char* point : {"10000 20000", "12000 22000", "15000.5 25000.25"})
            w.lstFlyPnts.addItem(point);
        for (const char* point : {"30000 40000", "35000 45000", "40000 50000"})
            w.lstFlyPntsAI.addItem(point);
        w.chkPlyrBomb.setValue(1);
    }

    // A press on the dot where it stands, moves with `buttons` and `shift` to each point, a release.
    void drag(const std::vector<Point>& to, int buttons = ui::LeftButton, int shift = 0) {
        options.shpTargetDot.userMouseDown(buttons, shift, 75, 75);
        for (const Point p : to)
            options.userMouseMove(buttons, shift, p.x, p.y);
        const Point last = to.empty() ? Point{0, 0} : to.back();
        options.userMouseUp(buttons, shift, last.x, last.y, false);
    }

    // The dot's centre, as it stands and as it is listed.
    Point dot() const { return {options.shpTargetDot.left() + 75.0, options.shpTargetDot.top() + 75.0}; }
    Texts captions() const {
        return {options.lblNW.caption(), options.lblNE.caption(), options.lblSW.caption(),
                options.lblSE.caption()};
    }
    void expectAtRest() {
        EXPECT_EQ(dot().x, TweakCentreX);
        EXPECT_EQ(dot().y, TweakCentreY);
        EXPECT_EQ(Entries(options.lstTweakAdjust), (Texts{"1530", "4330"}));
        EXPECT_EQ(captions(), (Texts{"", "", "", ""}));
        EXPECT_EQ(options.lstFormPnts.listCount(), 0);
        EXPECT_EQ(w.lstFlyPntsTwk.listCount(), 0);
        EXPECT_EQ(w.lstFlyPntsAITwk.listCount(), 0);
        EXPECT_FALSE(options.TargetDotDragging);
        for (const ui::Line* guide : {&options.linMoveVer, &options.linMoveHor})
            EXPECT_TRUE(guide->x1() == TweakCentreX && guide->x2() == TweakCentreX &&
                        guide->y1() == TweakCentreY && guide->y2() == TweakCentreY)
                << guide->name();
    }

    testing::RouteMapProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
};

TEST_F(BombTweak, TheDotMovesThePlayersBombPointByTheOffsetsOfItsQuadrant) {
    const struct {
        const char* name;
        bool range1000;
        Point pointer;
        int quadrant;  // 0 NW, 1 NE, 2 SW, 3 SE
        const char* caption;
        Texts offsets;
        const char* moved;
        Point dot;
    } cases[] = {
        {"500 m, beyond the north-east corner",
         false,
         {3000, 2000},
         1,
         "500 , 500",
         {"500", "500"},
         "15500.5 25500.25",
         {2530, 3330}},
        {"1000 m, beyond the south-west corner",
         true,
         {-400, 9000},
         2,
         "1000 , 1000",
         {"1000", "1000"},
         "14000.5 24000.25",
         {530, 5330}},
        {"the centre", false, {1530, 4330}, 0, "0 , 0", {"0", "0"}, "15000.5 25000.25", {1530, 4330}},
        {"7.5 m applied as 8",
         false,
         {1545, 4330},
         1,
         "7.5 , 0",
         {"8", "0"},
         "15008.5 25000.25",
         {1545, 4330}},
        {"22.5 m applied as 22",
         false,
         {1575, 4360},
         3,
         "22.5 , 15",
         {"22", "15"},
         "15022.5 24985.25",
         {1575, 4360}},
        {"37.5 m applied as 38",
         false,
         {1455, 4255},
         0,
         "37.5 , 37.5",
         {"38", "38"},
         "14962.5 25038.25",
         {1455, 4255}},
        {"on the north-south axis, north",
         false,
         {1530, 4000},
         0,
         "0 , 165",
         {"0", "165"},
         "15000.5 25165.25",
         {1530, 4000}},
        {"on the east-west axis, west",
         false,
         {1200, 4330},
         0,
         "165 , 0",
         {"165", "0"},
         "14835.5 25000.25",
         {1200, 4330}},
        {"1000 m, on the north-south axis, south",
         true,
         {1530, 5000},
         2,
         "0 , 670",
         {"0", "670"},
         "15000.5 24330.25",
         {1530, 5000}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        (c.range1000 ? options.opt1000 : options.opt500).userClick();
        drag({{1600, 4400}, c.pointer});
        Texts expected(4);
        expected[std::size_t(c.quadrant)] = c.caption;
        EXPECT_EQ(captions(), expected);
        EXPECT_EQ(Entries(options.lstFormPnts), c.offsets);
        EXPECT_EQ(Entries(w.lstFlyPntsTwk), Texts{c.moved});
        EXPECT_EQ(w.lstFlyPntsAITwk.listCount(), 0) << "only the ticked side's point moves";
        EXPECT_EQ(dot().x, c.dot.x);
        EXPECT_EQ(dot().y, c.dot.y);
        EXPECT_EQ(Entries(options.lstTweakAdjust),
                  (Texts{std::to_string(int(c.dot.x)), std::to_string(int(c.dot.y))}));
        // The dotted guides run from the axes to the dot.
        EXPECT_TRUE(options.linMoveVer.visible() && options.linMoveHor.visible());
        EXPECT_EQ(options.linMoveVer.x1(), c.dot.x);
        EXPECT_EQ(options.linMoveVer.y1(), TweakCentreY);
        EXPECT_EQ(options.linMoveVer.y2(), c.dot.y);
        EXPECT_EQ(options.linMoveHor.x1(), TweakCentreX);
        EXPECT_EQ(options.linMoveHor.x2(), c.dot.x);
        EXPECT_EQ(options.linMoveHor.y1(), c.dot.y);
        EXPECT_FALSE(options.TargetDotDragging) << "released";
        // The next drag starts where the dot was left: the dialog keeps the tweak while it is hidden.
        options.ResetBombTweak();
    }
}

TEST_F(BombTweak, TheAIsBombPointMovesWhenItsBoxIsTicked) {
    w.chkAIBomb.setValue(1);
    ASSERT_FALSE(w.chkPlyrBomb.ticked());
    drag({{1430, 4530}});
    EXPECT_EQ(captions(), (Texts{"", "", "50 , 100", ""}));
    EXPECT_EQ(Entries(w.lstFlyPntsAITwk), Texts{"39950 49900"});
    EXPECT_EQ(w.lstFlyPntsTwk.listCount(), 0);
}

// A press starts a drag, but the dot moves only with the left button alone, while the tweak is enabled.
TEST(BombTweakRefused, TheDotStaysWhereTheTweakIsNotEnabledOrTheButtonIsNotTheLeftAlone) {
    const struct {
        const char* name;
        std::function<void(fmQuickMis&)> setUp;
        int buttons;
        Point press;  // relative to the dot's centre
    } cases[] = {
        {"Union Waypoints", [](fmQuickMis& w) { w.optUnion.setValue(true); }, ui::LeftButton, {0, 0}},
        {"no bombing box", [](fmQuickMis& w) { w.chkPlyrBomb.setValue(0); }, ui::LeftButton, {0, 0}},
        {"a route of two points", [](fmQuickMis& w) { w.lstFlyPnts.removeItem(2); }, ui::LeftButton, {0, 0}},
        {"a route of four points",
         [](fmQuickMis& w) { w.lstFlyPnts.addItem("1 1"); },
         ui::LeftButton,
         {0, 0}},
        {"Multiple Waypoints without an attack point",
         [](fmQuickMis& w) {
             w.optMultiple.setValue(true);
             w.chkPlyrBomb.setValue(1);
         },
         ui::LeftButton,
         {0, 0}},
        {"the right button", [](fmQuickMis&) {}, ui::RightButton, {0, 0}},
        {"both buttons", [](fmQuickMis&) {}, ui::LeftButton | ui::RightButton, {0, 0}},
        {"a press beside the dot", [](fmQuickMis&) {}, ui::LeftButton, {60, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::RouteMapProgram fresh;
        fmQuickMis& window = fresh.window();
        fmAddOptions& dialog = app().form<fmAddOptions>();
        fresh.chooseMap("Crimea");
        window.optIndividual.setValue(true);
        for (const char* point : {"10000 20000", "12000 22000", "15000.5 25000.25"})
            window.lstFlyPnts.addItem(point);
        window.chkPlyrBomb.setValue(1);
        c.setUp(window);
        dialog.userMouseDown(c.buttons, 0, TweakCentreX + c.press.x, TweakCentreY + c.press.y);
        EXPECT_EQ(dialog.linMoveVer.visible(), c.press.x == 0) << "a press on the dot shows the guides";
        dialog.userMouseMove(c.buttons, 0, 2000, 4000);
        EXPECT_EQ(dialog.shpTargetDot.left(), TweakCentreX - 75);
        EXPECT_EQ(dialog.lstFormPnts.listCount(), 0);
        EXPECT_EQ(window.lstFlyPntsTwk.listCount(), 0);
    }
}

TEST_F(BombTweak, ShiftNearTheCentreSnapsTheDotBackAndEndsTheDrag) {
    options.shpTargetDot.userMouseDown(ui::LeftButton, 0, 75, 75);
    options.userMouseMove(ui::LeftButton, 0, 2300, 3600);
    ASSERT_EQ(Entries(options.lstFormPnts), (Texts{"385", "365"}));
    options.userMouseMove(ui::LeftButton, ui::ShiftKey, 2000, 4000);  // outside the snap zone
    EXPECT_EQ(Entries(options.lstFormPnts), (Texts{"235", "165"}));
    options.userMouseMove(ui::LeftButton, ui::ShiftKey, 1850, 4650);
    expectAtRest();
    options.userMouseMove(ui::LeftButton, 0, 2300, 3600);
    expectAtRest();
}

// Whatever puts the tweak back to zero leaves the dot at the centre, no offsets and no moved points.
TEST_F(BombTweak, EachResetCallerPutsTheTweakBackToRest) {
    const struct {
        const char* name;
        std::function<void(testing::RouteMapProgram&)> reset;
    } callers[] = {
        {"the 1000 m range", [](auto&) { app().form<fmAddOptions>().opt1000.userClick(); }},
        {"the 500 m range",
         [](auto&) {
             fmAddOptions& o = app().form<fmAddOptions>();
             o.opt1000.setValue(true);
             o.opt500.userClick();
         }},
        {"the player's bombing box", [](auto& p) { p.window().chkPlyrBomb.setValue(0); }},
        {"the AI's bombing box", [](auto& p) { p.window().chkAIBomb.setValue(1); }},
        {"the waypoint mode", [](auto& p) { p.window().optMultiple.setValue(true); }},
        {"another map", [](auto& p) { p.chooseMap("Berlin"); }},
    };
    for (const auto& caller : callers) {
        SCOPED_TRACE(caller.name);
        if (options.opt1000.value()) options.opt500.setValue(true);
        w.optIndividual.setValue(true);
        w.chkPlyrBomb.setValue(1);
        drag({{1800, 4100}});
        ASSERT_EQ(w.lstFlyPntsTwk.listCount(), 1);
        caller.reset(program);
        expectAtRest();
        program.chooseMap("Crimea");
    }
}

// In Multiple Waypoints the attack point is the bomb point; the route map's own resets: a dragged attack
// point, and the last attack point cleared.
TEST(BombTweakOnMultipleRoutes, MovesTheAttackPointUntilTheRouteMapResetsIt) {
    testing::RouteMapProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    program.chooseMap("Berlin");
    const Point p0{700, 3001}, p1{2000, 6000}, p2{3500, 3500};
    program.multipleRoute(ui::LeftButton, {p0, p1, p2});
    program.choose(p1, "mnuAttackPnt");
    w.chkPlyrBomb.setEnabled(true);
    w.chkPlyrBomb.setValue(1);
    w.lstFlyPnts.setList(1, "3000.5 4000");

    const auto tweak = [&] {
        options.shpTargetDot.userMouseDown(ui::LeftButton, 0, 75, 75);
        options.userMouseMove(ui::LeftButton, 0, 2030, 3830);
        options.userMouseUp(ui::LeftButton, 0, 2030, 3830, true);
    };
    tweak();
    EXPECT_EQ(options.lblNE.caption(), "250 , 250");
    EXPECT_EQ(Entries(w.lstFlyPntsTwk), Texts{"3250.5 4250"});

    program.drag(p1, {2100, 5900});
    EXPECT_EQ(options.lstFormPnts.listCount(), 0) << "the attack point was dragged";
    EXPECT_EQ(w.lstFlyPntsTwk.listCount(), 0);

    tweak();
    ASSERT_EQ(w.lstFlyPntsTwk.listCount(), 1);
    program.choose({2100, 5900}, "mnuClearPnt");
    EXPECT_EQ(options.lstFormPnts.listCount(), 0) << "no attack point left";
    EXPECT_EQ(options.shpTargetDot.left(), TweakCentreX - 75);

    // An attack index past the route's end names no bomb point: the offsets hold, but no point is moved.
    testing::EditingState(program.routes()).PlyrAttackIndex = 5;
    tweak();
    EXPECT_EQ(options.lstFormPnts.listCount(), 2);
    EXPECT_EQ(w.lstFlyPntsTwk.listCount(), 0);
}

// A parameter file saved with the 1000 m range selects it as it is read, which puts the tweak back.
TEST(BombTweakInParameterFiles, ReadingTheRangeResetsTheTweak) {
    testing::ParameterFileProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    program.chooseMap("Crimea");
    w.optIndividual.setValue(true);
    program.layRoute(Side::Player, {"10000 20000", "12000 22000", "15000.5 25000.25"});
    w.chkPlyrBomb.setValue(1);
    options.opt1000.setValue(true);
    // The section of the additional options as saved, the range after the exclusions.
    const Texts saved = testing::FileLines(program.save("range.svt"));
    auto section = std::find(saved.begin(), saved.end(), "[fmAddOptions]");
    ASSERT_NE(section, saved.end());
    const auto end =
        std::find_if(section + 1, saved.end(), [](const std::string& l) { return l.starts_with("["); });
    const Texts options_section(section, end);
    const auto range = std::find(options_section.begin(), options_section.end(), "opt500|value|0");
    ASSERT_NE(range, options_section.end());
    EXPECT_EQ(*(range - 1), "chkExcludeAIGrp2|value|0");
    EXPECT_EQ(*(range + 1), "opt1000|value|1");
    EXPECT_EQ(*(range + 2), "chkForceGAttack|value|0");

    options.opt500.setValue(true);
    options.shpTargetDot.userMouseDown(ui::LeftButton, 0, 75, 75);
    options.userMouseMove(ui::LeftButton, 0, 1800, 4100);
    ASSERT_EQ(options.lstFormPnts.listCount(), 2);
    // The file without the map, the modes and the bombing boxes, which would reset the tweak themselves:
    // its version, every section's heading, the weapons of the quick-mission window and the fleets that
    // every file gives, and the additional options' section.
    Texts file{saved[1]};
    int weapons = 0;
    bool inOptions = false;
    for (const std::string& line : saved) {
        if (line.starts_with("[")) {
            inOptions = line == "[fmAddOptions]" || line == "[fmNavalProperties]";
            file.push_back(line);
        } else if (inOptions) {
            file.push_back(line);
        } else if (line.starts_with("cboPlyrWeapons") || line.starts_with("cboAIWeapons")) {
            file.push_back(line);
            ++weapons;
        }
    }
    ASSERT_EQ(weapons, 8);
    program.open(program.writeFile("range only.svt", file));
    EXPECT_EQ(program.messageTitles(), Texts{});
    EXPECT_TRUE(options.opt1000.value());
    EXPECT_FALSE(options.opt500.value());
    EXPECT_EQ(options.lstFormPnts.listCount(), 0);
    EXPECT_EQ(options.shpTargetDot.left(), TweakCentreX - 75);
    EXPECT_EQ(w.lstFlyPntsTwk.listCount(), 0);
    EXPECT_FALSE(options.TargetDotDragging);
}

// A point of a route flown beside the lead's moves with the offsets of the one marked quadrant, each
// coordinate in its shortest form and not rounded.
TEST_F(BombTweak, APointBesideTheRouteMovesByTheMarkedQuadrant) {
    fmAddOptions& options = app().form<fmAddOptions>();
    struct Case {
        std::vector<ui::Label*> marked;
        const char* east;
        const char* north;
        const char* point;
        const char* moved;
    };
    const Case cases[] = {
        {{&options.lblNE}, "120", "80", "500.5 700.25", "620.5 780.25"},
        {{&options.lblSW}, "120", "80", "500.5 700.25", "380.5 620.25"},
        {{&options.lblSW}, "120", "80", "120.5 80.25", ".5 .25"},
        {{&options.lblSE}, "120", "80", "500.5 700.25", "620.5 620.25"},
        {{&options.lblNW}, "120", "80", "500.5 700.25", "380.5 780.25"},
        {{&options.lblNE}, "0", "0", "234.50 678.0", "234.5 678"},
        // Not rounded to two decimals: the shortest text of the double.
        {{&options.lblNE}, "1", "1", "0.125 -3.3333", "1.125 -2.3333"},
        // A caption of blanks marks its quadrant too.
        {{&options.lblNW}, "10", "20", "100 100", "90 120"},
        // Two marks, which the dialog never leaves: SE before NE before NW before SW.
        {{&options.lblNE, &options.lblSE}, "10", "20", "100 100", "110 80"},
        {{&options.lblNW, &options.lblNE}, "10", "20", "100 100", "110 120"},
        {{&options.lblSW, &options.lblNW}, "10", "20", "100 100", "90 120"},
        // No mark: nothing to move to.
        {{}, "10", "20", "100 100", ""},
    };
    for (const Case& k : cases) {
        for (ui::Label* label : {&options.lblSE, &options.lblNE, &options.lblNW, &options.lblSW})
            label->setCaption("");
        for (ui::Label* label : k.marked)
            label->setCaption(k.point == std::string("100 100") && k.marked.size() == 1 ? "  " : "10 , 20");
        options.lstFormPnts.clear();
        options.lstFormPnts.addItem(k.east);
        options.lstFormPnts.addItem(k.north);
        EXPECT_EQ(BombTwkMultiMapPnts(options, k.point), k.moved) << k.point << " " << k.marked.size();
    }
}

}  // namespace
}  // namespace sortiva
