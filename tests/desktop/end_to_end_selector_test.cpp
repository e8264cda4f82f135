// The aircraft selector in the real program: opened by Tools > Aircraft Selector... through Qt's menus over
// the catalogue the build lays into the program folder, filtered and sorted, an aircraft chosen in its
// grid and applied to two flight groups, all with Qt's own mouse input, then left with Done.
#include <QTableWidget>

#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

TEST_F(EndToEnd, TheAircraftSelectorFiltersSortsAndAppliesAnAircraftToTwoGroups) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    sortiva::Form_Mother& selector = app().form<sortiva::Form_Mother>();
    std::string applied;
    bool done = false;
    whenShown([&] { return platform().windowOf(selector); },
              [&](QWidget& window) {
                  EXPECT_EQ(window.windowTitle(), "Aircraft Selector Tool");
                  auto* table = qobject_cast<QTableWidget*>(platform().widgetOf(selector.Grid_SelectPlanes));
                  ASSERT_NE(table, nullptr);
                  EXPECT_GT(table->rowCount(), 300) << "the whole catalogue";

                  // Axis fighters after 1943, latest first.
                  click(selector.Opt_Army[1]);
                  click(selector.Chk_Property[1]);
                  click(selector.Chk_YearAfter);
                  chooseEntry(selector.Comb_After, "1943");
                  chooseEntry(selector.cboIndexBy, "Year");
                  click(selector.optDescending);
                  click(selector.imgApplySelections);
                  const int rows = table->rowCount();
                  ASSERT_GT(rows, 1);
                  for (int row = 0; row < rows; ++row) {
                      EXPECT_EQ(table->item(row, 3)->text(), QStringLiteral("Axis"));
                      EXPECT_GE(table->item(row, 2)->text().toInt(), 1944);
                      if (row > 0) { EXPECT_GE(table->item(row - 1, 2)->text(), table->item(row, 2)->text()); }
                  }

                  clickGridRow(selector.Grid_SelectPlanes, 2);
                  applied = table->item(1, 0)->text().toStdString();
                  EXPECT_EQ(selector.lblActivePlaneID.caption(), applied);
                  click(selector.chkAI1);
                  click(selector.chkAI3);
                  click(selector.imgApply);
                  click(selector.imgExit);
                  done = true;
              });
    clickMenu(quickMis, {&quickMis.mnuTools, &quickMis.mnuSelector});
    ASSERT_TRUE(QTest::qWaitFor([&] { return done && !selector.visible(); }, 20000));
    EXPECT_FALSE(applied.empty());
    EXPECT_EQ(quickMis.cboAIPlane1.text(), applied);
    EXPECT_EQ(quickMis.cboAIPlane3.text(), applied);
    EXPECT_NE(quickMis.cboAIPlane2.text(), applied);
}

}  // namespace
}  // namespace desktop::testing
