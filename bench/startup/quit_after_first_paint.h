#pragma once

#include <QObject>

class QCoreApplication;
class QEvent;

namespace bench {

// Ends the application's event loop once the first window has been painted. Installed before anything is
// shown, it makes a run of a program time its start-up up to its first painted window; the program then
// quits as it always does, through the return of its event loop. At the first paint it prints the moment
// on the system's monotonic clock ("first-paint-ns" and nanoseconds), so that a runner that notes when it
// started the program has the time to the first paint beside the whole run's.
class QuitAfterFirstPaint : public QObject {
public:
    explicit QuitAfterFirstPaint(QCoreApplication& application);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool painted_ = false;
};

}  // namespace bench
