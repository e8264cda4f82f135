#pragma once

// The program as a user meets it: started as its entry starts it, on the Qt platform, against a copy of
// the sample simulator, its windows shown by Qt and its commands driven with Qt's own mouse input. Each
// window and each step has a helper here, so that a new window or command adds its own; the tests of a
// window or a road of the program stand in their own end_to_end_<topic>_test.cpp. A modal window or pop-up
// that no step waits for fails the test and is closed (modal_watchdog.h), so that no test waits for ever.
#include <QAbstractItemView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTimer>
#include <QWheelEvent>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "desktop/program_start.h"
#include "desktop/units.h"
#include "desktop_fixture.h"
#include "file_dialog_answer.h"
#include "modal_watchdog.h"
#include "editor/editor_fixtures.h"
#include "editor/fmCreateCoop.h"
#include "editor/fmCreateSingle.h"
#include "editor/fmFlightOptions.h"
#include "editor/fmFlyable.h"
#include "generator/airbases/airbase_icon_table.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/dialogs/fmFlyableList.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/dialogs/fmMisDescription.h"
#include "generator/dialogs/fmMultiSettings.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/dialogs/fmSaveAs.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "skins/fmQuickMisSkins.h"
#include "support/sample_simulator.h"
#include "support/temp_folder.h"
#include "targets/fmAddOptions.h"
#include "targets/fmVarAirbaseOpts.h"
#include "tools/Form_Mother.h"
#include "tools/fmAddAircraft.h"
#include "tools/fmAllPlanes.h"
#include "tools/fmKestrix.h"
#include "tools/fmAIFlyables.h"
#include "tools/fmModPropertySetup.h"
#include "tools/fmTemplateList.h"

namespace desktop::testing {

// The lines of the section `header` of a mission, without their line ends.
inline std::vector<std::string> SectionLines(const std::filesystem::path& mission, const std::string& header) {
    std::ifstream in(mission, std::ios::binary);
    std::vector<std::string> lines;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("[")) {
            inSection = line == header;
            continue;
        }
        if (inSection) lines.push_back(line);
    }
    return lines;
}

inline std::vector<std::string> StationaryLines(const std::filesystem::path& mission) {
    return SectionLines(mission, "[NStationary]");
}

// A turn of the wheel by `angle` eighths of a degree (120 a notch) with the pointer at `at` in the widget
// (its middle when not given), delivered as Qt delivers the user's.
inline void TurnWheel(QWidget* widget, QPoint angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                      std::optional<QPointF> at = std::nullopt) {
    const QPointF place = at.value_or(QPointF(widget->width() / 2.0, widget->height() / 2.0));
    QWheelEvent turn(place, widget->mapToGlobal(place), QPoint(), angle, Qt::NoButton, modifiers,
                     Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&turn);
    qApp->notify(widget, &turn);
}

// The program started in a temporary program folder whose FBPath.txt names a copy of the sample
// simulator.
class EndToEnd : public ::testing::Test {
protected:
    // `settings`, when given, is written as the program's Sortiva.ini before it starts.
    explicit EndToEnd(const char* settings = nullptr) {
        if (settings) programFolder.write("Sortiva.ini", settings);
        programFolder.write("FBPath.txt", simulator.fbPathFile());
        // The map pictures the build drew, as the program folder holds them.
        std::filesystem::create_directory_symlink(SORTIVA_MAPS_FOLDER, programFolder.path() / "Maps");
        // The aircraft catalogue files, as the build lays them into the program folder.
        for (const char* catalogue : {"SVAircraftStructure.txt", "SVAircraftStructure_Fr.txt"})
            std::filesystem::copy_file(std::filesystem::path(SORTIVA_SOURCE_DIR) / "resources/aircraft_catalogue" / catalogue,
                                       programFolder.path() / catalogue);
        program.start();
    }

    sortiva::App& app() { return program.app(); }
    QtPlatform& platform() { return program.platform(); }

    // The Qt window of a form, once it is shown and exposed; null when Qt shows none.
    QWidget* shownWindow(const ui::Form& form) {
        QWidget* window = platform().windowOf(form);
        if (!window || !QTest::qWaitForWindowExposed(window)) return nullptr;
        return window->isVisible() ? window : nullptr;
    }

    // Opens a window as the program opens it (without a modal loop) and checks that Qt shows it.
    template <class Window>
    Window& open() {
        Window& window = app().form<Window>();
        platform().dispatch([&] { window.show(); });
        EXPECT_NE(shownWindow(window), nullptr) << window.name();
        return window;
    }

    // Opens a window, checks it, and closes it again, as a dialog's Cancel would.
    template <class Window>
    void openAndClose() {
        Window& window = open<Window>();
        platform().dispatch([&] { window.hide(); });
    }

    // What the window manager does for Alt+F4 or the title bar's close button: a close event to the window.
    void closeFromWindowManager(const ui::Form& form) {
        QWidget* window = platform().windowOf(form);
        ASSERT_TRUE(window && window->windowHandle()) << form.name();
        QCloseEvent close;
        QCoreApplication::sendEvent(window->windowHandle(), &close);
        QCoreApplication::processEvents();
    }

    // What a close by the window manager does to a window: a window that lasts the whole run hides with
    // its state, a dialog made afresh at each use is unloaded, and a dialog left only by its own commands
    // refuses it.
    enum class OnClose { Hides, Unloads, IsRefused };

    // Opens a window, closes it from the window manager, checks what became of it, and opens it again.
    template <class Window>
    void closeFromWindowManagerAndReopen(OnClose expected) {
        Window& window = open<Window>();
        const std::string name = window.name();
        closeFromWindowManager(window);
        switch (expected) {
        case OnClose::Hides:
            ASSERT_TRUE(app().formExists<Window>()) << name;
            EXPECT_EQ(&app().formObject<Window>(), &window) << name << " keeps its state";
            EXPECT_TRUE(window.isLoaded()) << name;
            EXPECT_FALSE(window.visible()) << name;
            EXPECT_FALSE(platform().windowOf(window)->isVisible()) << name;
            break;
        case OnClose::Unloads:
            EXPECT_FALSE(app().formExists<Window>()) << name << " is made afresh at its next use";
            break;
        case OnClose::IsRefused:
            EXPECT_TRUE(window.visible()) << name;
            EXPECT_TRUE(platform().windowOf(window)->isVisible()) << name;
            platform().dispatch([&] { window.hide(); });
            break;
        }
        openAndClose<Window>();
    }

    // A user's left click in the middle of a control's widget.
    void click(const ui::Control& control) {
        QWidget* widget = platform().widgetOf(control);
        ASSERT_NE(widget, nullptr) << control.name();
        ASSERT_TRUE(widget->isVisible()) << control.name();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Makes `window` the active window before the user acts in it, as it is when a user goes on working in
    // it: a closed drop-down leaves no window active on a screen without a window manager, where a desktop
    // gives the activation back to the window the user goes on clicking in; and a window manager that
    // activates a window a moment after it shows closes the menu or drop-down opened in it meanwhile.
    void makeActive(QWidget* window) {
        ASSERT_NE(window, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << window->windowTitle().toStdString();
    }

    // Opens a window's menu from its bar and the entries of `path` after it with the mouse; the last entry
    // runs. Each menu is waited for until it is the pop-up up and laid out, and each entry is pointed at
    // until the menu has made it its active entry before it is clicked: the click runs that entry and no
    // other.
    void clickMenu(ui::Form& window, std::initializer_list<const ui::Menu*> path) {
        QMenuBar* bar = platform().windowOf(window)->menuBar();
        ASSERT_NE(bar, nullptr);
        ASSERT_NO_FATAL_FAILURE(makeActive(bar->window()));
        // The menus of this bar are the pop-ups the step waits for (a submenu is the child of its menu).
        const auto menus = watchdog_.expect([bar](QWidget& popup) {
            if (!qobject_cast<QMenu*>(&popup)) return false;
            const QObject* up = &popup;
            while (up && up != bar) up = up->parent();
            return up == bar;
        });
        auto entry = path.begin();
        QAction* action = actionOf(bar->actions(), **entry);
        ASSERT_NE(action, nullptr) << (*entry)->name();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action).center());
        for (++entry; entry != path.end(); ++entry) {
            QMenu* menu = action->menu();
            ASSERT_NE(menu, nullptr) << (*entry)->name();
            ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }))
                << "the menu holding " << (*entry)->name() << " opens; active window: "
                << (QApplication::activeWindow() ? DescribeWindow(*QApplication::activeWindow()) : "none")
                << "; pop-up: "
                << (QApplication::activePopupWidget() ? DescribeWindow(*QApplication::activePopupWidget()) : "none");
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
            action = actionOf(menu->actions(), **entry);
            ASSERT_NE(action, nullptr) << (*entry)->name();
            ASSERT_TRUE(action->isEnabled()) << (*entry)->name();
            const QPoint at = menu->actionGeometry(action).center();
            ASSERT_EQ(menu->actionAt(at), action) << (*entry)->name();
            QTest::mouseMove(menu, at);
            ASSERT_TRUE(QTest::qWaitFor([menu, action] { return menu->activeAction() == action; }))
                << (*entry)->name() << " is the menu's active entry under the pointer; active: "
                << (menu->activeAction() ? menu->activeAction()->text().toStdString() : "none");
            QTest::mouseClick(menu, Qt::LeftButton, {}, at);
        }
    }

    // The Qt action of a menu entry among a bar's or a menu's actions, by its caption.
    static QAction* actionOf(const QList<QAction*>& actions, const ui::Menu& entry) {
        for (QAction* action : actions)
            if (action->text().remove('&').toStdString() == entry.caption()) return action;
        return nullptr;
    }

    // A user's click on a data row of a grid's Qt widget (row 1 is the first under the header).
    void clickGridRow(const ui::Grid& grid, int row) {
        auto* table = qobject_cast<QTableWidget*>(platform().widgetOf(grid));
        ASSERT_NE(table, nullptr) << grid.name();
        const QModelIndex cell = table->model()->index(row - grid.fixedRows(), 0);
        table->scrollTo(cell);
        const QPoint at = table->visualRect(cell).center();
        ASSERT_EQ(table->indexAt(at), cell) << grid.name() << " row " << row;
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    }

    // ---- Steps of the quick mission ----

    // The quick-mission window, brought up by the main window's Quick Mission command.
    sortiva::fmQuickMis& openQuickMission() {
        click(app().form<sortiva::fmSortiva>().imgQuickMis);
        sortiva::fmQuickMis& quickMis = app().form<sortiva::fmQuickMis>();
        EXPECT_NE(shownWindow(quickMis), nullptr);
        return quickMis;
    }

    // Chooses a map as the user does: a click on the map's name over the map opens the map list, a click on
    // the map there chooses it and closes the list.
    void chooseMap(const std::string& map) {
        bool clicked = false;
        withMapList([&] { click(app().form<sortiva::fmQuickMis>().lblMapName); },
                    [&] { clicked = clickInMapList(map); });
        EXPECT_TRUE(clicked) << map;
        EXPECT_FALSE(app().form<sortiva::fmMapList>().visible());
    }

    // A click on a map in the open map list's Qt widget; false when the list or the map is not shown.
    bool clickInMapList(const std::string& map) {
        sortiva::fmMapList& maps = app().form<sortiva::fmMapList>();
        if (!shownWindow(maps)) return false;
        auto* list = qobject_cast<QListWidget*>(platform().widgetOf(maps.lstMaps));
        if (!list) return false;
        const QList<QListWidgetItem*> items = list->findItems(QString::fromStdString(map), Qt::MatchExactly);
        if (items.size() != 1) return false;
        list->scrollToItem(items[0]);
        const QPoint at = list->visualItemRect(items[0]).center();
        if (list->itemAt(at) != items[0]) return false;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        return true;
    }

    // Runs a step that opens the map list modally, and `inList` once the list is open; should the list
    // stay open after `inList`, the test fails and the list is closed (modal_watchdog.h).
    template <class Opens, class InList>
    void withMapList(Opens opens, InList inList) {
        sortiva::fmMapList& maps = app().form<sortiva::fmMapList>();
        const QPointer<QTimer> waiting =
            whenShown([this, &maps]() -> QWidget* { return maps.visible() ? platform().windowOf(maps) : nullptr; },
                      [inList](QWidget&) { inList(); });
        opens();
        stopWaiting(waiting, "the map list");
    }

    // A route of two clicks, as the route map leaves it: start, midpoint and point 2 in metres, and two
    // picture points.
    void layRoute(sortiva::Side side, const std::vector<std::string>& points) {
        sortiva::fmQuickMis& w = app().form<sortiva::fmQuickMis>();
        for (ui::TextList* list : {&w.flyPoints(side), &w.pictureX(side), &w.pictureY(side)})
            list->clear();
        for (const std::string& point : points)
            w.flyPoints(side).addItem(point);
        for (const char* picture : {"1200", "4800"}) {
            w.pictureX(side).addItem(picture);
            w.pictureY(side).addItem(picture);
        }
    }

    // The quick-mission window on Midway and its fleet editor on the player's fleet (the lead carrier
    // alone), opened by the route map's Properties... over the player's fleet route.
    sortiva::fmNavalProperties& openFleetEditor() {
        sortiva::fmQuickMis& quickMis = openQuickMission();
        chooseMap("Midway");
        platform().dispatch([&] {
            layRoute(sortiva::Side::Player, {"40000 60000", "45000 65000", "50000 70000"});
            layRoute(sortiva::Side::AI, {"90000 60000", "85000 65000", "80000 70000"});
            quickMis.mnuProperties.userClick();
        });
        sortiva::fmNavalProperties& fleets = app().form<sortiva::fmNavalProperties>();
        EXPECT_NE(shownWindow(fleets), nullptr);
        return fleets;
    }

    // Presses and releases the mouse on the map picture's widget at each point (pixels of the picture),
    // the pointer moved there first, as a user lays a route point by point.
    void clickOnMap(Qt::MouseButton button, const std::vector<QPoint>& points) {
        QWidget* map = platform().widgetOf(app().form<sortiva::fmQuickMis>().picMap);
        ASSERT_NE(map, nullptr);
        for (const QPoint& point : points) {
            QTest::mouseMove(map, point);
            QTest::mousePress(map, button, {}, point);
            QTest::mouseRelease(map, button, {}, point);
        }
    }

    // The middle of a base icon of the map shown (the icon's corner in the map picture's units) in the map
    // widget's pixels, the map scrolled so that the base shows in the map's frame, where a user can point
    // at it; nothing when the base does not show in the window all the same.
    std::optional<QPoint> baseOnMap(sortiva::IconCorner corner) {
        sortiva::fmQuickMis& quickMis = app().form<sortiva::fmQuickMis>();
        QWidget* map = platform().widgetOf(quickMis.picMap);
        const double iconX = corner.x + sortiva::BaseIconSize / 2.0;
        const double iconY = corner.y + sortiva::BaseIconSize / 2.0;
        const QPoint base(toPixels(quickMis.picMap.toTwipsX(iconX)),
                          toPixels(quickMis.picMap.toTwipsY(iconY)));
        QWidget* frame = map->parentWidget();
        if (!frame->rect().contains(map->mapTo(frame, base)))
            platform().dispatch([&] {
                const QPoint shown = map->mapTo(frame, base);
                quickMis.picMap.move(int(quickMis.picMap.left() + toTwips(frame->width() / 2 - shown.x())),
                                     int(quickMis.picMap.top() + toTwips(frame->height() / 2 - shown.y())));
            });
        QWidget* window = map->window();
        if (window->childAt(map->mapTo(window, base)) != map) return std::nullopt;
        return base;
    }

    // Opens the additional options with a click on the quick mission's button, ticks the Axis (blue)
    // airbase column with the mouse (anti-aircraft fire, which offers its light guns, the six guns and the
    // searchlights), runs `more` in the dialog, and closes the dialog from its title bar.
    void tickAxisAirbaseColumn(const std::function<void(sortiva::fmAddOptions&)>& more = {}) {
        sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
        bool ticked = false;
        whenShown([&] { return platform().windowOf(options); },
                  [&](QWidget& window) {
                      click(options.chkAABlue);
                      EXPECT_TRUE(options.chkAALightBlue.ticked());
                      for (ui::CheckBox* gun : options.airbaseOptions(sortiva::Army::Axis).guns)
                          click(*gun);
                      click(options.chkSearchLightBlue);
                      if (more) more(options);
                      ticked = options.chkAABlue.ticked() && options.chkSearchLightBlue.ticked() &&
                               options.chkBlueGun6.ticked();
                      window.close();
                  });
        click(app().form<sortiva::fmQuickMis>().imgAddOpts);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !options.visible(); }));
        ASSERT_TRUE(ticked);
    }

    // ---- Steps of the mission editor ----

    // Runs `act` on a modal window once `find` finds it shown, looking every few milliseconds while the
    // command that opens it runs its modal loop. The window is one the test waits for until it shows and
    // while `act` runs in it; left up after `act`, it is a window nobody waits for any more. A window that
    // never shows fails the test, and whatever modal window is up then is closed, so that the command
    // returns. Gives the wait, which stopWaiting() ends.
    QPointer<QTimer> whenShown(std::function<QWidget*()> find, std::function<void(QWidget&)> act) {
        auto* poll = new QTimer(&pollContext_);
        auto attempts = std::make_shared<int>(0);
        auto awaited = std::make_shared<ModalWatchdog::Expectation>(
            watchdog_.expect([find](QWidget& window) { return find() == &window; }));
        QObject::connect(
            poll, &QTimer::timeout, poll,
            [this, poll, attempts, awaited, find = std::move(find), act = std::move(act)] {
                if (QWidget* window = find(); window && window->isVisible()) {
                    poll->deleteLater();
                    poll->stop();
                    const auto answered =
                        watchdog_.expect([shown = QPointer<QWidget>(window)](QWidget& up) { return &up == shown; });
                    awaited->reset();
                    act(*window);
                } else if (++*attempts > 500) {
                    poll->deleteLater();
                    poll->stop();
                    awaited->reset();
                    QWidget* modal = QApplication::activeModalWidget();
                    ADD_FAILURE() << "the expected modal window did not show"
                                  << (modal ? "; closed instead: " + DescribeWindow(*modal) : std::string());
                    if (modal) CloseWindow(platform(), *modal);
                }
            });
        poll->start(10);
        return poll;
    }

    // Ends a wait of whenShown() once the step that was to open its window has returned: a window that has
    // not shown by then fails the test now, and nothing runs for it later.
    static void stopWaiting(const QPointer<QTimer>& waiting, const char* window) {
        if (!waiting || !waiting->isActive()) return;
        delete waiting.data();
        ADD_FAILURE() << window << " did not show";
    }

    // The editor's fixture single.mis with its properties file in the simulator's single-mission folder.
    std::filesystem::path placeSingleMission() {
        const std::filesystem::path mission = simulator.path() / "Missions/Single/DE/single.mis";
        std::filesystem::copy_file(sortiva::testing::EditorFixture("single.mis"), mission);
        std::filesystem::copy_file(sortiva::testing::EditorFixture("single.properties"),
                                   mission.parent_path() / "single.properties");
        return mission;
    }

    // Qt's own file dialog, answered with `path` as a user answers it, for the step `opens`.
    void withFileDialog(const std::filesystem::path& path, const std::function<void()>& opens) {
        platform().setNativeDialogs(false);
        const QPointer<QTimer> waiting =
            whenShown([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                      [path](QWidget& window) {
                          AnswerFileDialog(static_cast<QFileDialog&>(window), QString::fromStdString(path.string()));
                      });
        opens();
        stopWaiting(waiting, "the file dialog");
    }

    // Edit Mission... with `path` chosen in Qt's own open dialog.
    void openEditorMission(const std::filesystem::path& path) {
        withFileDialog(path, [this] { click(app().form<sortiva::fmSortiva>().imgOpen); });
    }

    // A user's choice of the entry `text` in a list: a click opens its drop-down, a click on the entry
    // chooses it.
    void chooseEntry(const ui::ComboBox& list, const std::string& text) {
        auto* combo = qobject_cast<QComboBox*>(platform().widgetOf(list));
        ASSERT_NE(combo, nullptr) << list.name();
        const int index = combo->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text << " in " << list.name();
        const auto dropDown = expectDropDowns();
        ASSERT_NO_FATAL_FAILURE(makeActive(combo->window()));
        ASSERT_TRUE(combo->isVisible()) << list.name();
        // An editable box opens its entries from its arrow, at its right end; its middle is its text.
        const QPoint opener =
            combo->isEditable() ? QPoint(combo->width() - 4, combo->height() / 2) : combo->rect().center();
        QTest::mouseClick(combo, Qt::LeftButton, {}, opener);
        ASSERT_EQ(list.form().activeControl(), &list) << "the list takes the focus";
        QAbstractItemView* entries = combo->view();
        ASSERT_TRUE(QTest::qWaitFor([entries] { return entries->isVisible(); })) << list.name();
        const QModelIndex entry =
            entries->model()->index(index, combo->modelColumn(), combo->rootModelIndex());
        pickInDropDown(*entries, entry, combo->mapToGlobal(opener));
        EXPECT_EQ(list.text(), text) << list.name();
    }

    // The drop-downs of lists are pop-ups the step waits for, while the expectation lives.
    ModalWatchdog::Expectation expectDropDowns() {
        return watchdog_.expect([](QWidget& popup) {
            auto* combo = qobject_cast<QComboBox*>(popup.parentWidget());
            return combo && combo->view()->window() == &popup;
        });
    }

    // A click on `entry` in an open drop-down: the entry is scrolled into view and pointed at until the
    // drop-down has made it its current entry, which the click then chooses and the drop-down closes; the
    // entries may be wider than a narrow list's drop-down, so the pointer goes to the middle of what shows.
    // `openedAt` is where a click opened the drop-down (global): Qt takes no choice there until the
    // double-click time has passed or the pointer has moved away from it, so the pointer moves away first.
    void pickInDropDown(QAbstractItemView& entries, const QModelIndex& entry,
                        std::optional<QPoint> openedAt = std::nullopt) {
        const std::string name = entry.data().toString().toStdString();
        entries.scrollTo(entry);
        QWidget* viewport = entries.viewport();
        const QPoint at(viewport->width() / 2, entries.visualRect(entry).center().y());
        ASSERT_EQ(entries.indexAt(at), entry) << name;
        if (openedAt && (viewport->mapToGlobal(at) - *openedAt).manhattanLength() <= 9)
            for (const QPoint step : {QPoint(0, 20), QPoint(0, -20), QPoint(20, 0), QPoint(-20, 0)})
                if (viewport->rect().contains(at + step)) {
                    QTest::mouseMove(viewport, at + step);
                    break;
                }
        QTest::mouseMove(viewport, at);
        ASSERT_TRUE(QTest::qWaitFor([&] { return entries.currentIndex() == entry; }))
            << name << " is the drop-down's entry under the pointer";
        // A drop-down that edits a grid's cell goes with its choice.
        const QPointer<QAbstractItemView> shown(&entries);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !shown || !shown->isVisible(); }))
            << name << " chosen, the drop-down closes";
    }

    // The same for a list that shows over its label when the mouse moves onto the label.
    void chooseEntry(const ui::Label& label, const ui::ComboBox& list, const std::string& text) {
        QWidget* caption = platform().widgetOf(label);
        ASSERT_NE(caption, nullptr) << label.name();
        QTest::mouseMove(caption, QPoint(5, caption->height() / 2));
        QWidget* combo = platform().widgetOf(list);
        ASSERT_TRUE(QTest::qWaitFor([combo] { return combo && combo->isVisible(); })) << list.name();
        chooseEntry(list, text);
    }

    // A title dialog of Save As: the title typed over the prefilled one, Create Mission and Close
    // clicked; `button` is the main window's command that opens it.
    template <class Dialog>
    void saveThroughTitleDialog(const ui::Control& button, const std::string& title) {
        whenShown(
            [this]() -> QWidget* {
                if (!app().template formExists<Dialog>()) return nullptr;
                return platform().windowOf(app().template formObject<Dialog>());
            },
            [this, title](QWidget&) {
                Dialog& dialog = app().form<Dialog>();
                auto* box = qobject_cast<QLineEdit*>(platform().widgetOf(dialog.titleBox));
                ASSERT_NE(box, nullptr);
                QTest::mouseClick(box, Qt::LeftButton);
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(box, QString::fromStdString(title));
                click(dialog.imgCreate);
                click(dialog.imgCancel);
            });
        click(button);
    }

    // A click on the row `text` of a list's Qt widget: on the row's text, or on its check box.
    enum class RowPart { Text, CheckBox };
    void clickRow(const ui::ListBox& list, const std::string& text, RowPart part = RowPart::Text) {
        auto* widget = qobject_cast<QListWidget*>(platform().widgetOf(list));
        ASSERT_NE(widget, nullptr) << list.name();
        const QList<QListWidgetItem*> items =
            widget->findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << text << " in " << list.name();
        widget->scrollToItem(items[0]);
        const QRect row = widget->visualItemRect(items[0]);
        QStyleOptionViewItem option;
        option.initFrom(widget);
        option.rect = row;
        option.features = QStyleOptionViewItem::HasCheckIndicator;
        const QRect box =
            widget->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, widget);
        const QPoint at = part == RowPart::CheckBox ? box.center() : row.center();
        ASSERT_EQ(widget->itemAt(at), items[0]) << text << " in " << list.name();
        QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at);
        QTest::qWait(0);
    }

    // The Change Planes dialog, opened modally by `opener`; `inDialog` runs once it shows.
    void withChangePlanes(const ui::Control& opener, std::function<void(sortiva::fmFlyable&)> inDialog) {
        whenShown(
            [this]() -> QWidget* {
                if (!app().formExists<sortiva::fmFlyable>()) return nullptr;
                return platform().windowOf(app().formObject<sortiva::fmFlyable>());
            },
            [this, inDialog](QWidget&) { inDialog(app().form<sortiva::fmFlyable>()); });
        click(opener);
    }

    std::filesystem::path missionFile() const {
        return std::filesystem::path(sortiva::mainSV().SingleMisDir) / "SortivaQuick.mis";
    }

    QObject pollContext_;
    sortiva::testing::SampleSimulator simulator;
    sortiva::testing::TempFolder programFolder;
    DesktopProgram program{*static_cast<QApplication*>(QCoreApplication::instance()), programFolder.text(),
                           ""};
    ModalWatchdog watchdog_{program.platform()};
};

}  // namespace desktop::testing
