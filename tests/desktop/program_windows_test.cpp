// The program's own windows under the Qt backend, as a window manager and a screen treat them.
#include <gtest/gtest.h>

#include <filesystem>

#define QTEST_QPA_MOUSE_HANDLING
#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "desktop/fonts.h"
#include "desktop/form_window.h"
#include "desktop/message_box.h"
#include "desktop/qt_platform.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"
#include "support/temp_folder.h"
#include "ui/controls.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TempFolder;

// The program started on the Qt backend against the sample simulator, as main() starts it.
class ProgramWindows : public ::testing::Test {
protected:
    ProgramWindows() {
        programFolder.write("FBPath.txt", sim.fbPathFile());
        programFolder.write("Sortiva.ini", settings);
        std::filesystem::create_directory_symlink(SORTIVA_MAPS_FOLDER, programFolder.path() / "Maps");
        auto platform = std::make_unique<desktop::QtPlatform>(*static_cast<QApplication*>(QCoreApplication::instance()));
        qt = platform.get();
        program = std::make_unique<App>(std::move(platform), programFolder.text(), "");
        qt->attach(*program);
        qt->dispatch([] { Main(); });
    }

    fmSortiva& mainWindow() { return program->form<fmSortiva>(); }
    fmQuickMis& quickMission() { return program->form<fmQuickMis>(); }
    QWidget* windowOf(const ui::Form& form) { return qt->windowOf(form); }
    void click(const ui::Control& control) {
        QWidget* widget = qt->widgetOf(control);
        ASSERT_NE(widget, nullptr) << control.name();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // What the window manager does for Alt+F4 or the title bar's close button: a close event to the window.
    void closeFromWindowManager(const ui::Form& form) {
        QCloseEvent close;
        QCoreApplication::sendEvent(windowOf(form)->windowHandle(), &close);
        QCoreApplication::processEvents();
    }
    // What the window manager does when the user restores a minimised window from its task bar: the
    // platform window reports the new state.
    void restoreFromWindowManager(const ui::Form& form) {
        windowOf(form)->windowHandle()->setWindowStates(Qt::WindowNoState);
        ASSERT_TRUE(soon([&] { return !windowOf(form)->isMinimized(); })) << form.name();
    }
    void showQuickMission() {
        click(mainWindow().imgQuickMis);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(quickMission())));
    }
    // Waits while Qt delivers what the user would see next; false when it never comes. (Qt's own QTRY_
    // checks only return from the function on a failure, which a test of ours would take for a pass.)
    static bool soon(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

    const std::string settings =
        "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
        "AllowModContent|0\r\n";
    SampleSimulator sim;
    TempFolder programFolder;
    desktop::QtPlatform* qt = nullptr;
    std::unique_ptr<App> program;
};

TEST_F(ProgramWindows, ClosingTheQuickMissionWindowFromTheWindowManagerBringsTheMainWindowBack) {
    showQuickMission();
    EXPECT_FALSE(windowOf(mainWindow())->isVisible());
    closeFromWindowManager(quickMission());
    EXPECT_TRUE(quickMission().isLoaded()) << "its choices stay for the next time";
    EXPECT_FALSE(quickMission().visible());
    EXPECT_FALSE(windowOf(quickMission())->isVisible());
    EXPECT_TRUE(mainWindow().visible());
    EXPECT_TRUE(windowOf(mainWindow())->isVisible());
    EXPECT_FALSE(qt->quitting());
}

TEST_F(ProgramWindows, ClosingTheMainWindowFromTheWindowManagerEndsTheProgramAsItsCloseDoes) {
    programFolder.write("Sortiva.ini", "edited meanwhile\r\n");
    closeFromWindowManager(mainWindow());
    EXPECT_TRUE(qt->quitting());
    EXPECT_TRUE(program->ending());
    EXPECT_EQ(programFolder.read("Sortiva.ini"), "edited meanwhile\r\n") << "the close writes nothing";
}

TEST_F(ProgramWindows, TheMinimisedStateTheUserSeesIsTheWindowsState) {
    QWidget* main = windowOf(mainWindow());
    // The window the user clicks in is the active one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    for (int round = 1; round <= 2; ++round) {
        click(mainWindow().lblMin);
        ASSERT_TRUE(soon([&] { return main->isMinimized(); })) << "round " << round;
        EXPECT_EQ(mainWindow().windowState(), ui::WindowState::Minimized);
        restoreFromWindowManager(mainWindow());
        EXPECT_EQ(mainWindow().windowState(), ui::WindowState::Normal) << "round " << round;
    }
    showQuickMission();
    click(quickMission().imgExit);
    ASSERT_TRUE(soon([&] { return main->isVisible(); }));
    EXPECT_FALSE(main->isMinimized()) << "the main window comes back as the user left it";
}

// Qt may miss the window manager's restore of a minimised window (on a loaded machine it can read the
// window's state only after the restore): the window it activates then is restored all the same, and the
// minimise button minimises it again.
TEST_F(ProgramWindows, AWindowActivatedByTheWindowManagerIsNotMinimised) {
    QWidget* main = windowOf(mainWindow());
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    click(mainWindow().lblMin);
    ASSERT_TRUE(soon([&] { return main->isMinimized(); }));
    // The window manager takes the focus from the window it minimises and gives it back on the restore.
    QEvent deactivated(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(main, &deactivated);
    ASSERT_TRUE(main->isMinimized()) << "losing the focus restores nothing";
    QEvent activated(QEvent::WindowActivate);
    QCoreApplication::sendEvent(main, &activated);
    EXPECT_FALSE(main->isMinimized());
    EXPECT_TRUE(soon([&] { return mainWindow().windowState() == ui::WindowState::Normal; }));
    click(mainWindow().lblMin);
    ASSERT_TRUE(soon([&] { return main->isMinimized(); }));
    EXPECT_EQ(mainWindow().windowState(), ui::WindowState::Minimized);
}

TEST(QtTranslations, FrenchMessageBoxesHaveFrenchButtons) {
    desktop::QtPlatform platform(*static_cast<QApplication*>(QCoreApplication::instance()));
    ui::MessageBoxRequest request;
    request.title = "Question";
    request.text = "?";
    request.buttons = ui::MessageButtons::YesNo;
    for (const auto& [language, yes, no] :
         {std::tuple{1, "&Oui", "&Non"}, std::tuple{0, "&Yes", "&No"}}) {
        platform.setInterfaceLanguage(language);
        const auto box = desktop::makeMessageBox(request);
        ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
        EXPECT_EQ(box->button(QMessageBox::Yes)->text().toStdString(), yes);
        EXPECT_EQ(box->button(QMessageBox::No)->text().toStdString(), no);
    }
}

}  // namespace
}  // namespace sortiva
