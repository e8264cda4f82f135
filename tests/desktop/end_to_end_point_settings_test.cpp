// The point settings of a Multiple Waypoints route in the real program: a route laid with the mouse, a
// point's settings opened from its menu, changed with real keys and clicks, applied, and a refused value.
#include <filesystem>
#include <fstream>

#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QWindow>

#include "end_to_end_fixture.h"
#include "generator/route_map/point_records.h"
#include "generator/route_map/route_map.h"

namespace desktop::testing {
namespace {

// Route points on the map picture, in pixels.
const QPoint first(60, 150), second(200, 300), third(300, 150), away(450, 450);

struct PointSettings : EndToEnd {
    // A right press on a route point and the entry `text` chosen from the menu that opens.
    void chooseFromPointMenu(const QPoint& point, const QString& text) {
        QWidget* map = platform().widgetOf(app().form<sortiva::fmQuickMis>().picMap);
        ASSERT_NE(map, nullptr);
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
        QTest::mouseMove(map, point);
        QTest::mousePress(map, Qt::RightButton, {}, point);
        QTest::mouseRelease(map, Qt::RightButton, {}, point);
        EXPECT_TRUE(chosen) << text.toStdString();
    }

    // Text typed into an editable box after its own text is rubbed out.
    void typeInto(const ui::ComboBox& box, const QString& keys) {
        auto* combo = qobject_cast<QComboBox*>(platform().widgetOf(box));
        ASSERT_NE(combo, nullptr) << box.name();
        QLineEdit* edit = combo->lineEdit();
        ASSERT_NE(edit, nullptr) << box.name();
        combo->window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(combo->window()));
        QTest::mouseClick(edit, Qt::LeftButton);
        // The keys go where the keyboard sends them: to the window's focus widget, the box.
        QWidget* focused = combo->window()->focusWidget();
        ASSERT_TRUE(focused == combo || focused == edit) << box.name();
        QTest::keyClick(focused, Qt::Key_End);
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(focused, Qt::Key_Backspace);
        QTest::keyClicks(focused, keys);
        QTest::qWait(0);
    }
};

TEST_F(PointSettings, EditedWithRealKeysAndClicksAPointTakesItsSettingsAndARefusedOneIsWarnedOf) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    chooseMap("Crimea");
    click(quickMis.optMultiple);
    ASSERT_TRUE(quickMis.optMultiple.value());
    clickOnMap(Qt::LeftButton, {first, second, third});
    QWidget* map = platform().widgetOf(quickMis.picMap);
    QTest::mouseMove(map, away);
    QTest::mouseClick(map, Qt::LeftButton, Qt::ShiftModifier, away);
    sortiva::RouteMap& routes = *quickMis.routeMap;
    ASSERT_EQ(routes.Alts(sortiva::Side::Player).size(), 3u);
    const std::vector<std::string> untouched = routes.Alts(sortiva::Side::Player);

    chooseFromPointMenu(second, "Edit...");
    sortiva::fmMultiSettings& settings = app().form<sortiva::fmMultiSettings>();
    QWidget* dialog = shownWindow(settings);
    ASSERT_NE(dialog, nullptr);
    // Owned by the quick-mission window, it stays above it.
    ASSERT_NE(dialog->windowHandle(), nullptr);
    EXPECT_EQ(dialog->windowHandle()->transientParent(), platform().windowOf(quickMis)->windowHandle());
    EXPECT_EQ(settings.cboGrp1Alt.text(), sortiva::RecordColumn(routes.Alts(sortiva::Side::Player)[1], 1, 5));

    // Letters are refused by the altitude boxes; the speed chain gives every group the speed chosen.
    typeInto(settings.cboGrp2Alt, "2x500");
    EXPECT_EQ(settings.cboGrp2Alt.text(), "2500");
    click(settings.chklLinkAI);
    ASSERT_TRUE(settings.chklLinkAI.ticked());
    chooseEntry(settings.cboGrp3Spd, "425");
    EXPECT_EQ(settings.cboGrp1Spd.text(), "425");
    click(settings.lblApply);
    EXPECT_EQ(sortiva::RecordColumn(routes.Alts(sortiva::Side::Player)[1], 2, 5), "2500");
    EXPECT_EQ(routes.Spds(sortiva::Side::Player)[1], "425425425425");

    // A group 4 altitude out of range is warned of, and nothing is stored.
    const std::string alts = routes.Alts(sortiva::Side::Player)[1];
    typeInto(settings.cboGrp4Alt, "99");
    QString warning;
    whenShown([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); },
              [&warning](QWidget& window) {
                  auto& box = static_cast<QMessageBox&>(window);
                  warning = box.windowTitle() + "|" + box.text();
                  box.accept();
              });
    click(settings.lblApply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !warning.isEmpty(); }));
    EXPECT_EQ(warning.toStdString(), "Invalid Altitude|Group 4 altitude must be between 100 and 11000");
    EXPECT_EQ(routes.Alts(sortiva::Side::Player)[1], alts);
    EXPECT_EQ(routes.Alts(sortiva::Side::Player)[0], untouched[0]);
    EXPECT_EQ(routes.Alts(sortiva::Side::Player)[2], untouched[2]);

    click(settings.lblClose);
    EXPECT_FALSE(settings.visible());

    // The mission created flies group 1 over the three points, the edited one at its new speed.
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    for (ui::ComboBox* count : {&quickMis.cboPlyrPlaneNum2, &quickMis.cboPlyrPlaneNum3, &quickMis.cboPlyrPlaneNum4,
                                &quickMis.cboAIPlaneNum1, &quickMis.cboAIPlaneNum2, &quickMis.cboAIPlaneNum3,
                                &quickMis.cboAIPlaneNum4})
        chooseEntry(*count, "0");
    click(quickMis.imgCreate);
    std::ifstream in(missionFile(), std::ios::binary);
    std::vector<std::string> waypoints;
    bool inWay = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.starts_with("[")) {
            if (inWay) break;
            inWay = line.ends_with("_Way]");
            continue;
        }
        if (inWay && !line.starts_with("  TAKEOFF")) waypoints.push_back(line);
    }
    const std::string& player = quickMis.lstFlyPnts.list(1);
    const std::string altitude = sortiva::RecordColumn(routes.Alts(sortiva::Side::Player)[1], 1, 5);
    ASSERT_GE(waypoints.size(), 3u);
    EXPECT_EQ(waypoints[1], "  NORMFLY " + player + " " + altitude + " 425 ");
}

}  // namespace
}  // namespace desktop::testing
