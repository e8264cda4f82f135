// The fleet editor under a real window manager (Xvfb with openbox), clicked through the X server with
// xdotool as a user clicks: Qt's X11 platform pairs a press on a pop-up's entry with the next press on the
// water picture into a double click, a pop-up that comes up late lies under a pointer already on its way
// to the water, and a press that follows a pop-up's close is taken in before the pop-up's loop returns.
// While xdotool runs, the test's event loop does not: the program takes in the clicks afterwards, as a
// busy program does.
#include <QApplication>
#include <QMenu>
#include <functional>

#include "desktop/picture_box_view.h"
#include "end_to_end_fixture.h"
#include "naval/fmNavalProperties.h"
#include "window_manager_display.h"

namespace desktop::testing {
namespace {

// Picture units of the water picture per pixel: 1.2 units a twip, 15 twips a pixel.
constexpr double unitsPerPixel = 18;

class FleetEditorUnderWindowManager : public EndToEnd {
protected:
    void SetUp() override {
        if (!sortiva::testing::WindowManagerDisplay::available())
            GTEST_SKIP() << "no Xvfb, openbox, xdotool, xprop or xwininfo";
        ASSERT_TRUE(sortiva::testing::WindowManagerDisplay::windowManagerRunning());
        // The ship pop-ups are the windows these tests wait for.
        popups_ = watchdog_.expect([](QWidget& popup) { return qobject_cast<QMenu*>(&popup) != nullptr; });
    }

    // Two destroyers of the fleet shown, as its pop-up names them and as the fleet list does.
    struct ShipType {
        QString caption;
        std::string code;
    };
    ShipType destroyer(int which) {
        const bool allied =
            app().form<sortiva::fmNavalProperties>().ShownFleetArmy() == sortiva::Army::Allied;
        if (which == 1)
            return allied ? ShipType{"Ward DD139", "USSWardDD139"} : ShipType{"Kagero DD41", "IJNKageroDD41"};
        return allied ? ShipType{"Dent DD116", "USSDentDD116"} : ShipType{"Arashi DD41", "IJNArashiDD41"};
    }

    // The fleet editor on Midway's player fleet (its lead carrier alone), active.
    sortiva::fmNavalProperties& openActiveFleetEditor() {
        sortiva::fmNavalProperties& fleets = openFleetEditor();
        QWidget* window = shownWindow(fleets);
        EXPECT_TRUE(window && sortiva::testing::TakesTheFocus(*window->windowHandle()));
        return fleets;
    }

    // The first destroyer added to the fleet shown, at 3000, 4500, and drawn; its entry.
    std::string addDestroyer() {
        sortiva::fmNavalProperties& fleets = app().form<sortiva::fmNavalProperties>();
        const std::string entry = destroyer(1).code + " 3000 4500 1";
        platform().dispatch([&] {
            fleets.ShownFleet().addItem(entry);
            fleets.DrawShipIcons("");
        });
        return entry;
    }

    QWidget* water() { return platform().widgetOf(app().form<sortiva::fmNavalProperties>().picWater); }
    QPoint onScreen(double x, double y) {
        return water()->mapToGlobal(QPoint(int(x / unitsPerPixel), int(y / unitsPerPixel)));
    }
    static QStringList pointerTo(QPoint at) {
        return {"mousemove", QString::number(at.x()), QString::number(at.y())};
    }
    static void xdotool(const QStringList& steps) { sortiva::testing::ToolOutput("xdotool", steps); }

    // Clicks that open a pop-up (`open`), and `act` on the pop-up once it is up, within its loop (the
    // program waits in it); then waits until the pop-up has closed.
    void onPopUp(const QStringList& open, const std::function<void(QMenu&)>& act) {
        bool acted = false;
        const auto waiting = whenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                                       [&](QWidget& popup) {
                                           act(static_cast<QMenu&>(popup));
                                           acted = true;
                                       });
        xdotool(open);
        EXPECT_TRUE(QTest::qWaitFor([&] { return acted && QApplication::activePopupWidget() == nullptr; }, 20000))
            << "the pop-up showed and closed";
        stopWaiting(waiting, "the ship pop-up");
    }
    static QPoint entryOnScreen(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions())
            if (action->text() == text) return menu.mapToGlobal(menu.actionGeometry(action).center());
        ADD_FAILURE() << "no entry " << text.toStdString();
        return {};
    }

    // Whether the kept fleet picture (without the pointer's transient drawing) shows a ship icon (red or
    // blue) around the screen point `at`.
    bool shipDrawnAround(QPoint at) {
        const QImage& kept = static_cast<PictureBoxWidget*>(water())->canvas();
        const QPoint centre = water()->mapFromGlobal(at);
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -8; dx <= 8; ++dx) {
                const QPoint pixel = centre + QPoint(dx, dy);
                if (!kept.rect().contains(pixel)) continue;
                const QColor colour = kept.pixelColor(pixel);
                if (colour.saturation() > 150 && colour.value() > 120) return true;
            }
        return false;
    }

private:
    ModalWatchdog::Expectation popups_;
};

// Counts the user's presses of the left button as Qt hands them to a widget, before the program sees them.
class PressesReaching : public QObject {
public:
    explicit PressesReaching(QWidget& widget) : widget_(widget) { qApp->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == &widget_ && event->type() == QEvent::MouseButtonPress && event->spontaneous() &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            ++count;
        return false;
    }

private:
    QWidget& widget_;
};

// A type chosen with a click on its entry and the ship placed with a click on the same spot just after:
// Qt reports that second press as a double click begun on the pop-up; the ship is placed all the same,
// and drawn at once.
TEST_F(FleetEditorUnderWindowManager, AShipPlacedWhereItsEntryWasIsPlacedAndDrawnAtOnce) {
    sortiva::fmNavalProperties& fleets = openActiveFleetEditor();
    ui::TextList& fleet = fleets.ShownFleet();
    ASSERT_EQ(fleet.listCount(), 1);
    const ShipType type = destroyer(1);
    QPoint entry;
    onPopUp(pointerTo(onScreen(3000, 1500)) << "click" << "3", [&](QMenu& menu) {
        entry = entryOnScreen(menu, type.caption);
        xdotool(pointerTo(entry) << "click" << "1");
    });
    // The click that places the ship, on the spot of the entry, within the double-click time.
    xdotool({"click", "1"});
    ASSERT_TRUE(QTest::qWaitFor([&] { return fleet.listCount() == 2; }, 15000))
        << "the second click placed no ship; the fleet holds " << fleet.listCount() << ", the type chosen: \""
        << fleets.editing.ShipMenuChoice << "\", waiting for its place: " << fleets.editing.NewShipArmed
        << fleets.editing.ShipMenuPicked;
    EXPECT_TRUE(fleet.list(1).starts_with(type.code + " ")) << fleet.list(1);
    EXPECT_TRUE(shipDrawnAround(entry)) << "the new ship is drawn where it was placed";
}

// A right click on a destroyer (Ward in the Allied fleet) while the program is busy, the pointer already gone
// on to open water: the pop-up comes up at Ward, where it was asked for, and a right click that lands on it
// chooses nothing. Esc, then a ship of another type added on open water: Ward stays.
TEST_F(FleetEditorUnderWindowManager, ARightClickThatLandsOnALatePopUpDeletesNoShip) {
    sortiva::fmNavalProperties& fleets = openActiveFleetEditor();
    ui::TextList& fleet = fleets.ShownFleet();
    const std::string ward = addDestroyer();
    const QPoint wardOnScreen = onScreen(3000, 4500);
    onPopUp(pointerTo(wardOnScreen) << "click" << "3" << pointerTo(onScreen(9000, 1500)), [&](QMenu& menu) {
        EXPECT_LE((menu.geometry().topLeft() - wardOnScreen).manhattanLength(), 2)
            << "the pop-up came up at " << menu.geometry().x() << "," << menu.geometry().y() << ", not at the ship";
        // The user's right click on the water, which a pop-up under the pointer takes on its first entry;
        // then Esc, which closes a pop-up that is still up.
        xdotool(pointerTo(entryOnScreen(menu, "Delete")) << "click" << "3" << "sleep" << "0.3" << "key" << "Escape");
    });
    ASSERT_EQ(fleet.listCount(), 2) << "the ship was deleted";
    EXPECT_EQ(fleet.list(1), ward);

    onPopUp(pointerTo(onScreen(9000, 1500)) << "click" << "3", [&](QMenu& menu) {
        xdotool(pointerTo(entryOnScreen(menu, destroyer(2).caption)) << "click" << "1");
    });
    xdotool(pointerTo(onScreen(12000, 6000)) << "click" << "1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return fleet.listCount() == 3; }, 15000)) << fleet.listCount();
    EXPECT_EQ(fleet.list(1), ward);
    EXPECT_TRUE(fleet.list(2).starts_with(destroyer(2).code + " ")) << fleet.list(2);
}

// A press on a ship just after its pop-up closed with Esc, taken in while the right click's handler still
// waits in the pop-up's loop: it reaches the ship once that handler has gone on, so the ship is taken and
// dropped again by its release, not left out of the fleet picture.
TEST_F(FleetEditorUnderWindowManager, APressTakenInAsThePopUpClosesReachesTheShipAfterTheHandler) {
    sortiva::fmNavalProperties& fleets = openActiveFleetEditor();
    ui::TextList& fleet = fleets.ShownFleet();
    const std::string ship = addDestroyer();
    const QPoint shipOnScreen = onScreen(3000, 4500);
    const PressesReaching presses(*water());
    onPopUp(pointerTo(shipOnScreen) << "click" << "3", [&](QMenu& menu) {
        QTest::keyClick(&menu, Qt::Key_Escape);
        // The pop-up's window and its hold of the pointer go before the press comes.
        QCoreApplication::processEvents();
        xdotool({"mousedown", "1"});
        EXPECT_TRUE(QTest::qWaitFor([&] { return presses.count == 1; }, 10000)) << "the press came";
    });
    xdotool({"mouseup", "1"});
    EXPECT_TRUE(QTest::qWaitFor([&] { return fleet.list(1) == ship; }, 10000)) << "the ship reads " << fleet.list(1);
    EXPECT_TRUE(shipDrawnAround(shipOnScreen)) << "the ship is drawn";
}

}  // namespace
}  // namespace desktop::testing
