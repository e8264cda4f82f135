#include "desktop/input_forwarder.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWheelEvent>
#include <QWidget>
#include <optional>

#include "desktop/control_view.h"
#include "desktop/form_window.h"
#include "desktop/held_input.h"
#include "desktop/input_codes.h"
#include "desktop/qt_platform.h"
#include "desktop/units.h"

namespace desktop {
namespace {

// Runs a call on the control of `view`, or on the form for the background; the call takes either, as
// both have the same user...() entry points for the mouse and the keys.
template <class Call>
void report(FormWindow& window, ControlView* view, Call call) {
    window.platform().dispatch([&] {
        if (view) {
            if (ui::Control* control = view->control()) call(*control);
        } else if (ui::Form* form = window.form()) {
            call(*form);
        }
    });
}

// The screen place of a press or release for as long as it is being reported (QtPlatform::clickPlace).
class ClickPlace {
public:
    ClickPlace(QtPlatform& platform, const QMouseEvent& event)
        : platform_(platform), saved_(platform.clickPlace()) {
        platform.setClickPlace(event.globalPosition().toPoint());
    }
    ~ClickPlace() { platform_.setClickPlace(saved_); }
    ClickPlace(const ClickPlace&) = delete;
    ClickPlace& operator=(const ClickPlace&) = delete;

private:
    QtPlatform& platform_;
    std::optional<QPoint> saved_;
};

}  // namespace

InputForwarder::InputForwarder(FormWindow& window) : window_(window) {}

void InputForwarder::watch(QWidget* widget, ControlView* view) {
    if (!watched_.count(widget)) {
        widget->installEventFilter(this);
        widget->setMouseTracking(true);
        connect(widget, &QObject::destroyed, this, [this](QObject* gone) { watched_.erase(gone); });
    }
    watched_[widget] = view;
    for (QWidget* child : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow()) continue;
        // Another control inside a container has its own view.
        if (const auto found = watched_.find(child); found != watched_.end() && found->second != view)
            continue;
        watch(child, view);
    }
}

QWidget* InputForwarder::mainWidget(ControlView* view) const {
    return view ? view->widget() : window_.client();
}

QPointF InputForwarder::unitsOf(ControlView* view, QPointF pixels) const {
    return view ? view->toControlUnits(pixels) : QPointF(toTwips(pixels.x()), toTwips(pixels.y()));
}

bool InputForwarder::eventFilter(QObject* watched, QEvent* event) {
    const auto found = watched_.find(watched);
    if (found == watched_.end() || !window_.form()) return false;
    ControlView* view = found->second;
    if (view && !view->control()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            return mouse(widget, view, static_cast<QMouseEvent*>(event));
        case QEvent::Wheel:
            return wheel(widget, view, static_cast<QWheelEvent*>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return key(widget, view, static_cast<QKeyEvent*>(event));
        case QEvent::FocusIn:
            if (view) focusMovedTo(view, true);
            return false;
        case QEvent::Leave:
            // The pointer left the control's widget and everything inside it; moving between the inner
            // widgets of one control is no leave.
            if (view && widget == view->widget())
                view->dispatch([](ui::Control& control) { control.userMouseLeave(); });
            return false;
        default:
            return false;
    }
}

bool InputForwarder::mouse(QWidget* widget, ControlView* view, QMouseEvent* event) {
    const bool swallow = view && view->swallowsMouse();
    if (window_.manualDragStep(event)) return true;
    // What a child widget left unhandled comes again to its parent, as a copy that is not spontaneous:
    // the first delivery was reported already.
    if (!event->spontaneous()) return swallow;
    QWidget* main = mainWidget(view);
    const QPointF local = widget == main ? event->position() : widget->mapTo(main, event->position());
    const QPointF at = unitsOf(view, local);
    const int shift = shiftStateOf(event->modifiers());
    switch (event->type()) {
        case QEvent::MouseButtonPress:
            press(view, event, local, at, shift);
            return swallow;
        case QEvent::MouseButtonRelease: {
            const int button = mouseButtonOf(event->button());
            if (button == ui::NoButton) return swallow;
            const bool over = main->rect().contains(local.toPoint());
            const ClickPlace place(window_.platform(), *event);
            report(window_, view,
                   [&](auto& target) { target.userMouseUp(button, shift, at.x(), at.y(), over); });
            return swallow;
        }
        case QEvent::MouseButtonDblClick: {
            // Qt pairs presses into a double click whatever window took the first: a press on a pop-up's
            // entry and the next one on the form. Only a second press on the same control within the
            // double-click time is a double click; any other is a press of its own.
            if (!secondPressOn(view, event)) {
                press(view, event, local, at, shift);
                return swallow;
            }
            lastPress_ = {};
            const int button = mouseButtonOf(event->button());
            if (button == ui::NoButton) return swallow;
            report(window_, view,
                   [&](auto& target) { target.userDoubleClick(button, shift, at.x(), at.y()); });
            return swallow;
        }
        case QEvent::MouseMove: {
            const int buttons = mouseButtonsOf(event->buttons());
            report(window_, view,
                   [&](auto& target) { target.userMouseMove(buttons, shift, at.x(), at.y()); });
            return swallow;
        }
        default:
            return false;
    }
}

void InputForwarder::press(ControlView* view, QMouseEvent* event, QPointF local, QPointF at, int shift) {
    const int button = mouseButtonOf(event->button());
    if (button == ui::NoButton) return;
    lastPress_ = {view, event->button(), event->timestamp()};
    QWidget* main = mainWidget(view);
    if (view) view->beforeMousePress(local);
    window_.notePress(event->globalPosition().toPoint());
    QtPlatform& platform = window_.platform();
    const int loops = platform.nestedLoopsEntered();
    {
        const ClickPlace place(platform, *event);
        report(window_, view, [&](auto& target) { target.userMouseDown(button, shift, at.x(), at.y()); });
    }
    // A handler that opened a window of its own (a menu, a dialog) kept the release from us: it
    // happened inside that window's loop. The model hears it now, unless it is held to come in its turn.
    if (platform.nestedLoopsEntered() != loops && !(QGuiApplication::mouseButtons() & event->button()) &&
        !platform.heldInput().holdsRelease(event->button())) {
        const QPointF now = main->mapFromGlobal(QPointF(QCursor::pos()));
        const QPointF nowAt = unitsOf(view, now);
        const bool over = main->rect().contains(now.toPoint());
        report(window_, view, [&](auto& target) {
            target.userMouseUp(button, shiftStateOf(QGuiApplication::keyboardModifiers()), nowAt.x(),
                               nowAt.y(), over);
        });
    }
}

bool InputForwarder::secondPressOn(ControlView* view, const QMouseEvent* event) const {
    return lastPress_.button != Qt::NoButton && lastPress_.view == view && lastPress_.button == event->button() &&
           event->timestamp() - lastPress_.time <=
               ulong(QGuiApplication::styleHints()->mouseDoubleClickInterval());
}

bool InputForwarder::wheel(QWidget* widget, ControlView* view, QWheelEvent* event) {
    const bool swallow = view && view->swallowsWheel();
    if (!event->spontaneous()) return swallow;
    // The models hear the wheel in whole notches of +120 or -120. A fine wheel or a touch pad reports parts
    // of a notch; they add up here, a turn the other way starting afresh. A sideways turn (a tilted wheel,
    // or a vertical one that the system turns sideways while Shift is held) reports its notches with Shift
    // in the state: a held Shift, or a sideways wheel, is the state that makes a notch horizontal.
    constexpr int notch = 120;
    const QPoint angle = event->angleDelta();
    const bool sideways = angle.y() == 0 && angle.x() != 0;
    const int turn = sideways ? angle.x() : angle.y();
    if (turn == 0) return swallow;
    int& rest = sideways ? sidewaysWheelRest_ : wheelRest_;
    if ((rest > 0) != (turn > 0)) rest = 0;
    rest += turn;
    QWidget* main = mainWidget(view);
    const QPointF local = widget == main ? event->position() : widget->mapTo(main, event->position());
    const QPointF at = unitsOf(view, local);
    const int shift = shiftStateOf(event->modifiers()) | (sideways ? ui::ShiftKey : ui::NoShift);
    while (rest >= notch || rest <= -notch) {
        const int delta = rest > 0 ? notch : -notch;
        rest -= delta;
        report(window_, view, [&](auto& target) { target.userMouseWheel(delta, shift, at.x(), at.y()); });
    }
    return swallow;
}

bool InputForwarder::key(QWidget* widget, ControlView* view, QKeyEvent* event) {
    // Keys belong to the control with the focus; a key its widget ignores goes on to the parents
    // unreported.
    if (resending_ || !view || widget != widget->window()->focusWidget()) return false;
    return reportKey(widget, view, event);
}

bool InputForwarder::windowKey(QKeyEvent* event) {
    // A key that reached the window itself came from a control's widget that left it, already reported,
    // or from a widget of no control (the menu bar, which keeps the focus after a menu closed with Esc) or
    // none at all: then no control has the focus, and the key is the form's.
    if (QWidget* focus = window_.focusWidget()) {
        const auto found = watched_.find(focus);
        if (found != watched_.end() && found->second) return false;
    }
    return reportKey(nullptr, nullptr, event);
}

bool InputForwarder::reportKey(QWidget* widget, ControlView* view, QKeyEvent* event) {
    // Tab moves the focus, as Qt does it.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab) return false;
    // Whether a handler took the control, or the form, away.
    auto gone = [&] { return view ? !view->control() : !window_.form(); };
    const int shift = shiftStateOf(event->modifiers());
    const int code = virtualKeyOf(event->key(), event->modifiers());
    if (event->type() == QEvent::KeyRelease) {
        if (event->isAutoRepeat() || code == 0) return false;
        int left = code;
        report(window_, view, [&](auto& target) { left = target.userKeyUp(code, shift); });
        return left == 0 || gone();
    }
    if (code != 0) {
        int left = code;
        report(window_, view, [&](auto& target) { left = target.userKeyDown(code, shift); });
        if (left == 0 || gone()) return true;
    }
    constexpr int deleteCharacter = 127;
    const int ascii = keyAsciiOf(event->text());
    if (ascii == 0 || ascii == deleteCharacter) return false;
    int left = ascii;
    report(window_, view, [&](auto& target) { left = target.userKeyPress(ascii); });
    if (left == 0 || gone()) return true;
    // The form's own keys have no widget to type them.
    if (left == ascii || !widget) return false;
    // The handler changed the character: the widget types the new one instead.
    QKeyEvent changed(event->type(), event->key(), event->modifiers(), textOfKeyAscii(left),
                      event->isAutoRepeat(), event->count());
    resending_ = true;
    QCoreApplication::sendEvent(widget, &changed);
    resending_ = false;
    return true;
}

void InputForwarder::focusMovedTo(ControlView* view, bool dispatched) {
    if (view == focused_) return;
    ControlView* previous = focused_;
    focused_ = view;
    auto move = [previous, view] {
        if (previous)
            if (ui::Control* control = previous->control()) control->userLostFocus();
        if (view)
            if (ui::Control* control = view->control()) control->userGotFocus();
    };
    if (dispatched)
        window_.platform().dispatch(move);
    else
        move();
}

}  // namespace desktop
