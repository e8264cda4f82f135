// The X server and window manager of the test programs that run the program under a real window manager.
#include "window_manager_display.h"

#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <csignal>
#include <iostream>
#include <vector>

// Qt's X11 platform keeps an allocation of the system's D-Bus library until the program ends; the leak
// checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace sortiva::testing {
namespace {

// How long the server and the window manager may take to start on a loaded machine.
constexpr int startSeconds = 60;

const auto* const display = ::testing::AddGlobalTestEnvironment(new WindowManagerDisplay);

bool ToolsInstalled() {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop", "xwininfo"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
    return true;
}

// The end of a log file, for a report.
QString Tail(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const qint64 keep = 2000;
    if (file.size() > keep) file.seek(file.size() - keep);
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString HowItEnded(const QProcess& process) {
    return QString(process.exitStatus() == QProcess::CrashExit ? "was ended by signal %1" : "exited with status %1")
        .arg(process.exitCode());
}

// The server and the window manager end with the test program, even where it is killed.
void EndWithTheTestProgram(QProcess& process) {
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

// The window ids an xprop line names, in its order.
std::vector<WId> WindowIds(const QString& line) {
    std::vector<WId> ids;
    static const QRegularExpression id("0x[0-9a-f]+");
    for (const QRegularExpressionMatch& match : id.globalMatch(line))
        ids.push_back(WId(match.captured().toULongLong(nullptr, 16)));
    return ids;
}

// The windows the window manager manages, bottom first.
std::vector<WId> StackingOrder() {
    return WindowIds(ToolOutput("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"}));
}

// The window a property of a window names (`window` 0: of the root window); 0 for none.
WId NamedWindow(WId window, const char* property) {
    const QStringList which = window ? QStringList{"-id", QString::number(window)} : QStringList{"-root"};
    const std::vector<WId> ids = WindowIds(ToolOutput("xprop", which + QStringList{property}));
    return ids.empty() ? 0 : ids.front();
}

// Whether the X server has `window` mapped (the window manager maps a window it manages).
bool OnScreen(WId window) {
    return ToolOutput("xwininfo", {"-id", QString::number(window)}).contains("Map State: IsViewable");
}

}  // namespace

QString ToolOutput(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

WId ActiveWindow() {
    return NamedWindow(0, "_NET_ACTIVE_WINDOW");
}

bool EndsActive(WId window) {
    // Generous: on a loaded machine the window manager may take seconds to answer.
    if (!QTest::qWaitFor([window] { return ActiveWindow() == window; }, 15000)) return false;
    return !QTest::qWaitFor([window] { return ActiveWindow() != window; }, 1500);
}

bool TakesTheFocus(QWindow& window) {
    // A window shown again keeps its X window, and the window manager and Qt may still name it active from
    // its last showing: that counts only once the window manager has put it on the screen again (it maps a
    // window it manages once it has done with its earlier unmapping).
    // Generous: on a loaded machine the window manager may take seconds to answer.
    return QTest::qWaitFor(
        [&window] {
            return OnScreen(window.winId()) && ActiveWindow() == window.winId() &&
                   QGuiApplication::focusWindow() == &window;
        },
        15000);
}

bool KeptAbove(WId owned, WId owner) {
    if (NamedWindow(owned, "WM_TRANSIENT_FOR") != owner) return false;
    const std::vector<WId> order = StackingOrder();
    const auto ownedAt = std::ranges::find(order, owned), ownerAt = std::ranges::find(order, owner);
    return ownedAt != order.end() && ownerAt != order.end() && ownedAt > ownerAt;
}

bool KeptAboveOnceOwnerActivated(WId owned, WId owner) {
    ToolOutput("xdotool", {"windowactivate", QString::number(owner)});
    // Generous: on a loaded machine the window manager may take seconds to answer.
    if (!QTest::qWaitFor([owner] { return ActiveWindow() == owner; }, 15000)) {
        ADD_FAILURE() << "the window manager did not activate the owner";
        return false;
    }
    return KeptAbove(owned, owner);
}

bool WindowManagerDisplay::startServer() {
    EndWithTheTestProgram(server_);
    // The server chooses a free display and writes its number on its standard output. It keeps its state
    // when its last client leaves (-noreset): the keyboard it is given below stays its keyboard.
    server_.setStandardErrorFile(folder_.filePath("Xvfb.log"));
    server_.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp", "-noreset"});
    if (!server_.waitForStarted() || !server_.waitForReadyRead(startSeconds * 1000)) return false;
    qputenv("DISPLAY", ":" + server_.readAllStandardOutput().trimmed());
    // The tests' keys come from the server's test keyboard (xdotool's XTest input). The first key from a
    // keyboard other than the one the server took its keys from last tells every client that the key map
    // changed: openbox then lets go of all its key bindings and takes them again, and a key that comes
    // meanwhile (the Tab of Alt+Tab, on a loaded machine) goes past openbox and is lost. So the server is
    // given the test keyboard now, before openbox takes its bindings.
    ToolOutput("xdotool", {"key", "shift"});
    return true;
}

// openbox runs its start-up command once it has taken the screen and managed the windows already on it:
// the command leaves a file, which the wait looks for.
bool WindowManagerDisplay::startWindowManager() {
    const QString ready = folder_.filePath(QString("openbox-ready-%1").arg(++windowManagerStarts_));
    EndWithTheTestProgram(windowManager_);
    windowManager_.setProcessChannelMode(QProcess::MergedChannels);
    windowManager_.setStandardOutputFile(folder_.filePath("openbox.log"), QIODevice::Append);
    windowManager_.start("openbox", {"--sm-disable", "--startup", "touch '" + ready + "'"});
    if (!windowManager_.waitForStarted()) return false;
    const QDeadlineTimer deadline(startSeconds * 1000);
    while (!QFile::exists(ready)) {
        if (windowManager_.waitForFinished(50)) return false;
        if (deadline.hasExpired()) {
            std::cerr << "openbox was not ready after " << startSeconds << " s\n";
            stop(windowManager_);
            return false;
        }
    }
    return true;
}

bool WindowManagerDisplay::windowManagerRunning() {
    WindowManagerDisplay& self = *instance_;
    QProcess& openbox = self.windowManager_;
    // Whether openbox has ended since the last look (its end is noticed while Qt waits for it).
    if (openbox.state() == QProcess::Running && !openbox.waitForFinished(0)) return true;
    std::cerr << "openbox " << HowItEnded(openbox).toStdString() << "; what it wrote last:\n"
              << Tail(self.folder_.filePath("openbox.log")).toStdString() << "\nIt is started again.\n";
    ::testing::Test::RecordProperty("openbox_restarted", HowItEnded(openbox).toStdString());
    return self.startWindowManager();
}

// A window manager that does not start here is started again before the first test, which fails if it
// does not start then either.
void WindowManagerDisplay::SetUp() {
    if (ToolsInstalled() && folder_.isValid() && startServer()) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        instance_ = this;
        startWindowManager();
    }
    if (!instance_) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "window_manager_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
}

void WindowManagerDisplay::stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
    }
}

void WindowManagerDisplay::TearDown() {
    application_.reset();
    stop(windowManager_);
    stop(server_);
    instance_ = nullptr;
}

}  // namespace sortiva::testing
