#include "desktop/held_input.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

#include "desktop/form_window.h"
#include "desktop/qt_platform.h"

namespace desktop {
namespace {

bool isUserInput(QEvent::Type type) {
    switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return true;
        default:
            return false;
    }
}

// Whether a widget lies in the window of a form (not in a pop-up, a message box or a dialog of Qt's).
bool inProgramWindow(const QWidget& widget) {
    const auto* window = dynamic_cast<const FormWindow*>(widget.window());
    return window && window->form();
}

}  // namespace

HeldInput::HeldInput(QtPlatform& platform) : platform_(platform) {
    QCoreApplication::instance()->installEventFilter(this);
}

HeldInput::~HeldInput() {
    if (QCoreApplication* application = QCoreApplication::instance()) application->removeEventFilter(this);
}

bool HeldInput::holdsRelease(Qt::MouseButton button) const {
    return std::any_of(held_.begin(), held_.end(), [button](const Held& held) {
        return held.event->type() == QEvent::MouseButtonRelease &&
               static_cast<const QMouseEvent&>(*held.event).button() == button;
    });
}

bool HeldInput::waitsFor(int depth) const {
    return std::any_of(held_.begin(), held_.end(), [depth](const Held& held) { return held.loop >= depth; });
}

bool HeldInput::eventFilter(QObject* receiver, QEvent* event) {
    // Only the user's own input as it first reaches a widget: what Qt passes on to the parents of a widget
    // that left it unhandled is a copy that is not spontaneous, or held already with its first delivery.
    if (!isUserInput(event->type()) || !event->spontaneous() || event == delivering_ ||
        !receiver->isWidgetType())
        return false;
    const bool popUp = platform_.inPopUpLoop();
    // The loop of the handler that waits in the pop-up; without a pop-up, this loop while input waits for it.
    const int loop = platform_.loopDepth() - (popUp ? 1 : 0);
    if (!popUp && !waitsFor(loop)) return false;
    auto& widget = static_cast<QWidget&>(*receiver);
    if (!inProgramWindow(widget)) return false;
    hold(widget, *event, loop);
    event->accept();
    return true;
}

void HeldInput::hold(QWidget& receiver, const QEvent& event, int loop) {
    // The pointer's moves one after another are one move, to where it went last.
    if (event.type() == QEvent::MouseMove && !held_.empty()) {
        Held& last = held_.back();
        if (last.event->type() == QEvent::MouseMove && last.receiver == &receiver && last.loop == loop) {
            last.event.reset(event.clone());
            return;
        }
    }
    if (held_.size() >= capacity) return;
    held_.push_back(Held{&receiver, std::unique_ptr<QEvent>(event.clone()), loop});
}

bool HeldInput::deliverable(const QWidget& receiver) {
    if (!receiver.isVisible() || !inProgramWindow(receiver)) return false;
    const QWidget* modal = QApplication::activeModalWidget();
    return !modal || modal == receiver.window();
}

void HeldInput::deliver() {
    // A delivery further up (whose handler opened a loop that this call comes from) goes on with the rest.
    if (delivering_) return;
    while (!platform_.quitting()) {
        const int depth = platform_.loopDepth();
        const auto next = std::find_if(held_.begin(), held_.end(),
                                       [depth](const Held& held) { return held.loop >= depth; });
        if (next == held_.end()) return;
        Held held = std::move(*next);
        held_.erase(next);
        if (!held.receiver || !deliverable(*held.receiver)) continue;
        // Delivered as Qt delivers the user's input, spontaneous, to the widget that it first reached.
        delivering_ = held.event.get();
        QCoreApplication::instance()->notify(held.receiver, held.event.get());
        delivering_ = nullptr;
    }
    held_.clear();
}

}  // namespace desktop
