// Apply of the aircraft selector: the active aircraft given to the ticked flight groups of the
// quick-mission window, the refusals, the order and a group whose list lacks the aircraft.
#include <gtest/gtest.h>

#include "selector_program.h"

namespace sortiva::testing {
namespace {

// The selector with its first rows: P_51D20NA (flyable), ..., B_17D at row 6 (AI only).
struct ApplyProgram : SelectorProgram {
    // Each of the eight group combos, player groups 1 to 4 and AI groups 1 to 4, gets a Click
    // handler that records its side, group and current text into chosen. The order of the entries
    // is therefore the order in which Apply fires the groups' own handling.
    ApplyProgram() {
        // Each group's own handling of a new choice, in the order the groups run it.
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group)
                window().planeCombo(side, group)->Click.connect([this, side, group] {
                    // An entry reads like "player 1 BF_109G6" or "AI 4 BF_109G6", the form the
                    // order test compares against.
                    chosen.push_back((side == Side::Player ? "player " : "AI ") + std::to_string(group) + " " +
                                     window().planeCombo(side, group)->text());
                });
    }

    // Player groups come first, then AI groups, so index 0 is player group 1 and index 6 is AI
    // group 3. The refusal test restores from those two indexes.
    std::vector<std::string> planes() {
        std::vector<std::string> texts;
        for (Side side : BothSides)
            for (int group = 1; group <= 4; ++group)
                texts.push_back(window().planeCombo(side, group)->text());
        return texts;
    }

    // Filled by the Click handlers and never emptied by the program itself, so a test clears it
    // before the Apply it checks.
    std::vector<std::string> chosen;
};

// The loop relies on each box being unticked again at the end of its turn. Otherwise the next
// box's first EXPECT_FALSE would see Apply still valid.
TEST(SelectorApply, IsEnabledWhileAGroupIsTicked) {
    ApplyProgram program;
    program.withSelector([&](Form_Mother& s) {
        for (int box = 0; box < 8; ++box) {
            SCOPED_TRACE(box);
            EXPECT_FALSE(s.IsApplyValid());
            s.groupBox(box).userClick();
            EXPECT_TRUE(s.IsApplyValid());
            EXPECT_TRUE(s.imgApply.enabled());
            EXPECT_TRUE(s.lblApply.enabled());
            s.groupBox(box).userClick();
            EXPECT_FALSE(s.imgApply.enabled());
            EXPECT_FALSE(s.lblApply.enabled());
        }
    });
}

TEST(SelectorApply, SetsTheTickedGroupsInOrderAsTheUsersChoice) {
    ApplyProgram program;
    program.withSelector([&](Form_Mother& s) {
        // Row 2 is BF_109G6. AI 4 is ticked before player 1, yet player 1 is set first: the order
        // follows the groups, not the ticks.
        program.clickRow(2);
        s.chkAI4.userClick();
        s.chkPlyr1.userClick();
        // Dropped here so that only the Clicks raised by this Apply are compared.
        program.chosen.clear();
        s.imgApply.userClick();
        EXPECT_EQ(program.chosen, (std::vector<std::string>{"player 1 BF_109G6", "AI 4 BF_109G6"}));
        EXPECT_TRUE(program.platform().messages().empty());
        EXPECT_TRUE(s.visible()) << "the selector stays open with its ticks";
        EXPECT_TRUE(s.chkAI4.ticked());
    });
    // The combos keep the applied aircraft after the selector closes.
    EXPECT_EQ(program.window().cboPlyrPlane1.text(), "BF_109G6");
    EXPECT_EQ(program.window().cboAIPlane4.text(), "BF_109G6");
}

// The player flies group 2, and row 6 is B_17D, which is AI only. Ticking player group 1 and AI
// group 3 raises no refusal, because only the group the player flies is checked.
TEST(SelectorApply, TheGroupThePlayerFliesNeedsAFlyableAircraft) {
    ApplyProgram program;
    program.window().optPlyr2.setValue(true);
    const auto before = program.planes();
    program.withSelector([&](Form_Mother& s) {
        program.clickRow(6);
        ASSERT_EQ(program.active(), "B_17D");
        s.chkPlyr1.userClick();
        s.chkAI3.userClick();
        s.imgApply.userClick();
        EXPECT_TRUE(program.platform().messages().empty()) << "only the player's own group is tested";
        EXPECT_EQ(program.window().cboPlyrPlane1.text(), "B_17D");

        // Undoes the first Apply so that the final comparison with before shows the refused Apply
        // changed nothing. Player group 1 and AI group 3 are still ticked during that second
        // Apply.
        program.window().cboPlyrPlane1.setText(before[0]);
        program.window().cboAIPlane3.setText(before[6]);
        s.chkPlyr2.userClick();
        s.imgApply.userClick();
        ASSERT_EQ(program.platform().messages().size(), 1u);
        const auto& refusal = program.platform().messages()[0].request;
        EXPECT_EQ(refusal.title, "Invalid Plane Selection");
        EXPECT_EQ(refusal.text,
                  "Sorry, the aircraft selected is non flyable.\rPlease select another or uncheck the current player "
                  "group to continue.");
        EXPECT_EQ(refusal.icon, ui::MessageIcon::Warning);
        EXPECT_EQ(program.planes(), before) << "no group changes, not even the valid ones";
    });
}

// Row 5 is YAK_3, removed from AI group 2's list beforehand. Player group 3 and AI group 1 take
// it, while AI group 2 keeps its former plane. One message names only that group.
TEST(SelectorApply, AGroupWhoseListLacksTheAircraftKeepsItsOwnAndIsNamed) {
    ApplyProgram program;
    ui::ComboBox& ai2 = program.window().cboAIPlane2;
    ai2.removeItem(ai2.findExact("YAK_3"));
    const std::string ai2Plane = ai2.text();
    program.withSelector([&](Form_Mother& s) {
        program.clickRow(5);
        s.chkAI2.userClick();
        s.chkPlyr3.userClick();
        s.chkAI1.userClick();
        s.imgApply.userClick();
    });
    EXPECT_EQ(program.window().cboPlyrPlane3.text(), "YAK_3");
    EXPECT_EQ(program.window().cboAIPlane1.text(), "YAK_3");
    EXPECT_EQ(ai2.text(), ai2Plane);
    ASSERT_EQ(program.platform().messages().size(), 1u);
    EXPECT_EQ(program.platform().messages()[0].request.title, "Aircraft Not In Plane List");
    EXPECT_EQ(program.platform().messages()[0].request.text,
              "The aircraft YAK_3 is not in the aircraft list of: AI Group 2.\rThe other ticked groups have it; for "
              "these, choose a plane list that holds it.");
}

TEST(SelectorApply, WithoutAnActiveAircraftItSaysSoInTheInterfaceLanguage) {
    for (bool french : {false, true}) {
        SelectorProgram program(SmallCatalogue, french);
        // The French run replaces the catalogue with one record in the French words. No row is
        // clicked, so there is still no active aircraft.
        if (french) program.writeCatalogue("P_51D20NA,Oui,1944,Alli\xE9s,USA,Oui,Non,Non,Non,Non,Non,Non\r\n", true);
        const std::string plane = program.window().cboPlyrPlane1.text();
        program.withSelector([&](Form_Mother& s) {
            s.chkPlyr1.userClick();
            s.imgApply.userClick();
        });
        ASSERT_EQ(program.platform().messages().size(), 1u);
        const auto& warning = program.platform().messages()[0].request;
        EXPECT_EQ(warning.title, french ? "Sélection Invalide." : "Invalid Selection");
        EXPECT_EQ(warning.text, french ? "SVP sélectionnez un appareil dans la liste de la grille."
                                       : "Please select and aircraft from the grid list.");
        // The warning leaves the ticked group's plane untouched.
        EXPECT_EQ(program.window().cboPlyrPlane1.text(), plane);
    }
}

}  // namespace
}  // namespace sortiva::testing
