#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "shell/string_table.h"
#include "ui/kind_slots.h"
#include "ui/session.h"

namespace sortiva {

namespace detail {
// Holds the platform so that it is built before, and outlives, the session that uses it.
struct PlatformHolder {
    std::unique_ptr<ui::Platform> ownedPlatform;
};
}  // namespace detail

// The running program: its platform, its program folder, the interface string table, the
// module-level state of every module and its windows (each created on first use). There is one at a
// time; app() reaches it. A test makes a fresh one per test.
class App : private detail::PlatformHolder, public ui::Session {
public:
    // `programFolder` is the folder of the program file as a path text without a trailing separator;
    // `commandLine` is everything after the program's name.
    App(std::unique_ptr<ui::Platform> platform, std::string programFolder, std::string commandLine = {});
    ~App() override;

    const std::string& programFolder() const { return programFolder_; }
    const std::string& commandLine() const { return commandLine_; }
    const StringTable& strings() const { return strings_; }

    // The module-level variables of one module, created with their initial values on first use.
    template <class State>
    State& state() {
        const std::size_t slot = ui::kindSlot<App, State>();
        if (slot < states_.size() && states_[slot]) return *static_cast<State*>(states_[slot].get());
        return makeState<State>(slot);
    }

    // The module-level variables of every module as they stand, copied; putting them back gives each
    // module its variables as they were, and a module whose variables were made since its initial values.
    // Variables that cannot be copied (a module holding references to others) are left as they are.
    class KeptStates {
    private:
        friend class App;
        std::vector<std::shared_ptr<void>> copies_;  // by state slot, as states_
    };
    KeptStates keepStates() const;
    void putBackStates(const KeptStates& kept);

private:
    // How the variables of one module are copied and assigned, whatever their type.
    struct StateCopier {
        std::shared_ptr<void> (*copy)(const void* state);
        void (*assign)(void* state, const void* from);
        void (*reset)(void* state);
    };
    template <class State>
    static constexpr StateCopier copierOf{
        [](const void* state) -> std::shared_ptr<void> {
            return std::make_shared<State>(*static_cast<const State*>(state));
        },
        [](void* state, const void* from) { *static_cast<State*>(state) = *static_cast<const State*>(from); },
        [](void* state) { *static_cast<State*>(state) = State{}; },
    };

    // Kept out of line so that finding an existing state stays a few instructions.
    template <class State>
    [[gnu::noinline]] State& makeState(std::size_t slot) {
        // Made before it takes its place: making it may make other states, which moves the places.
        auto made = std::make_shared<State>();
        if (slot >= states_.size()) {
            states_.resize(slot + 1);
            copiers_.resize(slot + 1);
        }
        states_[slot] = made;
        if constexpr (std::is_copy_assignable_v<State> && std::is_default_constructible_v<State>)
            copiers_[slot] = &copierOf<State>;
        madeOrder_.push_back(slot);
        return *made;
    }

    std::string programFolder_;
    std::string commandLine_;
    const StringTable& strings_;
    std::vector<std::shared_ptr<void>> states_;  // by state slot; empty where a state is not made yet
    std::vector<const StateCopier*> copiers_;    // by state slot, beside states_
    std::vector<std::size_t> madeOrder_;         // the slots in the order their states were made
};

// The running application.
App& app();

}  // namespace sortiva
