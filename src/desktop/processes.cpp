#include "desktop/processes.h"

#include <QProcess>
#include <QStringList>

#include "desktop/units.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/types.h>
#include <cerrno>
#include <csignal>
#include <fstream>
#endif

namespace desktop {

std::optional<ui::ProcessId> startDetachedProgram(const std::string& program,
                                                  const std::vector<std::string>& arguments,
                                                  const std::string& workingFolder) {
    QStringList qtArguments;
    for (const std::string& argument : arguments)
        qtArguments << toQString(argument);
    qint64 pid = 0;
    const QString folder = workingFolder.empty() ? QString() : toQString(workingFolder);
    if (!QProcess::startDetached(toQString(program), qtArguments, folder, &pid) || pid <= 0)
        return std::nullopt;
    return ui::ProcessId(pid);
}

#ifdef _WIN32

bool isProcessRunning(ui::ProcessId process) {
    HANDLE handle = OpenProcess(SYNCHRONIZE, FALSE, DWORD(process));
    if (!handle) return false;
    const bool running = WaitForSingleObject(handle, 0) == WAIT_TIMEOUT;
    CloseHandle(handle);
    return running;
}

bool endProcess(ui::ProcessId process) {
    HANDLE handle = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(process));
    if (!handle) return false;
    const bool ended = TerminateProcess(handle, 0) != 0;
    CloseHandle(handle);
    return ended;
}

#else

namespace {
// A process that ended but was not collected by its parent yet (a zombie) still answers kill(pid, 0).
bool hasEnded(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return false;  // no /proc: trust kill()
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos || close + 2 >= line.size()) return false;
    const char state = line[close + 2];
    return state == 'Z' || state == 'X';
}
}  // namespace

bool isProcessRunning(ui::ProcessId process) {
    if (process <= 0) return false;
    const auto pid = pid_t(process);
    if (kill(pid, 0) != 0 && errno != EPERM) return false;
    return !hasEnded(pid);
}

bool endProcess(ui::ProcessId process) {
    return process > 0 && kill(pid_t(process), SIGTERM) == 0;
}

#endif

}  // namespace desktop
