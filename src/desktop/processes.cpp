#include "desktop/processes.h"

#include <QPointer>
#include <QProcess>
#include <QStringList>

#include "desktop/units.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace desktop {
namespace {

QStringList qtArgumentsOf(const std::vector<std::string>& arguments) {
    QStringList qtArguments;
    for (const std::string& argument : arguments)
        qtArguments << toQString(argument);
    return qtArguments;
}

// A QProcess whose program goes on running when it is destroyed (QProcess itself would kill it): a kept
// program outlives this one, as a detached one does.
class KeptProcess : public QProcess {
public:
    using QProcess::QProcess;
    ~KeptProcess() override {
        if (state() != NotRunning) setProcessState(NotRunning);
    }
};

// Whether the process still runs. An end that the event loop has not taken in yet is taken in here, so
// a program that ended is never reported running.
bool stillRuns(QProcess& process) {
    if (process.state() == QProcess::NotRunning) return false;
    process.waitForFinished(0);
    return process.state() != QProcess::NotRunning;
}

class KeptProgram : public ui::ProgramHandle {
public:
    explicit KeptProgram(KeptProcess* process) : process_(process) {}
    KeptProgram(const KeptProgram&) = delete;
    KeptProgram& operator=(const KeptProgram&) = delete;

    // Let go of: a program that still runs stays with its keeper until it ends.
    ~KeptProgram() override {
        if (!process_) return;
        if (stillRuns(*process_))
            QObject::connect(process_, &QProcess::finished, process_, &QObject::deleteLater);
        else
            delete process_.data();
    }

    bool running() override { return process_ && stillRuns(*process_); }

    bool end() override {
        if (!running()) return false;
#ifdef _WIN32
        // The QProcess holds the process open, so that its number names no other process meanwhile.
        HANDLE handle = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(process_->processId()));
        if (!handle) return false;
        const bool ended = TerminateProcess(handle, 0) != 0;
        CloseHandle(handle);
        return ended;
#else
        // Our own child, not yet collected: its number cannot have gone to another process.
        process_->terminate();
        return true;
#endif
    }

private:
    QPointer<KeptProcess> process_;
};

}  // namespace

bool startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingFolder) {
    const QString folder = workingFolder.empty() ? QString() : toQString(workingFolder);
    return QProcess::startDetached(toQString(program), qtArgumentsOf(arguments), folder);
}

std::unique_ptr<ui::ProgramHandle> startKeptProgram(const std::string& program,
                                                    const std::vector<std::string>& arguments,
                                                    const std::string& workingFolder, QObject& keeper) {
    auto process = std::make_unique<KeptProcess>(&keeper);
    process->setProgram(toQString(program));
    process->setArguments(qtArgumentsOf(arguments));
    if (!workingFolder.empty()) process->setWorkingDirectory(toQString(workingFolder));
    // The program reads and writes where this one does, through no pipe of ours that could close on it.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setInputChannelMode(QProcess::ForwardedInputChannel);
#ifndef _WIN32
    // A session of its own, as a detached program has: the terminal's signals to this one miss it.
    process->setChildProcessModifier([] { ::setsid(); });
#endif
    process->start();
    if (!process->waitForStarted()) return nullptr;
    return std::make_unique<KeptProgram>(process.release());
}

}  // namespace desktop
