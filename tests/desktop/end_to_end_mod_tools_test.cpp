// The mod tools in the real program under a real window manager (Xvfb with openbox): Set AI Flyables...
// and Add New Mod Aircraft... opened from the quick-mission window's Mod Tools menu, an AI-only aircraft
// made flyable and a mod aircraft of the test's own simulator folder registered with Qt's own mouse input,
// its army and nation chosen in the grid's drop-down cells, then offered in the plane lists.
#include <QComboBox>
#include <QListWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include "end_to_end_fixture.h"
#include "tools/mod_tools_program.h"
#include "window_manager_display.h"

namespace desktop::testing {
namespace {

class ModToolsEndToEnd : public EndToEnd {
protected:
    ModToolsEndToEnd() : EndToEnd(sortiva::testing::kModContentSettings) {
        simulator.write("Files/Com/Maddox/il2/Objects/air.ini", sortiva::testing::FixtureBytes("air.ini"));
        simulator.write("Files/i18n/weapons_ru.properties", sortiva::testing::FixtureBytes("weapons_ru.properties"));
    }
    void SetUp() override {
        if (!sortiva::testing::WindowManagerDisplay::available()) GTEST_SKIP() << "no Xvfb, openbox, xdotool, xprop or xwininfo";
        ASSERT_TRUE(sortiva::testing::WindowManagerDisplay::windowManagerRunning());
    }

    std::string programFile(const char* relative) {
        std::ifstream in(programFolder.path() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // A picture of a window for the record, where SORTIVA_SCREENSHOTS names a folder.
    static void screenshot(QWidget& window, const char* name) {
        const QByteArray folder = qgetenv("SORTIVA_SCREENSHOTS");
        if (!folder.isEmpty()) window.grab().save(QString::fromUtf8(folder) + "/" + name + ".png");
    }

    // A click on the entry `text` of a list box's Qt widget; `doubleClick` double-clicks it.
    void clickListEntry(const ui::ListBox& list, const std::string& text, bool doubleClick = false) {
        auto* widget = qobject_cast<QListWidget*>(platform().widgetOf(list));
        ASSERT_NE(widget, nullptr) << list.name();
        const auto items = widget->findItems(QString::fromStdString(text), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << text;
        widget->scrollToItem(items[0]);
        const QPoint at = widget->visualItemRect(items[0]).center();
        ASSERT_EQ(widget->itemAt(at), items[0]) << text;
        if (doubleClick)
            QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(widget->viewport(), Qt::LeftButton, {}, at);
    }

    // A click on the row of a list view whose first column reads `text`.
    void clickListViewRow(const ui::ListView& view, const std::string& text) {
        auto* tree = qobject_cast<QTreeWidget*>(platform().widgetOf(view));
        ASSERT_NE(tree, nullptr) << view.name();
        const auto items = tree->findItems(QString::fromStdString(text), Qt::MatchExactly, 0);
        ASSERT_EQ(items.size(), 1) << text;
        tree->scrollToItem(items[0]);
        const QPoint at = tree->visualItemRect(items[0]).center();
        ASSERT_EQ(tree->itemAt(at), items[0]) << text;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    // Opens a drop-down cell of a grid with a double click and clicks `text` in its list.
    void chooseInGridCell(const ui::Grid& grid, int row, int col, const std::string& text) {
        auto* table = qobject_cast<QTableWidget*>(platform().widgetOf(grid));
        ASSERT_NE(table, nullptr) << grid.name();
        const QModelIndex cell = table->model()->index(row - grid.fixedRows(), col - grid.fixedCols());
        table->scrollTo(cell);
        const QPoint at = table->visualRect(cell).center();
        ASSERT_EQ(table->indexAt(at), cell) << "cell " << row << "," << col;
        const auto dropDown = expectDropDowns();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        QComboBox* combo = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            combo = table->findChild<QComboBox*>(QStringLiteral("gridDropDown"));
            return combo && combo->view()->isVisible();
        })) << "the drop-down of cell " << row << "," << col << " opens";
        const int index = combo->findText(QString::fromStdString(text));
        ASSERT_GE(index, 0) << text;
        pickInDropDown(*combo->view(), combo->view()->model()->index(index, 0));
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid.textMatrix(row, col) == text; }))
            << text << " chosen in cell " << row << "," << col;
    }
};

TEST_F(ModToolsEndToEnd, AnAIOnlyAircraftMadeFlyableAndAModAircraftRegisteredByMouseAreOfferedInThePlaneLists) {
    sortiva::fmQuickMis& quickMis = openQuickMission();

    // Set AI Flyables...: B_17E added with a double click and applied.
    sortiva::fmAIFlyables& aiFlyables = app().form<sortiva::fmAIFlyables>();
    bool applied = false;
    whenShown([&] { return platform().windowOf(aiFlyables); },
              [&](QWidget& window) {
                  EXPECT_EQ(window.windowTitle(), "Apply AI Flyables");
                  clickListEntry(aiFlyables.lstAIList, "B_17E");
                  EXPECT_TRUE(aiFlyables.imgAdd.enabled());
                  click(aiFlyables.imgAdd);
                  EXPECT_GE(aiFlyables.lstAIFlyables.findExact("B_17E"), 0);
                  screenshot(window, "fmAIFlyables");
                  click(aiFlyables.imgApply);
                  applied = true;
                  click(aiFlyables.imgClose);
              });
    clickMenu(quickMis, {&quickMis.mnuModTools, &quickMis.mnuAIFlyable});
    ASSERT_TRUE(QTest::qWaitFor([&] { return applied && !app().formExists<sortiva::fmAIFlyables>(); }, 20000));
    EXPECT_EQ(programFile("SVModFlyable.txt"), "B_17E=Allied\r\n");
    EXPECT_GE(quickMis.cboPlyrPlane2.findExact("B_17E"), 0);

    // Add New Mod Aircraft...: P_NEW into the grid, Allied and USA chosen in its drop-downs, applied.
    clickMenu(quickMis, {&quickMis.mnuModTools, &quickMis.mnuLookForMods});
    sortiva::fmModPropertySetup& reg = app().form<sortiva::fmModPropertySetup>();
    QWidget* window = shownWindow(reg);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "User Defined MOD Aircraft Setup");
    // Owned by the quick-mission window: the window manager keeps it above that window.
    EXPECT_TRUE(sortiva::testing::KeptAboveOnceOwnerActivated(window->winId(),
                                                              platform().windowOf(quickMis)->winId()));
    clickListViewRow(reg.lsvModPlanes, "P_NEW");
    click(reg.imgAdd);
    ASSERT_EQ(reg.grdSelectedPlanes.rows(), 2);
    EXPECT_EQ(reg.grdSelectedPlanes.textMatrix(1, sortiva::fmModPropertySetup::colSkin), "P-NEW");
    chooseInGridCell(reg.grdSelectedPlanes, 1, sortiva::fmModPropertySetup::colArmy, "Allied");
    chooseInGridCell(reg.grdSelectedPlanes, 1, sortiva::fmModPropertySetup::colNation, "USA");
    screenshot(*window, "fmModPropertySetup");
    click(reg.imgApply);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !reg.lblProgress.visible(); }, 20000));

    EXPECT_EQ(programFile("SVModFlyable.txt"), "B_17E=Allied\r\nP_NEW=Allied=USA=P-NEW\r\n");
    EXPECT_EQ(programFile("User Defined Loadouts/P_NEWLOut.txt"), "default\r\n2x250kg\r\nSC250\r\n");
    EXPECT_TRUE(std::filesystem::is_directory(simulator.path() / "PaintSchemes/Skins/P-NEW"));
    EXPECT_GE(quickMis.cboPlyrPlane1.findExact("P_NEW"), 0);
    EXPECT_GE(quickMis.cboAIPlane4.findExact("P_NEW"), 0);
    EXPECT_GE(app().form<sortiva::fmSortiva>().cboAircraft.findExact("P_NEW"), 0);
    EXPECT_GE(quickMis.cboPlyrPlane1.findExact("B_17E"), 0) << "the AI tool's line stays";

    // Close brings the quick-mission window back, where the new aircraft chosen offers its loadouts.
    click(reg.imgClose);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !app().formExists<sortiva::fmModPropertySetup>(); }));
    EXPECT_TRUE(quickMis.visible());
    chooseEntry(quickMis.cboPlyrPlane1, "P_NEW");
    EXPECT_EQ(quickMis.cboPlyrWeapons1.listCount(), 3);
    if (QWidget* quick = platform().windowOf(quickMis)) screenshot(*quick, "fmQuickMis_with_P_NEW");
}

}  // namespace
}  // namespace desktop::testing
