// Every test program runs with a home folder of its own, made empty when the program starts and removed
// when it ends: HOME and the XDG folders (configuration, cache, data, state and run time) point into it.
// No test reads or writes the settings of whoever runs the tests (Qt's file dialogs keep their history in
// the configuration folder), and no run sees what an earlier one left there. The folder is set up before
// main, so that it holds however the program is started (by CTest or by hand), for the program's own
// windows as for the programs it starts (the X server and window manager of the window-manager tests).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "support/test_home.h"

namespace {

namespace fs = std::filesystem;

class TestHome {
public:
    TestHome() {
        std::string pattern = (fs::temp_directory_path() / "sortiva-test-home-XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::perror("the test program's home folder");
            std::abort();
        }
        folder_ = pattern;
        point("HOME", folder_);
        point("XDG_CONFIG_HOME", folder_ / ".config");
        point("XDG_CACHE_HOME", folder_ / ".cache");
        point("XDG_DATA_HOME", folder_ / ".local/share");
        point("XDG_STATE_HOME", folder_ / ".local/state");
        // Qt wants the run-time folder to be the user's alone.
        point("XDG_RUNTIME_DIR", folder_ / "run");
        chmod((folder_ / "run").c_str(), 0700);
    }
    ~TestHome() {
        // A child of the program that ends through exit() (a death test's) leaves the folder to it.
        if (getpid() != owner_) return;
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    TestHome(const TestHome&) = delete;
    TestHome& operator=(const TestHome&) = delete;

    const fs::path& folder() const { return folder_; }

private:
    static void point(const char* variable, const fs::path& folder) {
        fs::create_directories(folder);
        setenv(variable, folder.c_str(), 1);
    }

    fs::path folder_;
    pid_t owner_ = getpid();
};

const TestHome home;

}  // namespace

const std::filesystem::path& sortiva::testing::TestHomeFolder() {
    return home.folder();
}
