#include "startup/quit_after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace bench {

QuitAfterFirstPaint::QuitAfterFirstPaint(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
}

bool QuitAfterFirstPaint::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // The moment of the first paint on the system's monotonic clock, for the runner that started the
        // program to set beside its start.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("first-paint-ns %lld\n",
                    static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
        std::fflush(stdout);
        // With STARTUP_SMAPS naming a file, the memory map at this moment goes there, to see what the
        // peak resident memory is made of.
        if (const char* smaps = std::getenv("STARTUP_SMAPS"))
            std::ofstream(smaps) << std::ifstream("/proc/self/smaps").rdbuf();
        // Queued: the window's whole first paint reaches the screen before the loop ends. exit() rather
        // than quit(), which would ask the windows whether they may close.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace bench
