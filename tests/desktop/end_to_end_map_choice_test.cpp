// The map list in the real program: opened from the map's name or from the keyboard, a map chosen with
// the mouse or the keys, and the map name and the map area that follow.
#include <QApplication>

#include "desktop/label_view.h"
#include "desktop/units.h"
#include "end_to_end_fixture.h"
#include "shell/maps.h"

namespace desktop::testing {
namespace {

TEST_F(EndToEnd, ChoosingAMapInTheListChangesTheMapNameAndTheMapArea) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    auto* name = dynamic_cast<LabelWidget*>(platform().widgetOf(quickMis.lblMapName));
    QWidget* map = platform().widgetOf(quickMis.picMap);
    ASSERT_TRUE(name && map);
    EXPECT_EQ(name->text().toStdString(), "Ardennes Summer - (\"Scroll Mouse Wheel\" to move map)");

    // The list opens over the top left of the map.
    QPoint listCorner, windowCorner;
    withMapList([&] { click(quickMis.lblMapName); },
                [&] {
                    listCorner = platform().windowOf(app().form<sortiva::fmMapList>())->geometry().topLeft();
                    windowCorner = platform().windowOf(quickMis)->geometry().topLeft();
                    clickInMapList("Kiev");
                });
    EXPECT_EQ(listCorner - windowCorner, QPoint(toPixels(220), toPixels(2000)));
    EXPECT_EQ(sortiva::CurrentMap(), "Kiev");

    // A picture higher than the frame, which starts scrolled to its end.
    chooseMap("Manchuria");
    EXPECT_EQ(sortiva::CurrentMap(), "Manchuria");
    EXPECT_EQ(name->text().toStdString(), "Manchuria - (\"Scroll Mouse Wheel\" to move map)");
    EXPECT_EQ(map->geometry(), pixelRect(0, -4250, 7875, 12550));

    // A map without a row of its own after it: the frame's size, not the height of the map before.
    chooseMap("Gulf of Finland");
    EXPECT_EQ(name->text().toStdString(), "Gulf of Finland");
    EXPECT_EQ(map->geometry(), pixelRect(0, 0, 7875, 8295));
}

TEST_F(EndToEnd, TheMapListClosedByTheWindowManagerKeepsItsMapsForTheNextChoice) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    sortiva::fmMapList& maps = app().form<sortiva::fmMapList>();
    chooseMap("Kiev");
    const int count = maps.lstMaps.listCount();
    ASSERT_GT(count, 1);
    withMapList([&] { click(quickMis.lblMapName); }, [&] { closeFromWindowManager(maps); });
    EXPECT_FALSE(maps.visible());
    EXPECT_EQ(maps.lstMaps.listCount(), count);
    EXPECT_EQ(sortiva::CurrentMap(), "Kiev") << "the map stays chosen";
    chooseMap("Crimea");
    EXPECT_EQ(sortiva::CurrentMap(), "Crimea");
}

TEST_F(EndToEnd, TheMapListIsReachedAndUsedWithTheKeyboard) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    sortiva::fmMapList& maps = app().form<sortiva::fmMapList>();
    QWidget* window = platform().windowOf(quickMis);
    ASSERT_NE(window, nullptr);
    // A key pressed in the quick-mission window goes to the control that has its focus.
    auto pressInQuickMission = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        ASSERT_NE(window->focusWidget(), nullptr);
        QTest::keyClick(window->focusWidget(), key, modifiers);
    };

    // The list takes the keys as it opens.
    auto keyInList = [&](Qt::Key key) {
        QWidget* list = platform().widgetOf(maps.lstMaps);
        const bool focused = QTest::qWaitFor([&] { return QApplication::focusWidget() == list; });
        EXPECT_TRUE(focused) << "the map list has the keyboard focus";
        QTest::keyClick(focused ? QApplication::focusWidget() : list, key);
    };

    // Ctrl+M opens the list; Esc closes it without choosing.
    bool shown = false;
    withMapList([&] { pressInQuickMission(Qt::Key_M, Qt::ControlModifier); },
                [&] {
                    shown = shownWindow(maps) != nullptr;
                    keyInList(Qt::Key_Escape);
                });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(maps.visible());
    EXPECT_EQ(sortiva::CurrentMap(), "Ardennes Summer");

    // A move down the list chooses the next map and closes the list.
    withMapList([&] { pressInQuickMission(Qt::Key_M, Qt::ControlModifier); },
                [&] { keyInList(Qt::Key_Down); });
    EXPECT_FALSE(maps.visible());
    EXPECT_EQ(sortiva::CurrentMap(), maps.lstMaps.list(1));
    EXPECT_EQ(quickMis.lblMapName.caption().rfind(maps.lstMaps.list(1), 0), 0u);
}

// Ctrl+M reaches the window whatever holds its focus: a control, the menu bar left in its keyboard mode by a
// menu closed with Esc (which a click on the window's background leaves there), or nothing at all.
TEST_F(EndToEnd, CtrlMOpensTheMapListWhateverHasTheFocus) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    sortiva::fmMapList& maps = app().form<sortiva::fmMapList>();
    FormWindow* window = platform().windowOf(quickMis);
    ASSERT_TRUE(window && window->menuBar());

    auto escapedMenu = [&] {
        makeActive(window);
        QMenu* menu = actionOf(window->menuBar()->actions(), quickMis.mnuFile)->menu();
        const auto opened = watchdog_.expect([menu](QWidget& popup) { return &popup == menu; });
        QTest::mouseClick(window->menuBar(), Qt::LeftButton, {},
                          window->menuBar()->actionGeometry(menu->menuAction()).center());
        ASSERT_TRUE(QTest::qWaitFor([menu] { return QApplication::activePopupWidget() == menu; }));
        QTest::keyClick(menu, Qt::Key_Escape);
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
    };
    // A click on the window's background, in a gap between its frames.
    auto blankClick = [&] {
        QWidget* client = window->client();
        for (int y = client->height() / 2; y < client->height(); y += 8)
            for (int x = client->width() / 2; x < client->width(); x += 2)
                if (!client->childAt(x, y))
                    return QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(x, y));
        FAIL() << "the window has no gap between its frames";
    };
    const struct {
        const char* before;
        std::function<void()> step;
    } cases[] = {
        {"a menu closed with Esc", escapedMenu},
        {"a menu closed with Esc, then a click on a blank part",
         [&] {
             escapedMenu();
             blankClick();
         }},
        {"no widget with the focus",
         [&] {
             ASSERT_NE(window->focusWidget(), nullptr);
             window->focusWidget()->clearFocus();
             ASSERT_EQ(window->focusWidget(), nullptr);
         }},
    };
    // The map takes the focus at the first movement over the window, as it has for a user working in it.
    ASSERT_NO_FATAL_FAILURE(blankClick());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        ASSERT_NO_FATAL_FAILURE(c.step());
        makeActive(window);
        // As the user types it: to the window, which hands it to whatever has its focus.
        bool shown = false;
        withMapList([&] { QTest::keyClick(window->windowHandle(), Qt::Key_M, Qt::ControlModifier); },
                    [&] {
                        shown = true;
                        closeFromWindowManager(maps);
                    });
        EXPECT_TRUE(shown);
    }
}

}  // namespace
}  // namespace desktop::testing
