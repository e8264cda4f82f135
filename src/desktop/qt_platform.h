#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "ui/platform.h"

class QApplication;
class QEventLoop;
class QTimer;
class QTranslator;
class QWidget;

namespace ui {
class Session;
}

namespace desktop {

class FontPreparation;
class FormWindow;
class HeldInput;

// The machine as Qt gives it: windows for the forms, message boxes, file dialogs, modal loops, timers,
// processes, the screen, pictures and text measures.
//
// Every call from Qt into the models goes through dispatch(), which hands it to the session: the end of
// the program and a handler's failure stop there. quit() leaves every event loop, nested ones included;
// a nested loop of ours (modal form, message box, dialog, pop-up menu) that returns while the program is
// ending throws ui::ProgramEnd, so that the model code above it unwinds. Input that comes for the
// program's windows while a handler waits in a pop-up is held until that handler has returned
// (HeldInput).
class QtPlatform : public ui::Platform {
public:
    explicit QtPlatform(QApplication& application);
    ~QtPlatform() override;
    QtPlatform(const QtPlatform&) = delete;
    QtPlatform& operator=(const QtPlatform&) = delete;

    // The session is made after the platform and attached to it before any form is shown.
    void attach(ui::Session& session);
    ui::Session* session() const { return session_; }
    // Runs the event loop until quit() (or until no form is loaded any more) and gives the exit code.
    int run();
    bool quitting() const { return quitting_; }

    // Runs one call from Qt into the models.
    void dispatch(const std::function<void()>& call);
    // How many nested event loops were entered so far; a change tells that a handler opened a window of
    // its own.
    int nestedLoopsEntered() const { return loopsEntered_; }
    // How many nested loops of ours run now, and whether the innermost is a pop-up menu's.
    int loopDepth() const { return int(loops_.size()); }
    bool inPopUpLoop() const { return !loops_.empty() && loops_.back() == LoopKind::PopUp; }
    HeldInput& heldInput() const { return *held_; }
    // Where the press or release being reported to the program was made, on the screen: a pop-up that its
    // handler opens without a place of its own comes up there, not wherever the pointer has gone since
    // (set by the input forwarder around each report, nothing otherwise).
    void setClickPlace(std::optional<QPoint> place) { clickPlace_ = place; }
    std::optional<QPoint> clickPlace() const { return clickPlace_; }
    // The desktop's own file dialogs (the default) or Qt's, which work everywhere.
    void setNativeDialogs(bool native) { nativeDialogs_ = native; }

    // The window of a form, null before its first showing and after its unload; the widget of a control.
    FormWindow* windowOf(const ui::Form& form) const;
    QWidget* widgetOf(const ui::Control& control) const;

    // ui::Platform
    void showForm(ui::Form& form) override;
    void hideForm(ui::Form& form) override;
    void runModal(ui::Form& form, ui::Form* owner) override;
    void formUnloaded(ui::Form& form) override;
    void startWindowDrag(ui::Form& form) override;
    void setFocus(ui::Control& control) override;
    void popupMenu(ui::Form& form, ui::Menu& menu, std::optional<std::pair<int, int>> at) override;
    ui::MessageAnswer messageBox(const ui::MessageBoxRequest& request) override;
    std::optional<std::string> openFileDialog(const ui::FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const ui::FileDialogRequest& request) override;
    void timerChanged(ui::Timer& timer) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override;
    std::unique_ptr<ui::ProgramHandle> startWatchedProgram(const std::string& program,
                                                           const std::vector<std::string>& arguments,
                                                           const std::string& workingFolder) override;
    std::vector<std::string> drives() override;
    int screenPixelsPerInch() override;
    ui::Picture loadPicture(const std::string& nativePath) override;
    ui::TextExtent measureText(const std::string& text, const ui::Font& font) override;
    void setInterfaceLanguage(int languageIndex) override;
    void beep() override;
    void repaintForm(ui::Form& form) override;
    void quit() override;

private:
    enum class LoopKind { Window, PopUp };
    class NestedLoop;
    FormWindow& windowFor(ui::Form& form);
    bool formExists(const ui::Form* form) const;
    void endModalLoopOf(const ui::Form& form);
    void timerTick(ui::Timer* timer);
    void endIfNoFormLoaded();
    // Input held while a nested loop ran is delivered once the program is back in the loop it waits for.
    void deliverHeldInputLater();

    QApplication& application_;
    ui::Session* session_ = nullptr;
    std::unordered_map<const ui::Form*, FormWindow*> windows_;
    std::vector<QPointer<FormWindow>> closing_;
    struct ModalLoop {
        const ui::Form* form;
        QEventLoop* loop;
    };
    std::vector<ModalLoop> modalLoops_;
    std::unordered_map<ui::Timer*, QTimer*> timers_;
    std::unordered_set<ui::Timer*> firing_;
    QObject context_;
    std::unique_ptr<QTranslator> qtTranslator_;
    std::unique_ptr<FontPreparation> fonts_;
    std::unique_ptr<HeldInput> held_;
    int loopsEntered_ = 0;
    std::optional<QPoint> clickPlace_;
    // The nested loops of ours that run now, the innermost last.
    std::vector<LoopKind> loops_;
    bool running_ = false;
    bool quitting_ = false;
    bool nativeDialogs_ = true;
};

}  // namespace desktop
