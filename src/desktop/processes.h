#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ui/platform.h"

// Programs started by this one: with an argument list, never through a shell, and detached, so that
// they outlive this program (the simulator is started and left to itself).
namespace desktop {

std::optional<ui::ProcessId> startDetachedProgram(const std::string& program,
                                                  const std::vector<std::string>& arguments,
                                                  const std::string& workingFolder);
// Whether the process is still running; a finished process that nobody collected yet counts as ended.
bool isProcessRunning(ui::ProcessId process);
// Ends the process (exit code 0 on Windows; SIGTERM elsewhere, and it may take a moment to go); false
// when it could not be asked to end.
bool endProcess(ui::ProcessId process);

}  // namespace desktop
