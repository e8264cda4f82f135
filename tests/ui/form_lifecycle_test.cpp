/*
 * Checks the life of windows in a session: each kind made once, with Load nested inside Initialize
 * when Initialize loads the window, activation order on show, unloading and making anew, refused
 * unloads, modal windows driven by the scripted platform, ending the program, failed handlers,
 * timers and focus. The global journal, cleared in SetUp, records the order in which the windows'
 * handlers run.
 */
#include <gtest/gtest.h>

#include "recording_form.h"
#include "support/scripted_platform.h"

namespace ui::testing {
namespace {

// Global so the form handlers, which have no access to the fixture, can write to it; SetUp clears
// it before each test.
std::vector<std::string> journal;

// A window that notes its life cycle and uses a control during its creation, which loads it there.
class LifeForm : public Form {
public:
    explicit LifeForm(Session& session) : Form(session, "LifeForm"), lblTitle(*this, "lblTitle") {
        // Hiding is how the modal test makes showModal return.
        cmdClose.Click = [this] { hide(); };
    }
    Label lblTitle;
    Label cmdClose{*this, "cmdClose"};
    // When set, QueryUnload sets cancel to 1 and the unload is refused.
    bool cancelUnload = false;

protected:
    void Form_Initialize() override {
        journal.push_back("Initialize");
        load();  // the first use of a control loads the window, nested here
        journal.push_back("Initialize continues");
    }
    void Form_Load() override { journal.push_back("Load"); }
    void Form_Activate() override { journal.push_back("Activate"); }
    void Form_Deactivate() override { journal.push_back("Deactivate"); }
    void Form_QueryUnload(int& cancel, UnloadMode) override {
        journal.push_back("QueryUnload");
        if (cancelUnload) cancel = 1;
    }
    void Form_Unload(int&) override { journal.push_back("Unload"); }
};

class OtherForm : public Form {
public:
    explicit OtherForm(Session& session) : Form(session, "OtherForm") {}

protected:
    void Form_Activate() override { journal.push_back("Other Activate"); }
};

// A window whose making makes another window, of a kind not asked for before.
class MakerForm : public Form {
public:
    explicit MakerForm(Session& session) : Form(session, "MakerForm") {}

protected:
    // Makes an OtherForm while MakerForm itself is still being made.
    void Form_Initialize() override { session().formObject<OtherForm>(); }
};

class FormLifeCycle : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    ScriptedPlatform platform;
    Session session{platform};
};

TEST_F(FormLifeCycle, CreatedOnceWithTheLoadNestedInItsCreation) {
    LifeForm& first = session.form<LifeForm>();
    LifeForm& again = session.form<LifeForm>();
    EXPECT_EQ(&first, &again);
    // Both calls give the same object, and the journal shows Load run inside Initialize, between
    // its two entries.
    EXPECT_EQ(journal, (std::vector<std::string>{"Initialize", "Load", "Initialize continues"}));
}

TEST_F(FormLifeCycle, ShowActivatesAndAnotherWindowDeactivates) {
    session.form<LifeForm>().show();
    session.form<OtherForm>().show();
    session.form<LifeForm>().show();
    // OtherForm logs no Deactivate, so LifeForm's return shows only its own Activate, with no
    // second Load.
    EXPECT_EQ(journal, (std::vector<std::string>{"Initialize", "Load", "Initialize continues", "Activate",
                                                 "Deactivate", "Other Activate", "Activate"}));
    EXPECT_TRUE(platform.isShown(session.form<LifeForm>()));
}

TEST_F(FormLifeCycle, UnloadDropsTheInstanceAndTheNextUseMakesANewOne) {
    LifeForm* first = &session.form<LifeForm>();
    first->show();
    // unload returns true when no handler refuses it, and the window is then no longer known to
    // the session.
    EXPECT_TRUE(first->unload());
    EXPECT_FALSE(session.formExists<LifeForm>());
    EXPECT_FALSE(platform.isShown(*first));
    journal.clear();
    session.form<LifeForm>();
    // The next use makes a new window, so Initialize and Load run again.
    EXPECT_EQ(journal, (std::vector<std::string>{"Initialize", "Load", "Initialize continues"}));
}

TEST_F(FormLifeCycle, AWindowMadeWhileAnotherIsMadeKeepsItsPlaceAndAnUnloadedOneIsNoLongerListed) {
    MakerForm& maker = session.formObject<MakerForm>();
    ASSERT_TRUE(session.formExists<OtherForm>());
    OtherForm& other = session.formObject<OtherForm>();
    EXPECT_EQ(&session.formObject<MakerForm>(), &maker);
    // The window made during MakerForm's making is listed once, next to MakerForm itself.
    EXPECT_EQ(session.forms().size(), 2u);

    session.form<OtherForm>();
    EXPECT_TRUE(other.unload());
    EXPECT_FALSE(session.formExists<OtherForm>());
    // After OtherForm's unload only MakerForm is listed, and formObject still returns the same
    // MakerForm.
    EXPECT_EQ(session.forms(), (std::vector<Form*>{&maker}));
    EXPECT_EQ(&session.formObject<MakerForm>(), &maker);
}

TEST_F(FormLifeCycle, QueryUnloadCanRefuse) {
    LifeForm& form = session.form<LifeForm>();
    form.show();
    form.cancelUnload = true;
    // The user's close goes through QueryUnload, which refuses, so the window stays loaded and
    // shown and no Unload follows.
    form.userClose();
    EXPECT_TRUE(session.formExists<LifeForm>());
    EXPECT_TRUE(form.visible());
    EXPECT_EQ(journal.back(), "QueryUnload");
}

TEST_F(FormLifeCycle, ModalWindowReturnsWhenItsHandlerHidesIt) {
    session.form<OtherForm>().show();
    journal.clear();
    // The script is registered under the window's name and clicks cmdClose, whose Click hides the
    // window.
    platform.onModal("LifeForm", [](Form& form) { static_cast<LifeForm&>(form).cmdClose.userClick(); });
    session.form<LifeForm>().showModal();
    EXPECT_FALSE(session.form<LifeForm>().visible());
    EXPECT_EQ(platform.modalForms(), std::vector<std::string>{"LifeForm"});
    EXPECT_EQ(journal.back(), "Other Activate") << "the window below is active again";
}

TEST_F(FormLifeCycle, ModalWindowWithoutAScriptIsATestError) {
    // A modal window with no script registered for it throws logic_error.
    EXPECT_THROW(session.form<LifeForm>().showModal(), std::logic_error);
}

TEST_F(FormLifeCycle, EndingTheProgramUnwindsAndStopsFurtherEvents) {
    RecordingForm& form = session.form<RecordingForm>();
    form.label.Click = [&] { session.endProgram(); };
    // endProgram unwinds out of the Click handler as a ProgramEnd exception and has the platform
    // quit; later dispatches run nothing.
    EXPECT_THROW(form.label.userClick(), ProgramEnd);
    EXPECT_TRUE(platform.quitCalled());
    bool ran = false;
    session.dispatch([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST_F(FormLifeCycle, DispatchReportsAFailedHandlerAndGoesOn) {
    // dispatch catches the exception, reports its text as one platform message, and the next
    // dispatch still runs.
    session.dispatch([] { throw std::runtime_error("disk on fire"); });
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_NE(platform.messages()[0].request.text.find("disk on fire"), std::string::npos);
    bool ran = false;
    session.dispatch([&] { ran = true; });
    EXPECT_TRUE(ran);
}

TEST_F(FormLifeCycle, TimersRunOnlyWhileEnabledAndTheirWindowIsLoaded) {
    RecordingForm& form = session.form<RecordingForm>();
    form.timer.setInterval(5000);
    // Setting an interval on the enabled timer starts it on the platform.
    EXPECT_EQ(platform.runningTimers(), std::vector<Timer*>{&form.timer});
    form.timer.setEnabled(false);
    EXPECT_TRUE(platform.runningTimers().empty());
    form.timer.setEnabled(true);
    // Re-enabled first, so that the unload alone is what stops the timer.
    form.unload();
    EXPECT_TRUE(platform.runningTimers().empty());
}

TEST_F(FormLifeCycle, FocusCanOnlyGoToAShownEnabledControl) {
    RecordingForm& form = session.form<RecordingForm>();
    // setFocus throws InvalidValue while the window is not shown, and again for a hidden control.
    EXPECT_THROW(form.text.setFocus(), InvalidValue) << "the window is not shown";
    form.show();
    form.text.setFocus();
    EXPECT_TRUE(form.text.hasFocus());
    form.picture.setVisible(false);
    EXPECT_THROW(form.picture.setFocus(), InvalidValue);
}

}  // namespace
}  // namespace ui::testing
