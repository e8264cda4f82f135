// The waypoint modes, the attack kinds and the "Player" options of the quick-mission window.
#include <gtest/gtest.h>

#include <string>

#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fmNavalProperties.h"
#include "support/map_choice_program.h"
#include "support/route_map_peer.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MapChoiceProgram;

// The three waypoint modes the tests switch between; ModeOption maps each one to its option
// button.
enum Mode { Union, Individual, Multiple };

// Any value other than Union or Individual falls through to optMultiple.
ui::OptionButton& ModeOption(fmQuickMis& w, Mode mode) {
    return mode == Union ? w.optUnion : mode == Individual ? w.optIndividual : w.optMultiple;
}

// Everything a mode may clear or keep: routes, fleets, ticks, attack points and landing places.
void FillEverything(fmQuickMis& w) {
    // Many of the controls a mode switch touches live on the additional-options window, so that
    // window is filled as well.
    fmAddOptions& options = app().form<fmAddOptions>();
    // Each route and fleet list gets one entry, so an empty list after the switch shows the mode
    // cleared it.
    for (ui::TextList* list : {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstNavalX, &w.lstNavalY,
                               &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI})
        list->addItem("100");
    // Every box starts ticked, so a mode that unticks a box is seen as a value of 0.
    for (ui::CheckBox* box : {&w.chkPlyrTakeOff, &w.chkAITakeOff, &w.chkNaval, &options.chkPlyrSearchLights,
                              &options.chkAISearchLights, &options.chkPlyrAntiAircraft,
                              &options.chkAIAntiAircraft, &options.chkAIAssign2, &options.chkPlyrAssign3})
        box->setValue(1);
    w.lstFlyPntsTwk.addItem("5 5");
    w.lstFlyPntsAITwk.addItem("6 6");
    options.lstFormPnts.addItem("50");
    // The route map's attack points are set to player index 1 at x 1200 and AI index 0. Under
    // Multiple they stay at 1, 0 and 1200; any other mode resets them to -1, -1 and 0.
    RouteMapState& state = EditingState(*w.routeMap);
    state.PlyrAttackX = 1200;
    state.PlyrAttackIndex = 1;
    state.AIAttackIndex = 0;
    // "Carrier" is a value no mode writes back, so the later "Base" or "" can only come from the
    // switch.
    quickMisSV().QuickMisPlyrLandPnt = quickMisSV().QuickMisAILandPnt = "Carrier";
    ui::TextList& groups = app().form<fmNavalProperties>().lstPlyrPlanes;
    // The list is cleared first, so entry 0 is this group. Under Multiple its third field, 3,
    // becomes "None".
    groups.clear();
    groups.addItem("100 200 3 G1");
}

// What each mode enables, ticks and clears, reached from another mode, on a map with target ships.
TEST(WaypointModes, EachModeEnablesAndClearsItsOwnControls) {
    // Each target mode is reached from a different mode, so every case is a real change of option.
    const struct {
        Mode from, mode;
    } cases[] = {{Multiple, Union}, {Union, Individual}, {Individual, Multiple}};
    for (const auto& c : cases) {
        // Each case builds its own program before choosing the map and the starting mode.
        MapChoiceProgram program;
        fmQuickMis& w = program.window();
        fmAddOptions& options = app().form<fmAddOptions>();
        // Crimea is the map with target ships that the table of expectations assumes.
        program.chooseInList("Crimea");
        // The starting mode is chosen before filling, so that choice cannot clear the filled
        // values.
        ModeOption(w, c.from).setValue(true);
        FillEverything(w);

        // This is the only change under test; everything checked below follows from it.
        ModeOption(w, c.mode).setValue(true);

        // These flags drive the expected tables; name labels each failure with the mode.
        const bool u = c.mode == Union, i = c.mode == Individual, m = c.mode == Multiple;
        const char* name = u ? "Union" : i ? "Individual" : "Multiple";
        // Each control with its expected enabled state. For example, under Union fraMisType is
        // disabled and cboAttackPos is enabled.
        const struct {
            const ui::Control& control;
            bool enabled;
        } enabled[] = {
            {w.fraMisType, !u},        {w.lblAttackPos, u},
            {w.cboAttackPos, u},       {w.chkPlyrBomb, !u},
            {w.chkAIBomb, !u},         {w.lblPlyrAttackAlt, i},
            {w.cboPlyrAttackAlt, i},   {w.lblAIAttackAlt, i},
            {w.cboAIAttackAlt, i},     {w.chkPlyrMeetAltitude, !m},
            {w.chkPlyrTakeOff, m},     {w.chkAITakeOff, m},
            {w.chkNaval, m},           {options.fraGroundObjs, !u},
            {options.chkAIAssign1, m}, {options.chkPlyrAssign4, m},
            {options.lblAITarget, m},  {options.cboPlyrTarget, m},
        };
        for (const auto& e : enabled)
            EXPECT_EQ(e.control.enabled(), e.enabled) << name << ": " << e.control.name();

        // Under Multiple the take-off, naval and assignment boxes keep their tick and are unticked
        // otherwise; Union alone unticks the searchlight and anti-aircraft boxes.
        const struct {
            const ui::CheckBox& box;
            int value;
        } values[] = {
            {w.chkPlyrTakeOff, m ? 1 : 0},
            {w.chkAITakeOff, m ? 1 : 0},
            {w.chkNaval, m ? 1 : 0},
            {options.chkPlyrSearchLights, u ? 0 : 1},
            {options.chkAIAntiAircraft, u ? 0 : 1},
            {options.chkAIAssign2, m ? 1 : 0},
            {options.chkPlyrAssign3, m ? 1 : 0},
        };
        for (const auto& v : values)
            EXPECT_EQ(v.box.value(), v.value) << name << ": " << v.box.name();
        // The bomb boxes are enabled only outside Union. Multiple gives the plain captions, and
        // Individual adds "Point 2".
        if (!u) {
            EXPECT_EQ(w.chkPlyrBomb.caption(), m ? "Player Bomb" : "Player Bomb Point 2");
            EXPECT_EQ(w.chkAIBomb.caption(), m ? "AI Bomb" : "AI Bomb Point 2");
        }
        // Union also forces Air To Air and disables the tweak-range frame.
        if (u) {
            EXPECT_TRUE(w.optAirToAir.value());
            EXPECT_FALSE(options.fraTwkRange.enabled());
        }

        // Every mode starts the routes afresh and puts the bombing tweak back.
        for (ui::TextList* list : {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstNavalX, &w.lstNavalY,
                                   &w.lstNavalXAI, &w.lstNavalYAI, &w.lstFlyPntsTwk, &w.lstFlyPntsAITwk})
            EXPECT_EQ(list->listCount(), 0) << name << ": " << list->listName();
        // The formation points on the additional-options window are emptied by every mode too.
        EXPECT_EQ(options.lstFormPnts.listCount(), 0) << name;
        // Only the Multiple mode keeps the attack points.
        EXPECT_EQ(w.routeMap->attackPoint(Side::Player).index, m ? 1 : -1) << name;
        EXPECT_EQ(w.routeMap->attackPoint(Side::AI).index, m ? 0 : -1) << name;
        // x goes back to 0 with the index, not only the index.
        EXPECT_EQ(w.routeMap->attackPoint(Side::Player).x, m ? 1200 : 0) << name;
        // The Multiple mode drops the landing places and the groups' ships; the others land by the map.
        EXPECT_EQ(quickMisSV().QuickMisPlyrLandPnt, m ? "" : "Base") << name;
        // Entry 0 is the single group line added by FillEverything.
        EXPECT_EQ(app().form<fmNavalProperties>().lstPlyrPlanes.list(0),
                  m ? "100 200 None G1" : "100 200 3 G1")
            << name;
    }
}

// Berlin has no water, so after Multiple the naval box is disabled and unticked; Murmansk Summer
// enables it again.
TEST(WaypointModes, WithoutShipsTheMultipleModeKeepsTheFleetsAshore) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    program.chooseInList("Berlin");
    // The box is ticked before the switch, so the 0 checked below comes from Multiple.
    w.chkNaval.setValue(1);
    w.optMultiple.setValue(true);
    EXPECT_FALSE(w.chkNaval.enabled());
    EXPECT_EQ(w.chkNaval.value(), 0);
    // Murmansk Summer has open water.
    program.chooseInList("Murmansk Summer");
    // The box is enabled again from the map choice alone, without choosing the mode again.
    EXPECT_TRUE(w.chkNaval.enabled());
}

// A parameter file being read supplies the fleets: Union and Individual keep them then; Multiple always
// empties the fleets' metres and leaves the fleet defaults alone.
TEST(WaypointModes, AParameterFileKeepsTheFleetsOfTheModesThatResetThem) {
    // Union is not run here; only Individual and Multiple are.
    for (const Mode mode : {Individual, Multiple}) {
        MapChoiceProgram program;
        fmQuickMis& w = program.window();
        program.chooseInList("Crimea");
        w.lstNavalPnts.addItem("1000 2000");
        w.lstNavalPntsAI.addItem("3000 4000");
        // The loading flag is set only around the switch, so it affects this change alone.
        quickMisSV().QuickMisFileLoading = true;
        ModeOption(w, mode).setValue(true);
        quickMisSV().QuickMisFileLoading = false;
        // With the flag set, Individual keeps its one entry per side, while Multiple empties both.
        EXPECT_EQ(w.lstNavalPnts.listCount(), mode == Multiple ? 0 : 1);
        EXPECT_EQ(w.lstNavalPntsAI.listCount(), mode == Multiple ? 0 : 1);
    }
    // Chosen by hand, Individual resets the fleets.
    MapChoiceProgram program;
    // No map is chosen in this part, and the loading flag stays off.
    fmQuickMis& w = program.window();
    w.lstNavalPnts.addItem("1000 2000");
    // Without the loading flag, Individual clears the fleet entry.
    w.optIndividual.setValue(true);
    EXPECT_EQ(w.lstNavalPnts.listCount(), 0);
}

// Ground attack scrolls the map picture on Ardennes Winter to -2000 and on Darwin to -1000. Air To
// Air, or Crimea, leaves it at 0.
TEST(AttackKindChoice, OnTheArdennesAndDarwinVehiclesScrollTheMapToTheirColumns) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    // Individual is chosen because the attack kinds are offered outside Union.
    w.optIndividual.setValue(true);
    program.chooseInList("Ardennes Winter");
    w.optGroundAttack.setValue(true);
    EXPECT_EQ(w.picMap.left(), -2000);
    w.optAirToAir.setValue(true);
    EXPECT_EQ(w.picMap.left(), 0);
    program.chooseInList("Darwin");
    w.optGroundAttack.setValue(true);
    EXPECT_EQ(w.picMap.left(), -1000);
    // Crimea has no such column, so Ground Attack leaves the map at 0.
    program.chooseInList("Crimea");
    w.optGroundAttack.setValue(true);
    EXPECT_EQ(w.picMap.left(), 0);
}

// While a route point is dragged, a change of attack kind is undone: back to the kind chosen when the
// mouse was last pressed on another kind; the map still scrolls.
TEST(AttackKindChoice, ADragInProgressRefusesAChangeOfAttackKind) {
    {
        MapChoiceProgram program;
        fmQuickMis& w = program.window();
        w.optIndividual.setValue(true);
        program.chooseInList("Ardennes Winter");
        w.optGroundAttack.setValue(true);
        // ASSERT is used because the last check compares against this scroll.
        ASSERT_EQ(w.picMap.left(), -2000);
        // Invert draw mode on the map is the state this test uses for a drag in progress.
        w.picMap.setDrawMode(ui::DrawMode::Invert);

        // The press happens while Ground Attack is chosen, so Ground Attack is the kind the
        // refused change returns to.
        w.optAirToAir.userMouseDown(ui::LeftButton, 0, 10, 10);
        w.optAirToAir.userMouseUp(ui::LeftButton, 0, 10, 10, true);
        EXPECT_TRUE(w.optGroundAttack.value());
        EXPECT_FALSE(w.optAirToAir.value());
        // The message covers the map passing through 0 for Air To Air before Vehicles scrolls it
        // back to -2000.
        EXPECT_EQ(w.picMap.left(), -2000) << "scrolled to 0 and back with Vehicles";
    }
    // The same change from the keyboard, before any press on an attack kind: Air To Air is the kind to go
    // back to.
    MapChoiceProgram keyboard;
    fmQuickMis& k = keyboard.window();
    k.optIndividual.setValue(true);
    keyboard.chooseInList("Crimea");
    k.picMap.setDrawMode(ui::DrawMode::Invert);
    // No press was recorded, so the refused change falls back to Air To Air.
    k.optGroundAttack.setValue(true);
    EXPECT_TRUE(k.optAirToAir.value());
}

TEST(AttackKindChoice, AnAttackKindWithTargetsShowsTheAttackingSideAndDropsTheBombPoints) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    w.optIndividual.setValue(true);
    // Darwin is where the attacking side is fixed to blue.
    program.chooseInList("Darwin");
    // These boxes are ticked before the change, so the 0s checked afterwards come from Ground
    // Attack.
    w.chkAirbase.setValue(1);
    w.chkPlyrBomb.setValue(1);
    w.chkAttackAirBase.setValue(1);
    // ASSERT is used because the later check for 0 means nothing unless this tick took effect.
    ASSERT_EQ(w.chkAttackAirBase.value(), 1);

    w.optGroundAttack.setValue(true);
    EXPECT_EQ(w.chkPlyrBomb.value(), 0);
    EXPECT_EQ(w.chkPlyrMeetAltitude.value(), 0);
    EXPECT_FALSE(w.chkPlyrMeetAltitude.enabled());
    EXPECT_EQ(w.chkAttackAirBase.value(), 0);
    EXPECT_TRUE(w.lblAttackTeam.visible());
    EXPECT_TRUE(w.shpTeam.visible());
    EXPECT_EQ(w.shpTeam.fillColor(), ui::colours::blue) << "the Axis attacks on Darwin";
    EXPECT_TRUE(options.fraGroundAttac.enabled());
    EXPECT_FALSE(options.fraAntiShip.enabled());

    // Leaving a kind with targets hides the side swatch and enables meet-altitude again.
    w.optAirToAir.setValue(true);
    EXPECT_FALSE(w.lblAttackTeam.visible());
    EXPECT_FALSE(w.shpTeam.visible());
    EXPECT_TRUE(w.chkPlyrMeetAltitude.enabled());
    EXPECT_FALSE(options.fraGroundAttac.enabled());

    // Anti-ship enables the anti-ship frame; Carrier disables it but keeps the side swatch shown.
    w.optAntiShip.setValue(true);
    EXPECT_TRUE(options.fraAntiShip.enabled());
    w.optCarrier.setValue(true);
    EXPECT_FALSE(options.fraAntiShip.enabled());
    EXPECT_TRUE(w.shpTeam.visible());
}

TEST(AttackKindChoice, TheShipAttackStartsTheShipAssignmentsAfreshTheCarrierAttackDoesNot) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    w.optIndividual.setValue(true);
    program.chooseInList("Crimea");
    ShipAttacks& ships = shipAttacks();
    // Slot 0 is left empty, and groups 1 to 4 all get ship "7", so any rewrite is visible.
    ships.AlliedShipAssign = ships.AxisShipAssign = {"", "7", "7", "7", "7"};
    // Carrier leaves the assignments untouched.
    w.optCarrier.setValue(true);
    EXPECT_EQ(ships.AlliedShipAssign[1], "7");
    w.optAntiShip.setValue(true);
    // Group 1 of each side has planes: it attacks ship 1; the others have none.
    EXPECT_EQ(ships.AlliedShipAssign, (std::array<std::string, 5>{"", "1", "", "", ""}));
    // The Axis side is rewritten in the same way as the Allied side.
    EXPECT_EQ(ships.AxisShipAssign, (std::array<std::string, 5>{"", "1", "", "", ""}));
}

// Choosing group 3 for the player raises its plane count from "0" to "1". A group that already has
// planes, such as group 2 with "2", keeps its count.
TEST(PlayerGroupChoice, TheGroupThePlayerFliesInHasAPlane) {
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    ASSERT_EQ(w.cboPlyrPlaneNum3.text(), "0");
    w.optPlyr3.setValue(true);
    EXPECT_EQ(w.cboPlyrPlaneNum3.text(), "1");
    // A nonzero count is set first to show that the switch does not overwrite it.
    w.cboPlyrPlaneNum2.setText("2");
    w.optPlyr2.setValue(true);
    EXPECT_EQ(w.cboPlyrPlaneNum2.text(), "2");
}

}  // namespace
}  // namespace sortiva
