// Sortiva: the program's entry on the desktop.

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>

#include "desktop/program_start.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("Sortiva");

    // Everything after the program's name, as one text.
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const std::string commandLine = arguments.join(' ').toStdString();
    const std::string programFolder = QCoreApplication::applicationDirPath().toStdString();

    desktop::DesktopProgram program(application, programFolder, commandLine);
    program.start();
    return program.run();
}
