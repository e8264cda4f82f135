#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "ui/form.h"

class QMenuBar;
class QMouseEvent;

namespace desktop {

class ControlView;
class InputForwarder;
class MenuEntryView;
class QtPlatform;

// The window of any form, built when the form is first shown: the menu bar of its visible top-level
// menu entries on top, and beneath it the form's inner area (its width and height) holding a widget for
// each control, placed from its twips geometry in its container, graphical controls beneath windowed ones.
// It keeps caption, size, position, border style and colours in step with the form, and reports
// activation, the title bar's close button, moves by the user and the keys that come while no control has
// the focus to the form.
//
// A control that is hidden (or lies in a hidden container) when the window is built gets its widget
// when it first shows, or when something asks for its widget (viewOf): until then its model holds all of
// its state. A widget built late takes the place that design order gives it among its siblings, both in
// their stacking and in the order the Tab key follows.
class FormWindow : public QWidget, public ui::ModelView {
public:
    FormWindow(QtPlatform& platform, ui::Form& form);
    ~FormWindow() override;

    // The form, or null once it was unloaded.
    ui::Form* form() const { return form_; }
    QtPlatform& platform() const { return platform_; }
    QWidget* client() const { return client_; }
    // The menu bar; null for a form without menus.
    QMenuBar* menuBar() const { return menuBar_; }
    // The view of a control, its widget built now if it has none yet; null for controls without one
    // (timers, menu entries).
    ControlView* viewOf(const ui::Control& control);
    // The view of a control if its widget is built.
    ControlView* builtViewOf(const ui::Control& control) const;
    InputForwarder& input() const { return *input_; }

    // Stops listening to the form and its controls, which are about to go.
    void detach();
    // Shows the window, modal or not; at the first showing it is placed by the form's start position
    // (`owner` is the window a form centred on its owner is centred on).
    void present(bool modal, QWidget* owner);
    // Makes the window the active one, after whatever the program asked before and whatever window was
    // closed just before: the window manager is asked where one takes such requests. A window left
    // minimised stays so (Qt activates it once it is restored).
    void activate();
    // Keeps the window above `owner` (null: no owner), as a window manager keeps a window above the window
    // that owns it, whatever is shown, hidden or closed in between. A window that `owner` itself is kept
    // above, directly or not, gets no owner. Makes the window's native window when the owner has one.
    void keepAbove(FormWindow* owner);
    // Called once the window is hidden. A window that was ever minimised carries the window system's
    // hint to map it minimised (X11 keeps it after a restore by the window manager, and Qt never clears
    // it): the next showing would bring it back minimised. Such a window gets a fresh native window.
    void hidden();

    void modelChanged(unsigned props) override;

    // For the views: where a container's children go, and their twips origin in it.
    QWidget* parentFor(const ui::Control* container);
    QPoint childOriginOf(const ui::Control* container);
    void placeChildrenOf(const ui::Control& container);
    // Watches the view's widget and its present children for input.
    void watchWidgets(ControlView& view);
    // A top-level menu entry was shown or hidden: the bar may come or go, the inner area stays.
    void menuBarChanged();
    // A control was shown or moved, or the window changed its size: the pending controls now in view get
    // their widgets.
    void controlShown();

    // Where the last press happened on the screen.
    void notePress(QPoint global) { lastPress_ = global; }
    // Moves the window with the mouse once it moves with the left button still held: by the window
    // system where it can, otherwise by hand until the button is released. A press released before the
    // mouse moves (a plain click) moves nothing; handing a click that has already ended to the window
    // system would leave the window following the pointer until the next press.
    void startDrag();
    // Takes the mouse event that starts or carries a drag.
    bool manualDragStep(QMouseEvent* event);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // A key that no widget of the window took, or that came while none had the focus.
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class PendingView;
    void build();
    // Builds the view of a control (and first those of its containers) and places its widget.
    ControlView* buildView(ui::Control& control);
    // Builds every pending control that is now shown.
    void buildShownControls();
    // Whether a control shows in the window: visible, and not a store placed beyond the window's size.
    bool inView(const ui::Control& control) const;
    void stackInDesignOrder(ControlView& view);
    void placeInTabOrder(ControlView& view);
    void applyFlags();
    void applyGeometry();
    void applyStyle();
    void applyWindowState();
    // A window on screen that Qt still takes for minimised (it missed the window manager's restore) is
    // set back to its state before the minimise.
    void forgetMissedRestore();
    void layoutContent();
    void place(QWidget* owner);
    // The window is on screen (again): the window system hears anew which window it belongs above and,
    // for each shown window it owns, that the window belongs above it.
    void renewOwnerTies();
    void nameOwner();
    bool fixedSize() const;
    int menuBarHeight() const;

    QtPlatform& platform_;
    ui::Form* form_;
    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    std::unique_ptr<InputForwarder> input_;
    // Design order of every control with a widget, built or pending.
    std::unordered_map<const ui::Control*, std::size_t> designIndex_;
    // By design index: the view once built, null while pending.
    std::vector<std::unique_ptr<ControlView>> views_;
    std::vector<std::unique_ptr<PendingView>> pending_;
    std::size_t pendingCount_ = 0;
    // Whether the native window was on screen at its last expose note.
    bool exposed_ = false;
    // Whether the window has been inactive since it was last minimised: only then does an activation
    // show a restore (a platform may activate a window it has just minimised, with no restore at all).
    bool inactiveSinceMinimise_ = false;
    bool building_ = false;
    bool revealing_ = false;
    std::vector<std::unique_ptr<MenuEntryView>> menuViews_;
    bool placed_ = false;
    // While the window system places a window shown without a position of its own: the form's place when
    // it was shown, which the window keeps until the window system tells the place or code moves the form.
    std::optional<QPoint> systemPlacing_;
    bool minimisedOnce_ = false;
    bool dragArmed_ = false;
    bool dragging_ = false;
    QPoint dragOffset_;
    QPoint lastPress_;
    QPointer<FormWindow> owner_;
    std::vector<QPointer<FormWindow>> owned_;
};

}  // namespace desktop
