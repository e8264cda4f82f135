#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ui/form.h"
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
        const std::type_index key(typeid(F));
        if (auto found = forms_.find(key); found != forms_.end()) return static_cast<F&>(*found->second);
        auto created = std::make_unique<F>(*this);
        F& f = *created;
        forms_.emplace(key, std::move(created));
        f.initialize();
        return f;
    }
    template <class F>
    bool formExists() const {
        return forms_.count(std::type_index(typeid(F))) != 0;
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
    void dropUnloadedForms();

    Platform& platform_;
    std::unordered_map<std::type_index, std::unique_ptr<Form>> forms_;
    std::vector<std::unique_ptr<Form>> unloaded_;
    Form* activeForm_ = nullptr;
    bool ending_ = false;
    int dispatchDepth_ = 0;
};

}  // namespace ui
