// The reference for the program's start-up: a bare Qt Widgets window of the main window's size, built and
// quit the same way, after its first paint.
#include <QApplication>
#include <QWidget>

#include "startup/quit_after_first_paint.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    bench::QuitAfterFirstPaint quit(application);
    QWidget window;
    window.resize(746, 526);  // the main window's 11190 by 7890 twips
    window.show();
    return application.exec();
}
