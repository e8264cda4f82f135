// The dormant Shipping attack, with Shipping set by the test as a window that offers it would: the target
// ships of both sides and their chief lines, the marks of the groups that attack them with the assignment
// dialog, the exclusion boxes, and the ship choice.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/language.h"
#include "support/list_entries.h"
#include "support/map_choice_program.h"
#include "support/simulator_reference.h"
#include "targets/fmAddOptions.h"
#include "targets/fmShipAttackAssign.h"
#include "targets/fmShipChoice.h"
#include "targets/ship_attacks.h"
#include "targets/target_ships.h"
#include "ui/keys.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using Eight = std::array<std::string, 8>;
using Texts = std::vector<std::string>;

// Copies the eight views into owned strings, so the default ship lists can be compared with the
// std::string arrays that TargetShipsSV holds and names() returns.
Eight Strings(const std::array<std::string_view, 8>& names) {
    Eight out;
    for (std::size_t k = 0; k < 8; ++k) out[k] = names[k];
    return out;
}

// Each test gets a fresh program, and w and options are references taken from it, so program must
// stay declared before them: members are initialised in declaration order.
struct Shipping : ::testing::Test {
    testing::MapChoiceProgram program;
    fmQuickMis& w = program.window();
    fmAddOptions& options = program.test.app().form<fmAddOptions>();

    // Shipping on Crimea for an American player against a German AI; the player's groups with `player`
    // planes each, the AI's with `ai`; the side that attacks red (Allied) or blue.
    void shippingOn(bool alliedAttacks, std::array<int, 4> player = {2, 2, 0, 0}, std::array<int, 4> ai = {2, 0, 0, 0}) {
        // The map is applied before the armies and the attack kind are set, so the map choice's
        // own defaults come first and the test's choices are made on top of them.
        program.applyHidden("Crimea");
        w.cboPlyrArmy.setText("USA");
        w.cboAIArmy.setText("Germany");
        w.optIndividual.setValue(true);
        w.optAntiShip.setValue(true);
        // With Shipping chosen each plane count puts its group on the ship of its number, or off.
        for (int group = 1; group <= 4; ++group) {
            // The arrays are list indices, one per group: with the default player {2, 2, 0, 0},
            // groups 1 and 2 get index 2 and groups 3 and 4 get index 0.
            w.planeNumCombo(Side::Player, group)->setListIndex(player[std::size_t(group - 1)]);
            w.planeNumCombo(Side::AI, group)->setListIndex(ai[std::size_t(group - 1)]);
        }
        // A click on lblAttackTeam flips the attacking side, so it is clicked only when the
        // current red/not-red state differs from the one asked for; red here means the Allied side
        // attacks.
        if ((w.shpTeam.fillColor() == ui::colours::red) != alliedAttacks) w.lblAttackTeam.userClick();
        // Being an ASSERT inside a void helper, a failure ends only shippingOn, not the test that
        // called it.
        ASSERT_EQ(w.shpTeam.fillColor() == ui::colours::red, alliedAttacks);
    }
    Eight names() {
        Eight shown;
        // The eight name labels show the ships of the side under attack, so these captions are
        // whichever list the rows currently show.
        for (std::size_t k = 0; k < 8; ++k) shown[k] = options.shipNameLabels()[k]->caption();
        return shown;
    }
    Eight marks() {
        Eight shown;
        // The mark labels hold the number of the one attacking group on that ship, "+" for
        // several, or "" for none.
        for (std::size_t k = 0; k < 8; ++k) shown[k] = options.shipMarkLabels()[k]->caption();
        return shown;
    }
    Texts chiefLines() {
        // A fresh list for each call keeps the lines of one call from adding to those of the next.
        ui::TextList store("lstQuickMisFile");
        AddShipTargetChiefs(store);
        return testing::Entries(store);
    }
};

// Slots 50 to 57 are the Axis list with a trailing 2 and slots 60 to 67 the Allied list with a
// trailing 1, each ship given by its class name.
const Texts defaultLines = {
    "  50_Chief Ships.Vainamoinen 2", "  51_Chief Ships.Tral 2",   "  52_Chief Ships.Illmarinen 2",
    "  53_Chief Ships.Tramp 2",       "  54_Chief Ships.Tramp 2",  "  55_Chief Ships.Tanker 2",
    "  56_Chief Ships.Tanker 2",      "  57_Chief Ships.Niobe 2",  "  60_Chief Ships.Marat 1",
    "  61_Chief Ships.Tral 1",        "  62_Chief Ships.Kirov 1",  "  63_Chief Ships.Tral 1",
    "  64_Chief Ships.Tramp 1",       "  65_Chief Ships.Tanker 1", "  66_Chief Ships.Tanker 1",
    "  67_Chief Ships.Tashkent 1",
};

// The lookup needs the exact display name: a change of case or a trailing space gives "", as do
// "None" and the empty string.
TEST(TargetShipClasses, OnlyAnExactDisplayNameHasAClass) {
    const std::pair<const char*, const char*> cases[] = {
        {"USSR Destroyer Type 7", "Destroyer_USSR_Type7"},
        {"USSR Marat (Battleship)", "Marat"},
        {"USSR Kirov (Light Cruiser)", "Kirov"},
        {"Germany IllMarinen (Coastal Defence)", "Illmarinen"},
        {"Germany Tirpitz (Battleship)", "Tirpitz"},
        {"None", ""},
        {"", ""},
        {"germany illmarinen (coastal defence)", ""},
        {"USSR Trawl (Transport) ", ""},
    };
    for (const auto& [name, shipClass] : cases) EXPECT_EQ(GetTargetShipClass(name), shipClass) << name;
    // The count and the first and last names pin both the size and the order of the list the ship
    // choice offers.
    EXPECT_EQ(TargetShipNames().size(), 13u);
    EXPECT_EQ(TargetShipNames().front(), "USSR Destroyer Type 7");
    EXPECT_EQ(TargetShipNames().back(), "Germany Tirpitz (Battleship)");
}

// The named ships are the simulator's own classes.
TEST(TargetShipClasses, TheNamedShipsAreClassesOfTheSimulator) {
    // The reference folder is optional, and the test skips rather than fails when it or its class
    // file is missing.
    const auto folder = testing::SimulatorReferenceFolder();
    if (!folder || !std::filesystem::exists(*folder / "ship-classes.txt"))
        GTEST_SKIP() << "the simulator's ship classes are not on this machine";
    const auto known = core::readLines((*folder / "ship-classes.txt").string());
    ASSERT_TRUE(known);
    // The file's lines go into a set so that each ship's class can be looked up by exact text.
    const std::set<std::string> classes(known->begin(), known->end());
    for (const char* name : {"USSR Marat (Battleship)", "USSR Kirov (Light Cruiser)", "Germany Tirpitz (Battleship)"})
        EXPECT_TRUE(classes.count(GetTargetShipClass(name))) << name;
}

TEST_F(Shipping, AMapChoiceSetsTheDefaultsOfBothSidesAndShowsThoseUnderAttack) {
    // Both sides are run in turn, each starting from shippingOn, so a failure is labelled with the
    // side by SCOPED_TRACE.
    for (const bool alliedAttacks : {true, false}) {
        SCOPED_TRACE(alliedAttacks ? "Allied side attacks" : "Axis side attacks");
        shippingOn(alliedAttacks);
        // A second map choice after the setup shows that the defaults come back even when Shipping
        // is already chosen.
        program.applyHidden("Crimea");
        EXPECT_EQ(targetShipsSV().AxisShips, Strings(DefaultAxisShips()));
        EXPECT_EQ(targetShipsSV().AlliedShips, Strings(DefaultAlliedShips()));
        // When the Allied side attacks, the rows show the Axis ships and the shapes are blue; when
        // the Axis attacks, the Allied ships and red.
        EXPECT_EQ(names(), alliedAttacks ? Strings(DefaultAxisShips()) : Strings(DefaultAlliedShips()));
        for (ui::Shape* shape : options.shipShapes())
            EXPECT_EQ(shape->fillColor(), alliedAttacks ? ui::colours::blue : ui::colours::red);
        EXPECT_EQ(chiefLines(), defaultLines);
    }
}

TEST_F(Shipping, EveryShipButNoneHasItsLineUnderItsSlotsNumber) {
    struct Case {
        const char* what;
        std::function<void(TargetShipsSV&)> change;
        Texts lines;
    };
    Texts withoutSlot3 = defaultLines;
    // Index 2 is "52_...", so with Axis slot 3 set to None its line goes and "53_..." keeps its
    // number: the line number follows the slot, not the count of ships.
    withoutSlot3.erase(withoutSlot3.begin() + 2);
    Texts alliedOnly(defaultLines.begin() + 8, defaultLines.end());
    // Index 7 of the Allied lines is slot 67, where "USSR Destroyer Type 7 1944" is expected to
    // give the class Destroyer_USSR_Type7_44.
    alliedOnly[7] = "  67_Chief Ships.Destroyer_USSR_Type7_44 1";
    const Case cases[] = {
        {"defaults", [](TargetShipsSV&) {}, defaultLines},
        {"Axis slot 3 None", [](TargetShipsSV& s) { s.AxisShips[2] = "None"; }, withoutSlot3},
        {"no Axis ship, a later destroyer",
         [](TargetShipsSV& s) {
             s.AxisShips.fill("None");
             s.AlliedShips[7] = "USSR Destroyer Type 7 1944";
         },
         alliedOnly},
        {"all None",
         [](TargetShipsSV& s) {
             s.AxisShips.fill("None");
             s.AlliedShips.fill("None");
         },
         {}},
    };
    shippingOn(true);
    for (const Case& c : cases) {
        // Each case restores the defaults first, so the changes of one case do not stack onto the
        // next.
        program.applyHidden("Crimea");
        // The change is made straight to the shared TargetShipsSV state, with no form in between,
        // before the chief lines are built from it.
        c.change(targetShipsSV());
        EXPECT_EQ(chiefLines(), c.lines) << c.what;
    }
}

TEST_F(Shipping, FlippingTheAttackingSideSwitchesTheRowsAndKeepsBothLists) {
    shippingOn(true);
    // An Allied slot is changed while the Axis rows are shown, to prove that the hidden list
    // survives a flip.
    targetShipsSV().AlliedShips[4] = "Germany Niobe (AA Cruiser)";
    // The state is copied by value here, so later changes to targetShipsSV() cannot alter it.
    const TargetShipsSV before = targetShipsSV();
    w.lblAttackTeam.userClick();
    // After one click the Axis attacks: the shapes turn red and the rows show the Allied list,
    // edited slot 5 included.
    EXPECT_EQ(options.ShipShape8.fillColor(), ui::colours::red);
    EXPECT_EQ(names(), before.AlliedShips);
    w.lblAttackTeam.userClick();
    EXPECT_EQ(options.ShipShape1.fillColor(), ui::colours::blue);
    EXPECT_EQ(names(), before.AxisShips);
    EXPECT_EQ(targetShipsSV().AlliedShips, before.AlliedShips);
    program.applyHidden("Crimea");
    // A map choice throws the edit away and brings back the default Allied list.
    EXPECT_EQ(targetShipsSV().AlliedShips, Strings(DefaultAlliedShips())) << "a map choice restores the defaults";
}

// ---- The marks and the assignment dialog ----

TEST_F(Shipping, TheMarksShowTheAttackingSidesGroups) {
    struct Case {
        const char* what;
        bool alliedAttacks;
        std::array<int, 4> player, ai;
        Eight marks;
        std::array<std::string, 4> ships;
    };
    // In the second case the Axis attacks, so only the AI's groups count: AI group 3 with index 3
    // gives mark "3" on ship 3 while all four player groups are ignored. In the third, player
    // groups 1 and 4 have planes, so ships 1 and 4 get marks "1" and "4".
    const Case cases[] = {
        {"player groups 1 and 2", true, {2, 2, 0, 0}, {1, 1, 1, 1}, {"1", "2", "", "", "", "", "", ""},
         {"Ship 1", "Ship 2", "", ""}},
        {"the AI's groups when the Axis attacks", false, {2, 2, 2, 2}, {0, 0, 3, 0}, {"", "", "3", "", "", "", "", ""},
         {"", "", "Ship 3", ""}},
        {"player groups 1 and 4", true, {1, 0, 0, 3}, {4, 4, 4, 4}, {"1", "", "", "4", "", "", "", ""},
         {"Ship 1", "", "", "Ship 4"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shippingOn(c.alliedAttacks, c.player, c.ai);
        EXPECT_EQ(marks(), c.marks);
        // The dialog's group labels read "Ship N" for a group that is on ship N and "" for a group
        // that is off.
        fmShipAttackAssign& dialog = app().form<fmShipAttackAssign>();
        for (int group = 1; group <= 4; ++group)
            EXPECT_EQ(dialog.groupShipLabel(group).caption(), c.ships[std::size_t(group - 1)]) << group;
    }
}

TEST_F(Shipping, TheDialogPutsTheTickedGroupsOnItsShip) {
    shippingOn(true, {2, 2, 2, 2});
    fmShipAttackAssign& dialog = app().form<fmShipAttackAssign>();
    bool opened = false;
    // The callback runs while the dialog is shown modally, so its checks see the dialog in its
    // open state.
    program.test.platform().onModal("fmShipAttackAssign", [&](ui::Form&) {
        opened = true;
        EXPECT_EQ(testing::Entries(dialog.lstAttackGroup),
                  (Texts{"Group 1 - " + w.cboPlyrPlane1.text(), "Group 2 - " + w.cboPlyrPlane2.text(),
                         "Group 3 - " + w.cboPlyrPlane3.text(), "Group 4 - " + w.cboPlyrPlane4.text()}));
        EXPECT_EQ(dialog.lstAttackGroup.listIndex(), 0);
        // The dialog was opened from the mark of ship 3, and with the Allied side attacking, its
        // text is Axis slot 3's default ship.
        EXPECT_EQ(dialog.lblShipPos.caption(), "Ship 3");
        EXPECT_EQ(dialog.lblShipDesc.caption(), "Germany IllMarinen (Coastal Defence)");
        EXPECT_EQ(dialog.Shape1.fillColor(), ui::colours::red);
        // Rows 0 and 3 are groups 1 and 4; Apply moves both to ship 3, where group 3 already is.
        dialog.lstAttackGroup.userSetChecked(0, true);
        dialog.lstAttackGroup.userSetChecked(3, true);
        dialog.imgApply.userClick();
        EXPECT_FALSE(dialog.visible());
    });
    options.lblShp3.Click();
    ASSERT_TRUE(opened);
    // Group 1 has left ship 1, leaving it blank; ship 2 keeps group 2; ship 3 now holds groups 1,
    // 3 and 4, and so shows "+".
    EXPECT_EQ(marks(), (Eight{"", "2", "+", "", "", "", "", ""}));
    // Entry 0 is unused and entry N is group N's ship: groups 1, 3 and 4 are on "3" and group 2 on
    // "2".
    EXPECT_EQ(shipAttacks().AlliedShipAssign, (std::array<std::string, 5>{"", "3", "2", "3", "3"}));
    EXPECT_EQ(dialog.lblGrp4Ship.caption(), "Ship 3");

    // Group 3 is still on ship 3 from the defaults.
    options.lblShp3.MouseMove(0, 0, 10, 10);
    // Moving over a mark with several groups gives a tooltip naming the ship and each of its
    // groups.
    EXPECT_EQ(options.lblShp3.toolTipText(), "Ship 3 - Group 1, Group 3, Group 4");
    // A stale text is set first, to show that moving over a single-group mark clears the tooltip
    // rather than leaving the old text.
    options.lblShp2.setToolTipText("stale");
    options.lblShp2.MouseMove(0, 0, 10, 10);
    EXPECT_EQ(options.lblShp2.toolTipText(), "") << "a single group's mark has no tooltip";

    // A group left unticked keeps its ship, even the dialog's; Close changes nothing.
    program.test.platform().onModal("fmShipAttackAssign", [&](ui::Form&) {
        // Only group 2 is ticked; the groups left unticked stay on ship 3, so all four now read
        // "3".
        dialog.lstAttackGroup.userSetChecked(1, true);
        dialog.imgApply.userClick();
    });
    options.lblShp3.Click();
    EXPECT_EQ(shipAttacks().AlliedShipAssign, (std::array<std::string, 5>{"", "3", "3", "3", "3"}));
    // Close is clicked with a row ticked in a dialog opened from ship 5, and the assignments must
    // come through unchanged.
    program.test.platform().onModal("fmShipAttackAssign", [&](ui::Form&) {
        dialog.lstAttackGroup.userSetChecked(0, true);
        dialog.imgExit.userClick();
        EXPECT_FALSE(dialog.visible());
    });
    options.lblShp5.Click();
    EXPECT_EQ(shipAttacks().AlliedShipAssign, (std::array<std::string, 5>{"", "3", "3", "3", "3"}));
    // No message box is shown anywhere in this run.
    EXPECT_EQ(program.test.platform().messages().size(), 0u);
}

TEST_F(Shipping, ApplyWithNothingTickedWarnsAndStaysOpen) {
    shippingOn(true);
    fmShipAttackAssign& dialog = app().form<fmShipAttackAssign>();
    program.test.platform().onModal("fmShipAttackAssign", [&](ui::Form&) {
        // With no row ticked, Apply shows a message and leaves the dialog open; Exit then closes
        // it.
        dialog.imgApply.userClick();
        EXPECT_TRUE(dialog.visible());
        dialog.imgExit.userClick();
    });
    options.lblShp4.Click();
    const auto& messages = program.test.platform().messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].request.title, "Nothing Selected.");
    EXPECT_EQ(messages[0].request.text, "No planes are selected in the flight group list.");
    // The marks are still the defaults of groups 1 and 2, so the failed Apply moved nothing.
    EXPECT_EQ(marks(), (Eight{"1", "2", "", "", "", "", "", ""}));
}

TEST(ShippingMarks, AClickWithoutPlanesToSendWarnsInTheInterfaceLanguage) {
    for (const bool french : {false, true}) {
        // This test builds its own program in each language instead of using the fixture, and sets
        // the side and colour directly.
        testing::MapChoiceProgram program(french);
        fmQuickMis& w = program.window();
        program.applyHidden("Crimea");
        w.cboPlyrArmy.setListIndex(w.cboPlyrArmy.findExact(UIString(156)));  // USA
        w.optAntiShip.setValue(true);
        w.shpTeam.setFillColor(ui::colours::red);
        fmAddOptions& options = app().form<fmAddOptions>();
        // Group 1 has planes but is excluded, the others have none.
        w.cboPlyrPlaneNum1.setListIndex(2);
        for (int group = 2; group <= 4; ++group) w.planeNumCombo(Side::Player, group)->setListIndex(0);
        // With group 1 excluded and the others empty, no group can attack, so the click warns
        // instead of opening the dialog.
        options.chkExcludePlyrGrp1.setValue(1);
        bool opened = false;
        program.test.platform().onModal("fmShipAttackAssign", [&](ui::Form&) { opened = true; });
        options.lblShp2.Click();
        EXPECT_FALSE(opened);
        const auto& messages = program.test.platform().messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].request.title, french ? "Pas d'Avions." : "No Planes.");
        EXPECT_EQ(messages[0].request.text, french ? UIString(1010)
                                                   : "There are no planes selected or available aircraft have been "
                                                     "excluded from attack!");
    }
}

TEST_F(Shipping, AMarkOnAnEmptySlotDoesNothing) {
    shippingOn(true);
    // A name caption of "None" makes the click on that slot's mark do nothing: no dialog opens and
    // no message is shown.
    options.lblShip2.setCaption("None");
    bool opened = false;
    program.test.platform().onModal("fmShipAttackAssign", [&](ui::Form&) { opened = true; });
    options.lblShp2.Click();
    EXPECT_FALSE(opened);
    EXPECT_TRUE(program.test.platform().messages().empty());
}

TEST_F(Shipping, TheExclusionBoxesTakeGroupsOffTheirShipsAndGiveThemBack) {
    // Player group 1 and AI groups 1 and 2 have planes; the player's group 2 has none.
    shippingOn(true, {2, 0, 0, 0}, {2, 2, 0, 0});
    options.chkExcludePlyrGrp1.setValue(1);
    // Excluding a group clears both its ship entry and its mark.
    EXPECT_EQ(shipAttacks().AlliedShipAssign[1], "");
    EXPECT_EQ(marks()[0], "");
    options.chkExcludePlyrGrp2.setValue(1);
    options.chkExcludePlyrGrp2.setValue(0);
    // Group 2 has no planes, yet clearing its box still puts it back on ship 2.
    EXPECT_EQ(shipAttacks().AlliedShipAssign[2], "2") << "back on ship 2 without planes";
    EXPECT_EQ(marks()[1], "2");
    options.chkExcludeAIGrp2.setValue(1);
    // AI group 2 is excluded, which leaves only AI group 1 on ship 1; the AI's assignments are
    // tracked even though the Allied side attacks.
    EXPECT_EQ(shipAttacks().AxisShipAssign, (std::array<std::string, 5>{"", "1", "", "", ""}));

    // With another attack kind the boxes only keep their value; Shipping chosen again sets the defaults.
    w.optGroundAttack.setValue(true);
    // The state is copied before the boxes change, so the check can show that the boxes do not
    // alter any assignment while another attack kind is chosen.
    const ShipAttacks before = shipAttacks();
    options.chkExcludePlyrGrp1.setValue(0);
    options.chkExcludeAIGrp1.setValue(1);
    EXPECT_EQ(shipAttacks().AlliedShipAssign, before.AlliedShipAssign);
    EXPECT_EQ(shipAttacks().AxisShipAssign, before.AxisShipAssign);
    w.optAntiShip.setValue(true);
    // Choosing Shipping again puts AI groups 1 and 2 back on their ships, even though AI group 1's
    // box was ticked under ground attack.
    EXPECT_EQ(shipAttacks().AxisShipAssign, (std::array<std::string, 5>{"", "1", "2", "", ""}));
}

// ---- The ship choice ----

struct ShipChoice : Shipping {
    fmShipChoice& choice = app().form<fmShipChoice>();

    // Clicks the name of ship `slot` (1 to 8) and, in the list that opens, does `inList`.
    void clickShip(int slot, std::function<void(ui::ListBox&)> inList) {
        // The flag lets the ASSERT after the click fail when the click opened no list.
        bool opened = false;
        program.test.platform().onModal("fmShipChoice", [&](ui::Form&) {
            opened = true;
            inList(choice.lstShips);
        });
        options.shipNameLabels()[std::size_t(slot - 1)]->Click();
        ASSERT_TRUE(opened);
    }
    // Selecting an entry alone does not choose it; the left-button release over the list is what
    // commits the pick.
    static void pick(ui::ListBox& list, const std::string& entry) {
        list.userSelect(list.findExact(entry));
        list.userMouseUp(ui::LeftButton, 0, 100, 100, true);
    }
};

TEST_F(ShipChoice, NoneIsOfferedOnlyForAShipNoGroupAttacks) {
    shippingOn(true);
    struct Case {
        int slot;
        bool none;
    };
    // Ships 1 and 2 are attacked; the others are not. Each click sorts the list afresh.
    for (const Case c : {Case{5, true}, Case{6, true}, Case{1, false}, Case{7, true}, Case{2, false}}) {
        clickShip(c.slot, [&](ui::ListBox& list) {
            EXPECT_EQ(list.list(0) == "None", c.none) << c.slot;
            // Adding "None" adds one entry, makes the list 198 taller (2562 to 2760) and makes the
            // form 195 taller (3375 to 3570).
            EXPECT_EQ(list.listCount(), c.none ? 14 : 13) << c.slot;
            EXPECT_EQ(list.height(), c.none ? 2760 : 2562) << c.slot;
            EXPECT_EQ(choice.height(), c.none ? 3570 : 3375) << c.slot;
            EXPECT_EQ(list.text(), names()[std::size_t(c.slot - 1)]) << "the slot's ship is highlighted";
            const Texts entries = testing::Entries(list);
            // Leaving out a leading "None", the entries are exactly TargetShipNames in its order.
            EXPECT_EQ(Texts(entries.begin() + (c.none ? 1 : 0), entries.end()), TargetShipNames());
            int key = ui::keys::Escape;
            list.userKeyDown(key, 0);
        });
    }
}

TEST_F(ShipChoice, APickIsStoredOnTheSideTheRowsShow) {
    shippingOn(true);
    // The Allied side attacks, so the pick for slot 3 is stored in the Axis list, and the Allied
    // list stays at its defaults.
    clickShip(3, [&](ui::ListBox& list) { pick(list, "None"); });
    EXPECT_FALSE(choice.visible());
    EXPECT_EQ(options.lblShip3.caption(), "None");
    EXPECT_EQ(targetShipsSV().AxisShips[2], "None");
    EXPECT_EQ(targetShipsSV().AlliedShips, Strings(DefaultAlliedShips()));

    w.lblAttackTeam.userClick();
    // After the flip the rows show the Allied list, so slot 8's pick is stored in AlliedShips[7].
    clickShip(8, [&](ui::ListBox& list) { pick(list, "Germany Tirpitz (Battleship)"); });
    EXPECT_EQ(targetShipsSV().AlliedShips[7], "Germany Tirpitz (Battleship)");
    EXPECT_EQ(options.lblShip8.caption(), "Germany Tirpitz (Battleship)");
    w.lblAttackTeam.userClick();
    EXPECT_EQ(options.lblShip3.caption(), "None") << "the other side's pick is still there";
    EXPECT_EQ(targetShipsSV().AxisShips[2], "None");
}

TEST_F(ShipChoice, EscArrowsAndAReleaseOverNothingChooseNothing) {
    shippingOn(true);
    const TargetShipsSV before = targetShipsSV();
    clickShip(4, [&](ui::ListBox& list) {
        int down = ui::keys::Down;
        // Down and Return move the selection but neither choose nor close; only Escape closes the
        // list.
        list.userKeyDown(down, 0);
        int enter = ui::keys::Return;
        list.userKeyDown(enter, 0);
        EXPECT_TRUE(choice.visible());
        int escape = ui::keys::Escape;
        list.userKeyDown(escape, 0);
        EXPECT_FALSE(choice.visible());
    });
    // Ship 1 is attacked, so the "None" its name selects goes: nothing is highlighted then.
    options.lblShip1.setCaption("None");
    clickShip(1, [&](ui::ListBox& list) {
        EXPECT_EQ(list.listIndex(), -1);
        // A release with nothing selected chooses nothing, and the list stays open.
        list.userMouseUp(ui::LeftButton, 0, 100, 100, true);
        EXPECT_TRUE(choice.visible()) << "a release over nothing changes nothing";
        int escape = ui::keys::Escape;
        list.userKeyDown(escape, 0);
    });
    // After both lists are closed, the Axis list and the two labels are unchanged.
    EXPECT_EQ(targetShipsSV().AxisShips, before.AxisShips);
    EXPECT_EQ(options.lblShip1.caption(), "None");
    EXPECT_EQ(options.lblShip4.caption(), before.AxisShips[3]);
}

}  // namespace
}  // namespace sortiva
