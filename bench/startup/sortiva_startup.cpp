// The program's own start-up up to its first painted main window, then its quit: the Qt platform, Main
// and everything it loads, in the program folder this benchmark runs from (see bench/README.md).
#include <QApplication>

#include "desktop/program_start.h"
#include "startup/quit_after_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bench::QuitAfterFirstPaint quit(application);
    return desktop::runProgram(application);
}
