#include "tools/viewer_process.h"

#include "shell/app.h"
#include "shell/message_boxes.h"

namespace sortiva {

std::string ViewerProcess::commandLine() const {
    std::string line = program;
    for (const std::string& argument : arguments)
        line += " " + argument;
    return line;
}

bool ViewerProcess::running() const {
    return process && app().platform().isProgramRunning(*process);
}

// The messages of the viewer's process are French in both languages.
bool StartProcess(ViewerProcess& viewer) {
    if (viewer.running()) return false;
    const std::optional<ui::ProcessId> started = app().platform().startProgram(viewer.program, viewer.arguments, "");
    if (!started) {
        ShowMessage("Erreur", "L'exécution du process :\r\n" + viewer.commandLine() + " a échoué",
                    ui::MessageIcon::Warning);
        return false;
    }
    viewer.process = started;
    return true;
}

bool StopProcess(ViewerProcess& viewer, bool closeWanted) {
    if (!viewer.running() || !closeWanted) return false;
    if (!app().platform().endProgramProcess(*viewer.process)) {
        ShowMessage("Erreur", "Pb à l'appel de TerminateProcess", ui::MessageIcon::Warning);
        return false;
    }
    // Released: the record no longer names a process, whatever the ended one takes to go.
    viewer.process.reset();
    return true;
}

}  // namespace sortiva
