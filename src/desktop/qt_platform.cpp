/*
 * Carries the model's requests to Qt: forms become windows made on demand, and modal forms, pop-up
 * menus, message boxes and file dialogs each run in a nested event loop. Model timers become
 * QTimers, and program starts, pictures and text measures go to the desktop helpers. Windows,
 * timers and modal loops are kept by the model object they serve and are torn down when a form
 * unloads; a window is deleted only later, from the event loop. Timer ticks and the start-up reach
 * the model through dispatch. Once quit has set quitting_, no nested loop starts, the running ones
 * exit, and the program ends when no form stays loaded.
 */
#include "desktop/qt_platform.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QMenu>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>

#include "desktop/control_view.h"
#include "desktop/drive_list_views.h"
#include "desktop/file_dialog.h"
#include "desktop/fonts.h"
#include "desktop/form_window.h"
#include "desktop/held_input.h"
#include "desktop/input_forwarder.h"
#include "desktop/menu_views.h"
#include "desktop/message_box.h"
#include "desktop/processes.h"
#include "desktop/qt_picture.h"
#include "desktop/units.h"
#include "ui/session.h"
#include "ui/timer.h"

namespace desktop {

// A nested event loop of ours: none starts once the program is ending, and the model code that opened
// one hears of the end when it returns. Input held while a handler waits in a pop-up waits for the loop
// that handler runs in; a modal window's loop drops it (HeldInput).
class QtPlatform::NestedLoop {
public:
    // A window loop drops the held input, while a pop-up loop keeps it for the handler's own loop;
    // entering while quitting throws ProgramEnd instead.
    explicit NestedLoop(QtPlatform& platform, LoopKind kind = LoopKind::Window) : platform_(platform) {
        if (platform_.quitting_) throw ui::ProgramEnd();
        ++platform_.loopsEntered_;
        platform_.loops_.push_back(kind);
        if (kind == LoopKind::Window) platform_.held_->drop();
    }
    // Input held while the loop ran is delivered from the event loop once the caller has returned,
    // not from inside this destructor.
    ~NestedLoop() {
        platform_.loops_.pop_back();
        platform_.deliverHeldInputLater();
    }
    NestedLoop(const NestedLoop&) = delete;
    NestedLoop& operator=(const NestedLoop&) = delete;
    // Called after the loop returns, so that a caller that waited in it learns by ProgramEnd that
    // the program ended meanwhile.
    void finished() const {
        if (platform_.quitting_) throw ui::ProgramEnd();
    }

private:
    QtPlatform& platform_;
};

QtPlatform::QtPlatform(QApplication& application)
    : application_(application),
      fonts_(std::make_unique<FontPreparation>()),
      held_(std::make_unique<HeldInput>(*this)) {
    // One look on every desktop, and one that draws the colours the windows ask for.
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    // The program decides when it ends, not the last window that closes.
    QApplication::setQuitOnLastWindowClosed(false);
}

// Windows still mapped are detached from their forms before deletion; closing windows whose
// deferred deletion never ran are deleted here, and any already gone read null through QPointer.
QtPlatform::~QtPlatform() {
    for (auto& [form, window] : windows_) {
        window->detach();
        delete window;
    }
    for (const QPointer<FormWindow>& window : closing_)
        delete window.data();
}

void QtPlatform::attach(ui::Session& session) {
    session_ = &session;
}

int QtPlatform::run() {
    // A quit that came before the loop started ends the run at once with code 0; running_ tells
    // formUnloaded and quit whether the application loop is live.
    if (quitting_) return 0;
    running_ = true;
    const int code = application_.exec();
    running_ = false;
    return code;
}

void QtPlatform::dispatch(const std::function<void()>& call) {
    if (session_) {
        session_->dispatch(call);
        return;
    }
    try {
        call();
    } catch (...) {
        // Without a session there is nobody to tell; Qt must not see the exception.
    }
}

FormWindow* QtPlatform::windowOf(const ui::Form& form) const {
    const auto found = windows_.find(&form);
    return found == windows_.end() ? nullptr : found->second;
}

QWidget* QtPlatform::widgetOf(const ui::Control& control) const {
    FormWindow* window = windowOf(control.form());
    ControlView* view = window ? window->viewOf(control) : nullptr;
    return view ? view->widget() : nullptr;
}

// The window is made on the first request and kept by raw pointer until formUnloaded or the
// destructor deletes it.
FormWindow& QtPlatform::windowFor(ui::Form& form) {
    if (FormWindow* window = windowOf(form)) return *window;
    auto* window = new FormWindow(*this, form);
    windows_.emplace(&form, window);
    return *window;
}

// A pointer counts as a form only while the session lists it, since an owner or an earlier active
// form may have been unloaded since it was read.
bool QtPlatform::formExists(const ui::Form* form) const {
    if (!form || !session_) return false;
    const auto forms = session_->forms();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

void QtPlatform::showForm(ui::Form& form) {
    if (quitting_) return;
    ui::Form* active = session_ ? session_->activeForm() : nullptr;
    FormWindow& window = windowFor(form);
    ui::Form* owner = form.owner();
    // Kept above its owner only when the owner is another form still listed; shown over the active
    // window unless the form itself is active.
    window.keepAbove(owner != &form && formExists(owner) ? windowOf(*owner) : nullptr);
    window.present(false, active && active != &form ? windowOf(*active) : nullptr);
    form.userActivated();
}

void QtPlatform::hideForm(ui::Form& form) {
    if (FormWindow* window = windowOf(form)) {
        window->hide();
        window->hidden();
    }
    if (session_ && session_->activeForm() == &form) form.userDeactivated();
    // Hiding a form also ends any modal loop running for it, so runModal returns.
    endModalLoopOf(form);
}

void QtPlatform::runModal(ui::Form& form, ui::Form* owner) {
    NestedLoop nested(*this);
    ui::Form* previous = session_ ? session_->activeForm() : nullptr;
    FormWindow* ownerWindow = owner ? windowOf(*owner) : previous ? windowOf(*previous) : nullptr;
    FormWindow& window = windowFor(form);
    window.present(true, ownerWindow);
    // Kept above the window it is shown over, once shown: a native window made before its first showing
    // would be placed otherwise.
    window.keepAbove(ownerWindow);
    const ui::Form* modal = &form;
    form.userActivated();
    // The loop runs only if the form is still visible and loaded after userActivated, whose
    // handlers may have hidden or unloaded it.
    if (form.visible() && !form.isUnloaded()) {
        QEventLoop loop;
        modalLoops_.push_back(ModalLoop{modal, &loop});
        loop.exec(QEventLoop::DialogExec);
        // The entry is removed by the loop's address, since loops opened from inside this one add
        // entries after it, and endModalLoopOf or quit may already have exited it.
        modalLoops_.erase(std::remove_if(modalLoops_.begin(), modalLoops_.end(),
                                         [&loop](const ModalLoop& m) { return m.loop == &loop; }),
                          modalLoops_.end());
    }
    nested.finished();
    // The window beneath becomes the active one again. The modal form itself may be gone by now.
    if (previous != modal && formExists(previous) && previous->isLoaded() && previous->visible()) {
        if (FormWindow* window = windowOf(*previous)) window->activate();
        previous->userActivated();
    }
}

// Exits each loop registered for the form; it only asks the loop to exit, which takes effect when
// control returns to it.
void QtPlatform::endModalLoopOf(const ui::Form& form) {
    for (const ModalLoop& modal : modalLoops_)
        if (modal.form == &form) modal.loop->exit(0);
}

void QtPlatform::formUnloaded(ui::Form& form) {
    // The form's timers are stopped and deleted later, as this may run inside one of their ticks.
    for (auto it = timers_.begin(); it != timers_.end();) {
        if (&it->first->form() == &form) {
            it->second->stop();
            it->second->deleteLater();
            it = timers_.erase(it);
        } else {
            ++it;
        }
    }
    if (const auto found = windows_.find(&form); found != windows_.end()) {
        FormWindow* window = found->second;
        windows_.erase(found);
        window->detach();
        window->hide();
        // The window may be delivering the very event whose handler unloaded the form.
        closing_.erase(std::remove(closing_.begin(), closing_.end(), nullptr), closing_.end());
        closing_.emplace_back(window);
        window->deleteLater();
    }
    endModalLoopOf(form);
    // The check for a loaded form waits for the event loop, after the unload handlers have
    // finished, and quits when none is left.
    if (running_ && !quitting_) QTimer::singleShot(0, &context_, [this] { endIfNoFormLoaded(); });
}

void QtPlatform::endIfNoFormLoaded() {
    // No end while a modal loop still runs.
    if (!session_ || quitting_ || !modalLoops_.empty()) return;
    for (ui::Form* form : session_->forms())
        if (form->isLoaded()) return;
    quit();
}

void QtPlatform::deliverHeldInputLater() {
    if (held_->waiting()) QTimer::singleShot(0, &context_, [this] { held_->deliver(); });
}

void QtPlatform::startWindowDrag(ui::Form& form) {
    if (FormWindow* window = windowOf(form)) window->startDrag();
}

void QtPlatform::setFocus(ui::Control& control) {
    FormWindow* window = windowOf(control.form());
    ControlView* view = window ? window->viewOf(control) : nullptr;
    // A control that takes no focus, or has no view, is left as it is.
    if (!view || view->widget()->focusPolicy() == Qt::NoFocus) return;
    view->widget()->setFocus(Qt::OtherFocusReason);
    // Qt moves the focus at once only within the active window; the model hears of it now all the same.
    if (window->input().focusedView() != view) window->input().focusMovedTo(view, false);
}

void QtPlatform::popupMenu(ui::Form& form, ui::Menu& menu, std::optional<std::pair<int, int>> at) {
    NestedLoop nested(*this, LoopKind::PopUp);
    QMenu popup;
    fillPopupMenu(*this, popup, menu);
    // Placed at the remembered click place when there is one, else at the cursor; a point given in
    // the form's units is turned to pixels on its client area and wins over both.
    QPoint where = clickPlace_.value_or(QCursor::pos());
    if (at)
        if (FormWindow* window = windowOf(form))
            where = window->client()->mapToGlobal(QPoint(toPixels(at->first), toPixels(at->second)));
    popup.exec(where);
    nested.finished();
}

ui::MessageAnswer QtPlatform::messageBox(const ui::MessageBoxRequest& request) {
    NestedLoop nested(*this);
    const auto box = makeMessageBox(request);
    // Modal to the whole application, not only to one window.
    box->setWindowModality(Qt::ApplicationModal);
    box->exec();
    nested.finished();
    return answerOf(*box, request);
}

std::optional<std::string> QtPlatform::openFileDialog(const ui::FileDialogRequest& request) {
    NestedLoop nested(*this);
    auto chosen = runFileDialog(FileDialogKind::Open, request, nativeDialogs_, nullptr);
    nested.finished();
    return chosen;
}

std::optional<std::string> QtPlatform::saveFileDialog(const ui::FileDialogRequest& request) {
    NestedLoop nested(*this);
    auto chosen = runFileDialog(FileDialogKind::Save, request, nativeDialogs_, nullptr);
    nested.finished();
    return chosen;
}

// A stopped timer loses its QTimer; a running one gets a QTimer on its first start, parented to
// context_, and each start restarts it with the model's current interval.
void QtPlatform::timerChanged(ui::Timer& timer) {
    if (!timer.running()) {
        if (const auto found = timers_.find(&timer); found != timers_.end()) {
            found->second->stop();
            // It may be this timer's own tick that stops it.
            found->second->deleteLater();
            timers_.erase(found);
        }
        return;
    }
    QTimer*& qt = timers_[&timer];
    if (!qt) {
        qt = new QTimer(&context_);
        ui::Timer* model = &timer;
        QObject::connect(qt, &QTimer::timeout, &context_, [this, model] { timerTick(model); });
    }
    qt->start(timer.interval());
}

void QtPlatform::timerTick(ui::Timer* timer) {
    // A tick that comes while the timer's handler still runs (in a message box, say) is dropped.
    if (!timers_.count(timer) || firing_.count(timer)) return;
    firing_.insert(timer);
    dispatch([timer] { timer->fire(); });
    firing_.erase(timer);
}

bool QtPlatform::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder) {
    return startDetachedProgram(program, arguments, workingFolder);
}

std::unique_ptr<ui::ProgramHandle> QtPlatform::startWatchedProgram(const std::string& program,
                                                                   const std::vector<std::string>& arguments,
                                                                   const std::string& workingFolder) {
    // Kept programs are QProcesses of context_, which collects each one once it ends.
    return startKeptProgram(program, arguments, workingFolder, context_);
}

std::vector<std::string> QtPlatform::drives() {
    return machineDrives();
}

int QtPlatform::screenPixelsPerInch() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen at all, 96 pixels per inch are assumed.
    return screen ? int(std::lround(screen->logicalDotsPerInch())) : 96;
}

ui::Picture QtPlatform::loadPicture(const std::string& nativePath) {
    return loadPictureFile(nativePath);
}

ui::TextExtent QtPlatform::measureText(const std::string& text, const ui::Font& font) {
    return desktop::measureText(text, font);
}

void QtPlatform::setInterfaceLanguage(int languageIndex) {
    // Qt's own texts (the standard buttons of message boxes) from Qt's translations of the language.
    if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
    qtTranslator_.reset();
    // Only index 1 loads a translation, the French one; any other index leaves Qt's texts
    // untranslated. The previous translator is removed first, and the new one is kept only when it
    // both loads and installs.
    if (languageIndex != 1) return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator.get()))
        qtTranslator_ = std::move(translator);
}

void QtPlatform::beep() {
    QApplication::beep();
}

void QtPlatform::repaintForm(ui::Form& form) {
    // Repaints at once, and only a visible window.
    if (FormWindow* window = windowOf(form); window && window->isVisible()) window->repaint();
}

// Modal loops exit, then the application loop when it runs or any nested loop is open; each nested
// loop's caller then gets ProgramEnd from finished.
void QtPlatform::quit() {
    quitting_ = true;
    for (const ModalLoop& modal : modalLoops_)
        modal.loop->exit(0);
    if (running_ || !loops_.empty()) QCoreApplication::exit(0);
}

}  // namespace desktop
