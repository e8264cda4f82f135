// The end-to-end harness itself: a modal window that no step of a test waits for (the message box that Qt's
// file dialog opens over itself, a warning of the program, a dialog of the program) fails the test at once,
// named with its class, title and text, and is closed, so that the step returns and the test goes on.
#include <gtest/gtest-spi.h>

#include <QElapsedTimer>
#include <fstream>

#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

struct UnexpectedWindow {
    const char* what;
    std::function<void()> step;
    std::vector<std::string> named;  // words of the failure that names the window
};

class UnexpectedWindows : public EndToEnd {
protected:
    // The failures the harness reports while `step` runs, and the seconds the step took. Without the
    // harness a window nobody answers would hold the step for ever: here it is closed after 20 seconds, so
    // that this test fails rather than hangs.
    std::vector<std::string> failuresOf(const std::function<void()>& step, double& seconds) {
        QTimer late;
        QObject::connect(&late, &QTimer::timeout, [this] {
            for (QWidget* window : {QApplication::activePopupWidget(), QApplication::activeModalWidget()})
                if (window) CloseWindow(platform(), *window);
        });
        late.start(20000);
        ::testing::TestPartResultArray results;
        QElapsedTimer clock;
        clock.start();
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
            step();
        }
        seconds = clock.elapsed() / 1000.0;
        std::vector<std::string> failures;
        for (int i = 0; i < results.size(); ++i) failures.push_back(results.GetTestPartResult(i).message());
        return failures;
    }
};

TEST_F(UnexpectedWindows, FailTheTestAtOnceNamedWithTheirTextAndAreClosed) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    const std::filesystem::path kept = simulator.path() / "kept.svt";
    std::ofstream(kept) << "kept";
    const UnexpectedWindow cases[] = {
        {"Qt's own message box over its file dialog: Open answered with a file that is not there",
         [&] {
             withFileDialog(simulator.path() / "missing.svt",
                            [&] { clickMenu(quickMis, {&quickMis.mnuFile, &quickMis.mnuOpen}); });
         },
         {"QMessageBox", "\"Open Sortiva Parameter File\"", "missing.svt", "File not found"}},
        {"the program's question: Save answered with a file that is there",
         [&] {
             withFileDialog(kept, [&] { clickMenu(quickMis, {&quickMis.mnuFile, &quickMis.mnuSave}); });
         },
         {"QMessageBox", "\"File Exists\"", "That file already exists. Do you wish to overwrite it?"}},
        {"a modal window of the program that no step waits for", [&] { click(quickMis.lblMapName); },
         {"fmMapList", "Select Desired Map"}},
    };
    for (const UnexpectedWindow& c : cases) {
        double seconds = 0;
        const std::vector<std::string> failures = failuresOf(c.step, seconds);
        EXPECT_LT(seconds, 10) << c.what << ": the step returns at once";
        const bool named = std::any_of(failures.begin(), failures.end(), [&](const std::string& failure) {
            return std::all_of(c.named.begin(), c.named.end(),
                               [&](const std::string& word) { return failure.find(word) != std::string::npos; });
        });
        EXPECT_TRUE(named) << c.what << ": a failure names the window; failures: "
                           << ::testing::PrintToString(failures);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.what << ": nothing is left up";
    }
    std::ifstream in(kept);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept") << "the question closed is a No";
}

}  // namespace
}  // namespace desktop::testing
