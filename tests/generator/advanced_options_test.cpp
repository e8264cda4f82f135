// The advanced options dialog: attack assignments by two clicks, the pending first click, the modifier
// keys, the formation captions' cycles, the High and Low pictures, and the arrows it draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "generator/dialogs/advanced_options.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/fmSortiva.h"
#include "shell/quick_mission_display.h"
#include "support/quick_mission_program.h"
#include "support/test_app.h"
#include "ui/picture_box.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

// The list's entries are copied in their order for comparison.
Lines Items(const ui::ItemList& list) {
    Lines items;
    for (int i = 0; i < list.listCount(); ++i)
        items.push_back(list.list(i));
    return items;
}

// Each test starts with two planes in every group, the groups shown and the arrows drawn for the
// default targets. program is declared before advanced, so it is built first, and advanced refers
// to the app's one fmAdvanced.
class AdvancedOptionsTest : public ::testing::Test {
protected:
    AdvancedOptionsTest() {
        // Two planes in every group.
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group)
                program.window().planeNumCombo(side, group)->setListIndex(2);
        // The groups are shown before the arrows are drawn, because a group without planes draws
        // no arrow.
        ShowAdvancedGroupPlanes();
        advanced.DrawArrowsToTarget();
    }

    // A user's press and release of the left button on a group's click area.
    void release(ui::Label& area, int shift = ui::NoShift) {
        // Button 1 is pressed and then released over the same point, with the shift state passed
        // to both.
        area.userMouseDown(1, shift, 100, 100);
        area.userMouseUp(1, shift, 100, 100, true);
    }

    // The lines drawn on the picture in a pen: dotted paths or solid heads of a colour.
    std::vector<ui::DrawOp> drawn(ui::DrawStyle style, ui::Colour colour) const {
        // Arrow paths are dotted white lines. Arrow heads are solid lines in red or green.
        std::vector<ui::DrawOp> lines;
        for (const ui::DrawOp& op : advanced.picAttackAssign.drawOps())
            if (op.kind == ui::DrawOp::Kind::Line && op.style == style && op.colour == colour) lines.push_back(op);
        return lines;
    }
    // The match is exact and keeps the direction. A path from A to B is not the path from B to A.
    bool pathDrawn(double x1, double y1, double x2, double y2) const {
        for (const ui::DrawOp& op : drawn(ui::DrawStyle::Dot, ui::colours::white))
            if (op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2) return true;
        return false;
    }
    // Whether any path starts or ends at a point.
    bool pathTouches(double x, double y) const {
        for (const ui::DrawOp& op : drawn(ui::DrawStyle::Dot, ui::colours::white))
            if ((op.x1 == x && op.y1 == y) || (op.x2 == x && op.y2 == y)) return true;
        return false;
    }

    testing::QuickMissionProgram program;
    fmAdvanced& advanced = program.test.app().form<fmAdvanced>();
    // These are the two colours of arrow heads counted by drawn().
    const ui::Colour red = ui::colours::red;
    const ui::Colour green = ui::rgb(0, 255, 0);
};

// Both speeds list 200 to 500 in steps of 50, with 350 chosen. Each group targets the other side's
// group with the same number.
TEST_F(AdvancedOptionsTest, StartsWithItsDefaults) {
    for (const ui::ComboBox* speed : {&advanced.cboPlyrSpeed, &advanced.cboAISpeed}) {
        EXPECT_EQ(Items(*speed), (Lines{"200", "250", "300", "350", "400", "450", "500"}));
        EXPECT_EQ(speed->text(), "350");
    }
    EXPECT_EQ(advanced.lblPlyr1.caption(), "");
    EXPECT_EQ(advanced.lblAI4.caption(), "");
    EXPECT_EQ(advanced.lblPlyrSpace.caption(), "Tight");
    EXPECT_EQ(advanced.lblAIAlt.caption(), "50 metres");
    EXPECT_EQ(Items(advanced.lstPlyr3Target), Lines{"AI3"});
    EXPECT_EQ(Items(advanced.lstAI2Target), Lines{"Plyr2"});
    EXPECT_EQ(advanced.caption(), "Advanced Options");
    EXPECT_EQ(advanced.fraAIAtlts.caption(), UIString(714));
    EXPECT_EQ(advanced.lblPlyrGrp3Low.caption(), "Group 3");
    // Every default path lies on its row: eight attackers, groups 4 with both legs.
    EXPECT_TRUE(pathDrawn(5660, 1200, 3330, 1200));
    EXPECT_TRUE(pathDrawn(3330, 4200, 5660, 4200));
    EXPECT_TRUE(pathDrawn(7680, 3540, 5660, 3540));
    EXPECT_TRUE(pathDrawn(3330, 3540, 1530, 3540));
    // Each head colour has 2 × (4×4 + 1 + 2) = 38 solid lines.
    EXPECT_EQ(drawn(ui::DrawStyle::Solid, red).size(), 2u * (4 * 4 + 1 + 2));
    EXPECT_EQ(drawn(ui::DrawStyle::Solid, green).size(), 2u * (4 * 4 + 1 + 2));
}

// The first click picks the attacker and the second its target. The target list then holds the new
// target, and the old arrow is redrawn to it.
TEST_F(AdvancedOptionsTest, TwoClicksAssignATargetAndDrawItsArrows) {
    release(advanced.lblPlyr2);
    EXPECT_EQ(Items(advanced.lstPlyr2Target), Lines{"AI2"}) << "the first click only chooses the attacker";
    release(advanced.lblAI3);
    EXPECT_EQ(Items(advanced.lstPlyr2Target), Lines{"AI3"});
    EXPECT_EQ(Items(advanced.lstAI3Target), Lines{"Plyr3"});
    // Player group 2's path now runs to AI group 3's row instead of its own.
    EXPECT_TRUE(pathDrawn(5660, 1200, 3330, 4200));
    EXPECT_FALSE(pathDrawn(5660, 1200, 3330, 1200)) << "the old arrow is gone";

    // The next pair of clicks starts afresh; any button completes it.
    release(advanced.lblAI1);
    advanced.lblPlyr4.userMouseDown(2, 0, 10, 10);
    advanced.lblPlyr4.userMouseUp(2, 0, 10, 10, true);
    EXPECT_EQ(Items(advanced.lstAI1Target), Lines{"Plyr4"});

    // A group of the attacker's own side is stored and draws nothing.
    release(advanced.lblPlyr1);
    // A target on the attacker's own side is stored, but no path leaves that group's point.
    release(advanced.lblPlyr3);
    EXPECT_EQ(Items(advanced.lstPlyr1Target), Lines{"Plyr3"});
    for (const ui::DrawOp& op : drawn(ui::DrawStyle::Dot, ui::colours::white))
        EXPECT_FALSE(op.x1 == 5660 && op.y1 == 2730) << "no path leaves player group 1";
}

// A move over the window's background or either frame drops a pending first click. The picture, a
// click area or a caption inside a frame keep it.
TEST_F(AdvancedOptionsTest, MovingOverTheBackgroundOrAFrameForgetsTheFirstClick) {
    struct Case {
        const char* where;
        std::function<void()> move;
        bool forgets;
    };
    const std::vector<Case> cases = {
        {"window", [&] { advanced.userMouseMove(0, 0, 50, 50); }, true},
        {"AI frame", [&] { advanced.fraAIAtlts.userMouseMove(0, 0, 50, 50); }, true},
        {"player frame", [&] { advanced.fraPlyrAtlts.userMouseMove(0, 0, 50, 50); }, true},
        {"picture", [&] { advanced.picAttackAssign.userMouseMove(0, 0, 50, 50); }, false},
        {"a click area", [&] { advanced.lblAI1.userMouseMove(0, 0, 50, 50); }, false},
        {"a caption in a frame", [&] { advanced.lblAISpace.userMouseMove(0, 0, 50, 50); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        // The targets are reset to their defaults each time, so an earlier case's assignment
        // cannot change the expected lists.
        ResetAdvancedTargets();
        release(advanced.lblPlyr2);
        c.move();
        release(advanced.lblAI3);
        // Once the first click is forgotten, the click on AI3 becomes a new first click, so player
        // group 2 keeps its default AI2.
        if (c.forgets) {
            EXPECT_EQ(Items(advanced.lstPlyr2Target), Lines{"AI2"});
            // AI3 is now the pending attacker.
            release(advanced.lblPlyr1);
            EXPECT_EQ(Items(advanced.lstAI3Target), Lines{"Plyr1"});
        } else {
            EXPECT_EQ(Items(advanced.lstPlyr2Target), Lines{"AI3"});
        }
    }
}

TEST_F(AdvancedOptionsTest, ShiftCtrlOrAltClearsTheGroupsOwnAssignment) {
    for (int shift : {int(ui::ShiftKey), int(ui::CtrlKey), int(ui::AltKey), ui::ShiftKey | ui::CtrlKey}) {
        SCOPED_TRACE(shift);
        ResetAdvancedTargets();
        release(advanced.lblPlyr1);  // pending, and stays so
        release(advanced.lblAI1, shift);
        // A modified click empties the clicked group's own target and leaves the pending click
        // alone. The next plain click on AI2 still completes player group 1's assignment.
        EXPECT_EQ(Items(advanced.lstAI1Target), Lines{});
        EXPECT_FALSE(pathDrawn(3330, 2730, 5660, 2730)) << "AI group 1's arrows are gone";
        EXPECT_TRUE(pathDrawn(5660, 2730, 3330, 2730)) << "player group 1's stay";
        release(advanced.lblAI2);
        EXPECT_EQ(Items(advanced.lstPlyr1Target), Lines{"AI2"});
    }
}

TEST_F(AdvancedOptionsTest, GroupsWithoutPlanesDrawNoArrowsAndTakeNone) {
    // Index 0 leaves AI group 2 without planes. Its click area is hidden, but its shape is still
    // shown.
    program.window().cboAIPlaneNum2.setListIndex(0);
    ShowAdvancedGroupPlanes();
    EXPECT_FALSE(advanced.lblAI2.visible());
    EXPECT_TRUE(advanced.ShapeAI2.visible());
    advanced.DrawArrowsToTarget();
    // The arrows are skipped, but the stored target is not cleared.
    EXPECT_EQ(Items(advanced.lstPlyr2Target), Lines{"AI2"}) << "the assignment stays";
    EXPECT_FALSE(pathTouches(3330, 1200)) << "no arrow to or from AI group 2";
    EXPECT_TRUE(pathDrawn(5660, 2730, 3330, 2730));

    // A target no list names, as only a file can give.
    advanced.lstPlyr1Target.setList(0, "AI9");
    // GetListObj turns a target name into the window's plane combo of that group. A name that no
    // combo answers to gives null, and no path is drawn for it.
    EXPECT_EQ(GetListObj("AI9"), nullptr);
    EXPECT_EQ(GetListObj("Plyr3"), &program.window().cboPlyrPlaneNum3);
    advanced.DrawArrowsToTarget();
    EXPECT_FALSE(pathDrawn(5660, 2730, 3330, 2730));
}

TEST_F(AdvancedOptionsTest, FormationCaptionsStepRoundAndLeaveUnknownTextsAlone) {
    Lines heights;
    for (int click = 0; click < 5; ++click) {
        advanced.lblAIAlt.userClick();
        heights.push_back(advanced.lblAIAlt.caption());
    }
    // Five clicks go round once: 50 → 100 → 300 → 500 → 1000 → 50 metres.
    EXPECT_EQ(heights, (Lines{"100 metres", "300 metres", "500 metres", "1000 metres", "50 metres"}));
    Lines spacings;
    for (int click = 0; click < 5; ++click) {
        advanced.lblPlyrSpace.userClick();
        spacings.push_back(advanced.lblPlyrSpace.caption());
    }
    EXPECT_EQ(spacings, (Lines{"Moderate", "Loose", "Sparse", "Very Tight", "Tight"}));

    // Captions that are none of the known texts, such as a French spacing under the English interface.
    for (auto [label, text] : {std::pair{&advanced.lblPlyrAlt, "75 metres"}, std::pair{&advanced.lblAISpace, "Serré"}}) {
        label->setCaption(text);
        label->userClick();
        EXPECT_EQ(label->caption(), text);
    }

    // Under the French interface the spacing steps through the French texts; the heights stay English.
    modVar().LanguageIndex = 1;
    TranslateForm(advanced, 1);
    EXPECT_EQ(advanced.lblAISpace.caption(), "Serré");
    advanced.lblAISpace.userClick();
    EXPECT_EQ(advanced.lblAISpace.caption(), "Modéré");
    advanced.lblAIAlt.userClick();
    EXPECT_EQ(advanced.lblAIAlt.caption(), "100 metres");
}

// A click on the shown picture of a pair swaps which picture and label are visible, for that group
// only.
TEST_F(AdvancedOptionsTest, AClickOnAHeightPictureMovesTheGroupWithItsLabel) {
    struct Pair {
        ui::Image& high;
        ui::Image& low;
        ui::Label& highLabel;
        ui::Label& lowLabel;
    };
    const std::vector<Pair> pairs = {
        {advanced.imgPlyr2High, advanced.imgPlyr2Low, advanced.lblPlyrGrp2High, advanced.lblPlyrGrp2Low},
        {advanced.imgPlyr3High, advanced.imgPlyr3Low, advanced.lblPlyrGrp3High, advanced.lblPlyrGrp3Low},
        {advanced.imgAI2High, advanced.imgAI2Low, advanced.lblAIGrp2High, advanced.lblAIGrp2Low},
        {advanced.imgAI3High, advanced.imgAI3Low, advanced.lblAIGrp3High, advanced.lblAIGrp3Low},
    };
    auto expectUp = [](const Pair& pair, bool up) {
        EXPECT_EQ(pair.high.visible(), up) << pair.high.name();
        EXPECT_EQ(pair.highLabel.visible(), up) << pair.high.name();
        EXPECT_EQ(pair.low.visible(), !up) << pair.high.name();
        EXPECT_EQ(pair.lowLabel.visible(), !up) << pair.high.name();
    };
    for (const Pair& pair : pairs) {
        expectUp(pair, false);
        pair.low.userClick();
        expectUp(pair, true);
        // Click() is called directly on the now hidden low picture, and the pair stays up.
        pair.low.Click();  // a click on the hidden picture of the pair does nothing
        expectUp(pair, true);
        pair.high.userClick();
        expectUp(pair, false);
    }
    // After the loop every pair is down again. This click raises only AI group 3.
    advanced.imgAI3Low.userClick();
    expectUp(pairs[2], false);  // the other groups keep their place
    expectUp(pairs[3], true);
}

// While pressed, Exit shows the main window's down picture, and after release its up picture. The
// dialog ends hidden, with the clicked height kept.
TEST_F(AdvancedOptionsTest, ApplyHidesTheWindowAndKeepsItsSettings) {
    program.test.platform().onModal("fmAdvanced", [&](ui::Form&) {
        advanced.lblPlyrAlt.userClick();
        advanced.imgExit.userMouseDown(1, 0, 10, 10);
        EXPECT_EQ(advanced.imgExit.picture(), program.test.app().form<fmSortiva>().imgDown.picture());
        advanced.imgExit.userMouseUp(1, 0, 10, 10, true);
        EXPECT_EQ(advanced.imgExit.picture(), program.test.app().form<fmSortiva>().imgUp.picture());
    });
    // With the check box set, the click on imgAdvanced shows fmAdvanced modally, as modalForms
    // confirms below.
    program.window().chkUseAdvanced.setValue(1);
    program.window().imgAdvanced.userClick();
    EXPECT_FALSE(advanced.visible());
    EXPECT_EQ(advanced.lblPlyrAlt.caption(), "100 metres");
    EXPECT_EQ(program.test.platform().modalForms(), Lines{"fmAdvanced"});
}

// The title bar's close hides the dialog instead of unloading it. The same instance stays, with
// its changed caption.
TEST_F(AdvancedOptionsTest, AClosedByTheTitleBarIsHiddenAndKeepsItsSettings) {
    program.test.platform().onModal("fmAdvanced", [&](ui::Form&) {
        advanced.lblPlyrAlt.userClick();
        advanced.userClose();
    });
    program.window().chkUseAdvanced.setValue(1);
    program.window().imgAdvanced.userClick();
    EXPECT_FALSE(advanced.isUnloaded());
    EXPECT_FALSE(advanced.visible());
    EXPECT_EQ(&program.test.app().form<fmAdvanced>(), &advanced);
    EXPECT_EQ(advanced.lblPlyrAlt.caption(), "100 metres");
}

}  // namespace
}  // namespace sortiva
