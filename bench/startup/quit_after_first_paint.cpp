#include "startup/quit_after_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>

namespace bench {

QuitAfterFirstPaint::QuitAfterFirstPaint(QCoreApplication& application) : QObject(&application) {
    application.installEventFilter(this);
}

bool QuitAfterFirstPaint::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Paint && !painted_) {
        painted_ = true;
        // Queued: the window's whole first paint reaches the screen before the loop ends. exit() rather
        // than quit(), which would ask the windows whether they may close.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace bench
