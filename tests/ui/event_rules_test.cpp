/*
 * Checks which handlers a window's controls run, and in what order, for actions taken by code and
 * by the user under a scripted platform. A table of cases drives one parameterized test: each case
 * builds a new session and RecordingForm, clears the form's log, runs its action and compares the
 * logged handler names with the expected list. The fixture tests that follow check state rather
 * than order: option groups per container, the value a Click handler sees, choose-only and
 * editable combos, entries that move, are copied or are shared, key preview, edits of the user's,
 * and auto-sizing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "recording_form.h"
#include "support/case_names.h"
#include "support/scripted_platform.h"

namespace ui::testing {
namespace {

using Log = std::vector<std::string>;

// name also becomes the generated test name through CaseName, so names must stay distinct after
// that conversion, as gtest needs unique parameter names.
struct EventCase {
    const char* name;
    std::function<void(RecordingForm&)> action;
    Log expected;
};

// Each case starts from a fresh window: A selected in no list, optA1 selected, check clear.
const EventCase eventCases[] = {
    // Selection from code runs the list's handler at once, also for the entry already selected.
    {"combo selected from code", [](RecordingForm& f) { f.combo.setListIndex(1); }, {"combo.Click"}},
    {"combo reselected from code",
     [](RecordingForm& f) {
         // Selecting the same index twice from code runs Click twice, unlike check boxes and
         // options further down, which run nothing for a value they already hold.
         f.combo.setListIndex(1);
         f.combo.setListIndex(1);
     },
     {"combo.Click", "combo.Click"}},
    {"combo text set to an entry", [](RecordingForm& f) { f.combo.setText("C"); }, {"combo.Click"}},
    {"combo text set to the selected entry again",
     [](RecordingForm& f) {
         // On the choose-only combo, setting the text of an entry selects that entry and so runs
         // Click, the second time as well.
         f.combo.setText("C");
         f.combo.setText("C");
     },
     {"combo.Click", "combo.Click"}},
    {"list box reselected from code",
     [](RecordingForm& f) {
         f.list.setListIndex(2);
         f.list.setListIndex(2);
     },
     {"list.Click", "list.Click"}},
    {"list cleared or an entry removed runs nothing",
     [](RecordingForm& f) {
         // Only the selection at index 0 runs Click; removing the selected entry and clearing the
         // combo log nothing.
         f.list.setListIndex(0);
         f.list.removeItem(0);
         f.combo.clear();
     },
     {"list.Click"}},
    {"user chooses the selected entry again",
     [](RecordingForm& f) {
         // The user choosing the entry already selected still runs Click each time.
         f.combo.userSelect(0);
         f.combo.userSelect(0);
     },
     {"combo.Click", "combo.Click"}},
    // A check box runs Click when code gives it another value, and only then.
    {"check box set to a new value", [](RecordingForm& f) { f.check.setValue(1); }, {"check.Click"}},
    {"check box set to its value", [](RecordingForm& f) { f.check.setValue(0); }, {}},
    {"check box set grey then ticked",
     [](RecordingForm& f) {
         // 0 to 2 and 2 to 1 are each a change of value and run Click; the final 1 to 1 runs
         // nothing.
         f.check.setValue(2);
         f.check.setValue(1);
         f.check.setValue(1);
     },
     {"check.Click", "check.Click"}},
    // Selecting an option runs its Click whoever selects it; setting it again or clearing it runs nothing.
    {"option selected from code", [](RecordingForm& f) { f.optA2.setValue(true); }, {"optA2.Click"}},
    {"option already selected set again", [](RecordingForm& f) { f.optA1.setValue(true); }, {}},
    {"option cleared from code", [](RecordingForm& f) { f.optA1.setValue(false); }, {}},
    // The user's mouse: MouseDown, MouseUp, Click; check boxes and options run Click before MouseUp.
    {"user clicks a label",
     [](RecordingForm& f) {
         // The arguments are the button, the shift state 0 and the position; userMouseUp's last
         // flag says whether the release is over the control, and only then does Click follow.
         f.label.userMouseDown(LeftButton, 0, 10, 10);
         f.label.userMouseUp(LeftButton, 0, 10, 10, true);
     },
     {"label.MouseDown", "label.MouseUp", "label.Click"}},
    {"user double-clicks an image",
     [](RecordingForm& f) {
         f.image.userMouseDown(LeftButton, 0, 1, 1);
         f.image.userMouseUp(LeftButton, 0, 1, 1, true);
         // The second press of a double click logs DblClick in place of MouseDown and Click, then
         // its own MouseUp.
         f.image.userDoubleClick(LeftButton, 0, 1, 1);
         f.image.userMouseUp(LeftButton, 0, 1, 1, true);
     },
     {"image.MouseDown", "image.MouseUp", "image.Click", "image.DblClick", "image.MouseUp"}},
    {"user releases the mouse away from the label",
     [](RecordingForm& f) {
         f.label.userMouseDown(LeftButton, 0, 10, 10);
         // Released with the flag false, outside the label, so MouseDown and MouseUp run but no
         // Click.
         f.label.userMouseUp(LeftButton, 0, 9999, 10, false);
     },
     {"label.MouseDown", "label.MouseUp"}},
    {"user right-clicks a label",
     [](RecordingForm& f) {
         // The right button gives MouseDown and MouseUp only; Click needs the left button.
         f.label.userMouseDown(RightButton, 0, 10, 10);
         f.label.userMouseUp(RightButton, 0, 10, 10, true);
     },
     {"label.MouseDown", "label.MouseUp"}},
    {"user clicks a check box",
     [](RecordingForm& f) {
         // For a check box the test expects Click between MouseDown and MouseUp, not after
         // MouseUp.
         f.check.userMouseDown(LeftButton, 0, 1, 1);
         f.check.userMouseUp(LeftButton, 0, 1, 1, true);
     },
     {"check.MouseDown", "check.Click", "check.MouseUp"}},
    {"user double-clicks a check box: two clicks",
     [](RecordingForm& f) {
         f.check.userMouseDown(LeftButton, 0, 1, 1);
         f.check.userMouseUp(LeftButton, 0, 1, 1, true);
         // Unlike the image, a check box turns the double click into a second full MouseDown,
         // Click, MouseUp sequence.
         f.check.userDoubleClick(LeftButton, 0, 1, 1);
         f.check.userMouseUp(LeftButton, 0, 1, 1, true);
     },
     {"check.MouseDown", "check.Click", "check.MouseUp", "check.MouseDown", "check.Click", "check.MouseUp"}},
    {"user clicks an option of another group",
     [](RecordingForm& f) {
         // optB1 starts unselected in a group of its own, so the user's click selects it and runs
         // its Click.
         f.optB1.userMouseDown(LeftButton, 0, 1, 1);
         f.optB1.userMouseUp(LeftButton, 0, 1, 1, true);
     },
     {"optB1.MouseDown", "optB1.Click", "optB1.MouseUp"}},
    {"user clicks the selected option", [](RecordingForm& f) { f.optA1.userClick(); }, {"optA1.Click"}},
    {"disabled control ignores the mouse",
     [](RecordingForm& f) {
         // Once disabled, the label logs none of the mouse handlers.
         f.label.setEnabled(false);
         f.label.userMouseDown(LeftButton, 0, 1, 1);
         f.label.userMouseUp(LeftButton, 0, 1, 1, true);
     },
     {}},
    {"control in a disabled frame ignores the mouse",
     [](RecordingForm& f) {
         // Disabling frameA is enough to stop optA2, which it contains, even though optA2 itself
         // stays enabled.
         f.frameA.setEnabled(false);
         f.optA2.userClick();
     },
     {}},
    // Text changes raise Change, by code or by the user, but only when the text changes.
    {"text set and edited",
     [](RecordingForm& f) {
         f.text.setText("abc");
         // Setting the same text again raises no Change; the user's edit to a new text raises the
         // second one.
         f.text.setText("abc");
         f.text.userEditText("abcd");
     },
     {"text.Change", "text.Change"}},
    {"menu entry chosen", [](RecordingForm& f) { f.menuEntry.userClick(); }, {"mnuOpen.Click"}},
    // The focus leaves a control that code hides or disables while it holds it, once: the platform's
    // later report of the move runs nothing more. Other controls hidden or disabled run nothing.
    {"code hides the control with the focus",
     [](RecordingForm& f) {
         // Hiding the combo that holds the focus runs its LostFocus at once; the platform's
         // LostFocus report that follows adds nothing, and the next GotFocus runs normally.
         f.combo.userGotFocus();
         f.combo.setVisible(false);
         f.combo.userLostFocus();
         f.list.userGotFocus();
     },
     {"combo.GotFocus", "combo.LostFocus", "list.GotFocus"}},
    {"code disables the control with the focus",
     [](RecordingForm& f) {
         f.list.userGotFocus();
         f.list.setEnabled(false);
         // Re-enabling does not give the focus back, so the second disable runs no further
         // LostFocus.
         f.list.setEnabled(true);
         f.list.setEnabled(false);
     },
     {"list.GotFocus", "list.LostFocus"}},
    {"code hides a control without the focus",
     [](RecordingForm& f) {
         f.combo.userGotFocus();
         // Neither the list nor the check box holds the focus, so hiding or disabling them logs
         // nothing between the combo's two focus events.
         f.list.setVisible(false);
         f.check.setEnabled(false);
         f.combo.userLostFocus();
     },
     {"combo.GotFocus", "combo.LostFocus"}},
    {"key down and key press reach the control",
     [](RecordingForm& f) {
         f.combo.userKeyDown(37, 0);
         // The handlers log the key as its number, so 'a' appears as its character code 97.
         f.combo.userKeyPress('a');
     },
     {"combo.KeyDown 37", "combo.KeyPress 97"}},
};

class EventRules : public ::testing::TestWithParam<EventCase> {};

// Each case gets its own platform and session, so no state carries over from one case to the next.
TEST_P(EventRules, RunTheHandlersInTheToolkitsOrder) {
    ScriptedPlatform platform;
    Session session(platform);
    RecordingForm& form = session.form<RecordingForm>();
    // Cleared so that handlers run while the form is being made are not counted against the case.
    form.log.clear();
    GetParam().action(form);
    EXPECT_EQ(form.log, GetParam().expected);
}

// The generated test names are the case names converted by CaseName, under the prefix Kit.
INSTANTIATE_TEST_SUITE_P(Kit, EventRules, ::testing::ValuesIn(eventCases),
                         [](const auto& info) { return sortiva::testing::CaseName(info.param.name); });

class EventState : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session session{platform};
    // Initialized after session, by declaration order, so session.form can make the form here for
    // every test.
    RecordingForm& form = session.form<RecordingForm>();
};

TEST_F(EventState, OptionsOfOneContainerFormAGroup) {
    // optB1 lies in another frame, so selecting optA2 afterwards clears only optA1, as the checks
    // below show.
    form.optB1.setValue(true);
    form.optA2.setValue(true);
    EXPECT_FALSE(form.optA1.value());
    EXPECT_TRUE(form.optA2.value());
    EXPECT_TRUE(form.optB1.value()) << "an option of another frame is not cleared";
    form.optA2.setValue(false);
    EXPECT_FALSE(form.optA1.value() || form.optA2.value()) << "code can clear a group to none";
}

TEST_F(EventState, ClickHandlersSeeTheNewValue) {
    int seen = -1;
    // The handler reads the value, and the expected 1 shows the click has already changed it when
    // Click runs.
    form.check.Click = [&] { seen = form.check.value(); };
    form.check.userClick();
    EXPECT_EQ(seen, 1);
    form.check.setValue(2);
    // From grey, 2, a user click goes to 1, not to 0; the next click then goes from 1 to 0.
    form.check.userClick();
    EXPECT_EQ(seen, 1) << "a grey box is ticked by a click";
    form.check.userClick();
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(form.check.ticked());
}

TEST_F(EventState, ChooseOnlyListRefusesTextsItDoesNotHold) {
    form.combo.setListIndex(2);
    form.log.clear();
    // "D" is not an entry and index 3 lies past the last of the three entries, so both throw
    // InvalidValue; the text stays "C" and no handler is logged.
    EXPECT_THROW(form.combo.setText("D"), InvalidValue);
    EXPECT_THROW(form.combo.setListIndex(3), InvalidValue);
    EXPECT_EQ(form.combo.text(), "C");
    EXPECT_TRUE(form.log.empty());
}

TEST_F(EventState, EditableComboTakesAnyTextAndRaisesChange) {
    form.combo.setStyle(ComboBox::Style::DropDownCombo);
    form.combo.setText("free text");
    EXPECT_EQ(form.combo.text(), "free text");
    // An editable combo takes text that matches no entry and reports index -1; text equal to an
    // entry selects it, index 1 for "B", and both sets raise Change, not Click.
    EXPECT_EQ(form.combo.listIndex(), -1);
    form.combo.setText("B");
    EXPECT_EQ(form.combo.listIndex(), 1);
    EXPECT_EQ(form.log, (Log{"combo.Change", "combo.Change"}));
}

TEST_F(EventState, SelectionFollowsItsEntryWhenEntriesMove) {
    form.list.setListIndex(1);
    // Inserting at 0 moves "B" from index 1 to 2, and the selection moves with it.
    form.list.addItem("first", 0);
    EXPECT_EQ(form.list.text(), "B");
    form.list.removeItem(0);
    EXPECT_EQ(form.list.text(), "B");
    // After the earlier removal "B" is back at index 1, so this removes the selected entry itself
    // and leaves nothing selected.
    form.list.removeItem(1);
    EXPECT_EQ(form.list.listIndex(), -1);
}

TEST_F(EventState, CopiedEntriesStayApartWhenEitherListChanges) {
    form.list.setItemData(1, 42);
    form.list.setListIndex(0);
    // The copy takes the texts and item data, so index 1 keeps its 42, and newIndex is 2, the
    // index of the last entry copied.
    form.combo.copyItemsFrom(form.list);
    EXPECT_EQ(form.combo.listCount(), 3);
    EXPECT_EQ(form.combo.list(2), "C");
    EXPECT_EQ(form.combo.itemData(1), 42);
    EXPECT_EQ(form.combo.listIndex(), -1) << "copying clears the selection as clearing does";
    EXPECT_EQ(form.combo.newIndex(), 2);
    form.combo.addItem("D");
    form.combo.setList(0, "a");
    // Changes to the combo, adding "D" and renaming entry 0, and to the list, new data at 1 and
    // removing entry 2, each stay in their own control.
    form.list.setItemData(1, 7);
    form.list.removeItem(2);
    EXPECT_EQ(form.list.listCount(), 2);
    EXPECT_EQ(form.list.list(0), "A");
    EXPECT_EQ(form.combo.listCount(), 4);
    EXPECT_EQ(form.combo.list(0), "a");
    EXPECT_EQ(form.combo.itemData(1), 42);
    form.combo.clear();
    EXPECT_EQ(form.list.list(1), "B") << "clearing a copy leaves the list it came from";

    // A sorted list takes the entries of an unsorted one in its own order.
    ListBox& sorted = form.list;
    sorted.clear();
    sorted.setSorted(true);
    for (const char* item : {"Zero", "One"}) form.combo.addItem(item);
    form.combo.setItemData(0, 5);
    // The unsorted combo holds Zero then One; the sorted copy puts One first, and Zero's data 5
    // moves with it to index 1.
    sorted.copyItemsFrom(form.combo);
    EXPECT_EQ(sorted.list(0), "One");
    EXPECT_EQ(sorted.list(1), "Zero");
    EXPECT_EQ(sorted.itemData(1), 5);
}

TEST_F(EventState, SharedEntriesFillListsThatStayApartWhenOneChanges) {
    const ListControl::Entries entries({"Kursk", "Berlin", "Moscow"});
    form.combo.addItem("stale");
    form.combo.setListIndex(0);
    // Filling replaces the stale entry and clears its selection; newIndex 2 is the index of the
    // last entry filled.
    form.combo.fillWith(entries);
    form.list.fillWith(entries);
    EXPECT_EQ(form.combo.listCount(), 3);
    EXPECT_EQ(form.combo.list(1), "Berlin");
    EXPECT_EQ(form.combo.listIndex(), -1) << "filling clears the selection as clearing does";
    EXPECT_EQ(form.combo.newIndex(), 2);
    // Renaming an entry and setting data on the combo change neither the list nor the shared
    // entries, so the list keeps "Kursk" and data 0.
    form.combo.setList(0, "Kiev");
    form.combo.setItemData(1, 9);
    EXPECT_EQ(form.list.list(0), "Kursk");
    EXPECT_EQ(form.list.itemData(1), 0);
    // Refilling brings "Kursk" back, since the combo's renaming never reached the shared entries.
    form.combo.fillWith(entries);
    EXPECT_EQ(form.combo.list(0), "Kursk") << "the entries themselves never change";

    // A sorted list puts them in its own order.
    form.list.clear();
    form.list.setSorted(true);
    // In a sorted list the same entries appear as Berlin, Kursk, Moscow.
    form.list.fillWith(entries);
    EXPECT_EQ(form.list.list(0), "Berlin");
    EXPECT_EQ(form.list.list(2), "Moscow");
    // Empty entries leave the list empty.
    form.list.fillWith(ListControl::Entries(std::vector<std::string>{}));
    EXPECT_EQ(form.list.listCount(), 0);
}

TEST_F(EventState, KeyPreviewLetsTheWindowCancelAKey) {
    form.setKeyPreview(true);
    // With key preview on, the window's KeyPress sees the key before the control, and setting it
    // to 0 cancels it; userKeyPress returns the key left after all handlers.
    form.KeyPress = [](int& key) {
        if (key == 'x') key = 0;
    };
    EXPECT_EQ(form.text.userKeyPress('x'), 0);
    EXPECT_EQ(form.text.userKeyPress('y'), 'y');
}

// An edit of the user's goes through UserEdit before it is taken, which may change it or refuse it (the
// box's own text back): a refused edit leaves the text and raises no Change. An edit taken raises
// UserEdited after its Change, the box holding the text taken. Code's texts raise neither event.
TEST_F(EventState, UserEditMayChangeOrRefuseTheUsersEdit) {
    std::vector<std::string> seen;
    form.text.UserEdit = [&](std::string& text) {
        seen.push_back(text);
        // A refusal is expressed by handing back the box's current text.
        if (text == "refused") text = form.text.text();
        if (text == "changed") text = "CHANGED";
    };
    form.text.UserEdited = [&] { form.log.push_back("text.UserEdited " + form.text.text()); };
    form.text.setText("12");
    form.text.userEditText("refused");
    EXPECT_EQ(form.text.text(), "12");
    form.text.userEditText("changed");
    EXPECT_EQ(form.text.text(), "CHANGED");
    form.text.userEditText("taken");
    EXPECT_EQ(form.text.text(), "taken");
    // The second "taken" still passes through UserEdit but leaves the text unchanged, so neither
    // Change nor UserEdited follows.
    form.text.userEditText("taken");
    form.text.setText("code");
    EXPECT_EQ(seen, (std::vector<std::string>{"refused", "changed", "taken", "taken"}));
    EXPECT_EQ(form.log, (Log{"text.Change", "text.Change", "text.UserEdited CHANGED", "text.Change",
                             "text.UserEdited taken", "text.Change"}));
}

TEST_F(EventState, AutoSizedLabelTakesTheSizeOfItsCaption) {
    form.label.setAutoSize(true);
    form.label.setCaption("Quick Mission...");
    // The expected width is the scripted platform's own measurement of the caption in the label's
    // font.
    const TextExtent extent = platform.measureText("Quick Mission...", form.label.font());
    EXPECT_EQ(form.label.width(), extent.width);
    // The test expects size 14 to be larger than the label's current font, so the label grows when
    // the font changes as well as when the caption does.
    form.label.setFontSize(14);
    EXPECT_GT(form.label.width(), extent.width);
}

}  // namespace
}  // namespace ui::testing
