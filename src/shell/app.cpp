/*
 * Builds the single running application and registers it in a file-local pointer that app() reads;
 * destruction releases the module states one by one. keepStates copies every copyable module state
 * by slot. putBackStates later restores each state from its copy, or resets it to its default when
 * it was made after the copy was taken.
 */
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
    // A second App throws before it registers itself, so the first stays current.
    if (current) throw std::logic_error("a second application object was created while one runs");
    current = this;
}

App::~App() {
    current = nullptr;
    // The last made goes first: a state may hold on to what states made before it hold.
    for (auto slot = madeOrder_.rbegin(); slot != madeOrder_.rend(); ++slot)
        states_[*slot].reset();
}

App::KeptStates App::keepStates() const {
    KeptStates kept;
    kept.copies_.resize(states_.size());
    for (std::size_t slot = 0; slot < states_.size(); ++slot)
        if (states_[slot] && copiers_[slot]) kept.copies_[slot] = copiers_[slot]->copy(states_[slot].get());
    return kept;
}

void App::putBackStates(const KeptStates& kept) {
    for (std::size_t slot = 0; slot < states_.size(); ++slot) {
        if (!states_[slot] || !copiers_[slot]) continue;
        if (slot < kept.copies_.size() && kept.copies_[slot])
            copiers_[slot]->assign(states_[slot].get(), kept.copies_[slot].get());
        else
            copiers_[slot]->reset(states_[slot].get());
    }
}

App& app() {
    if (!current) throw std::logic_error("no application object");
    return *current;
}

}  // namespace sortiva
