#include "support/test_app.h"

namespace sortiva::testing {

TestApp::TestApp(std::string commandLine) {
    auto platform = std::make_unique<ui::ScriptedPlatform>();
    platform_ = platform.get();
    app_ = std::make_unique<App>(std::move(platform), programFolder_.text(), std::move(commandLine));
}

TestApp::~TestApp() = default;

}  // namespace sortiva::testing
