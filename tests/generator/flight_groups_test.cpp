// The flight-group handlers of the quick-mission window: aircraft and their weapons, the player's army
// that follows the lead's aircraft, skins, the MOD mark, "Match Lead Flight Selections" and plane counts.
#include <gtest/gtest.h>

#include "catalogues/loadout_lists.h"
#include "catalogues/plane_lists.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "shell/main_sv.h"
#include "skins/fmQuickMisSkins.h"
#include "support/quick_mission_program.h"
#include "support/route_map_peer.h"
#include "targets/ship_attacks.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::Entries;
using testing::QuickMissionProgram;
using Texts = std::vector<std::string>;

// Fills a fresh list through the same PopulateLoadoutList the window relies on and returns its
// entries, so each expected weapons list comes from the catalogue rather than from hard-coded
// names.
Texts Loadouts(const std::string& classCode) {
    ui::TextList weapons{"weapons"};
    PopulateLoadoutList(weapons, classCode);
    return Entries(weapons);
}

// Each side's groups 1 and 3 are checked. A new aircraft must replace the group's weapons with
// exactly its class's loadouts, hold more than two entries, and select the first one.
TEST(QuickMissionAircraft, AChosenAircraftBringsItsWeapons) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    for (Side side : BothSides)
        for (int group : {1, 3}) {
            w.planeCombo(side, group)->setText("BF_109G6");
            EXPECT_EQ(Entries(*w.weaponsCombo(side, group)), Loadouts("BF_109G6")) << SideTag(side) << group;
            EXPECT_GT(w.weaponsCombo(side, group)->listCount(), 2) << "more than the bare list";
            EXPECT_EQ(w.weaponsCombo(side, group)->listIndex(), 0) << SideTag(side) << group;
        }

    // A user loadout file of the class replaces its list.
    program.test.programFolder().write("User Defined Loadouts/P_51D20NALOut.txt",
                                       "default\r\nmine\r\nnone\r\n");
    // The user file is written before the aircraft changes, so the list is read when the combo
    // changes. For class P_51D20NA the handler looks for "P_51D20NALOut.txt", and its three lines
    // become the whole list.
    w.cboPlyrPlane2.setText("P_51D20NA");
    EXPECT_EQ(Entries(w.cboPlyrWeapons2), (Texts{"default", "mine", "none"}));
}

TEST(QuickMissionAircraft, WhileAParameterFileIsReadOnlyTheWeaponsFollow) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    skins.lstSkinPlyr1.setList(4, "custom.bmp");
    // The flag must be set before the aircraft changes, because the handler reads it at that
    // moment. The list is still filled, but no entry is selected, the army keeps "USA", and skin
    // entry 4 keeps its custom file.
    quickMisSV().QuickMisFileLoading = true;
    w.cboPlyrPlane1.setText("BF_109G6");
    EXPECT_EQ(Entries(w.cboPlyrWeapons1), Loadouts("BF_109G6"));
    EXPECT_EQ(w.cboPlyrWeapons1.listIndex(), -1);  // the file supplies it
    EXPECT_EQ(w.cboPlyrArmy.text(), "USA");
    EXPECT_EQ(skins.lstSkinPlyr1.list(4), "custom.bmp");
}

// MultiVariableBaseMap makes a change of side swap CurBase1 and CurBase2. AllowResetTOffPlaneType
// is set whenever the army changes, even within one side, and cleared when it stays. The AI army
// is moved to the opposite side.
TEST(QuickMissionAircraft, PlayerGroup1sAircraftSetsTheArmy) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    QuickMisSV& sv = quickMisSV();
    // A map whose two bases change owner.
    sv.MultiVariableBaseMap = true;
    mainSV().CurBase1 = "Allied";
    mainSV().CurBase2 = "Axis";
    // The default player army is the baseline: the first switch must cross from an Allied army to
    // an Axis one for the bases to swap.
    ASSERT_EQ(w.cboPlyrArmy.text(), "USA");

    w.cboPlyrPlane1.setText("BF_109G6");  // from an Allied aircraft to a German one
    EXPECT_EQ(w.cboPlyrArmy.text(), "Germany");
    EXPECT_TRUE(sv.AllowResetTOffPlaneType);
    EXPECT_EQ(mainSV().CurBase1, "Axis");
    EXPECT_EQ(mainSV().CurBase2, "Allied");
    EXPECT_TRUE(w.IsAlliedNation(w.cboAIArmy.text())) << "the AI changed side";

    w.cboPlyrPlane1.setText("BF_109K4");  // the same army
    EXPECT_EQ(w.cboPlyrArmy.text(), "Germany");
    EXPECT_FALSE(sv.AllowResetTOffPlaneType);
    EXPECT_EQ(mainSV().CurBase1, "Axis");

    // Germany to Italy stays on the Axis side, so the flag is set but the base owners are left as
    // they were.
    w.cboPlyrPlane1.setText("MC_202");  // Italy: the same side, another army
    EXPECT_EQ(w.cboPlyrArmy.text(), "Italy");
    EXPECT_TRUE(sv.AllowResetTOffPlaneType);
    EXPECT_EQ(mainSV().CurBase1, "Axis");

    w.cboPlyrPlane1.setText("IAR_80");
    EXPECT_EQ(w.cboPlyrArmy.text(), "Romania");

    w.cboPlyrPlane1.setText("MS406");  // France is no army of the player's: unchanged
    EXPECT_EQ(w.cboPlyrArmy.text(), "Romania");

    // Crossing back to an Allied army swaps the owners again: CurBase1 returns to "Allied".
    w.cboPlyrPlane1.setText("YAK_3");
    EXPECT_EQ(w.cboPlyrArmy.text(), "Russia");
    EXPECT_EQ(mainSV().CurBase1, "Allied");
}

TEST(QuickMissionAircraft, InFrenchRomaniaIsTheListsOwnEntry) {
    // The settings text "Language|1" selects French. The expected army is entry 5553 of the
    // program's strings, which IsAlliedNation does not count as Allied.
    QuickMissionProgram program("Language|1\r\n");
    fmQuickMis& w = program.window();
    w.cboPlyrPlane1.setText("IAR_80");
    EXPECT_EQ(w.cboPlyrArmy.text(), app().strings().text(5553));
    EXPECT_FALSE(w.IsAlliedNation(w.cboPlyrArmy.text()));
    // The AI is kept on the Allied side.
    EXPECT_TRUE(w.IsAlliedNation(w.cboAIArmy.text()));
}

TEST(QuickMissionAircraft, AIGroup1sAircraftSetsTheAIsArmy) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // Choosing a German player army puts the AI on the Allied side, so only Allied armies can
    // follow the AI's aircraft.
    w.cboPlyrArmy.setText("Germany");  // the AI is Allied
    w.cboAIPlane1.setText("YAK_3");
    EXPECT_EQ(w.cboAIArmy.text(), "Russia");
    EXPECT_TRUE(quickMisSV().AllowResetTOffPlaneType);
    // Choosing the same aircraft again keeps the army, so the reset flag is cleared.
    w.cboAIPlane1.setText("YAK_3");
    EXPECT_FALSE(quickMisSV().AllowResetTOffPlaneType);
    w.cboAIPlane1.setText("MS406");
    EXPECT_EQ(w.cboAIArmy.text(), "France");
    // An army the list does not offer: its first army.
    w.cboAIPlane1.setText("BF_109G6");
    EXPECT_EQ(w.cboAIArmy.text(), "France");
}

TEST(QuickMissionAircraft, ANewAircraftResetsTheGroupsSkins) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    fmQuickMisSkins& skins = app().form<fmQuickMisSkins>();
    // A group's skin list has eight entries: four "True" followed by four "default", which is the
    // state a reset leaves.
    const Texts defaults = {"True", "True", "True", "True", "default", "default", "default", "default"};

    skins.lstSkinAI2.setList(0, "False");
    skins.lstSkinAI2.setList(5, "desert.bmp");
    // The caption records the aircraft the skins window last saw for the group. Choosing that same
    // aircraft keeps the custom entries, while any other aircraft resets all eight.
    skins.lblAIPlane2.setCaption("YAK_3");  // the skins window last saw YAK_3 in this group
    w.cboAIPlane2.setText("YAK_3");
    EXPECT_EQ(skins.lstSkinAI2.list(5), "desert.bmp");
    w.cboAIPlane2.setText("BF_109G6");
    EXPECT_EQ(Entries(skins.lstSkinAI2), defaults);
}

TEST(QuickMissionAircraft, AModAircraftIsMarkedInItsGroupsCaption) {
    // "AllowModContent|1" makes MOD aircraft appear in the combo. The ASSERT stops the test if the
    // list lacks the one it uses.
    QuickMissionProgram program("AllowModContent|1\r\n");
    fmQuickMis& w = program.window();
    ASSERT_GE(w.cboAIPlane3.findExact("HurricaneMkIId"), 0);
    w.cboAIPlane3.setText("HurricaneMkIId");
    // A MOD aircraft appends " - MOD" to the caption and turns it red and bold. A plain aircraft
    // restores the bare caption, white and not bold.
    EXPECT_EQ(w.lblAIPlane3.caption(), "Group 3 - MOD");
    EXPECT_EQ(w.lblAIPlane3.foreColor(), ui::colours::red);
    EXPECT_TRUE(w.lblAIPlane3.font().bold);
    w.cboAIPlane3.setText("YAK_3");
    EXPECT_EQ(w.lblAIPlane3.caption(), "Group 3");
    EXPECT_EQ(w.lblAIPlane3.foreColor(), ui::colours::white);
    EXPECT_FALSE(w.lblAIPlane3.font().bold);
}

TEST(QuickMissionMatchLead, GroupsTwoToFourFollowTheLeadsAircraft) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    const std::string before = w.cboPlyrPlane3.text();
    // With Match Lead ticked, the lead's aircraft is copied to groups 2 to 4, except the group the
    // player flies. Each copied group also has its weapons list refilled.
    w.chkMatchLeadFlight.setValue(1);
    w.optPlyr3.setValue(true);  // the player flies group 3, which keeps its aircraft

    w.cboPlyrPlane1.setText("BF_109G6");
    EXPECT_EQ(w.cboPlyrPlane2.text(), "BF_109G6");
    EXPECT_EQ(w.cboPlyrPlane3.text(), before);
    EXPECT_EQ(w.cboPlyrPlane4.text(), "BF_109G6");
    EXPECT_EQ(Entries(w.cboPlyrWeapons4), Loadouts("BF_109G6"));

    // The composite aircraft stays with group 1.
    w.cboPlyrPlane1.setText(std::string(CompositeAircraft));
    EXPECT_EQ(w.cboPlyrPlane2.text(), "BF_109G6");

    // The AI has no player: all three follow.
    w.cboAIPlane1.setText("YAK_3");
    for (int group = 2; group <= 4; ++group)
        EXPECT_EQ(w.planeCombo(Side::AI, group)->text(), "YAK_3") << group;

    // Unticked, the lead leads no more.
    w.chkMatchLeadFlight.setValue(0);
    // Once unticked, a change of group 1 copies nothing, and group 2 keeps "YAK_3".
    w.cboAIPlane1.setText("BF_109G6");
    EXPECT_EQ(w.cboAIPlane2.text(), "YAK_3");
}

TEST(QuickMissionMatchLead, CountsSkillsAndWeaponsFollowTheLead) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    w.chkMatchLeadFlight.setValue(1);
    w.cboAIPlane1.setText("BF_109G6");  // groups 2 to 4 fly it too
    // Group 3 gets another aircraft after the lead's change, so its loadout list is shorter than
    // the lead's.
    w.cboAIPlane3.setText("YAK_3");     // except group 3, whose list of loadouts is another

    w.cboAIPlaneNum1.setText("3");
    w.cboAISkill1.setText("Ace");
    for (int group = 2; group <= 4; ++group) {
        EXPECT_EQ(w.planeNumCombo(Side::AI, group)->text(), "3") << group;
        EXPECT_EQ(w.skillCombo(Side::AI, group)->text(), "Ace") << group;
    }

    // A loadout that group 3's aircraft lacks leaves group 3's weapons alone; the others follow.
    const int last = w.cboAIWeapons1.listCount() - 1;
    // `last` is beyond group 3's list, so copying that index to group 3 is impossible. Index 0 is
    // chosen first so that group 3's prior selection is known.
    ASSERT_GE(last, w.cboAIWeapons3.listCount());
    w.cboAIWeapons1.setListIndex(0);
    w.cboAIWeapons1.setListIndex(last);
    EXPECT_EQ(w.cboAIWeapons2.listIndex(), last);
    EXPECT_EQ(w.cboAIWeapons3.listIndex(), 0);
    EXPECT_EQ(w.cboAIWeapons4.listIndex(), last);
    // An index within group 3's list is copied to it as well.
    w.cboAIWeapons1.setListIndex(1);
    EXPECT_EQ(w.cboAIWeapons3.listIndex(), 1);

    // The player's group 2 follows the lead's count and keeps at least one plane when the player flies it.
    w.optPlyr2.setValue(true);
    // A count of "0" copied to group 2 becomes "1" because the player flies it. Group 3 takes the
    // "0" unchanged.
    w.cboPlyrPlaneNum1.setText("0");
    EXPECT_EQ(w.cboPlyrPlaneNum2.text(), "1");
    EXPECT_EQ(w.cboPlyrPlaneNum3.text(), "0");
}

TEST(QuickMissionPlaneCounts, TheGroupThePlayerFliesKeepsAPlane) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // The group the player flies turns a count of 0 into 1. Group 1 is no longer the player's, so
    // it may hold 0.
    w.optPlyr2.setValue(true);
    w.cboPlyrPlaneNum2.setText("0");
    EXPECT_EQ(w.cboPlyrPlaneNum2.text(), "1");
    w.cboPlyrPlaneNum1.setText("0");  // no longer the player's
    EXPECT_EQ(w.cboPlyrPlaneNum1.text(), "0");
    // The advanced options show which groups have planes.
    EXPECT_EQ(app().form<fmAdvanced>().lblPlyrPlane1.caption(), "None");
    EXPECT_EQ(app().form<fmAdvanced>().lblPlyrPlane2.caption(), w.cboPlyrPlane2.text());
}

TEST(QuickMissionPlaneCounts, TheLastAIPlaneGoneUnticksTheAIsOptions) {
    // Each group in turn is emptied last. Group 2 first gets two planes so that both groups have
    // some, and emptying only the other group must leave both ticks set.
    for (const int lastGroup : {1, 2}) {
        QuickMissionProgram program;
        fmQuickMis& w = program.window();
        w.cboAIPlaneNum2.setText("2");
        w.chkPlyrMeetAltitude.setValue(1);
        w.chkAIBomb.setValue(1);
        w.planeNumCombo(Side::AI, lastGroup == 1 ? 2 : 1)->setText("0");
        EXPECT_TRUE(w.chkAIBomb.ticked()) << "AI planes left";
        EXPECT_TRUE(w.chkPlyrMeetAltitude.ticked()) << "AI planes left";
        w.planeNumCombo(Side::AI, lastGroup)->setText("0");
        EXPECT_FALSE(w.chkAIBomb.ticked()) << lastGroup;
        EXPECT_FALSE(w.chkPlyrMeetAltitude.ticked()) << lastGroup;
    }
}

TEST(QuickMissionPlaneCounts, InTheShippingAttackACountAssignsTheGroupsShip) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    ShipAttacks& ships = shipAttacks();
    // The player's army is USA, so the player's groups fill AlliedShipAssign and the AI's fill
    // AxisShipAssign. Both are indexed by group number and store that number as text.
    ASSERT_EQ(w.cboPlyrArmy.text(), "USA");
    w.cboPlyrPlaneNum3.setText("2");
    EXPECT_EQ(ships.AlliedShipAssign[3], "") << "not while another attack kind is chosen";
    // Only with the anti-ship attack chosen does a count assign the ship. A count of 0 clears the
    // entry again.
    w.optAntiShip.setValue(true);
    w.cboPlyrPlaneNum3.setText("2");
    EXPECT_EQ(ships.AlliedShipAssign[3], "3");
    w.cboAIPlaneNum4.setText("1");
    EXPECT_EQ(ships.AxisShipAssign[4], "4");
    w.cboPlyrPlaneNum3.setText("0");
    EXPECT_EQ(ships.AlliedShipAssign[3], "");
}

TEST(QuickMissionPlaneCounts, CompleteRoutesRebuildTheMissionOnACountChange) {
    // Each case gives the mode (Union or Individual), the number of points in each side's route
    // list, and whether a count change rebuilds the mission lines.
    const struct {
        bool union_;
        int playerPoints, aiPoints;
        bool rebuilt;
    } cases[] = {
        {true, 3, 0, true},   {true, 2, 3, false},  {false, 3, 3, true},
        {false, 3, 2, false}, {false, 4, 3, false},
    };
    for (const auto& c : cases) {
        QuickMissionProgram program;
        fmQuickMis& w = program.window();
        // A new program starts in Union mode, so only the Individual cases switch.
        if (!c.union_) w.optIndividual.setValue(true);
        for (int point = 0; point < c.playerPoints; ++point)
            w.lstFlyPnts.addItem("1000 2000");
        for (int point = 0; point < c.aiPoints; ++point)
            w.lstFlyPntsAI.addItem("3000 4000");
        for (Side side : BothSides)
            for (int group : {1, 3}) {
                // The store is reset to one "stale" line before each change, so each change is
                // judged on its own. A rebuild replaces that line with "[MAIN]" first.
                w.lstQuickMisFile.clear();
                w.lstQuickMisFile.addItem("stale");
                w.planeNumCombo(side, group)->setText("2");
                EXPECT_EQ(w.lstQuickMisFile.list(0) == "[MAIN]", c.rebuilt)
                    << c.union_ << c.playerPoints << c.aiPoints << SideTag(side) << group;
            }
    }
}

TEST(QuickMissionIcons, TheIconSizeSetsTheRouteMapsSizes) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    RouteMapState& state = EditingState(*w.routeMap);
    // Icon size index 0 gives the small sizes, 1 the medium and 2 the large. An index of -1 means
    // nothing is chosen.
    const struct {
        int index;
        int attack, route, routeHit, naval, navalHit;
    } cases[] = {{0, 108, 80, 67, 65, 65},
                 {2, 162, 120, 100, 115, 115},
                 {1, 122, 90, 75, 85, 85},
                 {-1, 122, 90, 75, 85, 85}};
    for (const auto& c : cases) {
        // Only these two radii are zeroed. In the -1 case the three hit and naval sizes still hold
        // the index-1 values from the case before it.
        state.AttackPntRadius = state.RoutePntRadius = 0;
        w.cboIconSize.setListIndex(c.index);
        if (c.index < 0) {
            // Nothing chosen: the numbers of a route drawn in the Individual mode take the medium sizes.
            w.optIndividual.setValue(true);
            w.lstX.addItem("1000");
            w.lstY.addItem("1000");
            // With nothing chosen, the sizes only appear when a route is drawn: one point in
            // Individual mode and a call to SortIconDisplay give the medium radii.
            w.routeMap->SortIconDisplay();
        }
        EXPECT_EQ(state.AttackPntRadius, c.attack) << c.index;
        EXPECT_EQ(state.RoutePntRadius, c.route) << c.index;
        EXPECT_EQ(state.RoutePntHitSize, c.routeHit) << c.index;
        EXPECT_EQ(state.NavalPntSize, c.naval) << c.index;
        EXPECT_EQ(state.NavalPntHitSize, c.navalHit) << c.index;
    }
    // The small radius is a choice, which drawing keeps.
    w.cboIconSize.setListIndex(0);
    // Drawing after choosing index 0 keeps the small route radius of 80; it does not reset it to
    // the medium 90.
    w.routeMap->SortIconDisplay();
    EXPECT_EQ(state.RoutePntRadius, 80);
}

TEST(QuickMissionIcons, TheDrawStyleFillsOrEmptiesTheIcons) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // Draw style 1 draws the map icons hollow, and style 0 draws them filled.
    w.cboDrawStyle.setListIndex(1);
    EXPECT_FALSE(w.picMap.fillSolid());
    w.cboDrawStyle.setListIndex(0);
    EXPECT_TRUE(w.picMap.fillSolid());
}

TEST(QuickMissionWeather, OnlyAClearSkyHasNoCloudHeight) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // Weather entry 0 disables the cloud height box and its label, and every other entry enables
    // both.
    for (int index = 0; index < w.cboWeather.listCount(); ++index) {
        w.cboWeather.setListIndex(index);
        EXPECT_EQ(w.cboCloudHeight.enabled(), index != 0) << w.cboWeather.text();
        EXPECT_EQ(w.lblCloudHeight.enabled(), index != 0) << w.cboWeather.text();
    }
}

}  // namespace
}  // namespace sortiva
