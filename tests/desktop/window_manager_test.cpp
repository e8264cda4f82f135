// The program's windows under a real window manager: an X server of the test's own (Xvfb) with openbox,
// Qt on its X11 platform, and the window manager's own commands given as a user gives them (Alt+Tab,
// Alt+F4, Alt and the right button), through xdotool. The offscreen tests send Qt the events a window
// manager would; these show what one does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <filesystem>
#include <functional>
#include <memory>

#include "desktop/form_window.h"
#include "desktop/qt_platform.h"
#include "editor/fmFlightOptions.h"
#include "editor/fmFlyable.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "shell/startup.h"
#include "skins/fmSkins.h"
#include "support/sample_simulator.h"
#include "support/temp_folder.h"
#include "targets/fmAddOptions.h"
#include "window_manager_display.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TempFolder;
using testing::ActiveWindow;
using testing::EndsActive;
using testing::KeptAbove;
using testing::KeptAboveOnceOwnerActivated;
using testing::TakesTheFocus;
using testing::ToolOutput;
using testing::WindowManagerDisplay;

// The program started on the X server as main() starts it, against the sample simulator.
class WindowManager : public ::testing::Test {
protected:
    void SetUp() override {
        if (!WindowManagerDisplay::available()) GTEST_SKIP() << "no Xvfb, openbox, xdotool, xprop or xwininfo";
        ASSERT_TRUE(WindowManagerDisplay::windowManagerRunning());
        programFolder.write("FBPath.txt", sim.fbPathFile());
        programFolder.write("Sortiva.ini", "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\n"
                                           "CloseKestrix|0\r\nAllowModContent|0\r\n");
        std::filesystem::create_directory_symlink(SORTIVA_MAPS_FOLDER, programFolder.path() / "Maps");
        auto platform = std::make_unique<desktop::QtPlatform>(*static_cast<QApplication*>(QCoreApplication::instance()));
        qt = platform.get();
        program = std::make_unique<App>(std::move(platform), programFolder.text(), "");
        qt->attach(*program);
        qt->dispatch([] { Main(); });
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(mainWindow())));
        // Up as the user sees it come up: the main window has the focus.
        ASSERT_TRUE(takesTheFocus(mainWindow()));
    }
    fmSortiva& mainWindow() { return program->form<fmSortiva>(); }
    fmQuickMis& quickMission() { return program->form<fmQuickMis>(); }
    QWidget* windowOf(const ui::Form& form) { return qt->windowOf(form); }
    QString windowId(const ui::Form& form) { return QString::number(windowOf(form)->winId()); }

    // The window's state as the window manager keeps it for the X server (ICCCM's WM_STATE).
    QString windowManagerState(const ui::Form& form) {
        const QString state = ToolOutput("xprop", {"-id", windowId(form), "WM_STATE"});
        return state.contains("Iconic") ? "Iconic" : state.contains("Normal") ? "Normal" : "none";
    }
    // Generous: on a loaded machine the window manager may take seconds to answer.
    bool waitForWindowManagerState(const ui::Form& form, const char* state) {
        return QTest::qWaitFor([&] { return windowManagerState(form) == state; }, 15000);
    }
    // Keys pressed as the user presses them: the window manager takes its own.
    static void keys(const char* combination) { ToolOutput("xdotool", {"key", combination}); }

    // Once the modal dialog `dialog` that the next command opens has the focus, does `before` and presses
    // Alt+F4 for the window manager to close it (it closes the window it has active), then sets `closed`.
    // Where the dialog never becomes active (Alt+F4 would reach another window) or stays open, it is ended
    // instead, so that the test fails rather than waits for ever.
    void closeWithAltF4WhenActive(ui::Form& dialog, bool& closed, std::function<void()> before = {}) {
        QTimer::singleShot(0, [this, &dialog, &closed, before = std::move(before)] {
            if (!takesTheFocus(dialog)) {
                ADD_FAILURE() << "the dialog " << dialog.name() << " never became active";
                qt->dispatch([&dialog] { dialog.hide(); });
                return;
            }
            if (before) before();
            keys("alt+F4");
            closed = true;
            if (!QTest::qWaitFor([&dialog] { return !dialog.visible(); }, 15000)) {
                ADD_FAILURE() << "Alt+F4 did not close the dialog " << dialog.name();
                qt->dispatch([&dialog] { dialog.hide(); });
            }
        });
    }

    // A click handed to Qt straight away, ahead of what the window system still has on its way to the
    // program: where the window's activation bears on what the click does, the test first waits until the
    // window has the focus (takesTheFocus), which a user's click through the window manager gives it first.
    void click(const ui::Control& control) {
        QWidget* widget = qt->widgetOf(control);
        ASSERT_NE(widget, nullptr) << control.name();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // A click as the user gives it, through the X server, which the window manager sees as well.
    void clickOnScreen(const ui::Control& control) {
        QWidget* widget = qt->widgetOf(control);
        ASSERT_NE(widget, nullptr) << control.name();
        const QPoint at = widget->mapToGlobal(widget->rect().center());
        ToolOutput("xdotool", {"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
    }

    // The form whose window the window manager has active, for a report.
    std::string activeForm() {
        const WId active = ActiveWindow();
        for (const ui::Form* form : program->forms())
            if (QWidget* window = windowOf(*form); window && window->internalWinId() == active) return form->name();
        return active ? "a window of no form" : "none";
    }

    // Whether the window of `form` gets the focus (see TakesTheFocus).
    bool takesTheFocus(const ui::Form& form) {
        QWidget* window = windowOf(form);
        return window && window->windowHandle() && TakesTheFocus(*window->windowHandle());
    }

    // Whether the window manager ends with the window of `form` active.
    bool endsActive(const ui::Form& form) {
        QWidget* window = windowOf(form);
        return window && EndsActive(window->winId());
    }

    // Whether the window manager keeps the window of `owned` above that of `owner`, the window that owns it;
    // `ownerActivated`: also once it has activated `owner`, as a click on it would.
    bool keptAbove(const ui::Form& owned, const ui::Form& owner, bool ownerActivated) {
        QWidget* window = windowOf(owned);
        if (!window || !windowOf(owner)) return false;
        const WId ownedId = window->winId(), ownerId = windowOf(owner)->winId();
        return ownerActivated ? KeptAboveOnceOwnerActivated(ownedId, ownerId) : KeptAbove(ownedId, ownerId);
    }

    // A mission made in the quick-mission window: Quick Mission..., a route for each side and Create Mission.
    void createQuickMission() {
        std::filesystem::create_directories(mainSV().SingleMisDir);
        click(mainWindow().imgQuickMis);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(windowOf(quickMission())));
        qt->dispatch([this] {
            const std::pair<Side, std::vector<const char*>> routes[] = {
                {Side::Player, {"10000 20000", "15000 25000", "20000 30000"}},
                {Side::AI, {"30000 40000", "25000 35000", "20000 30000"}}};
            for (const auto& [side, points] : routes) {
                for (const char* point : points)
                    quickMission().flyPoints(side).addItem(point);
                for (const char* picture : {"1200", "4800"}) {
                    quickMission().pictureX(side).addItem(picture);
                    quickMission().pictureY(side).addItem(picture);
                }
            }
        });
        click(quickMission().imgCreate);
        EXPECT_TRUE(quickMission().imgEditor.enabled());
    }

    // The All Flights dialog as the user opens it for a mission just made, with Editor...
    fmFlightOptions& openAllFlights() {
        createQuickMission();
        click(quickMission().imgEditor);
        fmFlightOptions& flights = program->form<fmFlightOptions>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(windowOf(flights), 15000));
        return flights;
    }

    SampleSimulator sim;
    TempFolder programFolder;
    desktop::QtPlatform* qt = nullptr;
    std::unique_ptr<App> program;
};

TEST_F(WindowManager, TheMainWindowRestoredByTheWindowManagerComesBackFromTheQuickMissionWindowAsItWasLeft) {
    for (int round = 1; round <= 2; ++round) {
        ASSERT_TRUE(takesTheFocus(mainWindow())) << "round " << round;
        click(mainWindow().lblMin);
        ASSERT_TRUE(waitForWindowManagerState(mainWindow(), "Iconic")) << "round " << round;
        keys("alt+Tab");
        ASSERT_TRUE(waitForWindowManagerState(mainWindow(), "Normal")) << "round " << round;
        // As long as the window manager's own steps may take on a loaded machine.
        EXPECT_TRUE(QTest::qWaitFor([&] { return mainWindow().windowState() == ui::WindowState::Normal; }, 15000))
            << "round " << round << "; Qt's state " << windowOf(mainWindow())->windowState().toInt()
            << ", its window's " << windowOf(mainWindow())->windowHandle()->windowStates().toInt() << ", exposed "
            << windowOf(mainWindow())->windowHandle()->isExposed() << ", active "
            << windowOf(mainWindow())->isActiveWindow();

        click(mainWindow().imgQuickMis);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(quickMission()), 15000));
        click(quickMission().imgExit);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(mainWindow()), 15000)) << "round " << round;
        EXPECT_EQ(windowManagerState(mainWindow()), "Normal") << "round " << round;
        EXPECT_FALSE(windowOf(mainWindow())->isMinimized()) << "round " << round;
    }
}

TEST_F(WindowManager, OptionsAndTheMapListClosedWithAltF4KeepTheirState) {
    click(mainWindow().imgQuickMis);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(quickMission())));
    qt->dispatch([this] {
        quickMission().optIndividual.setValue(true);
        quickMission().chkAirbase.setValue(1);
    });
    fmAddOptions& options = program->form<fmAddOptions>();
    for (int round = 1; round <= 2; ++round) {
        bool closed = false;
        closeWithAltF4WhenActive(options, closed, [&] {
            if (round == 1) click(options.chkCameraBlue);
        });
        click(quickMission().imgAddOpts);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed && !options.visible(); })) << "round " << round;
        EXPECT_TRUE(options.isLoaded());
        EXPECT_EQ(options.chkCameraBlue.value(), 1) << "round " << round;
    }

    fmMapList& maps = program->form<fmMapList>();
    const int count = maps.lstMaps.listCount();
    for (int round = 1; round <= 2; ++round) {
        bool closed = false;
        closeWithAltF4WhenActive(maps, closed);
        click(quickMission().lblMapName);
        ASSERT_TRUE(QTest::qWaitFor([&] { return closed && !maps.visible(); })) << "round " << round;
        EXPECT_EQ(maps.lstMaps.listCount(), count) << "round " << round;
    }
}

TEST_F(WindowManager, TheBorderlessMainWindowKeepsItsSizeUnderTheWindowManagersResize) {
    QWidget* window = windowOf(mainWindow());
    const QSize size = window->size();
    const QPoint inside = window->mapToGlobal(QPoint(size.width() / 2, size.height() / 2));
    const QString x = QString::number(inside.x()), y = QString::number(inside.y());
    ToolOutput("xdotool", {"mousemove", x, y, "keydown", "alt", "mousedown", "3", "mousemove",
                           QString::number(inside.x() + 150), QString::number(inside.y() + 120), "mouseup", "3",
                           "keyup", "alt"});
    QTest::qWait(300);
    EXPECT_EQ(window->size(), size);
    const QString geometry = ToolOutput("xdotool", {"getwindowgeometry", windowId(mainWindow())});
    EXPECT_TRUE(geometry.contains(QString("%1x%2").arg(size.width()).arg(size.height()))) << geometry.toStdString();
}

// The All Flights dialog is owned by the main window, and the windows it opens by it: whatever is shown or
// closed in between, the window manager keeps it above the main window, also when the main window is
// activated. The window the program gives the focus to last is the active one, whatever window closed just
// before.
TEST_F(WindowManager, TheAllFlightsDialogStaysAboveTheMainWindowWhateverIsShownOrClosedInBetween) {
    fmFlightOptions& flights = openAllFlights();
    EXPECT_TRUE(keptAbove(flights, mainWindow(), true)) << "when it opens";
    fmSortiva& main = mainWindow();
    const auto skinsClosed = [this] { return !program->formExists<fmSkins>(); };
    const auto openSkins = [&] {
        clickOnScreen(flights.imgSkins);
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return program->formExists<fmSkins>() && windowOf(program->form<fmSkins>()); }, 15000));
        fmSkins& skins = program->form<fmSkins>();
        EXPECT_TRUE(takesTheFocus(skins));
        EXPECT_TRUE(keptAbove(skins, flights, false)) << "the skins window over the dialog";
        return &skins;
    };
    const auto showMainAgain = [&] {
        click(main.imgQuickMis);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(quickMission()), 15000));
        click(quickMission().imgEditor);
        ASSERT_TRUE(waitForWindowManagerState(main, "Normal"));
    };
    struct Step {
        const char* what;
        std::function<void()> run;
        // The window that ends active, where the program gives one the focus last; null where the window
        // manager chooses.
        const ui::Form* active;
    };
    const Step between[] = {
        {"the skins window closed by its Close",
         [&] {
             clickOnScreen(openSkins()->imgClose);
             EXPECT_TRUE(QTest::qWaitFor(skinsClosed, 15000));
         },
         &main},
        {"the skins window closed by Alt+F4",
         [&] {
             openSkins();
             keys("alt+F4");
             EXPECT_TRUE(QTest::qWaitFor(skinsClosed, 15000));
         },
         nullptr},
        {"the modal Change Planes dialog opened from the active dialog and closed by Alt+F4",
         [&] {
             ToolOutput("xdotool", {"windowactivate", windowId(flights)});
             ASSERT_TRUE(takesTheFocus(flights));
             fmFlyable& planes = program->form<fmFlyable>();
             qt->dispatch([&] { flights.lstAllFlightsFly.setChecked(0, true); });
             bool closed = false;
             closeWithAltF4WhenActive(planes, closed, [&] {
                 EXPECT_TRUE(keptAbove(planes, flights, false)) << "the Change Planes dialog over the dialog";
             });
             click(flights.imgChangePlane);
             EXPECT_TRUE(QTest::qWaitFor([&] { return closed && !planes.visible(); }, 15000));
         },
         &flights},
        {"the main window hidden by Quick Mission... and shown again by Editor...", showMainAgain, &flights},
        {"the main window minimised and restored by the window manager, then hidden and shown again (its window made afresh)",
         [&] {
             ToolOutput("xdotool", {"windowminimize", windowId(main)});
             ASSERT_TRUE(waitForWindowManagerState(main, "Iconic"));
             keys("alt+Tab");
             ASSERT_TRUE(waitForWindowManagerState(main, "Normal"));
             ASSERT_TRUE(QTest::qWaitFor([&] { return main.windowState() == ui::WindowState::Normal; }, 15000));
             showMainAgain();
         },
         &flights},
        {"the dialog closed by its Close and opened again by Edit Settings...",
         [&] {
             clickOnScreen(flights.imgClose);
             ASSERT_TRUE(QTest::qWaitFor([&] { return !flights.visible(); }, 15000));
             EXPECT_TRUE(endsActive(main)) << "once the dialog's Close has hidden it, " << activeForm() << " is active";
             click(main.imgEdSettings);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(flights), 15000));
         },
         &flights},
    };
    for (const auto& [what, run, active] : between) {
        run();
        ASSERT_TRUE(flights.visible()) << what;
        if (active) {
            EXPECT_TRUE(endsActive(*active)) << active->name() << " not active after " << what << " but "
                                             << activeForm();
            EXPECT_TRUE(keptAbove(flights, main, false)) << "with " << active->name() << " active after " << what;
        }
        EXPECT_TRUE(keptAbove(flights, main, true)) << "after " << what;
    }
}

// The point settings, owned by the quick-mission window, stay open while Editor... hides that window; when
// Quick Mission... shows it again, the window manager keeps them above it.
TEST_F(WindowManager, ThePointSettingsStayAboveTheQuickMissionWindowShownAgain) {
    createQuickMission();
    qt->dispatch([this] { quickMission().mnuEdit.userClick(); });
    fmMultiSettings& settings = program->form<fmMultiSettings>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(windowOf(settings), 15000));
    EXPECT_TRUE(keptAbove(settings, quickMission(), true)) << "when they open";

    click(quickMission().imgEditor);
    ASSERT_TRUE(waitForWindowManagerState(mainWindow(), "Normal"));
    click(mainWindow().imgQuickMis);
    ASSERT_TRUE(waitForWindowManagerState(quickMission(), "Normal"));
    ASSERT_TRUE(settings.visible());
    EXPECT_TRUE(keptAbove(settings, quickMission(), true)) << "once the quick-mission window is shown again";
}

}  // namespace
}  // namespace sortiva
