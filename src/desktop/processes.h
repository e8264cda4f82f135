#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/platform.h"

class QObject;

// Programs started by this one: with an argument list, never through a shell, and outliving this program.
namespace desktop {

// Starts a program and leaves it to itself, detached (the simulator); true when it started.
bool startDetachedProgram(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& workingFolder);

// Starts a program that this one keeps hold of through the handle (the aircraft viewer): a QProcess of
// `keeper`'s, so that "running" and "end" only ever reach that program, never a later process given its
// number. A handle let go of leaves the program running; the keeper collects it once it ends, and lets the
// programs that still run go on when it is destroyed. Null when the program did not start.
std::unique_ptr<ui::ProgramHandle> startKeptProgram(const std::string& program,
                                                    const std::vector<std::string>& arguments,
                                                    const std::string& workingFolder, QObject& keeper);

}  // namespace desktop
