#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/platform.h"

namespace ui {

// A platform without a screen, for tests: it records every message box, dialog, started program and
// shown window, and answers from a script. What the script does not say, it answers as a user who
// presses the default button would; a modal window without a script is a test error.
class ScriptedPlatform : public Platform {
public:
    struct Message {
        MessageBoxRequest request;
        MessageAnswer answer;
    };
    // What becomes of a started program: it runs until the program's handle ends it or it ends by
    // itself (the user closes it).
    struct ProgramState {
        bool running = true;
        bool endedThroughHandle = false;
    };
    struct StartedProgram {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingFolder;
        // Whether it was started with a handle (startWatchedProgram).
        bool watched = false;
        std::shared_ptr<ProgramState> state;
    };

    // --- the script ---
    // Answers for the next message boxes, in order.
    void answerMessages(std::initializer_list<MessageAnswer> answers);
    // Answers for the next open and save dialogs, in order; nullopt is Cancel.
    void answerOpenDialog(std::optional<std::string> path) { openAnswers_.push_back(std::move(path)); }
    void answerSaveDialog(std::optional<std::string> path) { saveAnswers_.push_back(std::move(path)); }
    // What the user does in the next modal showing of the named form; it must close the form.
    void onModal(const std::string& formName, std::function<void(Form&)> action);
    // The entry chosen in the next pop-up menu (empty: dismissed).
    void choosePopupEntry(std::string menuName) { popupChoices_.push_back(std::move(menuName)); }
    // The pop-up menus shown so far, by name, in order.
    const std::vector<std::string>& popupsShown() const { return popupsShown_; }
    // A picture that loadPicture gives for this path (otherwise an existing file gives a 1 x 1 picture).
    void addPicture(const std::string& nativePath, int widthPixels, int heightPixels,
                    std::function<Colour(int, int)> pixel = {});
    // A file that loadPicture cannot read as a picture (a damaged one): it gives a null picture.
    void addUnreadablePicture(const std::string& nativePath) { unreadablePictures_.insert(nativePath); }
    int pixelsPerInch = 96;
    std::vector<std::string> driveList{"/"};
    bool startProgramFails = false;
    // Ending a started program fails (the program keeps running).
    bool endProgramFails = false;

    // --- what was recorded ---
    const std::vector<Message>& messages() const { return messages_; }
    const std::vector<FileDialogRequest>& openRequests() const { return openRequests_; }
    const std::vector<FileDialogRequest>& saveRequests() const { return saveRequests_; }
    const std::vector<StartedProgram>& startedPrograms() const { return started_; }
    const std::vector<std::string>& modalForms() const { return modalForms_; }
    bool quitCalled() const { return quit_; }
    // How many times the program sounded the warning beep.
    int beeps() const { return beeps_; }
    // The last interface language the program told the platform of; -1 before it did.
    int interfaceLanguage() const { return interfaceLanguage_; }
    bool isShown(const Form& form) const;
    Form* lastDragged() const { return lastDragged_; }
    // Timers the program is running now.
    std::vector<Timer*> runningTimers() const;
    void clearMessages() { messages_.clear(); }
    // The started program (counted from 0, in start order) ends by itself.
    void endStartedProgramExternally(std::size_t start) { started_.at(start).state->running = false; }

    // --- Platform ---
    void showForm(Form& form) override;
    void hideForm(Form& form) override;
    void runModal(Form& form, Form* owner) override;
    void formUnloaded(Form& form) override;
    void startWindowDrag(Form& form) override { lastDragged_ = &form; }
    void setFocus(Control& control) override;
    void popupMenu(Form& form, Menu& menu, std::optional<std::pair<int, int>> at) override;
    MessageAnswer messageBox(const MessageBoxRequest& request) override;
    std::optional<std::string> openFileDialog(const FileDialogRequest& request) override;
    std::optional<std::string> saveFileDialog(const FileDialogRequest& request) override;
    void timerChanged(Timer& timer) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingFolder) override;
    std::unique_ptr<ProgramHandle> startWatchedProgram(const std::string& program,
                                                       const std::vector<std::string>& arguments,
                                                       const std::string& workingFolder) override;
    std::vector<std::string> drives() override { return driveList; }
    int screenPixelsPerInch() override { return pixelsPerInch; }
    Picture loadPicture(const std::string& nativePath) override;
    TextExtent measureText(const std::string& text, const Font& font) override;
    void setInterfaceLanguage(int languageIndex) override { interfaceLanguage_ = languageIndex; }
    void beep() override { ++beeps_; }
    // Runs the hook, when set, at every repaint of a window.
    void repaintForm(Form& form) override {
        if (onRepaint) onRepaint(form);
    }
    std::function<void(Form&)> onRepaint;
    void quit() override { quit_ = true; }

private:
    std::deque<MessageAnswer> messageAnswers_;
    std::deque<std::optional<std::string>> openAnswers_, saveAnswers_;
    std::map<std::string, std::deque<std::function<void(Form&)>>> modalActions_;
    std::deque<std::string> popupChoices_;
    std::vector<std::string> popupsShown_;
    struct PictureSpec {
        int width, height;
        std::function<Colour(int, int)> pixel;
    };
    std::map<std::string, PictureSpec> pictures_;
    std::vector<Message> messages_;
    std::vector<FileDialogRequest> openRequests_, saveRequests_;
    std::vector<StartedProgram> started_;
    std::vector<std::string> modalForms_;
    std::set<const Form*> shown_;
    std::set<Timer*> timers_;
    Form* lastDragged_ = nullptr;
    bool quit_ = false;
    int beeps_ = 0;
    int interfaceLanguage_ = -1;
    std::set<std::string> unreadablePictures_;
};

}  // namespace ui
