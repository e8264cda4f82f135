// Run as the first process of a process-number space of its own (unshare --pid --fork --mount-proc), where
// the number the next process gets can be chosen: a program started through the Qt platform with a handle
// ends by itself and is collected; its number then goes to an unrelated process (the probe, "sleep 30"),
// and the ended program's handle is asked whether it runs and told to end it, as the aircraft viewer's
// next start and its end on leaving the selector do.
//
// Exit status: 0 the probe was left alone; 3 the handle took the probe for its program or signalled it;
// 77 the number could not be given to the probe (nothing was shown).
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <fstream>

#include "desktop/qt_platform.h"

namespace {

constexpr int LeftAlone = 0;
constexpr int Touched = 3;
constexpr int Inconclusive = 77;

int inconclusive(const char* why) {
    std::fprintf(stderr, "reused_number_probe: %s\n", why);
    return Inconclusive;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    desktop::QtPlatform platform(application);
    QTemporaryDir folder;
    if (!folder.isValid()) return inconclusive("no temporary folder");

    // The short-lived program notes its own number.
    auto program = platform.startWatchedProgram("/bin/sh", {"-c", "echo $$ > number"},
                                                QDir::toNativeSeparators(folder.path()).toStdString());
    if (!program) return inconclusive("the short-lived program did not start");
    const QDeadlineTimer deadline(10000);
    while (program->running() && !deadline.hasExpired()) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    if (program->running()) return inconclusive("the short-lived program did not end");
    // Whatever ended here and came to us as the first process of the space is collected: its number is free.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }

    pid_t number = 0;
    std::ifstream(folder.filePath(QStringLiteral("number")).toStdString()) >> number;
    if (number <= 1) return inconclusive("the short-lived program noted no number");
    std::ofstream("/proc/sys/kernel/ns_last_pid") << number - 1;
    const pid_t probe = fork();
    if (probe == 0) {
        execl("/bin/sleep", "sleep", "30", static_cast<char*>(nullptr));
        _exit(127);
    }
    if (probe != number) {
        if (probe > 0) kill(probe, SIGKILL);
        return inconclusive("the number did not go to the probe");
    }

    const bool takenForTheProgram = program->running();
    program->end();
    QThread::msleep(300);
    int status = 0;
    const bool probeEnded = waitpid(probe, &status, WNOHANG) == probe;
    if (!probeEnded) {
        kill(probe, SIGKILL);
        waitpid(probe, nullptr, 0);
    }
    if (takenForTheProgram) std::fprintf(stderr, "reused_number_probe: the probe was taken for the program\n");
    if (probeEnded) std::fprintf(stderr, "reused_number_probe: the probe was ended\n");
    return takenForTheProgram || probeEnded ? Touched : LeftAlone;
}
