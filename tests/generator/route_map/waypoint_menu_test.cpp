// The waypoint menu on the map picture, driven through the forms kit: a right press on a route point opens
// it, the scripted platform picks an entry, and the routes, attack points and drawing follow.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "generator/dialogs/fmMultiSettings.h"
#include "generator/map_choice/carrier_takeoff_landing.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/point_records.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/countries.h"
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

using testing::HasCircleAt;
using testing::Point;

constexpr Point p0{700, 3001}, p1{2000, 6000}, p2{3500, 3500}, p3{4500, 1500};

using MenuProgram = testing::RouteMapProgram;

// Both blocks draw on p1 as the attack point and p2 as a plain point. When the menu opens on the
// attack point, Set Attack Point is disabled and Clear is enabled; when it opens on p2 the two
// swap. In Individual mode a finished route leaves only Delete All enabled.
TEST(WaypointMenu, EntriesFollowTheModeTheRouteAndTheAttackPoint) {
  {
    // The braces end this program's life before the Individual-mode program is built, so the two
    // never exist at once.
    MenuProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    program.multipleRoute(ui::LeftButton, {p0, p1, p2});
    // Sets p1, index 1 of the player's route, as the attack point; the following empty choice then
    // reads the menu as it stands for that point.
    program.choose(p1, "mnuAttackPnt");
    // Choosing the empty entry opens the menu and picks nothing, so the enabled and visible states
    // it set for p1 stay for the checks below.
    program.choose(p1, "");  // opened and closed
    EXPECT_TRUE(w.mnuAdd.enabled());
    EXPECT_TRUE(w.mnuDelete.enabled());
    EXPECT_FALSE(w.mnuAttackPnt.enabled());
    EXPECT_TRUE(w.mnuClearPnt.enabled());
    // A route point shows Edit and hides Properties.
    EXPECT_TRUE(w.mnuEdit.visible());
    EXPECT_FALSE(w.mnuProperties.visible());
    EXPECT_EQ(w.mnuDeleteAll.caption(), "Delete All Player Points");
    // p2 is not the attack point, so the two attack entries swap their states.
    program.choose(p2, "");
    EXPECT_TRUE(w.mnuAttackPnt.enabled());
    EXPECT_FALSE(w.mnuClearPnt.enabled());
  }

    // A complete two-click route in the Individual mode offers only Delete All.
    MenuProgram individual;
    individual.chooseMap("Berlin");
    fmQuickMis& wi = individual.window();
    // Individual mode is set before the presses, so the two left presses make one complete
    // two-point route.
    wi.optIndividual.setValue(true);
    individual.press(ui::LeftButton, p0);
    individual.press(ui::LeftButton, p1);
    individual.choose(p1, "");
    EXPECT_EQ(wi.mnuDeleteAll.caption(), "Delete All Player Points");
    // Add, Delete, Set Attack, Clear and Edit are each disabled here; the streamed name tells
    // which entry failed.
    for (const ui::Menu* entry : {&wi.mnuAdd, &wi.mnuDelete, &wi.mnuAttackPnt, &wi.mnuClearPnt, &wi.mnuEdit})
        EXPECT_FALSE(entry->enabled()) << entry->name();
    EXPECT_TRUE(wi.mnuDeleteAll.enabled());
}

// Altitude and speed records are kept one per route point. Deleting a point removes its entry from
// every list at the same index. An attack point after the deleted one moves down by one index and
// keeps its coordinates, and deleting the attack point itself resets it to -1 and x 0.
TEST(WaypointMenu, DeletePointKeepsEveryListInStepAndTheAttackPointOnItsPlace) {
    MenuProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    RouteMap& r = program.routes();
    program.multipleRoute(ui::LeftButton, {p0, p1, p2, p3});
    // The records are filled by hand with one text per point, so the entry that the deletion drops
    // can be read off by name.
    r.Alts(Side::Player) = {"a0", "a1", "a2", "a3"};
    r.Spds(Side::Player) = {"s0", "s1", "s2", "s3"};
    program.choose(p2, "mnuAttackPnt");
    EXPECT_EQ(r.attackPoint(Side::Player).index, 2);

    // Deleting p1 at index 1 leaves three points; the attack point was at index 2 and moves to 1,
    // its x staying 3500.
    program.choose(p1, "mnuDelete");
    EXPECT_EQ(Entries(w.lstX), (Texts{"700", "3500", "4500"}));
    EXPECT_EQ(w.lstFlyPnts.listCount(), 3);
    EXPECT_EQ(r.Alts(Side::Player), (Texts{"a0", "a2", "a3"}));
    EXPECT_EQ(r.Spds(Side::Player), (Texts{"s0", "s2", "s3"}));
    EXPECT_EQ(r.attackPoint(Side::Player).index, 1);
    EXPECT_EQ(r.attackPoint(Side::Player).x, 3500);
    EXPECT_FALSE(HasCircleAt(program.map(), p1));

    // Deleting the attack point clears it.
    program.choose(p2, "mnuDelete");
    EXPECT_EQ(r.attackPoint(Side::Player).index, -1);
    EXPECT_EQ(r.attackPoint(Side::Player).x, 0);
    EXPECT_EQ(Entries(w.lstX), (Texts{"700", "4500"}));

    // Down to the last point and past it: picture, metres and records stay of one length.
    for (const Point p : {p3, p0}) {
        // These are the fields a right press on a point would set: a player point, hovered as a
        // player plane, at the given index. The route is now p0, p3, so p3 is deleted first at
        // index 1, and then p0 at index 0.
        EditingState(r).PlyrPntSelected = true;
        EditingState(r).HoverPntKind = "PlyrPlane";
        EditingState(r).CurPntIndex = p.x == p3.x ? 1 : 0;
        w.mnuDelete.Click();
    }
    EXPECT_TRUE(Entries(w.lstX).empty());
    EXPECT_TRUE(Entries(w.lstY).empty());
    EXPECT_TRUE(Entries(w.lstFlyPnts).empty());
    EXPECT_TRUE(r.Alts(Side::Player).empty());
    // A point of an empty route: nothing of either side changes.
    program.multipleRoute(ui::RightButton, {p1, p2});
    // The AI's metre list is taken before the delete so the check can show it unchanged.
    const Texts aiMetres = Entries(w.lstFlyPntsAI);
    EditingState(r).PlyrPntSelected = true;
    EditingState(r).AIPntSelected = false;
    EditingState(r).HoverPntKind = "PlyrPlane";
    EditingState(r).CurPntIndex = 0;
    w.mnuDelete.Click();
    EXPECT_TRUE(Entries(w.lstX).empty());
    EXPECT_EQ(Entries(w.lstXAI), (Texts{"2000", "3500"}));
    EXPECT_EQ(Entries(w.lstFlyPntsAI), aiMetres);
}

// On the AI's route, Add Point on p0 enters Add Point mode, and only the AI's button ends it. The
// new point goes right after p0 at index 1 and takes p0's records, so a0 and s0 appear twice. The
// attack point at p2 moves from index 2 to 3.
TEST(WaypointMenu, AddPointInsertsAfterThePointWithItsRecordsOnTheNextPress) {
    MenuProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    RouteMap& r = program.routes();
    program.multipleRoute(ui::RightButton, {p0, p1, p2});
    r.Alts(Side::AI) = {"a0", "a1", "a2"};
    r.Spds(Side::AI) = {"s0", "s1", "s2"};
    program.choose(p2, "mnuAttackPnt");
    program.choose(p0, "mnuAdd");
    // After Add is chosen on p0, Add Point mode stays on until the AI's next press.
    EXPECT_TRUE(EditingState(r).AddPntMode);
    EXPECT_EQ(w.picMap.fillColor(), ui::Colour(16711680));  // the AI's blue while the player is Allied
    // The player's button does nothing in the AI's Add Point mode.
    program.press(ui::LeftButton, {5000, 5000});
    EXPECT_EQ(w.lstXAI.listCount(), 3);
    // The right press at (1200, 1200) ends the mode and inserts the point between p0 (x 700) and
    // p1 (x 2000).
    program.press(ui::RightButton, {1200, 1200});
    EXPECT_FALSE(EditingState(r).AddPntMode);
    EXPECT_EQ(Entries(w.lstXAI), (Texts{"700", "1200", "2000", "3500"}));
    EXPECT_EQ(w.lstFlyPntsAI.listCount(), 4);
    EXPECT_EQ(r.Alts(Side::AI), (Texts{"a0", "a0", "a1", "a2"}));
    EXPECT_EQ(r.Spds(Side::AI), (Texts{"s0", "s0", "s1", "s2"}));
    EXPECT_EQ(r.attackPoint(Side::AI).index, 3);
    EXPECT_TRUE(HasCircleAt(program.map(), {1200, 1200}));
}

// Clear Attack Point acts only when the press is on the attack point itself. There it resets the
// index to -1 and empties the tweak list; on any other point both stay as they were.
TEST(WaypointMenu, ClearAttackPointAndTheTweakReset) {
    MenuProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    RouteMap& r = program.routes();
    program.multipleRoute(ui::LeftButton, {p0, p1, p2});
    program.choose(p1, "mnuAttackPnt");
    // One tweak line is added so its removal by the clear can be seen.
    w.lstFlyPntsTwk.addItem("1 2");
    program.choose(p2, "mnuClearPnt");  // not the attack point
    EXPECT_EQ(r.attackPoint(Side::Player).index, 1);
    EXPECT_EQ(w.lstFlyPntsTwk.listCount(), 1);
    program.choose(p1, "mnuClearPnt");
    EXPECT_EQ(r.attackPoint(Side::Player).index, -1);
    EXPECT_EQ(w.lstFlyPntsTwk.listCount(), 0);
}

// Each map gets a fresh program. Laying the attack point at (5300, 400), inside base 2's area on
// New Guinea, sets the player's target base to Base2 there, while on Kyushu the value is left as
// it was.
TEST(WaypointMenu, SetAttackPointChoosesTheTargetBaseOnNewGuineaOnly) {
    for (const auto& [map, expected] : {std::pair{"New Guinea", "Base2"}, std::pair{"Kyushu", "unchanged"}}) {
        MenuProgram program;
        program.chooseMap(map);
        fmQuickMis& w = program.window();
        w.optMultiple.setValue(true);
        // Bombing is enabled and ticked, and base 2 is set in the shared state to the side the
        // player flies against.
        w.chkPlyrBomb.setEnabled(true);
        w.chkPlyrBomb.setValue(1);
        mainSV().CurBase1 = "Allied";
        mainSV().CurBase2 = "Axis";
        // Preset so the Kyushu case can show that the value is left as it was.
        quickMisSV().MultiVarPlyrTargetBase = "unchanged";
        // Base 2's corner is at (5090, 120) on New Guinea.
        program.multipleRoute(ui::LeftButton, {p0, {5300, 400}});
        program.choose({5300, 400}, "mnuAttackPnt");
        EXPECT_EQ(quickMisSV().MultiVarPlyrTargetBase, expected) << map;
    }
}

// For both an Allied and a German player, Delete All removes the route's points and clears the
// attack point, but the metre list keeps its texts. Only for an Allied player does it also set the
// group's ship field to None and move the landing from Carrier to Base.
TEST(WaypointMenu, DeleteAllClearsThePictureRouteOnlyAndFreesAnAlliedPlayersGroups) {
    for (const bool allied : {true, false}) {
        MenuProgram program;
        program.chooseMap("Berlin");
        fmQuickMis& w = program.window();
        program.multipleRoute(ui::LeftButton, {p0, p1, p2});
        program.choose(p1, "mnuAttackPnt");
        // The metre texts are taken before the delete to show that Delete All leaves them.
        const Texts metres = Entries(w.lstFlyPnts);
        fmNavalProperties& fleets = app().form<fmNavalProperties>();
        fleets.lstPlyrPlanes.clear();
        // A single group line whose third field is 0; the Allied case expects it to become None.
        fleets.lstPlyrPlanes.addItem("10 20 0 G1");
        mainSV().PlyrLanding = "Carrier";
        if (!allied) w.cboPlyrArmy.setText("Germany");
        // Guards that the map's default army makes the player Allied and that Germany makes him
        // not, so each branch tests what it names.
        ASSERT_EQ(PlayerIsAllied(), allied);
        program.choose(p0, "mnuDeleteAll");
        EXPECT_TRUE(Entries(w.lstX).empty());
        EXPECT_EQ(Entries(w.lstFlyPnts), metres);
        EXPECT_EQ(program.routes().attackPoint(Side::Player).index, -1);
        EXPECT_EQ(fleets.lstPlyrPlanes.list(0), allied ? "10 20 None G1" : "10 20 0 G1");
        EXPECT_EQ(mainSV().PlyrLanding, allied ? "Base" : "Carrier");
    }
}

// Delete All Naval Points of either fleet, whichever side the player flies for, takes every group off the
// ships of that fleet, its own side's carriers and the other side's targets, so that none stands again on
// the next route laid for the fleet; the groups beside the other fleet keep theirs.
TEST(WaypointMenu, DeleteAllOfAFleetTakesEveryGroupOffItsShips) {
    // Runs four cases on Okinawa: each of the two armies paired with the player's fleet and the
    // AI's fleet. Each fleet gets a two-point route starting at p1 or p3, and all four plane lists
    // hold one group on ship field 0.
    for (const char* army : {"USA", "Germany"})
        for (const Side side : BothSides) {
            MenuProgram program;
            program.chooseMap("Okinawa");
            fmQuickMis& w = program.window();
            w.cboPlyrArmy.setText(army);
            w.optMultiple.setValue(true);
            w.chkNaval.setValue(1);
            const Point start = side == Side::Player ? p1 : p3;
            // Both coordinate lists are emptied first, so the fleet route holds exactly the two
            // points added below.
            for (ui::TextList* list : {&w.navalX(side), &w.navalY(side)}) list->clear();
            w.navalX(side).addItem(std::to_string(int(start.x)));
            w.navalY(side).addItem(std::to_string(int(start.y)));
            w.navalX(side).addItem("5000");
            w.navalY(side).addItem("5000");
            fmNavalProperties& fleets = app().form<fmNavalProperties>();
            for (ui::TextList* list :
                 {&fleets.lstPlyrPlanes, &fleets.lstAIPlanesAINavy, &fleets.lstPlyrPlanesAINavy, &fleets.lstAIPlanes}) {
                list->clear();
                list->addItem("10 20 0 G1");
            }
            w.routeMap->SortIconDisplay();
            program.choose(start, "mnuDeleteAll");
            // A fatal check, so the group checks are not read when the fleet's route was not
            // deleted.
            ASSERT_EQ(w.navalX(side).listCount(), 0) << army;
            const bool player = side == Side::Player;
            // The deleted fleet's own groups and its attackers lose their ships; the others keep them.
            EXPECT_EQ(fleets.lstPlyrPlanes.list(0), player ? "10 20 None G1" : "10 20 0 G1") << army;
            EXPECT_EQ(fleets.lstAIPlanes.list(0), player ? "10 20 None G1" : "10 20 0 G1") << army;
            EXPECT_EQ(fleets.lstAIPlanesAINavy.list(0), player ? "10 20 0 G1" : "10 20 None G1") << army;
            EXPECT_EQ(fleets.lstPlyrPlanesAINavy.list(0), player ? "10 20 0 G1" : "10 20 None G1") << army;
            EXPECT_EQ(SideTakeOffLanding(side).Landing, "Base") << army;
        }
}

// The point's settings are read from fixed-width record texts: altitudes in five-character fields,
// so "100  200  30   11000" gives 100, 200, 30 and 11000, and speeds in three-character fields, so
// "200225 25275" gives 200, 225, 25 and 275. The dialog opens 300 to the right of and 350 above
// the press, and its left edge is held at 10.
TEST(WaypointMenu, EditPlacesTheSettingsBesideThePressAndFillsThemFromThePoint) {
    MenuProgram program;
    program.chooseMap("Berlin");
    fmQuickMis& w = program.window();
    RouteMap& r = program.routes();
    program.multipleRoute(ui::RightButton, {p0, p1, p2});
    r.Alts(Side::AI)[2] = "100  200  30   11000";
    r.Spds(Side::AI)[2] = "200225 25275";
    fmMultiSettings& settings = app().form<fmMultiSettings>();
    // Apply starts disabled so the check below shows that opening Edit enables it.
    settings.lblApply.setEnabled(false);
    program.choose(p2, "mnuEdit");
    EXPECT_TRUE(settings.visible());
    EXPECT_EQ(settings.owner(), &w);
    // Shown, the dialog is activated at once, and its activation puts its own caption back.
    EXPECT_EQ(settings.caption(), "Edit Point Settings");
    // For p2 the left is the picture's left plus the window's left plus 3500 + 300.
    EXPECT_EQ(settings.left(), w.picMap.left() + w.left() + int(p2.x) + 300);
    EXPECT_EQ(settings.top(), w.picMap.top() + w.top() + int(p2.y) - 350);
    const PointSettingTexts shown = settings.texts();
    EXPECT_EQ(shown.altitudes, (std::array<std::string, 4>{"100", "200", "30", "11000"}));
    EXPECT_EQ(shown.speeds, (std::array<std::string, 4>{"200", "225", "25", "275"}));
    EXPECT_TRUE(settings.lblApply.enabled());
    // The menu's popup flag is cleared once the entry has run.
    EXPECT_FALSE(EditingState(r).WayPntsPopupShown);
    // Scrolled far left, the window stays on the screen.
    w.picMap.setLeft(-12000);
    program.choose(p0, "mnuEdit");
    EXPECT_EQ(settings.left(), 10);
}

// With both carrier hovers set, the toggle switches the AI's landing point from Base to Carrier
// and leaves the player's at Base.
TEST(WaypointMenu, ToggleLandingTestsTheAISideFirst) {
    MenuProgram program;
    program.chooseMap("Berlin");
    RouteMap& r = program.routes();
    quickMisSV().QuickMisPlyrLandPnt = quickMisSV().QuickMisAILandPnt = "Base";
    EditingState(r).PlyrCarrierHover = true;
    EditingState(r).AICarrierHover = true;
    program.window().mnuTogLanding.Click();
    EXPECT_EQ(quickMisSV().QuickMisAILandPnt, "Carrier");
    EXPECT_EQ(quickMisSV().QuickMisPlyrLandPnt, "Base");
}

}  // namespace
}  // namespace sortiva
