/*
 * Runs the program's windows, dialogs, message boxes, timers and started programs without a
 * screen, taking each answer from queues a test fills beforehand and recording each request for
 * the test to read. Each scripted answer is taken from the front of its queue, so answers are used
 * in the order they were given. Shown forms and running timers are kept as sets of pointers, which
 * formUnloaded prunes when a form goes away. Pictures come from scripted specs or, for existing
 * files, a blank 1 x 1 picture.
 */
#include "support/scripted_platform.h"

#include <filesystem>
#include <stdexcept>

#include "ui/form.h"
#include "ui/menu.h"
#include "ui/session.h"
#include "ui/timer.h"

namespace ui {
namespace {

// A picture made of a size and an optional pixel function; without the function every pixel is
// white.
class ScriptedPicture : public PictureData {
public:
    ScriptedPicture(std::string source, int width, int height, std::function<Colour(int, int)> pixel)
        : source_(std::move(source)), width_(width), height_(height), pixel_(std::move(pixel)) {}
    int widthPixels() const override { return width_; }
    int heightPixels() const override { return height_; }
    Colour pixel(int x, int y) const override { return pixel_ ? pixel_(x, y) : colours::white; }
    const std::string& source() const override { return source_; }

private:
    std::string source_;
    int width_, height_;
    std::function<Colour(int, int)> pixel_;
};

}  // namespace

// Appends, so answers given in a later call are used after those given earlier.
void ScriptedPlatform::answerMessages(std::initializer_list<MessageAnswer> answers) {
    messageAnswers_.insert(messageAnswers_.end(), answers.begin(), answers.end());
}

// Actions queue per form name, so a form shown modally twice needs two actions.
void ScriptedPlatform::onModal(const std::string& formName, std::function<void(Form&)> action) {
    modalActions_[formName].push_back(std::move(action));
}

void ScriptedPlatform::addPicture(const std::string& nativePath, int widthPixels, int heightPixels,
                                  std::function<Colour(int, int)> pixel) {
    // A second call for the same path replaces the first spec.
    pictures_[nativePath] = PictureSpec{widthPixels, heightPixels, std::move(pixel)};
}

bool ScriptedPlatform::isShown(const Form& form) const {
    return shown_.count(&form) != 0;
}

std::vector<Timer*> ScriptedPlatform::runningTimers() const {
    return {timers_.begin(), timers_.end()};
}

// A shown form is activated at once, as if the user had clicked it.
void ScriptedPlatform::showForm(Form& form) {
    shown_.insert(&form);
    form.userActivated();
}

void ScriptedPlatform::hideForm(Form& form) {
    shown_.erase(&form);
    // Only the active form is told it lost activation; hiding a background form sends nothing.
    if (form.session().activeForm() == &form) form.userDeactivated();
}

void ScriptedPlatform::runModal(Form& form, Form*) {
    modalForms_.push_back(form.name());
    // Remembered so that activation can return to it once the modal window closes.
    Form* previous = form.session().activeForm();
    shown_.insert(&form);
    form.userActivated();
    auto found = modalActions_.find(form.name());
    // With no script no one would close the modal window, so the test stops here with an error.
    if (found == modalActions_.end() || found->second.empty())
        throw std::logic_error("the test gave no script for the modal window " + form.name());
    auto action = std::move(found->second.front());
    found->second.pop_front();
    action(form);
    // The action must unload or hide the form; otherwise runModal would return with a modal window
    // still up.
    if (!form.isUnloaded() && form.visible())
        throw std::logic_error("the script left the modal window " + form.name() + " open");
    shown_.erase(&form);
    // The earlier window is reactivated only when it is another form that is still loaded and
    // visible.
    if (previous && previous != &form && !previous->isUnloaded() && previous->visible())
        previous->userActivated();
}

void ScriptedPlatform::formUnloaded(Form& form) {
    shown_.erase(&form);
    // The unloaded form's timers are dropped, so runningTimers never lists a timer whose form is
    // gone; a lastDragged pointing at the form is cleared too.
    for (auto it = timers_.begin(); it != timers_.end();)
        it = (&(*it)->form() == &form) ? timers_.erase(it) : std::next(it);
    if (lastDragged_ == &form) lastDragged_ = nullptr;
}

void ScriptedPlatform::setFocus(Control& control) {
    Control* previous = control.form().activeControl();
    // Focusing the focused control again sends no events; otherwise the old control loses focus
    // before the new one gains it.
    if (previous == &control) return;
    if (previous) previous->userLostFocus();
    control.userGotFocus();
}

void ScriptedPlatform::popupMenu(Form& form, Menu& menu, std::optional<std::pair<int, int>>) {
    popupsShown_.push_back(menu.name());
    // An empty queue leaves the menu without a choice and an empty entry dismisses it; either way
    // the menu is already recorded in popupsShown.
    if (popupChoices_.empty()) return;
    const std::string choice = std::move(popupChoices_.front());
    popupChoices_.pop_front();
    if (choice.empty()) return;
    // The choice names a menu control of the form; clicking it runs its handler as a user's choice
    // would.
    Control* entry = form.findControl(choice);
    if (!entry || entry->kind() != ControlKind::Menu)
        throw std::logic_error("the test chose the pop-up entry " + choice + ", which " + form.name() +
                               " lacks");
    entry->userClick();
}

MessageAnswer ScriptedPlatform::messageBox(const MessageBoxRequest& request) {
    MessageAnswer answer;
    if (!messageAnswers_.empty()) {
        answer = messageAnswers_.front();
        messageAnswers_.pop_front();
    } else {
        // defaultButton counts from 1. A value of 0 becomes a huge index through the unsigned
        // conversion and, like any number beyond the buttons, falls back to the first answer.
        const auto answers = answersOf(request.buttons);
        const std::size_t index = std::size_t(request.defaultButton - 1);
        answer = index < answers.size() ? answers[index] : answers.front();
    }
    // Each box is recorded with the answer it got, scripted or default.
    messages_.push_back(Message{request, answer});
    return answer;
}

std::optional<std::string> ScriptedPlatform::openFileDialog(const FileDialogRequest& request) {
    openRequests_.push_back(request);
    // With no queued answer the dialog is cancelled; the request is still recorded.
    if (openAnswers_.empty()) return std::nullopt;
    auto answer = std::move(openAnswers_.front());
    openAnswers_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedPlatform::saveFileDialog(const FileDialogRequest& request) {
    saveRequests_.push_back(request);
    if (saveAnswers_.empty()) return std::nullopt;
    auto answer = std::move(saveAnswers_.front());
    saveAnswers_.pop_front();
    return answer;
}

// Called when a timer starts or stops, so timers_ follows the timers now running.
void ScriptedPlatform::timerChanged(Timer& timer) {
    if (timer.running())
        timers_.insert(&timer);
    else
        timers_.erase(&timer);
}

namespace {

// The handle of a watched program: it reaches that program's state and nothing else.
class ScriptedProgramHandle : public ProgramHandle {
public:
    // The state is shared with the StartedProgram record, so the handle and
    // endStartedProgramExternally see the same running flag.
    ScriptedProgramHandle(const ScriptedPlatform& platform, std::shared_ptr<ScriptedPlatform::ProgramState> state)
        : platform_(platform), state_(std::move(state)) {}
    bool running() override { return state_->running; }
    bool end() override {
        // Ending fails when the program has already ended, by the handle or by itself, or when the
        // test set endProgramFails.
        if (!state_->running || platform_.endProgramFails) return false;
        state_->running = false;
        state_->endedThroughHandle = true;
        return true;
    }

private:
    const ScriptedPlatform& platform_;
    std::shared_ptr<ScriptedPlatform::ProgramState> state_;
};

}  // namespace

bool ScriptedPlatform::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                                    const std::string& workingFolder) {
    // When starting fails nothing is recorded.
    if (startProgramFails) return false;
    started_.push_back(StartedProgram{program, arguments, workingFolder, false, std::make_shared<ProgramState>()});
    return true;
}

std::unique_ptr<ProgramHandle> ScriptedPlatform::startWatchedProgram(const std::string& program,
                                                                     const std::vector<std::string>& arguments,
                                                                     const std::string& workingFolder) {
    if (startProgramFails) return nullptr;
    auto state = std::make_shared<ProgramState>();
    started_.push_back(StartedProgram{program, arguments, workingFolder, true, state});
    return std::make_unique<ScriptedProgramHandle>(*this, std::move(state));
}

Picture ScriptedPlatform::loadPicture(const std::string& nativePath) {
    // An unreadable path wins over a scripted picture for the same path.
    if (unreadablePictures_.count(nativePath)) return {};
    if (auto found = pictures_.find(nativePath); found != pictures_.end())
        return Picture(std::make_shared<ScriptedPicture>(nativePath, found->second.width,
                                                         found->second.height, found->second.pixel));
    std::error_code error;
    // The error_code overload keeps a missing or inaccessible path from throwing; it gives a null
    // picture instead.
    if (!std::filesystem::is_regular_file(nativePath, error)) return {};
    return Picture(std::make_shared<ScriptedPicture>(nativePath, 1, 1, nullptr));
}

TextExtent ScriptedPlatform::measureText(const std::string& text, const Font& font) {
    // A fixed, predictable measure: each character half the font size wide.
    std::size_t characters = 0;
    // Counts code points rather than bytes: UTF-8 continuation bytes (10xxxxxx) are skipped, so
    // "é", two bytes, counts once.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++characters;
    // Twenty twips per point: size 10 and "ab" give a width of 2 × 10 × 20 / 2 = 200 and a height
    // of 10 × 20 × 1.2 = 240.
    const int pointTwips = 20;
    return TextExtent{int(double(characters) * font.size * pointTwips / 2),
                      int(font.size * pointTwips * 1.2)};
}

}  // namespace ui
