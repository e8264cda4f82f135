// The option check boxes of the quick-mission window and what they do to the other controls.
#include <gtest/gtest.h>

#include <string>

#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/fmNavalProperties.h"
#include "support/map_choice_program.h"
#include "support/route_map_peer.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MapChoiceProgram;

// The user's click on a check box: its value changes, its Click and then its MouseUp run.
void UserClick(ui::CheckBox& box) {
    // The press and the release at the same spot inside the box make the user's click.
    // WithoutABombPointTheAttackBoxesGo shows that this path ends differently from setValue.
    box.userMouseDown(ui::LeftButton, 0, 5, 5);
    box.userMouseUp(ui::LeftButton, 0, 5, 5, true);
}

// Every test starts in the individual mode with the Crimea map chosen through the program.
struct OptionBoxes : ::testing::Test {
    OptionBoxes() {
        w.optIndividual.setValue(true);
        program.chooseInList("Crimea");
    }
    // program is declared first because members are built in declaration order, and w is a
    // reference into its window.
    MapChoiceProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = app().form<fmAddOptions>();
};

TEST_F(OptionBoxes, OneSecondBombPointAtATimeAndABombingMissionIsAirToAir) {
    // The second pass keeps the state the first pass left and only adds the multiple mode.
    for (const bool multiple : {false, true}) {
        if (multiple) w.optMultiple.setValue(true);
        w.optGroundAttack.setValue(true);
        // Ticking the AI's bomb point turns a ground attack mission into air to air and enables
        // the options' tweak range frame.
        w.chkAIBomb.setValue(1);
        ASSERT_EQ(w.chkAIBomb.value(), 1);
        EXPECT_TRUE(w.optAirToAir.value());
        EXPECT_TRUE(options.fraTwkRange.enabled());

        w.lstFlyPntsTwk.addItem("5 5");
        // The player's bomb point unticks the AI's. It also disables and unticks meeting the AI's
        // altitude.
        w.chkPlyrBomb.setValue(1);
        EXPECT_EQ(w.chkAIBomb.value(), 0);
        EXPECT_FALSE(w.chkPlyrMeetAltitude.enabled());
        EXPECT_EQ(w.chkPlyrMeetAltitude.value(), 0);
        EXPECT_TRUE(w.optAirToAir.value());
        EXPECT_TRUE(options.fraTwkRange.enabled());
        EXPECT_TRUE(options.chkForceGAttack.enabled());
        EXPECT_EQ(w.lstFlyPntsTwk.listCount(), 0) << "a new bomb point puts the tweak back";
        // The player's own attack altitude in the individual mode only.
        EXPECT_EQ(w.cboPlyrAttackAlt.enabled(), !multiple);

        // Ticked first, so that unticking the last bomb point can be seen to clear and disable it
        // along with the tweak range frame.
        options.chkForceGAttack.setValue(1);
        w.chkPlyrBomb.setValue(0);
        EXPECT_FALSE(options.fraTwkRange.enabled());
        EXPECT_FALSE(options.chkForceGAttack.enabled());
        EXPECT_EQ(options.chkForceGAttack.value(), 0);
        EXPECT_TRUE(w.chkPlyrMeetAltitude.enabled());
    }
}

TEST_F(OptionBoxes, TheAIsSecondBombPointNeedsAnAIGroupWithPlanes) {
    // With every AI group's plane count at list index 0, the tick is refused and the options'
    // frame and box stay disabled.
    for (int group = 1; group <= 4; ++group)
        w.planeNumCombo(Side::AI, group)->setListIndex(0);
    w.chkAIBomb.setValue(1);
    EXPECT_EQ(w.chkAIBomb.value(), 0);
    EXPECT_FALSE(options.fraTwkRange.enabled());
    EXPECT_FALSE(options.chkForceGAttack.enabled());

    // A sample file being opened brings its own counts afterwards.
    quickMisSV().SampleFileOpening = true;
    w.chkAIBomb.setValue(1);
    EXPECT_EQ(w.chkAIBomb.value(), 1);
}

TEST_F(OptionBoxes, ABombingGroupAttacksEitherTheAirbaseOrTheAnchoredShips) {
    // Both targets are ticked, yet the Attack boxes stay disabled while no bomb point is ticked.
    w.chkAirbase.setValue(1);
    w.chkShipping.setValue(1);
    EXPECT_FALSE(w.chkAttackAirBase.enabled());
    EXPECT_FALSE(w.chkAttackShips.enabled());
    w.chkPlyrBomb.setValue(1);
    ASSERT_TRUE(w.chkAttackAirBase.enabled());
    ASSERT_TRUE(w.chkAttackShips.enabled());

    w.chkAttackAirBase.setValue(1);
    // The two Attack boxes exclude each other: the later tick unticks the earlier, in either
    // order.
    w.chkAttackShips.setValue(1);
    EXPECT_EQ(w.chkAttackAirBase.value(), 0);
    w.chkAttackAirBase.setValue(1);
    EXPECT_EQ(w.chkAttackShips.value(), 0);

    // Without populated airbases there is none to attack.
    w.chkAirbase.setValue(0);
    EXPECT_EQ(w.chkAttackAirBase.value(), 0);
    EXPECT_FALSE(w.chkAttackAirBase.enabled());
    EXPECT_FALSE(options.fraAirBase.enabled());
    // Unticking the shipping disables its Attack box as well; its value is not checked here.
    w.chkShipping.setValue(0);
    EXPECT_FALSE(w.chkAttackShips.enabled());
}

// Unticking the last bomb point by mouse unticks both "Attack" boxes; from code it only disables them.
TEST_F(OptionBoxes, WithoutABombPointTheAttackBoxesGo) {
    for (const bool byMouse : {true, false}) {
        // Each pass ticks again what the previous pass changed, so both passes start alike.
        w.chkAirbase.setValue(1);
        w.chkPlyrBomb.setValue(1);
        w.chkAttackAirBase.setValue(1);
        if (byMouse)
            UserClick(w.chkPlyrBomb);
        else
            w.chkPlyrBomb.setValue(0);
        ASSERT_EQ(w.chkPlyrBomb.value(), 0);
        EXPECT_FALSE(w.chkAttackAirBase.enabled());
        // From code the Attack box keeps its tick, though it is disabled.
        EXPECT_EQ(w.chkAttackAirBase.value(), byMouse ? 0 : 1) << (byMouse ? "by mouse" : "from code");
    }
}

TEST_F(OptionBoxes, TickingTheTargetsLeavesMeetingTheAIsAltitudeToTheBombers) {
    w.chkPlyrMeetAltitude.setValue(1);
    // Ticking the airbase unticks meeting the AI's altitude and enables the options' airbase
    // frame. Ticking the shipping next does the same to the altitude box.
    w.chkAirbase.setValue(1);
    EXPECT_EQ(w.chkPlyrMeetAltitude.value(), 0);
    EXPECT_TRUE(options.fraAirBase.enabled());
    w.chkPlyrMeetAltitude.setValue(1);
    w.chkShipping.setValue(1);
    EXPECT_EQ(w.chkPlyrMeetAltitude.value(), 0);

    // In the individual mode the player's groups meet the AI's altitude or attack at their own.
    UserClick(w.chkPlyrMeetAltitude);
    EXPECT_EQ(w.chkPlyrMeetAltitude.value(), 1);
    EXPECT_FALSE(w.cboPlyrAttackAlt.enabled());
    UserClick(w.chkPlyrMeetAltitude);
    EXPECT_TRUE(w.cboPlyrAttackAlt.enabled());
    EXPECT_TRUE(w.lblPlyrAttackAlt.enabled());
}

TEST_F(OptionBoxes, ASidesOwnTakeOffGroundsItsAirbaseTraffic) {
    // Take-off boxes are checked in the multiple mode, with the player's army set for each case.
    w.optMultiple.setValue(true);
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    const struct {
        const char* player;
        ui::CheckBox& box;
        ui::CheckBox& grounded;
        ui::CheckBox& flying;
    } cases[] = {
        {"Germany", w.chkPlyrTakeOff, options.chkTakeOffBlue, options.chkTakeOffRed},
        {"USA", w.chkPlyrTakeOff, options.chkTakeOffRed, options.chkTakeOffBlue},
        {"Germany", w.chkAITakeOff, options.chkTakeOffRed, options.chkTakeOffBlue},
    };
    // Each case starts with its box unticked and both sides' take-off options ticked, so the
    // option the tick grounds shows. A German player's own take-off unticks blue, a USA player's
    // unticks red, and the AI's take-off under a German player unticks red.
    for (const auto& c : cases) {
        w.cboPlyrArmy.setText(c.player);
        c.box.setValue(0);
        options.chkTakeOffBlue.setValue(1);
        options.chkTakeOffRed.setValue(1);
        c.box.setValue(1);
        EXPECT_TRUE(fleets.fraTakeOff.enabled()) << c.player << " " << c.box.name();
        EXPECT_EQ(c.grounded.value(), 0) << c.player << " " << c.box.name();
        EXPECT_EQ(c.flying.value(), 1) << c.player << " " << c.box.name();
    }

    // Unticked, the fleet shown takes off from its airbase.
    EditingState(*w.routeMap).PlyrFleetSelected = true;
    fleets.optCarrierTakeOff.setValue(true);
    w.chkPlyrTakeOff.setValue(0);
    EXPECT_FALSE(fleets.fraTakeOff.enabled());
    EXPECT_TRUE(fleets.optAirbaseTakeOff.value());
    // With the flag cleared, unticking the AI's take-off leaves the carrier choice as it was.
    EditingState(*w.routeMap).PlyrFleetSelected = false;
    fleets.optCarrierTakeOff.setValue(true);
    w.chkAITakeOff.setValue(0);
    EXPECT_TRUE(fleets.optCarrierTakeOff.value()) << "the AI's fleet is not shown";
}

TEST_F(OptionBoxes, TheAdvancedSettingsTakeOverTheGroupingAndTheGroup4Height) {
    // Ticked, the advanced settings enable their label and image and disable the grouping and the
    // height above the lead.
    w.chkUseAdvanced.setValue(1);
    EXPECT_TRUE(w.lblAdvanced.enabled());
    EXPECT_TRUE(w.imgAdvanced.enabled());
    for (const ui::Control* control : std::initializer_list<const ui::Control*>{
             &w.lblGrouping, &w.cboGrouping, &w.lblAltAboveLead, &w.cboAltAboveLead})
        EXPECT_FALSE(control->enabled()) << control->name();
    w.chkUseAdvanced.setValue(0);
    EXPECT_FALSE(w.imgAdvanced.enabled());
    EXPECT_TRUE(w.cboGrouping.enabled());
}

TEST_F(OptionBoxes, ATemplateTooLargeForTheEditorUnlinksIt) {
    // The shared template lines decide the size. The box is enabled first so that it can take the
    // tick.
    std::vector<std::string>& lines = quickMisSV().TemplateLines;
    w.chkUseTemplate.setEnabled(true);
    w.chkUseTemplate.setValue(1);
    // highest is the index of the last line, so the passes hold 32001 and 32002 lines. Only the
    // second is refused, with one message.
    for (const int highest : {32000, 32001}) {
        lines.assign(highest + 1, "  line");
        program.test.platform().clearMessages();
        // Unticked and then ticked, so each pass makes a fresh tick, with the messages cleared
        // just before.
        w.chkEditLink.setValue(0);
        w.chkEditLink.setValue(1);
        EXPECT_EQ(w.chkEditLink.value(), highest > 32000 ? 0 : 1) << highest;
        const auto& messages = program.test.platform().messages();
        ASSERT_EQ(messages.size(), highest > 32000 ? 1u : 0u) << highest;
        if (!messages.empty()) {
            EXPECT_EQ(messages[0].request.title, "Template File Too Large");
            EXPECT_EQ(messages[0].request.text,
                      "Sorry, the template file currently in use is too large for use with the editor!");
        }
    }
    // Ticking "Use Template" with such a template unlinks the editor without a word.
    w.chkUseTemplate.setValue(0);
    w.chkEditLink.setValue(1);
    program.test.platform().clearMessages();
    w.chkUseTemplate.setValue(1);
    EXPECT_EQ(w.chkEditLink.value(), 0);
    EXPECT_TRUE(program.test.platform().messages().empty());
}

}  // namespace
}  // namespace sortiva
