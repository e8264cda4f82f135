// Sortiva: the program's entry on the desktop.

#include <QApplication>

#include "desktop/program_start.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    return desktop::runProgram(application);
}
