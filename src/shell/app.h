#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "shell/string_table.h"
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
        const std::type_index key(typeid(State));
        auto found = states_.find(key);
        if (found == states_.end())
            found = states_.emplace(key, std::shared_ptr<void>(std::make_shared<State>())).first;
        return *static_cast<State*>(found->second.get());
    }

private:
    std::string programFolder_;
    std::string commandLine_;
    const StringTable& strings_;
    std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

// The running application.
App& app();

}  // namespace sortiva
