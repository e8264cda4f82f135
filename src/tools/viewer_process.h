#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace sortiva {

// The external aircraft viewer's process (the module Mod_Api_Gestion_Process): at most one viewer runs,
// outliving the program, watched and ended on request through the handle of the viewer that was started,
// so that no other process is ever taken for it.

// The viewer the selector started last. The program and its arguments stay apart, so that a program
// path with blanks starts that program and no other.
struct ViewerProcess {
    std::string program;
    std::vector<std::string> arguments;
    // The started viewer; none before the first start and after it was ended.
    std::unique_ptr<ui::ProgramHandle> process;

    // The program, a blank and the arguments, as the messages show it.
    std::string commandLine() const;
    // Whether the recorded process still runs.
    bool running() const;
};

// Starts the record's program with its arguments, unless the recorded one still runs (false). A failed
// start warns "Erreur" with the command line and keeps the record's previous process.
bool StartProcess(ViewerProcess& viewer);

// Ends the recorded process when it still runs and `closeWanted` (the viewer button's request, or the
// selector's close-on-exit box). A failed end warns "Erreur"; the record then keeps the process.
bool StopProcess(ViewerProcess& viewer, bool closeWanted);

}  // namespace sortiva
