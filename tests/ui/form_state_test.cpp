// A window's state kept and put back: everything code changed comes back as it was, and no handler runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "recording_form.h"
#include "support/scripted_platform.h"
#include "support/windows_state.h"
#include "ui/form_state.h"

namespace ui::testing {
namespace {

TEST(FormState, PutsBackWhatCodeChangedAndRunsNoHandler) {
    ScriptedPlatform platform;
    Session session(platform);
    RecordingForm& form = session.form<RecordingForm>();
    form.list.setListIndex(1);
    form.picture.line(0, 0, 100, 100, 255);
    // Made before the state is kept and destroyed afterwards; its lines are dropped from the
    // expected state below, since it no longer exists.
    auto gone = std::make_unique<Label>(form, "gone");
    // A snapshot of every window as lines, each line prefixed by the window and control name, used
    // to compare before and after.
    const std::vector<std::string> before = sortiva::testing::WindowsState(session);
    // Kept after the list selection and the drawing, so putBack must restore both.
    const FormState kept(form);

    // What handlers of a command might change, each through its ordinary setter.
    form.setCaption("Changed");
    form.optA2.setValue(true);
    form.optB1.setValue(true);
    form.check.setValue(2);
    form.combo.setListIndex(2);
    form.list.addItem("D");
    form.list.setListIndex(3);
    form.combo.removeItem(0);
    form.label.setCaption("changed");
    form.label.move(120, 240, 600, 300);
    form.label.setForeColor(colours::red);
    form.text.setText("typed");
    form.text.setVisible(false);
    form.check.setEnabled(false);
    form.picture.cls();
    form.picture.circle(50, 50, 20, 0);
    form.menuEntry.setChecked(true);
    form.timer.setInterval(500);
    form.frameA.setToolTipText("tip");
    // Destroys a control that existed when the state was kept.
    gone.reset();
    Label made(form, "made");
    made.setCaption("made since");
    ASSERT_NE(sortiva::testing::WindowsState(session), before);
    // Cleared so that only handlers run by putBack would appear.
    form.log.clear();

    kept.putBack(form);
    EXPECT_EQ(form.log, std::vector<std::string>{}) << "no handler runs";
    EXPECT_EQ(made.caption(), "made since") << "a control made since is left as it is";
    std::vector<std::string> after = sortiva::testing::WindowsState(session);
    // Lines of the control made since the state was kept are left out, since putBack leaves that
    // control as it is.
    after.erase(std::remove_if(after.begin(), after.end(),
                               [](const std::string& line) { return line.starts_with("RecordingForm.made "); }),
                after.end());
    std::vector<std::string> expected = before;
    expected.erase(std::remove_if(expected.begin(), expected.end(),
                                  [](const std::string& line) { return line.starts_with("RecordingForm.gone "); }),
                   expected.end());
    EXPECT_EQ(after, expected);
    // Setting optA2 had cleared optA1, and putBack restores both options of the group.
    EXPECT_FALSE(form.optA2.value());
    EXPECT_TRUE(form.optA1.value());
    EXPECT_EQ(form.list.listIndex(), 1);

    // The lists share nothing with what was kept: changing them again changes them alone.
    form.list.addItem("E");
    // "E" was added after the first putBack; a second putBack still returns the list to its three
    // kept entries, so what was kept is not the live list.
    kept.putBack(form);
    EXPECT_EQ(form.list.listCount(), 3);
}

}  // namespace
}  // namespace ui::testing
