// The X server and window manager of the test programs that run the program under a real window manager.
#include "window_manager_display.h"

#include <QStandardPaths>
#include <QThread>

// Qt's X11 platform keeps an allocation of the system's D-Bus library until the program ends; the leak
// checker of the sanitizer builds is told so.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace sortiva::testing {
namespace {

bool StartDisplay(QProcess& server, QProcess& windowManager) {
    for (const char* tool : {"Xvfb", "openbox", "xdotool", "xprop"})
        if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) return false;
    // The server chooses a free display and writes its number on its standard output.
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1600x1200x24", "-nolisten", "tcp"});
    if (!server.waitForStarted() || !server.waitForReadyRead(10000)) return false;
    const QByteArray display = ":" + server.readAllStandardOutput().trimmed();
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    windowManager.start("openbox", {});
    if (!windowManager.waitForStarted()) return false;
    // openbox owns the screen once it answers for the root window's supporting check.
    for (int attempt = 0; attempt < 100; ++attempt) {
        QProcess probe;
        probe.start("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"});
        probe.waitForFinished();
        if (probe.readAllStandardOutput().contains("window id")) break;
        QThread::msleep(50);
    }
    return true;
}

const auto* const display = ::testing::AddGlobalTestEnvironment(new WindowManagerDisplay);

}  // namespace

void WindowManagerDisplay::SetUp() {
    available_ = StartDisplay(server_, windowManager_);
    if (!available_) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "window_manager_tests";
    static char* argv[] = {name, nullptr};
    application_ = std::make_unique<QApplication>(argc, argv);
}

void WindowManagerDisplay::TearDown() {
    application_.reset();
    for (QProcess* process : {&windowManager_, &server_}) {
        process->terminate();
        process->waitForFinished();
    }
}

}  // namespace sortiva::testing
