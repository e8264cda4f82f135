#include "shell/app.h"

#include <stdexcept>

namespace sortiva {
namespace {
App* current = nullptr;
}

App::App(std::unique_ptr<ui::Platform> platform, std::string programFolder, std::string commandLine)
    : detail::PlatformHolder{std::move(platform)},
      ui::Session(*ownedPlatform),
      programFolder_(std::move(programFolder)),
      commandLine_(std::move(commandLine)),
      strings_(StringTable::builtIn()) {
    if (current) throw std::logic_error("a second application object was created while one runs");
    current = this;
}

App::~App() {
    current = nullptr;
    // The last made goes first: a state may hold on to what states made before it hold.
    for (auto slot = madeOrder_.rbegin(); slot != madeOrder_.rend(); ++slot)
        states_[*slot].reset();
}

App& app() {
    if (!current) throw std::logic_error("no application object");
    return *current;
}

}  // namespace sortiva
