// Sortiva: the program's entry on the desktop.

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <memory>

#include "desktop/qt_platform.h"
#include "shell/app.h"
#include "shell/startup.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Sortiva");

    // Everything after the program's name, as one text.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const std::string commandLine = arguments.join(' ').toStdString();
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();

    auto platform = std::make_unique<desktop::QtPlatform>(application);
    desktop::QtPlatform& desktop = *platform;
    sortiva::App app(std::move(platform), programFolder, commandLine);
    desktop.attach(app);
    desktop.dispatch([] { sortiva::Main(); });
    return desktop.run();
}
