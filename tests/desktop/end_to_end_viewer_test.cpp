// The external aircraft viewer in the real program: a stand-in viewer of our own (it notes its arguments
// and runs until it is ended) in a folder whose name has blanks, started from the selector with Qt's own
// clicks, replaced by a second click, left running by Done without the close-on-exit box and ended by
// Done with it.
#include <algorithm>
#include <fstream>

#include "end_to_end_fixture.h"
#include "screenshots.h"
#include "shell/aircraft_names.h"
#include "shell/main_sv.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

// The lines the stand-in notes beside itself: its starts' arguments (".args") or its ends (".ends").
std::vector<std::string> Noted(const fs::path& viewer, const char* what) {
    std::ifstream in(viewer.string() + what);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}
std::vector<std::string> NotedStarts(const fs::path& viewer) {
    return Noted(viewer, ".args");
}
std::size_t NotedEnds(const fs::path& viewer) {
    return Noted(viewer, ".ends").size();
}

TEST_F(EndToEnd, TheSelectorStartsTheViewerAndDoneEndsItWhenTheBoxIsTicked) {
    const fs::path viewer = programFolder.path() / "Kestrix Viewer 4_06" / "Kestrix Viewer.exe";
    fs::create_directories(viewer.parent_path());
    fs::copy_file(SORTIVA_STUB_VIEWER, viewer);
    sortiva::mainSV().KestrixLocation = viewer.string();

    sortiva::fmQuickMis& quickMis = openQuickMission();
    sortiva::Form_Mother& selector = app().form<sortiva::Form_Mother>();
    sortiva::ViewerProcess& record = selector.viewerProcess;

    bool done = false;
    whenShown([&] { return platform().windowOf(selector); },
              [&](QWidget& window) {
                  for (std::size_t starts : {1u, 2u}) {
                      clickGridRow(selector.Grid_SelectPlanes, int(starts));
                      ASSERT_TRUE(platform().widgetOf(selector.imgKestrix)->isEnabled());
                      click(selector.imgKestrix);
                      ASSERT_TRUE(record.process);
                      ASSERT_TRUE(QTest::qWaitFor([&] { return NotedStarts(viewer).size() == starts; }, 5000));
                      EXPECT_EQ(NotedStarts(viewer).back(), sortiva::AceToBaseClass(selector.lblActivePlaneID.caption()));
                      EXPECT_TRUE(record.running());
                  }
                  EXPECT_TRUE(QTest::qWaitFor([&] { return NotedEnds(viewer) == 1; }, 5000))
                      << "the second click ends the first viewer";
                  EXPECT_FALSE(selector.chkCloseKestrix.ticked());
                  // A picture of the selector with its viewer controls enabled, for a look by eye.
                  KeepScreenshot(window, "selector_viewer.png");
                  click(selector.imgExit);
                  done = true;
              });
    clickMenu(quickMis, {&quickMis.mnuTools, &quickMis.mnuSelector});
    ASSERT_TRUE(QTest::qWaitFor([&] { return done && !selector.visible(); }, 20000));
    ASSERT_EQ(NotedStarts(viewer).size(), 2u);
    QTest::qWait(200);
    EXPECT_TRUE(record.running()) << "Done without the box leaves the viewer running";
    EXPECT_EQ(NotedEnds(viewer), 1u);

    done = false;
    whenShown([&] { return platform().windowOf(selector); },
              [&](QWidget&) {
                  click(selector.chkCloseKestrix);
                  EXPECT_TRUE(selector.chkCloseKestrix.ticked());
                  click(selector.imgExit);
                  done = true;
              });
    clickMenu(quickMis, {&quickMis.mnuTools, &quickMis.mnuSelector});
    ASSERT_TRUE(QTest::qWaitFor([&] { return done && !selector.visible(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return NotedEnds(viewer) == 2; }, 5000)) << "Done with the box ends it";
    EXPECT_FALSE(record.process) << "and lets go of it";
    EXPECT_NE(programFolder.read("Sortiva.ini").find("CloseKestrix|1"), std::string::npos);

    if (record.running()) record.process->end();
}

// The locator as Qt shows it: its drive, folder and file lists, a folder of ours opened with a double
// click, its program file chosen, and Cancel with the mouse.
TEST_F(EndToEnd, TheViewerLocatorShowsAFoldersProgramFileAndCancelLeavesIt) {
    programFolder.write("Kestrix Viewer 4_06/KestrixViewer.exe", "program");
    sortiva::fmKestrix& locator = open<sortiva::fmKestrix>();
    QWidget* window = platform().windowOf(locator);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Locate \"Kestrix's Aircraft Viewer\""));
    platform().dispatch([&] { locator.dirKXDirectory.setPath(programFolder.text()); });
    const auto& entries = locator.dirKXDirectory.entries();
    const auto folder = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& entry) { return entry.name == "Kestrix Viewer 4_06"; });
    ASSERT_NE(folder, entries.end());
    platform().dispatch([&] { locator.dirKXDirectory.userOpen(int(folder - entries.begin())); });
    EXPECT_EQ(locator.txtDirectory.text(), (programFolder.path() / "Kestrix Viewer 4_06/KestrixViewer.exe").string());
    auto* text = qobject_cast<QLineEdit*>(platform().widgetOf(locator.txtDirectory));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text().toStdString(), locator.txtDirectory.text());
    KeepScreenshot(*window, "viewer_locator.png");
    click(locator.imgExit);
    EXPECT_FALSE(app().formExists<sortiva::fmKestrix>());
}

}  // namespace
}  // namespace desktop::testing
