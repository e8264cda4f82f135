// The fleet editor in the real program on Midway, with real clicks and drags on its water picture and
// real choices in its pop-ups: a ship placed, retyped and dragged, a group dropped on the lead carrier,
// the grid shown; Create Mission then names the new ship and writes its road.
#include <QMenu>
#include <fstream>

#include "core/numbers.h"
#include "desktop/form_window.h"
#include "desktop/picture_box_view.h"
#include "end_to_end_fixture.h"
#include "screenshots.h"
#include "naval/fmNavalProperties.h"
#include "naval/fmNavalSpacing.h"
#include "shell/language.h"
#include "shell/shared_routines.h"

namespace desktop::testing {
namespace {

// Picture units of the water picture per pixel: 1.2 units a twip, 15 twips a pixel.
constexpr double unitsPerPixel = 18;

QPoint PixelOf(double x, double y) {
    return QPoint(int(x / unitsPerPixel), int(y / unitsPerPixel));
}

struct FleetEditor : EndToEnd {
    QWidget* water() { return platform().widgetOf(app().form<sortiva::fmNavalProperties>().picWater); }

    // A right click on the water picture and the entry `text` chosen in the pop-up that opens.
    void chooseFromPopUp(QPoint at, const QString& text) {
        bool chosen = false;
        whenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [&chosen, text](QWidget& window) {
                      auto& menu = static_cast<QMenu&>(window);
                      for (QAction* action : menu.actions())
                          if (action->text() == text && action->isEnabled()) {
                              menu.setActiveAction(action);
                              chosen = true;
                          }
                      QTest::keyClick(&menu, chosen ? Qt::Key_Return : Qt::Key_Escape);
                  });
        QTest::mouseMove(water(), at);
        QTest::mousePress(water(), Qt::RightButton, {}, at);
        QTest::mouseRelease(water(), Qt::RightButton, {}, at);
        EXPECT_TRUE(chosen) << text.toStdString();
    }

    void leftDrag(QPoint from, QPoint to) {
        QTest::mouseMove(water(), from);
        QTest::mousePress(water(), Qt::LeftButton, {}, from);
        QTest::mouseMove(water(), (from + to) / 2);
        QTest::mouseMove(water(), to);
        QTest::mouseRelease(water(), Qt::LeftButton, {}, to);
    }

    // The window as it shows (screenshots.h).
    void screenshot(const sortiva::fmNavalProperties& fleets, const char* name) {
        QWidget* window = platform().windowOf(fleets);
        ASSERT_NE(window, nullptr);
        KeepScreenshot(*window, std::string(name) + ".png");
    }
};

TEST_F(FleetEditor, OnMidwayAShipIsPlacedRetypedAndDraggedAndAGroupDroppedOnTheCarrier) {
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    sortiva::fmNavalProperties& fleets = openFleetEditor();
    ASSERT_NE(shownWindow(fleets), nullptr);
    sortiva::fmQuickMis& quickMis = app().form<sortiva::fmQuickMis>();
    EXPECT_EQ(fleets.owner(), &quickMis);
    // The window pictures of the program folder, which this test's program folder lacks.
    const std::string pictures = std::string(SORTIVA_MAPS_FOLDER) + "/../Pictures/";
    platform().dispatch([&] {
        fleets.picWater.setPicture(platform().loadPicture(pictures + "NavalWater.png"));
        for (auto [picture, file] : {std::pair{&fleets.picPlyrRed, "PlyrRed.png"}, {&fleets.picPlyrBlue, "PlyrBlue.png"},
                                     {&fleets.picAIRed, "AIRed.png"}, {&fleets.picAIBlue, "AIBlue.png"}})
            *picture = platform().loadPicture(pictures + file);
        fleets.DrawShipIcons("");
    });
    ui::TextList& fleet = fleets.ShownFleet();
    ASSERT_EQ(fleet.listCount(), 1);
    const bool allied = fleets.ShownFleetArmy() == sortiva::Army::Allied;
    const std::string classOf1 = allied ? "USSKiddDD661" : "IJNKageroDD41";

    // A right click on open water, "Kidd DD661" chosen, and a left click that places it.
    chooseFromPopUp(PixelOf(3000, 3000), allied ? "Kidd DD661" : "Kagero DD41");
    QTest::mouseMove(water(), PixelOf(4500, 3600));
    QTest::mouseClick(water(), Qt::LeftButton, {}, PixelOf(4500, 3600));
    ASSERT_EQ(fleet.listCount(), 2);
    EXPECT_TRUE(fleet.list(1).starts_with(classOf1 + " ")) << fleet.list(1);
    // Retyped in its place to the Tashkent, then dragged.
    const std::string retyped = allied ? "Tashkent" : "Niobe";
    chooseFromPopUp(PixelOf(4500, 3600), QString::fromStdString(retyped));
    EXPECT_EQ(fleet.list(1), retyped + " 4500 3600 1");
    leftDrag(PixelOf(4500, 3600), PixelOf(6300, 6300));
    EXPECT_EQ(fleet.list(1), retyped + " 6300 6300 1");

    // Group 1's icon dropped on the lead carrier: it takes the carrier, both options switch to Carrier.
    ui::TextList& own = fleets.ShownOwnGroups();
    ASSERT_GE(own.listCount(), 1);
    const std::string icon = own.list(0);
    const double iconX = sortiva::core::valueOf(sortiva::GetField(icon, " ", 1));
    const double iconY = sortiva::core::valueOf(sortiva::GetField(icon, " ", 2));
    leftDrag(PixelOf(iconX + 290, iconY + 290), PixelOf(8570, 4880));
    EXPECT_EQ(sortiva::GetField(own.list(0), " ", 3), "0") << own.list(0);
    EXPECT_TRUE(fleets.optCarrierLand.value());

    click(fleets.chkShowGrid);
    EXPECT_EQ(fleets.chkShowGrid.value(), 1);
    const QImage shown = static_cast<PictureBoxWidget*>(water())->composed();
    EXPECT_LT(shown.pixelColor(PixelOf(8541 + 500, 4905 - 4000)).lightness(), 160) << "the solid line at 1000";
    screenshot(fleets, "fleet-editor-en");
    platform().dispatch([&] {
        sortiva::TranslateForm(fleets, 1);
        fleets.DrawShipIcons("");
    });
    screenshot(fleets, "fleet-editor-fr");
    platform().dispatch([&] { sortiva::TranslateForm(fleets, 0); });

    click(fleets.imgExit);
    EXPECT_FALSE(fleets.visible());
    std::filesystem::remove(missionFile());
    click(quickMis.imgCreate);
    ASSERT_TRUE(std::filesystem::exists(missionFile()));
    std::ifstream mission(missionFile(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(mission)), std::istreambuf_iterator<char>());
    const std::string chief = allied ? "101_Chief" : "111_Chief";
    EXPECT_NE(text.find("  " + chief + " Ships." + retyped + (allied ? " 1 0 1 " : " 2 0 1 ")), std::string::npos);
    EXPECT_NE(text.find("[" + chief + "_Road]"), std::string::npos);
}

// A press that Qt reports as the second of a double click whose first press went elsewhere (under a window
// manager, to the entry of the pop-up just closed) is a press: it places the ship that waits for its
// place. A double click begun on the water is a double click.
TEST_F(FleetEditor, ADoubleClickBegunElsewhereIsAPressThatPlacesTheWaitingShip) {
    sortiva::fmNavalProperties& fleets = openFleetEditor();
    ui::TextList& fleet = fleets.ShownFleet();
    const bool allied = fleets.ShownFleetArmy() == sortiva::Army::Allied;
    chooseFromPopUp(PixelOf(3000, 3000), allied ? "Kidd DD661" : "Kagero DD41");
    const QPoint at = PixelOf(4500, 3600);
    for (const QEvent::Type type : {QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, at, water()->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&event);
        qApp->notify(water(), &event);
    }
    ASSERT_EQ(fleet.listCount(), 2) << "the press placed no ship";
    EXPECT_EQ(fleet.list(1), (allied ? "USSKiddDD661" : "IJNKageroDD41") + std::string(" 4500 3600 1"));
    EXPECT_FALSE(fleets.editing.NoShipMenu) << "a press lets the next right click offer its pop-up";

    QTest::mouseDClick(water(), Qt::LeftButton, {}, PixelOf(6000, 6000));
    EXPECT_TRUE(fleets.editing.NoShipMenu) << "a double click on the water: no pop-up at the next right click";
}

// A press on a ship that Qt takes in after the ship's pop-up has closed, while the handler that opened the
// pop-up still waits in it, reaches the ship once that handler has gone on: the ship is taken and dropped
// again, not left out of the picture by the handler's reset of the editing state.
TEST_F(FleetEditor, APressThatComesWhileAPopUpsHandlerWaitsReachesTheWaterAfterIt) {
    sortiva::fmNavalProperties& fleets = openFleetEditor();
    ui::TextList& fleet = fleets.ShownFleet();
    const bool allied = fleets.ShownFleetArmy() == sortiva::Army::Allied;
    const std::string destroyer = (allied ? "USSWardDD139" : "IJNKageroDD41") + std::string(" 3000 4500 1");
    platform().dispatch([&] {
        fleet.addItem(destroyer);
        fleets.DrawShipIcons("");
    });
    const QPoint onShip = PixelOf(3000, 4500);
    bool pressed = false;
    const QPointer<QTimer> waiting =
        whenShown([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); },
                  [&](QWidget& menu) {
                      // Esc closes the pop-up; the user's next press, on the ship, comes before its loop
                      // has returned.
                      QTest::keyClick(&menu, Qt::Key_Escape);
                      QTest::mousePress(water(), Qt::LeftButton, {}, onShip);
                      pressed = true;
                  });
    QTest::mouseMove(water(), onShip);
    QTest::mousePress(water(), Qt::RightButton, {}, onShip);
    QTest::mouseRelease(water(), Qt::RightButton, {}, onShip);
    stopWaiting(waiting, "the ship's pop-up");
    ASSERT_TRUE(pressed);
    QTest::mouseRelease(water(), Qt::LeftButton, {}, onShip);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fleet.list(1) == destroyer; }, 2000))
        << "the ship reads " << fleet.list(1);
    EXPECT_EQ(fleet.listCount(), 2);
}

TEST_F(FleetEditor, TheDistanceDialogShowsAndIsMovedByADragOnItsBackground) {
    sortiva::fmNavalSpacing& dialog = open<sortiva::fmNavalSpacing>();
    FormWindow* window = platform().windowOf(dialog);
    ASSERT_NE(window, nullptr);
    // Its own dialog border, no title bar, at the place the window system chose.
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(window->client()->pos(), QPoint(3, 3));
    EXPECT_FALSE(window->testAttribute(Qt::WA_Moved));
    const QPoint before = window->pos();
    QWidget* label = platform().widgetOf(dialog.lblDistance);
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 3));
    QTest::mouseMove(label, QPoint(43, 23));
    EXPECT_EQ(window->pos(), before + QPoint(40, 20)) << "moved by the platform's window drag";
    QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(3, 3));
    click(dialog.lblApply);
    EXPECT_FALSE(dialog.visible());
    EXPECT_EQ(dialog.txtDistance.text(), "100");
}

}  // namespace
}  // namespace desktop::testing
