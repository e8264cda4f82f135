/*
 * Builds the desktop program: a Qt platform that the application object takes and owns, the
 * program's start-up dispatched through that platform, and the event loop run until the program
 * ends. runProgram gathers the command line after the program's name and the program file's
 * folder, then builds and starts the program.
 */
#include "desktop/program_start.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include "shell/app.h"
#include "shell/startup.h"

namespace desktop {

DesktopProgram::DesktopProgram(QApplication& application, const std::string& programFolder,
                               const std::string& commandLine) {
    auto platform = std::make_unique<QtPlatform>(application);
    // The platform's address is kept before it moves into the App, which owns it from here on; the
    // App is then attached to it as its session.
    platform_ = platform.get();
    app_ = std::make_unique<sortiva::App>(std::move(platform), programFolder, commandLine);
    platform_->attach(*app_);
}

DesktopProgram::~DesktopProgram() = default;

void DesktopProgram::start() {
    platform_->dispatch([] { sortiva::Main(); });
}

int DesktopProgram::run() {
    return platform_->run();
}

int runProgram(QApplication& application) {
    QApplication::setApplicationName("Sortiva");

    // Everything after the program's name, as one text.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const std::string commandLine = arguments.join(' ').toStdString();
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();

    DesktopProgram program(application, programFolder, commandLine);
    program.start();
    return program.run();
}

}  // namespace desktop
