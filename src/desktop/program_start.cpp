#include "desktop/program_start.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <memory>

#include "desktop/qt_platform.h"
#include "shell/app.h"
#include "shell/startup.h"

namespace desktop {

int runProgram(QApplication& application) {
    QApplication::setApplicationName("Sortiva");

    // Everything after the program's name, as one text.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const std::string commandLine = arguments.join(' ').toStdString();
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();

    auto platform = std::make_unique<QtPlatform>(application);
    QtPlatform& desktop = *platform;
    sortiva::App app(std::move(platform), programFolder, commandLine);
    desktop.attach(app);
    desktop.dispatch([] { sortiva::Main(); });
    return desktop.run();
}

}  // namespace desktop
