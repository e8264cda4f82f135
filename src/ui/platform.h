#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/picture.h"
#include "ui/types.h"

namespace ui {

class Control;
class Form;
class Menu;
class Timer;

enum class MessageIcon { None, Critical, Question, Warning, Information };
enum class MessageButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxRequest {
    std::string title;
    std::string text;  // a lone carriage return breaks a line, as in the old toolkit
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    int defaultButton = 1;  // 1 to 3, counted from the left
};

// The answers the buttons of a message box give, from the left.
std::vector<MessageAnswer> answersOf(MessageButtons buttons);

struct FileDialogRequest {
    std::string title;
    std::string initialFolder;  // native path; empty for the platform's choice
    std::string fileName;       // proposed file name
    std::string filter;         // "Description|*.ext|Other|*.a;*.b", as the old toolkit writes it
    int filterIndex = 1;
    std::string defaultExtension;
    bool overwritePrompt = true;
};

// A program the platform started and keeps hold of. It names that program and no other: once the program
// has ended, nothing done through the handle can reach a process that came after it. Letting go of the
// handle leaves the program running.
class ProgramHandle {
public:
    virtual ~ProgramHandle() = default;
    // Whether the program still runs.
    virtual bool running() = 0;
    // Ends the program while it runs (with exit code 0 where the machine gives one); false when it had
    // ended already or could not be ended.
    virtual bool end() = 0;
};

// Thrown to end the program at once: no window is asked to close and no further handler runs.
class ProgramEnd : public std::exception {
public:
    const char* what() const noexcept override { return "program ended"; }
};

// Everything the program needs of the machine it runs on. The desktop backend implements it with Qt;
// tests use ScriptedPlatform, which records what the program asked and answers from a script.
class Platform {
public:
    virtual ~Platform() = default;

    // Windows. showForm displays a loaded form modeless (and activates it); runModal displays it
    // modally and returns once the form is hidden or unloaded.
    virtual void showForm(Form& form) = 0;
    virtual void hideForm(Form& form) = 0;
    virtual void runModal(Form& form, Form* owner) = 0;
    virtual void formUnloaded(Form& form) = 0;
    virtual void startWindowDrag(Form& form) = 0;
    virtual void setFocus(Control& control) = 0;
    // Shows a pop-up menu where the user clicked for it (else at the mouse), or at the given point of the
    // form in twips, and returns once it closed; the chosen entry's Click has run by then.
    virtual void popupMenu(Form& form, Menu& menu, std::optional<std::pair<int, int>> at) = 0;

    // Dialogs.
    virtual MessageAnswer messageBox(const MessageBoxRequest& request) = 0;
    virtual std::optional<std::string> openFileDialog(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> saveFileDialog(const FileDialogRequest& request) = 0;

    // A timer's enabled state or interval changed, or its form was loaded or unloaded.
    virtual void timerChanged(Timer& timer) = 0;

    // Processes: a program started with an argument list (never through a shell) in a working folder
    // (empty: the program's own current folder). startProgram leaves it to itself (true when it
    // started); startWatchedProgram gives its handle, the only way to watch and end it (null when it did
    // not start). Either program outlives this one.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingFolder) = 0;
    virtual std::unique_ptr<ProgramHandle> startWatchedProgram(const std::string& program,
                                                               const std::vector<std::string>& arguments,
                                                               const std::string& workingFolder) = 0;

    // The drives a drive list offers: on Linux the file system's root and the mounted volumes.
    virtual std::vector<std::string> drives() = 0;

    // Screen, pictures and text.
    virtual int screenPixelsPerInch() = 0;
    virtual Picture loadPicture(const std::string& nativePath) = 0;  // null picture when it fails
    virtual TextExtent measureText(const std::string& text, const Font& font) = 0;

    // The language of the interface (0 English, 1 French): the texts the platform draws itself, such as
    // the buttons of message boxes, follow it.
    virtual void setInterfaceLanguage(int languageIndex) = 0;

    // The machine's warning sound.
    virtual void beep() = 0;

    // Draws a shown window at once, as it stands, in the middle of a long command (the old toolkit's
    // Refresh); the window is not otherwise drawn until the command returns.
    virtual void repaintForm(Form& form) = 0;

    // Leaves every event loop; the program ends.
    virtual void quit() = 0;
};

}  // namespace ui
