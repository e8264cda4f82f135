#pragma once

#include <QObject>
#include <QPointer>
#include <Qt>
#include <deque>
#include <memory>

class QEvent;
class QWidget;

namespace desktop {

class QtPlatform;

// The user's input to the program's windows that comes while a handler waits in a pop-up it opened: Qt
// delivers what is queued behind the pop-up's close before the pop-up's loop returns, so a press or a key
// would reach a window while the handler that opened the pop-up is still suspended in it, and that handler
// would then go on over what the press did. Such input is held here, in the order it came, and delivered
// once that handler has returned to the event loop it runs in (as the old toolkit's queue kept it until
// then); later input to the program's windows in that loop waits behind it. Input to a window that
// another handler opens meanwhile (a modal window, a message box) is not held: it is not the suspended
// handler's loop. Held input is dropped when a modal window opens (it keeps every other window from input,
// as it would have kept this input had it waited in Qt's queue), and so is a held event whose widget is
// gone or hidden by its delivery; at most `capacity` events wait, the pointer's moves between two other
// events counting as one.
class HeldInput : public QObject {
public:
    static constexpr std::size_t capacity = 256;

    explicit HeldInput(QtPlatform& platform);
    ~HeldInput() override;
    HeldInput(const HeldInput&) = delete;
    HeldInput& operator=(const HeldInput&) = delete;

    // Whether input waits to be delivered.
    bool waiting() const { return !held_.empty(); }
    // Whether a release of `button` waits: the press it ends has not heard it yet.
    bool holdsRelease(Qt::MouseButton button) const;
    // Delivers, in order, what waits for the event loop running now or for a loop that has ended; what
    // waits for a loop further out stays.
    void deliver();
    // A modal window opens: what waits is for windows it keeps from input.
    void drop() { held_.clear(); }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    struct Held {
        QPointer<QWidget> receiver;
        std::unique_ptr<QEvent> event;
        // The depth of the event loop it waits for (QtPlatform::loopDepth).
        int loop;
    };
    // Whether something waits for the loop at `depth` or one nested in it.
    bool waitsFor(int depth) const;
    void hold(QWidget& receiver, const QEvent& event, int loop);
    static bool deliverable(const QWidget& receiver);

    QtPlatform& platform_;
    std::deque<Held> held_;
    // The event being delivered, which passes.
    const QEvent* delivering_ = nullptr;
};

}  // namespace desktop
