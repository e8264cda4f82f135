#pragma once

// The program as a user meets it: started as its entry starts it, on the Qt platform, against a copy of
// the sample simulator, its windows shown by Qt and its commands driven with Qt's own mouse input. Each
// window and each step has a helper here, so that a new window or command adds its own; the tests of a
// window or a road of the program stand in their own end_to_end_<topic>_test.cpp.
#include <QListWidget>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "desktop/program_start.h"
#include "desktop_fixture.h"
#include "editor/fmFlyable.h"
#include "generator/fmAdvanced.h"
#include "generator/fmFlyableList.h"
#include "generator/fmMapList.h"
#include "generator/fmMisDescription.h"
#include "generator/fmMultiSettings.h"
#include "generator/fmQuickMis.h"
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

namespace desktop::testing {

// The program started in a temporary program folder whose FBPath.txt names a copy of the sample
// simulator.
class EndToEnd : public ::testing::Test {
protected:
    EndToEnd() {
        programFolder.write("FBPath.txt", simulator.fbPathFile());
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

    // A user's left click in the middle of a control's widget.
    void click(const ui::Control& control) {
        QWidget* widget = platform().widgetOf(control);
        ASSERT_NE(widget, nullptr) << control.name();
        ASSERT_TRUE(widget->isVisible()) << control.name();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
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
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items[0]).center());
        return true;
    }

    // Runs a step that opens the map list modally, and `inList` once the list is open; should the list
    // stay open, it is closed after a few seconds so that the test goes on (and fails).
    template <class Opens, class InList>
    void withMapList(Opens opens, InList inList) {
        sortiva::fmMapList& maps = app().form<sortiva::fmMapList>();
        // The step's own events may run before the list opens: the list is looked for until it is there.
        QTimer inside, guard;
        guard.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [&] {
            if (!maps.visible()) return;
            inside.stop();
            inList();
        });
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (maps.visible()) platform().dispatch([&] { maps.hide(); });
        });
        inside.start(10);
        guard.start(5000);
        opens();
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

    std::filesystem::path missionFile() const {
        return std::filesystem::path(sortiva::mainSV().SingleMisDir) / "SortivaQuick.mis";
    }

    sortiva::testing::SampleSimulator simulator;
    sortiva::testing::TempFolder programFolder;
    DesktopProgram program{*static_cast<QApplication*>(QCoreApplication::instance()), programFolder.text(),
                           ""};
};

}  // namespace desktop::testing
