/*
 * Owns one instance per form kind and tracks the active form. dispatch runs each user event:
 * ProgramEnd becomes a quit, and other exceptions become an error box. Unloaded forms wait in a
 * side list until the outermost dispatch returns, so a handler still running on one keeps a live
 * object.
 */
#include "ui/session.h"

namespace ui {

Session::Session(Platform& platform) : platform_(platform) {}

Session::~Session() {
    // Forms go before the platform that shows them; each tells the platform it is gone.
    for (auto& form : forms_)
        if (form && form->isLoaded()) platform_.formUnloaded(*form);
    forms_.clear();
    unloaded_.clear();
}

std::vector<Form*> Session::forms() const {
    std::vector<Form*> all;
    for (const auto& form : forms_)
        if (form) all.push_back(form.get());
    return all;
}

void Session::endProgram() {
    ending_ = true;
    platform_.quit();
    throw ProgramEnd();
}

void Session::dispatch(const std::function<void()>& handler) {
    // Once the program is ending, further events are dropped without running.
    if (ending_) return;
    ++dispatchDepth_;
    try {
        handler();
    } catch (const ProgramEnd&) {
        ending_ = true;
        platform_.quit();
    } catch (const std::exception& error) {
        if (!ending_) {
            MessageBoxRequest request;
            request.title = "Sortiva";
            request.text = std::string("An unexpected error stopped this command:\r") + error.what();
            request.icon = MessageIcon::Critical;
            try {
                platform_.messageBox(request);
            } catch (const ProgramEnd&) {
                ending_ = true;
            }
        }
    }
    --dispatchDepth_;
    // Only the outermost dispatch frees unloaded forms, because a nested one may still be inside a
    // handler of such a form.
    if (dispatchDepth_ == 0) dropUnloadedForms();
}

void Session::formUnloaded(Form& form) {
    if (activeForm_ == &form) activeForm_ = nullptr;
    for (auto& held : forms_) {
        if (held.get() == &form) {
            // The moved-from slot is left null, so formExists reports false and the next use
            // creates a fresh instance.
            unloaded_.push_back(std::move(held));
            return;
        }
    }
}

void Session::formActivated(Form& form) {
    // The form that was active hears of its deactivation before the new one takes its place.
    if (activeForm_ && activeForm_ != &form) activeForm_->userDeactivated();
    activeForm_ = &form;
}

void Session::formDeactivated(Form& form) {
    if (activeForm_ == &form) activeForm_ = nullptr;
}

void Session::dropUnloadedForms() {
    unloaded_.clear();
}

}  // namespace ui
