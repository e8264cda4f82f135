/*
 * Checks the platform services behind the desktop forms: modal forms, ending the program, the main
 * run loop, window dragging, starting and watching programs, text measurement and the drive list.
 * The DesktopTest fixture supplies the platform, the session and showForm. Calls that must happen
 * inside a running loop are queued with zero-delay QTimer::singleShot and passed through
 * platform.dispatch. That way they run only once showModal, messageBox or run has started spinning
 * its own loop.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include "desktop/fonts.h"
#include "desktop/processes.h"
#include "desktop/units.h"
#include "desktop_fixture.h"

namespace desktop::testing {
namespace {

// A fixed-border dialog centred on its owner, 200 by 100 pixels. It serves as the modal form in
// these tests.
class DialogForm : public ui::Form {
public:
    explicit DialogForm(ui::Session& session) : Form(session, "DialogForm") {
        setStartPosition(ui::StartPosition::CenterOwner);
        setBorderStyle(ui::BorderStyle::FixedDialog);
        // move takes twips, so each pixel size is multiplied by twipsPerPixel.
        move(0, 0, 200 * ui::twipsPerPixel, 100 * ui::twipsPerPixel);
    }
};

using Services = DesktopTest;

TEST_F(Services, ModalFormReturnsOnceAHandlerHidesOrUnloadsIt) {
    TestForm& main = showForm();
    // Both rounds use the same main form, so the hidden and the unloaded endings are checked one
    // after the other against one owner.
    for (const bool unload : {false, true}) {
        SCOPED_TRACE(unload ? "unloaded" : "hidden");
        auto& dialog = session.form<DialogForm>();
        bool shownModal = false;
        // showModal blocks in its own loop, so the check and the hide or unload are queued to run
        // inside that loop. By then the dialog window should be visible and application modal.
        QTimer::singleShot(0, [&] {
            FormWindow* window = platform.windowOf(dialog);
            shownModal = window && window->isVisible() && window->windowModality() == Qt::ApplicationModal;
            platform.dispatch([&] {
                if (unload)
                    dialog.unload();
                else
                    dialog.hide();
            });
        });
        Log log;
        // The log entry after showModal shows the call returned normally rather than throwing.
        session.dispatch([&] {
            dialog.showModal(&main);
            log.push_back("returned");
        });
        EXPECT_TRUE(shownModal);
        EXPECT_EQ(log, Log{"returned"});
        // A hidden form stays loaded, while an unloaded one no longer exists.
        EXPECT_EQ(session.formExists<DialogForm>(), !unload);
        // The window beneath is the active one again.
        EXPECT_EQ(session.activeForm(), &main);
    }
}

TEST_F(Services, EndingTheProgramLeavesEveryLoopAndUnwindsTheHandlers) {
    TestForm& main = showForm();
    Log log;
    // Three levels are queued before run(): the outer timer opens the modal dialog, the dialog's
    // loop opens a message box, and the box's loop ends the program.
    QTimer::singleShot(0, [&] {
        platform.dispatch([&] {
            auto& dialog = session.form<DialogForm>();
            // Inside the modal form, a message box; inside that, the program ends.
            QTimer::singleShot(0, [&] {
                platform.dispatch([&] {
                    // This is queued before messageBox is entered, so endProgram runs from inside
                    // the message box's own loop.
                    QTimer::singleShot(0, [&] { platform.dispatch([&] { session.endProgram(); }); });
                    try {
                        platform.messageBox(ui::MessageBoxRequest{});
                        log.push_back("message box returned");
                    } catch (const ui::ProgramEnd&) {
                        log.push_back("message box unwound");
                        // Rethrowing lets the ending continue outward, and the log expects the
                        // modal form to unwind after the message box.
                        throw;
                    }
                });
            });
            try {
                dialog.showModal(&main);
                log.push_back("modal form returned");
            } catch (const ui::ProgramEnd&) {
                log.push_back("modal form unwound");
                throw;
            }
        });
    });
    // run still reports 0 once the ending has unwound every nested loop.
    EXPECT_EQ(platform.run(), 0);
    EXPECT_EQ(log, (Log{"message box unwound", "modal form unwound"}));
    EXPECT_TRUE(platform.quitting());
    // No window of ours opens any more.
    EXPECT_THROW(platform.messageBox(ui::MessageBoxRequest{}), ui::ProgramEnd);
}

TEST_F(Services, RunEndsWhenTheLastFormIsUnloaded) {
    TestForm& form = showForm();
    // Unloading the only form from inside the loop is the only thing that ends run here.
    QTimer::singleShot(0, [&] { platform.dispatch([&] { form.unload(); }); });
    EXPECT_EQ(platform.run(), 0);
    EXPECT_FALSE(session.formExists<TestForm>());
}

TEST_F(Services, WindowDragFollowsTheMouseAndTellsTheForm) {
    TestForm& form = showForm();
    FormWindow* window = platform.windowOf(form);
    // A mouse down on the label starts the drag, as a form's own handler would.
    form.lblTitle.MouseDown = [&](int, int, double, double) { form.startDrag(); };
    const QPoint before = window->pos();
    const int leftBefore = form.left();
    QWidget* label = widget(form.lblTitle);
    // Pressing at (5,5) and moving to (35,25) gives a drag of 30 by 20 pixels. The release then
    // moves the window no further.
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(label, QPoint(35, 25));
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(window->pos(), before + QPoint(30, 20));
    // left() is in twips, so the 30 pixel move is 30 × 15 = 450 twips.
    EXPECT_EQ(form.left(), leftBefore + 30 * 15);
}

TEST_F(Services, ProgramsStartWithArgumentsInTheirFolder) {
    QTemporaryDir folder;
    const std::string where = QDir::toNativeSeparators(folder.path()).toStdString();
    // Each argument arrives whole: no shell splits it or expands the star.
    ASSERT_TRUE(platform.startProgram("touch", {"name with spaces", "*"}, where));
    // touch runs on its own, so the test waits up to 5 s for a file literally named *.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(folder.filePath(QStringLiteral("*"))); }, 5000));
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("name with spaces"))));

    const std::string missing = folder.filePath(QStringLiteral("missing")).toStdString();
    // A program that is not there fails at once, with or without watching.
    EXPECT_FALSE(platform.startProgram(missing, {}, ""));
    EXPECT_FALSE(platform.startWatchedProgram(missing, {}, ""));
}

TEST_F(Services, AWatchedProgramIsWatchedAndEndedThroughItsHandle) {
    QTemporaryDir folder;
    const std::string where = QDir::toNativeSeparators(folder.path()).toStdString();
    const auto written = [&](const char* name) {
        return QTest::qWaitFor([&] { return QFile::exists(folder.filePath(QString::fromLatin1(name))); }, 5000);
    };

    // A program that finished is not running, though the event loop was not asked, and is not ended again.
    const auto toucher = platform.startWatchedProgram("touch", {"touched"}, where);
    ASSERT_TRUE(toucher);
    ASSERT_TRUE(written("touched"));
    // Polling with a sleep and no event processing means running() must notice the exit by itself.
    const QDeadlineTimer deadline(5000);
    while (toucher->running() && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_FALSE(toucher->running());
    // end returns false for a program that has already finished.
    EXPECT_FALSE(toucher->end());

    const auto sleeper = platform.startWatchedProgram("sleep", {"30"}, "");
    ASSERT_TRUE(sleeper);
    EXPECT_TRUE(sleeper->running());
    // end returns true only for a live program, and the wait confirms it then stops.
    EXPECT_TRUE(sleeper->end());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sleeper->running(); }, 5000));
    EXPECT_FALSE(sleeper->end());

    // A handle let go of, and the keeper of the programs gone with the program's end: they go on running.
    auto released = platform.startWatchedProgram("sh", {"-c", "sleep 0.3; touch released"}, where);
    ASSERT_TRUE(released);
    // Dropping the handle must leave the program running.
    released.reset();
    {
        // The keeper is destroyed at the end of this block, while the program still sleeps.
        QObject keeper;
        ASSERT_TRUE(startKeptProgram("sh", {"-c", "sleep 0.3; touch outlived"}, where, keeper));
    }
    // Both files appear after about 0.3 s, which shows both programs outlived their handle or
    // keeper.
    EXPECT_TRUE(written("released"));
    EXPECT_TRUE(written("outlived"));
}

// The machine gives an ended program's number to the next process that asks for it: the probe gets it, in
// a process-number space of its own, and the ended program's handle must leave that process alone.
TEST(ProgramNumbers, AnEndedProgramsNumberGivenToAnotherProcessIsNeverTouched) {
    // unshare options for a new user namespace mapped to root, a new process-number namespace with
    // a forked child, and a fresh /proc.
    const QStringList ownSpace{"--user", "--map-root-user", "--pid", "--fork", "--mount-proc"};
    QProcess space;
    space.start(QStringLiteral("unshare"), ownSpace + QStringList{QStringLiteral("true")});
    // A trial run of true shows whether this machine allows such namespaces, and the test is
    // skipped if not.
    if (!space.waitForFinished(10000) || space.exitStatus() != QProcess::NormalExit || space.exitCode() != 0)
        GTEST_SKIP() << "this machine gives no process-number space of our own (unshare)";

    QProcess probe;
    probe.setProcessChannelMode(QProcess::ForwardedChannels);
    probe.start(QStringLiteral("unshare"), ownSpace + QStringList{QStringLiteral(SORTIVA_REUSED_NUMBER_PROBE)});
    ASSERT_TRUE(probe.waitForFinished(60000));
    ASSERT_EQ(probe.exitStatus(), QProcess::NormalExit);
    // Exit code 77 from the probe means it could not set up the reused number, so the test is
    // skipped.
    if (probe.exitCode() == 77) GTEST_SKIP() << "the ended program's number could not be given to the probe";
    EXPECT_EQ(probe.exitCode(), 0) << "the handle of an ended program reached the process given its number";
}

TEST_F(Services, TextIsMeasuredInWholePixelsOfTwips) {
    ui::Font font;
    font.name = "DejaVu Sans";
    font.size = 10;
    // Every extent is in twips rounded to whole pixels, so both width and height divide evenly by
    // twipsPerPixel.
    const ui::TextExtent one = platform.measureText("W", font);
    const ui::TextExtent two = platform.measureText("WW", font);
    const ui::TextExtent none = platform.measureText("", font);
    // \r\n splits the text into two lines, so the width is one W's width. The height is about two
    // lines, allowing one pixel of rounding.
    const ui::TextExtent lines = platform.measureText("W\r\nW", font);
    EXPECT_GT(one.width, 0);
    EXPECT_EQ(one.width % ui::twipsPerPixel, 0);
    EXPECT_EQ(one.height % ui::twipsPerPixel, 0);
    EXPECT_GT(two.width, one.width);
    EXPECT_EQ(none.width, 0);
    // Empty text still measures as one line high.
    EXPECT_EQ(none.height, one.height);
    EXPECT_EQ(lines.width, one.width);
    EXPECT_GE(lines.height, 2 * one.height - ui::twipsPerPixel);
    font.size = 20;
    EXPECT_GT(platform.measureText("W", font).height, one.height);
}

// An empty caption in italics is measured without the italic face where the family has none (the slanted
// upright face stands in); its height is still that of the italic font as drawn.
TEST_F(Services, AnEmptyItalicCaptionIsAsHighAsTheItalicFontDraws) {
    for (const char* family : {"Tahoma", "DejaVu Sans", "Arial"})
        for (const double size : {8.25, 12.0}) {
            const ui::Font italic{family, size, true, true};
            const QFontMetrics drawn(toQFont(italic));
            // The expected height is the larger of the metrics' line height and the height of an
            // empty string, converted to twips.
            const int height = std::max(drawn.size(0, QString()).height(), drawn.height());
            EXPECT_EQ(platform.measureText("", italic).height, int(toTwips(height))) << family << " " << size;
        }
}

TEST_F(Services, DrivesStartWithTheRoot) {
    // The first drive is the filesystem root in native separators, and every entry must be an
    // existing directory.
    const auto drives = platform.drives();
    ASSERT_FALSE(drives.empty());
    EXPECT_EQ(drives.front(), QDir::toNativeSeparators(QDir::rootPath()).toStdString());
    for (const std::string& drive : drives)
        EXPECT_TRUE(QFileInfo(QString::fromStdString(drive)).isDir()) << drive;
}

}  // namespace
}  // namespace desktop::testing
