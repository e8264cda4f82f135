// The working values that the assembly gathers for the flight-group writers before it clears the store.
#include <gtest/gtest.h>

#include "generator/mission/assembly_gathering.h"
#include "generator/dialogs/fmAdvanced.h"
#include "support/mission_program.h"
#include "shell/language.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::MissionProgram;

// Each test starts from the same scene: Crimea, a three-point route per side and one tweak point
// per side. The third route points "3 3" and "9 9" differ from the tweak points "4 4" and "10 10",
// so a test can tell which source a side's Pnt2 was read from.
struct Gathering : MissionProgram {
    explicit Gathering(const char* settings = nullptr) : MissionProgram(settings) {
        chooseMap("Crimea");
        layRoute(Side::Player, {"1 1", "2 2", "3 3"});
        layRoute(Side::AI, {"7 7", "8 8", "9 9"});
        tweakBombPoints();
    }
    // The bomb points as the level-bombing tweak moved them; a change of mode or bomb point puts them
    // back.
    void tweakBombPoints() {
        // The player's tweak list gets one point and the AI's gets its own, so each side's Pnt2
        // can be checked apart.
        window().lstFlyPntsTwk.addItem("4 4");
        window().lstFlyPntsAITwk.addItem("10 10");
    }
    // Every call reads the window as it stands, so a test changes controls and then gathers again
    // to see the effect.
    AssemblyValues gather() { return GatherAssemblyValues(window()); }
};

// Pnt2 takes the tweak point only in the individual mode, with that side's bomb box ticked and a
// formation point present. For example, {"individual", true, false, true} gives the player "4 4"
// while the AI keeps "9 9". The same flags under "union" or "multiple" give "3 3".
TEST(AssemblyGathering, PointTwoIsMovedByTheBombTweakOnlyInIndividualWaypoints) {
    const struct {
        const char* mode;
        bool playerBomb, aiBomb, tweaked;
        const char *player, *ai;
    } cases[] = {
        {"union", true, false, true, "3 3", "9 9"},       {"individual", false, false, true, "3 3", "9 9"},
        {"individual", true, false, false, "3 3", "9 9"}, {"individual", true, false, true, "4 4", "9 9"},
        {"individual", false, true, false, "3 3", "9 9"}, {"individual", false, true, true, "3 3", "10 10"},
        {"multiple", true, false, true, "3 3", "9 9"},
    };
    // A fresh Gathering per case keeps controls set by one row from leaking into the next.
    for (const auto& c : cases) {
        Gathering g;
        fmQuickMis& w = g.window();
        (std::string(c.mode) == "individual" ? w.optIndividual
         : std::string(c.mode) == "multiple" ? w.optMultiple
                                             : w.optUnion)
            .setValue(true);
        // The bomb boxes take 1 or 0, not a bool.
        w.chkPlyrBomb.setValue(c.playerBomb ? 1 : 0);
        w.chkAIBomb.setValue(c.aiBomb ? 1 : 0);
        // The tweak points are laid again after the mode and bomb boxes are set. Without this, the
        // reset those changes cause would leave nothing to pick.
        g.tweakBombPoints();
        // The "tweaked" flag of a case is only whether fmAddOptions' lstFormPnts holds an entry;
        // the value itself is never checked.
        if (c.tweaked) app().form<fmAddOptions>().lstFormPnts.addItem("50");
        const AssemblyValues values = g.gather();
        // The failure message streams all four case fields so that it names the failing row.
        EXPECT_EQ(values.side(Side::Player).Pnt2, c.player)
            << c.mode << c.playerBomb << c.aiBomb << c.tweaked;
        EXPECT_EQ(values.side(Side::AI).Pnt2, c.ai) << c.mode << c.playerBomb << c.aiBomb << c.tweaked;
    }

    // A route without its point 2.
    Gathering g;
    // Removing item 2 leaves a two-point route; Pnt2 comes back empty rather than reading past the
    // end.
    g.window().lstFlyPnts.removeItem(2);
    EXPECT_EQ(g.gather().side(Side::Player).Pnt2, "");
}

TEST(AssemblyGathering, TheWindowsGroupingGivesBothSidesTheirSpacingAndGroup4Height) {
    // Both languages are run so that the caption lookup is seen to work on translated text.
    for (const char* settings : {"Language|0\r\n", "Language|1\r\n"}) {
        Gathering g(settings);
        fmQuickMis& w = g.window();
        // The grouping entry at index i maps to metres[i], so entry 2 gives 250 on both sides.
        const double metres[] = {50, 100, 250, 500, 1000};
        for (int grouping = 0; grouping < 5; ++grouping) {
            // The caption is taken from the string table at ids 490 to 494, so it matches the
            // window's list in either language.
            w.cboGrouping.setText(UIString(490 + grouping));
            const AssemblyValues values = g.gather();
            EXPECT_EQ(values.side(Side::Player).GroupingDist, metres[grouping]) << settings << grouping;
            EXPECT_EQ(values.side(Side::AI).GroupingDist, metres[grouping]) << settings << grouping;
        }
    }
    // Without the advanced settings, the speed comes from the list's start value "350" for both
    // sides.
    Gathering g;
    fmQuickMis& w = g.window();
    w.cboAltAboveLead.setText("300");
    const AssemblyValues values = g.gather();
    EXPECT_EQ(values.side(Side::Player).GroupSpd, "350");
    EXPECT_EQ(values.side(Side::AI).GroupSpd, "350");
    // Only group 4 takes the window's height above the lead; groups 2 and 3 stay at 0.
    EXPECT_EQ(values.side(Side::Player).Grp4AboveLead, 300);
    EXPECT_EQ(values.side(Side::AI).Grp4AboveLead, 300);
    for (auto height : {values.side(Side::Player).Grp2AboveLead, values.side(Side::Player).Grp3AboveLead,
                        values.side(Side::AI).Grp2AboveLead, values.side(Side::AI).Grp3AboveLead})
        EXPECT_EQ(height, 0);
}

// With chkUseAdvanced ticked, each side's values come from fmAdvanced. "Sparse" gives 1000 metres.
// The caption "500 metres", with the group 2 image shown, puts groups 2 and 4 at 500 and leaves
// group 3 at 0.
TEST(AssemblyGathering, TheAdvancedSettingsGiveEachSideItsOwnSpeedSpacingAndHeights) {
    Gathering g;
    fmQuickMis& w = g.window();
    w.chkUseAdvanced.setValue(1);
    fmAdvanced& advanced = app().form<fmAdvanced>();
    advanced.cboPlyrSpeed.setText("450");
    advanced.lblPlyrSpace.setCaption("Sparse");
    advanced.lblPlyrAlt.setCaption("500 metres");
    advanced.imgPlyr2High.setVisible(true);
    // The AI's height caption is not recognised, so its group heights stay 0 even though
    // imgAI2High is shown.
    advanced.lblAIAlt.setCaption("500");  // not one of the captions: no heights at all
    advanced.imgAI2High.setVisible(true);
    AssemblyValues values = g.gather();
    EXPECT_EQ(values.side(Side::Player).GroupSpd, "450");
    EXPECT_EQ(values.side(Side::AI).GroupSpd, "350");  // the list's start value
    EXPECT_EQ(values.side(Side::Player).GroupingDist, 1000);
    EXPECT_EQ(values.side(Side::AI).GroupingDist, 100);  // "Tight", the start caption
    EXPECT_EQ(values.side(Side::Player).Grp2AboveLead, 500);
    EXPECT_EQ(values.side(Side::Player).Grp3AboveLead, 0);
    EXPECT_EQ(values.side(Side::Player).Grp4AboveLead, 500);
    EXPECT_EQ(values.side(Side::AI).Grp2AboveLead, 0);
    EXPECT_EQ(values.side(Side::AI).Grp4AboveLead, 0);

    // The window's own grouping is not read meanwhile.
    w.cboGrouping.setText("Loose");
    // An unrecognised spacing caption gives a GroupingDist of 0. It does not fall back to the
    // window's grouping.
    advanced.lblAISpace.setCaption("Sloppy");
    values = g.gather();
    EXPECT_EQ(values.side(Side::Player).GroupingDist, 1000);
    EXPECT_EQ(values.side(Side::AI).GroupingDist, 0);
}

// Each group ID carries the army's prefix and the group index 0 to 3 as its last two digits. RAAF
// gives "RA_NN00" to "RA_NN03" and army number "1"; an Axis player such as Romania gives army
// number "2".
TEST(AssemblyGathering, GroupIdsComeFromEachSidesArmy) {
    Gathering g;
    fmQuickMis& w = g.window();
    w.cboPlyrArmy.setText("RAAF");
    AssemblyValues values = g.gather();
    EXPECT_EQ(values.side(Side::Player).GroupID[0], "RA_NN00");
    EXPECT_EQ(values.side(Side::Player).GroupID[3], "RA_NN03");
    EXPECT_EQ(values.PlayerArmyNumber, "1");

    w.cboPlyrArmy.setText("Romania");
    w.cboAIArmy.setText("USA");
    values = g.gather();
    // Index 1 gives "ro0101" and index 3 of the AI's USA gives "usa0103".
    EXPECT_EQ(values.side(Side::Player).GroupID[1], "ro0101");
    EXPECT_EQ(values.side(Side::AI).GroupID[3], "usa0103");
    EXPECT_EQ(values.PlayerArmyNumber, "2");
}

// With French texts, the translated army name still maps to the Romanian IDs and the Axis army
// number.
TEST(AssemblyGathering, AFrenchPlayerFlyingForRomaniaGetsTheRomanianIds) {
    Gathering g("IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|1\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
                "AllowModContent|0\r\n");
    fmQuickMis& w = g.window();
    // Asserting first stops the setText below from failing to select without notice.
    ASSERT_GE(w.cboPlyrArmy.findExact("Roumanie"), 0) << "the translated list names it in French";
    w.cboPlyrArmy.setText("Roumanie");
    EXPECT_FALSE(w.IsAlliedNation("Roumanie"));
    EXPECT_TRUE(w.IsAlliedNation(w.cboAIArmy.text())) << "the AI flies for the other side";
    const AssemblyValues values = g.gather();
    EXPECT_EQ(values.side(Side::Player).GroupID[0], "ro0100");
    EXPECT_EQ(values.side(Side::Player).GroupID[3], "ro0103");
    EXPECT_EQ(values.PlayerArmyNumber, "2");
}

TEST(AssemblyGathering, EachGroupsSettingsAndAirTarget) {
    Gathering g;
    fmQuickMis& w = g.window();
    // With the lead-flight match off, group 2's own plane, weapons, count and skill controls are
    // read.
    w.chkMatchLeadFlight.setValue(0);
    w.cboPlyrPlane2.setText("P_51D20NA");
    w.cboPlyrWeapons2.setText("2x500");
    w.cboPlyrPlaneNum2.setText("3");
    // "Ace" is gathered as skill "3".
    w.cboPlyrSkill2.setText("Ace");
    // Fuel is one control per side. Player index 0 gives "10" in every group, including Fuel[3],
    // and AI index 9 gives "100".
    w.cboPlyrFuel.setListIndex(0);
    w.cboAIFuel.setListIndex(9);
    fmAdvanced& advanced = app().form<fmAdvanced>();
    // Player group 1 is told to attack AI group 3, and AI group 2 to attack player group 2.
    advanced.lstPlyr1Target.setList(0, "AI3");
    advanced.lstAI2Target.setList(0, "Plyr2");
    AssemblyValues values = g.gather();
    EXPECT_EQ(values.side(Side::Player).PlaneNum[1], "3");
    EXPECT_EQ(values.side(Side::Player).Skill[1], "3");
    EXPECT_EQ(values.side(Side::Player).Plane[1], "P_51D20NA");
    EXPECT_EQ(values.side(Side::Player).Weapons[1], "2x500");
    EXPECT_EQ(values.side(Side::Player).Fuel[3], "10");
    EXPECT_EQ(values.side(Side::AI).Fuel[0], "100");
    // AI group 3 has no planes: player group 1 attacks no one.
    EXPECT_EQ(values.side(Side::Player).GroupTarget[0], "");
    // A named target resolves to that group's GroupID.
    EXPECT_EQ(values.side(Side::AI).GroupTarget[1], values.side(Side::Player).GroupID[1]);
    EXPECT_EQ(values.side(Side::AI).GroupTarget[0],
              values.side(Side::Player).GroupID[0]);  // the start assignment
    // Once AI group 3 has planes, player group 1's target becomes that group's ID.
    w.cboAIPlaneNum3.setText("2");
    EXPECT_EQ(g.gather().side(Side::Player).GroupTarget[0], values.side(Side::AI).GroupID[2]);
}

// Gathering writes into mainSV: empty take-off and landing choices become "Base", while a chosen
// "Carrier" is kept.
TEST(AssemblyGathering, TakeOffAndLandingAtTheBaseUnlessChosenOtherwise) {
    Gathering g;
    MainSV& sv = mainSV();
    sv.PlyrTakeOff = sv.AITakeOff = sv.AILanding = "";
    sv.PlyrLanding = "Carrier";
    const AssemblyValues values = g.gather();
    EXPECT_EQ(sv.PlyrTakeOff, "Base");
    EXPECT_EQ(sv.AITakeOff, "Base");
    EXPECT_EQ(sv.AILanding, "Base");
    EXPECT_EQ(sv.PlyrLanding, "Carrier");
    // The current map's lines; Crimea has one airbase per side.
    EXPECT_EQ(values.AxisTOff, "  TAKEOFF 44804.52 106295.07 0 0");
    EXPECT_EQ(values.AlliedLanding, "  LANDING 73633.77 36171.84 0 0");
    EXPECT_EQ(values.AxisTOff1, "");
    EXPECT_EQ(values.MapLine, "  MAP Crimea/load.ini");
}

}  // namespace
}  // namespace sortiva
