// In the real program: the two dialogs of the Shipping attack, which the window never offers, shown as a
// window that offered it would show them and used with the mouse.
#include "end_to_end_fixture.h"
#include "screenshots.h"
#include "targets/fmShipAttackAssign.h"
#include "targets/fmShipChoice.h"
#include "targets/ship_attacks.h"
#include "targets/target_ships.h"

namespace desktop::testing {
namespace {

using Shipping = EndToEnd;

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
                                KeepScreenshot(window, "ship_attack_assign.png");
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
                                KeepScreenshot(window, "ship_choice.png");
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
