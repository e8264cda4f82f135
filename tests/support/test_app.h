#pragma once

#include <memory>
#include <string>

#include "shell/app.h"
#include "support/scripted_platform.h"
#include "support/temp_folder.h"

namespace sortiva::testing {

// A fresh application for one test: a scripted platform and a temporary program folder that holds the
// map pictures alone.
class TestApp {
public:
    explicit TestApp(std::string commandLine = {});
    ~TestApp();

    App& app() { return *app_; }
    ui::ScriptedPlatform& platform() { return *platform_; }
    const TempFolder& programFolder() const { return programFolder_; }

private:
    TempFolder programFolder_;
    ui::ScriptedPlatform* platform_;
    std::unique_ptr<App> app_;
};

}  // namespace sortiva::testing
