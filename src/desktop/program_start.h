#pragma once

#include <memory>
#include <string>

#include "desktop/qt_platform.h"

class QApplication;

namespace sortiva {
class App;
}

namespace desktop {

// The program on the desktop: the application object on the Qt platform, started as the program's entry
// starts it. The program's entry and the desktop tests both start it here.
class DesktopProgram {
public:
    DesktopProgram(QApplication& application, const std::string& programFolder,
                   const std::string& commandLine);
    ~DesktopProgram();
    DesktopProgram(const DesktopProgram&) = delete;
    DesktopProgram& operator=(const DesktopProgram&) = delete;

    // The program's start-up (Main), as a call from the desktop into the program.
    void start();
    // Runs the event loop until the program ends and gives the exit code.
    int run();

    sortiva::App& app() { return *app_; }
    QtPlatform& platform() { return *platform_; }

private:
    QtPlatform* platform_;
    std::unique_ptr<sortiva::App> app_;
};

// Runs the program in a Qt application that its caller made, with the program folder of the program
// file and the command line after its name: the start-up, then the event loop. Gives the exit code.
int runProgram(QApplication& application);

}  // namespace desktop
