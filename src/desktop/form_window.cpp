#include "desktop/form_window.h"

#include "ui/resizable.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <utility>

#include "desktop/colours.h"
#include "desktop/control_view.h"
#include "desktop/fonts.h"
#include "desktop/input_forwarder.h"
#include "desktop/menu_views.h"
#include "desktop/qt_platform.h"
#include "desktop/units.h"
#include "desktop/window_frame.h"
#include "desktop/window_manager.h"
#include "ui/menu.h"

namespace desktop {

FormWindow::FormWindow(QtPlatform& platform, ui::Form& form)
    : QWidget(nullptr), platform_(platform), form_(&form), input_(std::make_unique<InputForwarder>(*this)) {
    setObjectName(toQString(form.name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    build();
}

FormWindow::~FormWindow() {
    detach();
    // The widgets go first, while the views and the input watcher they talk to are still there.
    delete client_;
    delete menuBar_;
}

// Stands in for the view of a control whose widget is not built yet: it builds the widget once the control
// shows. Everything else the control changes meanwhile is in its model, which the view reads when built.
class FormWindow::PendingView : public ui::ModelView {
public:
    PendingView(FormWindow& window, ui::Control& control) : window_(window), control_(&control) {
        control.attachView(this);
    }
    PendingView(const PendingView&) = delete;
    PendingView& operator=(const PendingView&) = delete;

    // Stops standing in: the control has its view now, or is about to go.
    void detach() {
        if (control_ && control_->view() == this) control_->attachView(nullptr);
        control_ = nullptr;
    }
    void modelChanged(unsigned props) override {
        if (control_ && (props & (ui::prop::Visible | ui::prop::Geometry)) && control_->visible())
            window_.controlShown();
    }

private:
    FormWindow& window_;
    ui::Control* control_;
};

namespace {
bool hasMenuBar(const ui::Form& form) {
    return std::ranges::any_of(form.controls(), [](const ui::Control* control) {
        return control->kind() == ui::ControlKind::Menu &&
               static_cast<const ui::Menu*>(control)->parentMenu() == nullptr;
    });
}
}  // namespace

void FormWindow::build() {
    // A window without menus has no menu bar: a bar costs more to build than it seems (its overflow
    // button's icon has Qt load every image plugin).
    if (hasMenuBar(*form_)) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
    }
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    input_->watch(client_, nullptr);
    // The window's colours and font first, which its controls' widgets then start from: set after them,
    // they would be handed down to every widget again.
    applyStyle();
    building_ = true;
    for (ui::Control* control : form_->controls()) {
        if (control->kind() == ui::ControlKind::Menu || control->kind() == ui::ControlKind::Timer) continue;
        designIndex_.emplace(control, views_.size());
        views_.emplace_back();
        pending_.emplace_back();
        if (inView(*control)) {
            std::unique_ptr<ControlView> view = createView(*this, *control, parentFor(control->container()));
            input_->watch(view->widget(), view.get());
            views_.back() = std::move(view);
        }
    }
    // Within each container, graphical controls lie beneath windowed ones, each layer in design order.
    for (auto it = views_.rbegin(); it != views_.rend(); ++it)
        if (*it && (*it)->control()->isGraphical()) (*it)->widget()->lower();
    if (menuBar_) menuViews_ = buildMenuBar(*this, *menuBar_);
    for (std::size_t i = 0; i < views_.size(); ++i) {
        if (auto& view = views_[i]) {
            view->control()->attachView(view.get());
            view->modelChanged(ui::prop::All);
        }
    }
    building_ = false;
    for (const auto& [control, index] : designIndex_)
        if (!views_[index]) {
            pending_[index] = std::make_unique<PendingView>(*this, *const_cast<ui::Control*>(control));
            ++pendingCount_;
        }
    form_->attachView(this);
    modelChanged(ui::prop::All & ~ui::prop::Style);
}

ControlView* FormWindow::buildView(ui::Control& control) {
    const auto found = designIndex_.find(&control);
    if (found == designIndex_.end()) return nullptr;
    const std::size_t index = found->second;
    if (views_[index]) return views_[index].get();
    if (control.container()) buildView(*control.container());
    std::unique_ptr<ControlView> view = createView(*this, control, parentFor(control.container()));
    ControlView* built = view.get();
    views_[index] = std::move(view);
    // The stand-in stays (it may be the caller) but no longer listens.
    if (pending_[index]) {
        pending_[index]->detach();
        --pendingCount_;
    }
    input_->watch(built->widget(), built);
    stackInDesignOrder(*built);
    control.attachView(built);
    built->modelChanged(ui::prop::All);
    placeInTabOrder(*built);
    return built;
}

void FormWindow::controlShown() {
    if (!form_ || building_ || revealing_ || pendingCount_ == 0) return;
    revealing_ = true;
    buildShownControls();
    revealing_ = false;
}

void FormWindow::buildShownControls() {
    // Design order: containers before what they hold.
    for (ui::Control* control : form_->controls()) {
        const auto found = designIndex_.find(control);
        if (found != designIndex_.end() && !views_[found->second] && inView(*control)) buildView(*control);
    }
}

// A window never shows what lies right of or below both its design size and its present size: a graphical
// control placed there (a store of pictures) needs no widget until it, or the window's edge, moves. A control
// that takes the focus keeps its widget there, as the Tab key reaches it. Only the left and top are read, so
// that no label is measured for the question.
bool FormWindow::inView(const ui::Control& control) const {
    if (!control.effectivelyVisible()) return false;
    if (control.container() || !control.isGraphical() || control.kind() == ui::ControlKind::Line) return true;
    const int width = std::max(form_->width(), int(toTwips(client_->width())));
    const int height = std::max(form_->height(), int(toTwips(client_->height())));
    return control.left() < width && control.top() < height;
}

// Stacking by (layer, design index): graphical controls beneath windowed ones, each layer in design order.
void FormWindow::stackInDesignOrder(ControlView& view) {
    const ui::Control* control = view.control();
    const auto key = [this](const ui::Control* c) {
        return std::make_pair(c->isGraphical() ? 0 : 1, designIndex_.at(c));
    };
    const auto mine = key(control);
    ControlView* above = nullptr;
    for (const auto& other : views_) {
        if (!other || other.get() == &view || other->widget()->parentWidget() != view.widget()->parentWidget())
            continue;
        if (key(other->control()) > mine && (!above || key(other->control()) < key(above->control())))
            above = other.get();
    }
    if (above)
        view.widget()->stackUnder(above->widget());
    else
        view.widget()->raise();
}

// The Tab key goes round the controls in design order: the widget follows the nearest built control
// before it that takes the focus (or, going round, the last one).
void FormWindow::placeInTabOrder(ControlView& view) {
    if (view.widget()->focusPolicy() == Qt::NoFocus) return;
    const std::size_t index = designIndex_.at(view.control());
    for (std::size_t step = 1; step < views_.size(); ++step) {
        const auto& before = views_[(index + views_.size() - step) % views_.size()];
        if (before && before->widget()->focusPolicy() != Qt::NoFocus) {
            QWidget::setTabOrder(before->widget(), view.widget());
            return;
        }
    }
}

void FormWindow::detach() {
    if (!form_) return;
    for (auto& view : views_)
        if (view) view->detach();
    for (auto& pending : pending_)
        if (pending) pending->detach();
    for (auto& view : menuViews_)
        view->detach();
    if (form_->view() == this) form_->attachView(nullptr);
    form_ = nullptr;
}

ControlView* FormWindow::builtViewOf(const ui::Control& control) const {
    const auto found = designIndex_.find(&control);
    return found == designIndex_.end() ? nullptr : views_[found->second].get();
}

ControlView* FormWindow::viewOf(const ui::Control& control) {
    if (ControlView* view = builtViewOf(control)) return view;
    if (!form_ || building_) return nullptr;
    return buildView(const_cast<ui::Control&>(control));
}

QWidget* FormWindow::parentFor(const ui::Control* container) {
    if (container)
        if (ControlView* view = viewOf(*container)) return view->widget();
    return client_;
}

QPoint FormWindow::childOriginOf(const ui::Control* container) {
    if (container)
        if (ControlView* view = viewOf(*container)) return view->childOrigin();
    return {};
}

void FormWindow::placeChildrenOf(const ui::Control& container) {
    for (auto& view : views_)
        if (view && view->control() && view->control()->container() == &container) view->applyGeometry();
}

void FormWindow::watchWidgets(ControlView& view) {
    input_->watch(view.widget(), &view);
}

void FormWindow::modelChanged(unsigned props) {
    if (!form_) return;
    if (props & ui::prop::Caption) {
        setWindowTitle(toQString(form_->caption()));
        // A caption given or taken away brings or takes the title bar, and with it the window's own border.
        applyFlags();
        applyGeometry();
    }
    if (props & ui::prop::Style) applyStyle();
    if (props & ui::prop::Geometry) applyGeometry();
    if ((props & ui::prop::WindowState) && isVisible()) applyWindowState();
    if (props & ui::prop::Geometry) controlShown();
}

// Only a sizable border lets the user resize a window; a borderless one keeps its size as a fixed one does,
// also when the window manager offers a resize of its own (Alt and the right button).
bool FormWindow::fixedSize() const {
    return form_ && form_->borderStyle() != ui::BorderStyle::Sizable;
}

void FormWindow::applyFlags() {
    using B = ui::BorderStyle;
    const B style = form_->borderStyle();
    const bool box = form_->controlBox();
    const bool minMax = box && form_->minMaxButtons();
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
        case B::None:
            flags = Qt::Window | Qt::FramelessWindowHint;
            break;
        case B::FixedToolWindow:
            flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        case B::FixedDialog:
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        case B::FixedSingle:
            flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (minMax) flags |= Qt::WindowMinimizeButtonHint;
            break;
        case B::Sizable:
            flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (minMax) flags |= Qt::WindowMinMaxButtonsHint;
            break;
    }
    if (box && style != B::None) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    // A bordered window without a title bar draws its border itself.
    if (DrawnBorderWidth(*form_) > 0) flags = (flags & Qt::WindowType_Mask) | Qt::FramelessWindowHint;
    if (flags == windowFlags()) return;
    const bool shown = isVisible();
    // New flags take the window off the screen, and with it Qt's tie to its owner.
    setWindowFlags(flags);
    if (shown) {
        applyWindowState();
        renewOwnerTies();
    }
}

int FormWindow::menuBarHeight() const {
    if (!menuBar_) return 0;
    for (QAction* action : menuBar_->actions())
        if (action->isVisible()) return menuBar_->sizeHint().height();
    return 0;
}

void FormWindow::applyGeometry() {
    const int border = DrawnBorderWidth(*form_);
    const QSize outer(toPixels(form_->width()) + 2 * border, toPixels(form_->height()) + menuBarHeight() + 2 * border);
    if (fixedSize()) {
        setFixedSize(outer);
    } else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(outer);
    }
    if (placed_) {
        const QPoint at(toPixels(form_->left()), toPixels(form_->top()));
        if (pos() != at && at != systemPlacing_) move(at);
    }
    layoutContent();
}

void FormWindow::menuBarChanged() {
    if (form_) applyGeometry();
}

void FormWindow::layoutContent() {
    const int bar = menuBarHeight();
    const QRect inside = rect().marginsRemoved(QMargins() + (form_ ? DrawnBorderWidth(*form_) : 0));
    if (menuBar_) {
        menuBar_->setGeometry(inside.left(), inside.top(), inside.width(), bar);
        menuBar_->setVisible(bar > 0);
    }
    client_->setGeometry(inside.left(), inside.top() + bar, inside.width(), inside.height() - bar);
}

void FormWindow::paintEvent(QPaintEvent*) {
    if (!form_ || DrawnBorderWidth(*form_) == 0) return;
    QPainter painter(this);
    PaintDrawnBorder(painter, rect(), *form_, palette());
}

void FormWindow::applyStyle() {
    applyFlags();
    QPalette palette = client_->palette();
    setPaletteColour(palette, QPalette::Window, form_->backColor(), true);
    setPaletteColour(palette, QPalette::WindowText, form_->foreColor(), false);
    client_->setPalette(palette);
    client_->setAutoFillBackground(true);
    client_->setFont(toQFont(form_->font()));
    applyGeometry();
}

void FormWindow::applyWindowState() {
    switch (form_->windowState()) {
        case ui::WindowState::Minimized:
            showMinimized();
            break;
        case ui::WindowState::Maximized:
            showMaximized();
            break;
        case ui::WindowState::Normal:
            showNormal();
            break;
    }
}

void FormWindow::place(QWidget* owner) {
    using P = ui::StartPosition;
    const P position = form_->startPosition();
    if (position == P::Manual) {
        move(toPixels(form_->left()), toPixels(form_->top()));
        return;
    }
    // No position asked for: the window system puts the window where it puts new ones, and the form hears
    // the place from the window's move.
    if (position == P::WindowsDefault) {
        systemPlacing_ = QPoint(toPixels(form_->left()), toPixels(form_->top()));
        return;
    }
    QRect area;
    if (position == P::CenterOwner && owner)
        area = owner->frameGeometry();
    else if (QScreen* screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    const QPoint at = area.center() - QPoint(width() / 2, height() / 2);
    move(at);
    form_->userMoved(int(toTwips(at.x())), int(toTwips(at.y())));
}

void FormWindow::present(bool modal, QWidget* owner) {
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        if (isVisible()) hide();
        setWindowModality(modality);
    }
    if (!placed_) {
        place(owner);
        placed_ = true;
    }
    applyWindowState();
    renewOwnerTies();
    raise();
    activate();
}

void FormWindow::activate() {
    QWindow* handle = windowHandle();
    if (!handle || isMinimized() || !AskWindowManagerToActivate(*handle)) activateWindow();
}

void FormWindow::keepAbove(FormWindow* owner) {
    for (const FormWindow* above = owner; above; above = above->owner_)
        if (above == this) owner = nullptr;
    if (owner != owner_) {
        if (owner_) std::erase(owner_->owned_, this);
        if (owner) owner->owned_.emplace_back(this);
        owner_ = owner;
        if (QWindow* handle = windowHandle(); handle && !owner) handle->setTransientParent(nullptr);
    }
    nameOwner();
}

void FormWindow::renewOwnerTies() {
    nameOwner();
    std::erase(owned_, nullptr);
    for (const QPointer<FormWindow>& owned : owned_)
        if (owned->isVisible()) owned->nameOwner();
}

// An owner without a native window (never shown, or hidden after a minimise) is named when it comes on
// screen.
void FormWindow::nameOwner() {
    if (!owner_ || !owner_->windowHandle()) return;
    winId();
    NameOwnerWindow(*windowHandle(), *owner_->windowHandle());
}

void FormWindow::hidden() {
    if (!minimisedOnce_ || isVisible()) return;
    minimisedOnce_ = false;
    exposed_ = false;
    destroy();
}

void FormWindow::startDrag() {
    dragArmed_ = true;
}

bool FormWindow::manualDragStep(QMouseEvent* event) {
    if (dragArmed_) {
        if (event->type() == QEvent::MouseMove && (event->buttons() & Qt::LeftButton)) {
            dragArmed_ = false;
            QWindow* handle = windowHandle();
            if (handle && handle->startSystemMove()) return true;
            dragging_ = true;
            dragOffset_ = lastPress_ - frameGeometry().topLeft();
        } else {
            if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove)
                dragArmed_ = false;
            return false;
        }
    }
    if (!dragging_) return false;
    if (event->type() == QEvent::MouseMove && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - dragOffset_);
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::MouseMove) {
        dragging_ = false;
        return true;
    }
    return false;
}

bool FormWindow::event(QEvent* event) {
    // The native window's expose notes tell when the window system puts the window on screen again.
    if (event->type() == QEvent::WinIdChange || event->type() == QEvent::Show)
        if (QWindow* handle = windowHandle()) {
            handle->installEventFilter(this);
            exposed_ = handle->isExposed();
        }
    if (event->type() == QEvent::WindowDeactivate) inactiveSinceMinimise_ = true;
    // A window activated again after it went inactive is on screen.
    if (event->type() == QEvent::WindowActivate && inactiveSinceMinimise_) forgetMissedRestore();
    if (event->type() == QEvent::WindowActivate && form_)
        platform_.dispatch([this] {
            if (form_) form_->userActivated();
        });
    return QWidget::event(event);
}

void FormWindow::forgetMissedRestore() {
    // Qt reads the window manager's state of the window afresh on each of its notes, and one read late may
    // show the restore that followed a minimise as no change at all: Qt would take the window on screen for
    // minimised for good, and the form with it.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Expose && watched == windowHandle()) {
        // Only the return on screen counts: a window still on screen just after its minimise was asked for
        // stays as it is.
        const bool exposed = windowHandle()->isExposed();
        if (exposed && !exposed_) forgetMissedRestore();
        exposed_ = exposed;
    }
    return QWidget::eventFilter(watched, event);
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || !form_) return;
    // The state the user sees is the form's state: a restore by the window manager is one too.
    const Qt::WindowStates states = windowState();
    if (states & Qt::WindowMinimized) {
        minimisedOnce_ = true;
        inactiveSinceMinimise_ = !isActiveWindow();
    }
    const ui::WindowState state = states & Qt::WindowMinimized   ? ui::WindowState::Minimized
                                  : states & Qt::WindowMaximized ? ui::WindowState::Maximized
                                                                 : ui::WindowState::Normal;
    // Compared on the program's thread, in turn with what it still has to do: a minimise it has not yet
    // taken in must not hide the restore that follows it.
    platform_.dispatch([this, state] {
        if (form_ && state != form_->windowState()) form_->userWindowStateChanged(state);
    });
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides: its unload, if it goes ahead, takes the window away.
    event->ignore();
    if (form_)
        platform_.dispatch([this] {
            if (form_) form_->userClose();
        });
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!form_ || !isVisible()) return;
    const QPoint at = pos();
    if (at.x() == toPixels(form_->left()) && at.y() == toPixels(form_->top())) {
        systemPlacing_.reset();
        return;
    }
    platform_.dispatch([this, at] {
        if (!form_) return;
        form_->userMoved(int(toTwips(at.x())), int(toTwips(at.y())));
        systemPlacing_.reset();
    });
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (!form_ || !input_->windowKey(event)) QWidget::keyPressEvent(event);
}

void FormWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!form_ || !input_->windowKey(event)) QWidget::keyReleaseEvent(event);
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutContent();
    controlShown();
    // Only a sizable window changes size by the user's doing (or by being maximised or restored); a window
    // that follows its size hears each new one.
    if (!form_ || fixedSize() || !isVisible() || !dynamic_cast<ui::Resizable*>(form_)) return;
    const int width = int(toTwips(client_->width()));
    const int height = int(toTwips(client_->height()));
    platform_.dispatch([this, width, height] {
        if (auto* sized = dynamic_cast<ui::Resizable*>(form_)) sized->userResized(width, height);
    });
}

}  // namespace desktop
