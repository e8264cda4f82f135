#pragma once

#include <QObject>
#include <QPointF>
#include <unordered_map>

class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace desktop {

class ControlView;
class FormWindow;

// Reports what the user does in a form's window to the models, each report through the platform's
// dispatch: mouse presses, releases, double clicks, moves and the wheel on every control and on the
// form's background, the pointer leaving a control, keys to the control that has the focus (to the form
// while none has it), and focus changes between controls.
class InputForwarder : public QObject {
public:
    explicit InputForwarder(FormWindow& window);

    // Watches a widget and its children for a control's view, or for the form's background (null view).
    void watch(QWidget* widget, ControlView* view);
    // A key that reached the window itself, which no widget took; true when reported and taken.
    bool windowKey(QKeyEvent* event);
    // The model's focus went to this view's control. `dispatched` runs the handlers through the platform's
    // dispatch (for the user's doing), or directly (for the program's own request).
    void focusMovedTo(ControlView* view, bool dispatched);
    ControlView* focusedView() const { return focused_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool mouse(QWidget* widget, ControlView* view, QMouseEvent* event);
    // Reports a press to the control of `view` (or the form) at `local` pixels of its widget, `at` in its
    // units.
    void press(ControlView* view, QMouseEvent* event, QPointF local, QPointF at, int shift);
    // Whether a press that Qt reports as the second of a double click follows a press on the same control
    // with the same button, within the double-click time.
    bool secondPressOn(ControlView* view, const QMouseEvent* event) const;
    bool wheel(QWidget* widget, ControlView* view, QWheelEvent* event);
    bool key(QWidget* widget, ControlView* view, QKeyEvent* event);
    // Reports a key to the control of `view` whose widget has the focus, or to the form (null view and
    // widget); true when the key was taken.
    bool reportKey(QWidget* widget, ControlView* view, QKeyEvent* event);
    // The widget that stands for the control (or the form) and a position mapped into it.
    QWidget* mainWidget(ControlView* view) const;
    QPointF unitsOf(ControlView* view, QPointF pixels) const;

    FormWindow& window_;
    std::unordered_map<QObject*, ControlView*> watched_;
    ControlView* focused_ = nullptr;
    bool resending_ = false;
    // The last press reported, which a double click must follow on the same control (no button: none).
    struct Press {
        const ControlView* view = nullptr;
        Qt::MouseButton button = Qt::NoButton;
        ulong time = 0;
    } lastPress_;
    // The parts of a notch that the wheel has turned so far, up and down and sideways.
    int wheelRest_ = 0;
    int sidewaysWheelRest_ = 0;
};

}  // namespace desktop
