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
    return process && process->running();
}

// The messages of the viewer's process are French in both languages.
bool StartProcess(ViewerProcess& viewer) {
    if (viewer.running()) return false;
    std::unique_ptr<ui::ProgramHandle> started =
        app().platform().startWatchedProgram(viewer.program, viewer.arguments, "");
    if (!started) {
        ShowMessage("Erreur", "L'exécution du process :\r\n" + viewer.commandLine() + " a échoué",
                    ui::MessageIcon::Warning);
        return false;
    }
    // A viewer the record held before has ended: its handle is let go of.
    viewer.process = std::move(started);
    return true;
}

bool StopProcess(ViewerProcess& viewer, bool closeWanted) {
    if (!viewer.running() || !closeWanted) return false;
    if (!viewer.process->end()) {
        ShowMessage("Erreur", "Pb à l'appel de TerminateProcess", ui::MessageIcon::Warning);
        return false;
    }
    // Let go of: the record holds no viewer until the next start.
    viewer.process.reset();
    return true;
}

}  // namespace sortiva
