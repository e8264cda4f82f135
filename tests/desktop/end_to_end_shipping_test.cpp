// In the real program: a parameter file saved and opened again through the menus brings back the target
// columns of the additional options; and the two dialogs of the Shipping attack, which the window never
// offers, shown as a window that offered it would show them and used with the mouse.
#include <QImage>

#include "end_to_end_fixture.h"
#include "targets/fmCarChoice.h"
#include "targets/fmShipAttackAssign.h"
#include "targets/fmShipChoice.h"
#include "targets/ship_attacks.h"
#include "targets/target_columns.h"
#include "targets/target_ships.h"

namespace desktop::testing {
namespace {

class Shipping : public EndToEnd {
protected:
    // The menu command `command` of the quick-mission window with `path` chosen in Qt's file dialog.
    void fileCommand(const ui::Menu& command, const std::filesystem::path& path) {
        sortiva::fmQuickMis& quickMis = app().form<sortiva::fmQuickMis>();
        platform().setNativeDialogs(false);
        bool chosen = false;
        whenShown([] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                  [&](QWidget& window) {
                      auto& dialog = static_cast<QFileDialog&>(window);
                      dialog.selectFile(QString::fromStdString(path.string()));
                      QMetaObject::invokeMethod(&dialog, "accept", Qt::QueuedConnection);
                      chosen = true;
                  });
        clickMenu(quickMis, {&quickMis.mnuFile, &command});
        ASSERT_TRUE(QTest::qWaitFor([&] { return chosen; }));
    }

    // Keeps a window as the Qt backend draws it, for review beside the test's files.
    static void keepPicture(QWidget& window, const char* name) {
        const QImage picture = window.grab().toImage();
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_TRUE(picture.save(QString::fromStdString(::testing::TempDir() + name))) << name;
    }
};

TEST_F(Shipping, AParameterFileOpenedByMenuBringsBackTheColumns) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    chooseMap("Berlin");
    click(quickMis.optIndividual);
    click(quickMis.optGroundAttack);
    if (quickMis.shpTeam.fillColor() != ui::colours::red) click(quickMis.lblAttackTeam);
    sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
    sortiva::fmCarChoice& columns = app().form<sortiva::fmCarChoice>();
    bool picked = false;
    whenShown([&] { return platform().windowOf(options); },
              [&](QWidget&) {
                  whenShown([&] { return platform().windowOf(columns); },
                            [&](QWidget&) { clickRow(columns.lstVehicles, "4-T34"); });
                  click(options.lblCar3);
                  picked = QTest::qWaitFor([&] { return !columns.visible(); });
                  click(options.imgDone);
              });
    click(quickMis.imgAddOpts);
    ASSERT_TRUE(QTest::qWaitFor([&] { return picked && !options.visible(); }));
    ASSERT_EQ(sortiva::targetColumnsSV().AxisColumns[2], "4-T34");

    const std::filesystem::path file = simulator.path() / "berlin.svt";
    fileCommand(quickMis.mnuSave, file);
    ASSERT_TRUE(std::filesystem::exists(file));
    chooseMap("Crimea");
    ASSERT_NE(options.lblCar3.caption(), "4-T34");

    fileCommand(quickMis.mnuOpen, file);
    ASSERT_TRUE(QTest::qWaitFor([&] { return options.lblCar3.caption() == "4-T34"; }));
    EXPECT_EQ(sortiva::targetColumnsSV().AxisColumns[2], "4-T34") << "the mission writes what the dialog shows";
    bool shown = false;
    whenShown([&] { return platform().windowOf(options); },
              [&](QWidget&) {
                  shown = true;
                  click(options.imgDone);
              });
    click(quickMis.imgAddOpts);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown && !options.visible(); }));
}

TEST_F(Shipping, TheAssignmentAndShipDialogsWorkWithTheMouse) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    chooseMap("Crimea");
    click(quickMis.optIndividual);
    chooseEntry(quickMis.cboPlyrPlane1, "P_51D20NA");
    chooseEntry(quickMis.cboPlyrPlaneNum2, "2");
    quickMis.optAntiShip.setValue(true);  // as a window that offered Shipping would
    if (quickMis.shpTeam.fillColor() != ui::colours::red) click(quickMis.lblAttackTeam);
    sortiva::fmAddOptions& options = app().form<sortiva::fmAddOptions>();
    sortiva::fmShipAttackAssign& assign = app().form<sortiva::fmShipAttackAssign>();
    sortiva::fmShipChoice& ships = app().form<sortiva::fmShipChoice>();
    bool done = false;
    whenShown([&] { return platform().windowOf(options); },
              [&](QWidget&) {
                  // Group 1 moves onto ship 5 through the assignment dialog.
                  whenShown([&] { return platform().windowOf(assign); },
                            [&](QWidget& window) {
                                EXPECT_EQ(window.windowTitle(), "Ship Attack Assignment");
                                keepPicture(window, "ship_attack_assign.png");
                                clickRow(assign.lstAttackGroup, "Group 1 - P_51D20NA", RowPart::CheckBox);
                                click(assign.imgApply);
                            });
                  options.lblShp5.Click();  // the frame of the marks is never shown
                  EXPECT_TRUE(QTest::qWaitFor([&] { return !assign.visible(); }));
                  EXPECT_EQ(options.lblShp5.caption(), "1");
                  EXPECT_EQ(options.lblShp1.caption(), "");
                  // Ship 1, which no group attacks now, becomes a battleship through the ship list.
                  whenShown([&] { return platform().windowOf(ships); },
                            [&](QWidget& window) {
                                EXPECT_EQ(window.windowTitle(), " \"Esc\" to close");
                                EXPECT_EQ(ships.lstShips.list(0), "None");
                                keepPicture(window, "ship_choice.png");
                                clickRow(ships.lstShips, "Germany Tirpitz (Battleship)");
                            });
                  options.lblShip1.Click();
                  EXPECT_TRUE(QTest::qWaitFor([&] { return !ships.visible(); }));
                  click(options.imgDone);
                  done = true;
              });
    click(quickMis.imgAddOpts);
    ASSERT_TRUE(QTest::qWaitFor([&] { return done && !options.visible(); }));
    EXPECT_EQ(sortiva::shipAttacks().AlliedShipAssign[1], "5");
    EXPECT_EQ(sortiva::targetShipsSV().AxisShips[0], "Germany Tirpitz (Battleship)");
    EXPECT_EQ(options.lblShip1.caption(), "Germany Tirpitz (Battleship)");
}

}  // namespace
}  // namespace desktop::testing
