#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <memory>

namespace sortiva::testing {

// What a command-line tool says.
QString ToolOutput(const QString& program, const QStringList& arguments);

// The window the window manager has made active (_NET_ACTIVE_WINDOW); 0 for none.
WId ActiveWindow();
// Whether the window manager makes `window` the active window and keeps it so for a while: a window that
// another takes the focus from just after is not taken for active.
bool EndsActive(WId window);

// Whether the window manager makes `window` the active window, with the window on the screen, and Qt has
// taken in the focus it gives: what a user waits for before typing into a window or clicking in it. (Qt's
// own QWindow::isActive holds as well for a window whose owner has the focus, before the window manager has
// given the window any.)
bool TakesTheFocus(QWindow& window);

// Whether the window manager keeps `owned` above `owner`, as it keeps a window of its owner: `owned` is
// transient for `owner` (WM_TRANSIENT_FOR) and lies above it in the stacking order.
bool KeptAbove(WId owned, WId owner);
// Whether `owned` is still kept above `owner` once the window manager has activated `owner`, as a click on
// it would (and raised it).
bool KeptAboveOnceOwnerActivated(WId owned, WId owner);

// An X server of the test program's own (Xvfb) with openbox as its window manager, and Qt's application on
// it (Qt's X11 platform), for the whole test program. Without Xvfb, openbox, xdotool or xprop on the
// machine, or where the server does not start, the application runs on Qt's offscreen platform instead and
// `available` is false, so that the tests that need the window manager skip.
class WindowManagerDisplay : public ::testing::Environment {
public:
    static bool available() { return instance_ != nullptr; }
    // Called before each test: when openbox has gone since the last test (or never started), says so on the
    // test's output with how it ended and what it wrote last, and starts it again. True once openbox runs and
    // manages the screen.
    static bool windowManagerRunning();

    void SetUp() override;
    void TearDown() override;

private:
    bool startServer();
    bool startWindowManager();
    void stop(QProcess& process);

    static inline WindowManagerDisplay* instance_ = nullptr;
    QTemporaryDir folder_;
    QProcess server_, windowManager_;
    int windowManagerStarts_ = 0;
    std::unique_ptr<QApplication> application_;
};

}  // namespace sortiva::testing
