#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "ui/form.h"
#include "ui/kind_slots.h"
#include "ui/platform.h"

namespace ui {

// The running program's windows: every form exists at most once, created on its first use, and the
// platform that shows them.
class Session {
public:
    explicit Session(Platform& platform);
    virtual ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Platform& platform() const { return platform_; }

    // The single instance of a form, created (Form_Initialize) and loaded (Form_Load) on first use.
    template <class F>
    F& form() {
        F& f = formObject<F>();
        f.load();
        return f;
    }
    // The instance, created but not loaded: for code that touches only the form's own variables.
    template <class F>
    F& formObject() {
        const std::size_t slot = kindSlot<Session, F>();
        if (slot < forms_.size() && forms_[slot]) return static_cast<F&>(*forms_[slot]);
        return createForm<F>(slot);
    }
    template <class F>
    bool formExists() const {
        const std::size_t slot = kindSlot<Session, F>();
        return slot < forms_.size() && forms_[slot] != nullptr;
    }
    // Every existing form, in no particular order.
    std::vector<Form*> forms() const;
    Form* activeForm() const { return activeForm_; }

    // Ends the program at once (throws ProgramEnd).
    [[noreturn]] void endProgram();
    bool ending() const { return ending_; }

    // Runs one user event: catches the end of the program and failures of handlers (reported in a
    // message box), and drops unloaded forms once no handler is running.
    void dispatch(const std::function<void()>& handler);
    int dispatchDepth() const { return dispatchDepth_; }

    // Called by Form.
    void formUnloaded(Form& form);
    void formActivated(Form& form);
    void formDeactivated(Form& form);

private:
    // Kept out of line so that finding an existing form stays a few instructions.
    template <class F>
    [[gnu::noinline]] F& createForm(std::size_t slot) {
        auto created = std::make_unique<F>(*this);
        F& f = *created;
        // Taken after the form is made: making it may make other forms, which moves the places.
        if (slot >= forms_.size()) forms_.resize(slot + 1);
        forms_[slot] = std::move(created);
        f.initialize();
        return f;
    }
    void dropUnloadedForms();

    Platform& platform_;
    std::vector<std::unique_ptr<Form>> forms_;  // by form slot; empty where a form does not exist
    std::vector<std::unique_ptr<Form>> unloaded_;
    Form* activeForm_ = nullptr;
    bool ending_ = false;
    int dispatchDepth_ = 0;
};

}  // namespace ui
