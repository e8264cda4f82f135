#pragma once

class QApplication;

namespace desktop {

// Runs the program in a Qt application that its caller made: the platform, the application object with
// the program folder and the command line, Main, then the event loop. Gives the exit code.
int runProgram(QApplication& application);

}  // namespace desktop
