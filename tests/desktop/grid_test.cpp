// The grid of the forms kit shown by the Qt backend: its header row, widths and cells, the current row and
// top row in both directions, the user's clicks and keys reported to the model, and the wheel left to it.
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QWheelEvent>

#include "desktop_fixture.h"
#include "ui/grid.h"

namespace desktop::testing {
namespace {

// A grid of a header row and twenty data rows, four of them shown.
class GridForm : public ui::Form {
public:
    // Builds a header row and twenty data rows of 240 twips each; the height of five rows plus the
    // frame fits the header and four data rows. With 15 twips to the pixel, 2250 twips make the
    // 150-pixel column and 240 twips the 16-pixel header checked below.
    explicit GridForm(ui::Session& session) : Form(session, "GridForm") {
        setCaption("Grid");
        move(0, 0, 6000, 3000);
        grdRows.move(150, 150, 4500, 5 * 240 + ui::Grid::frameTwips);
        grdRows.setCols(2);
        grdRows.setFixedRows(1);
        // Twenty-one model rows: the fixed row 0 becomes the table's horizontal header, so model
        // row r is table row r - 1 and the table has 20 rows.
        grdRows.setRows(21);
        grdRows.setColWidth(0, 1500);
        grdRows.setColWidth(1, 2250);
        grdRows.setSelectionMode(ui::Grid::SelectionMode::ByRow);
        grdRows.setTextMatrix(0, 0, "Code");
        grdRows.setTextMatrix(0, 1, "Year");
        for (int row = 1; row <= 20; ++row) {
            grdRows.setTextMatrix(row, 0, "R" + std::to_string(row));
            grdRows.setTextMatrix(row, 1, std::to_string(1930 + row));
        }
        // Each handler logs the model's row at the moment it runs, so the log shows both the order
        // of events and the row each one saw.
        grdRows.SelChange = [this] { log.push_back("SelChange " + std::to_string(grdRows.row())); };
        grdRows.Click = [this] { log.push_back("Click " + std::to_string(grdRows.row())); };
        grdRows.MouseDown = [this](int, int, double, double) { log.push_back("MouseDown"); };
        grdRows.MouseUp = [this](int, int, double, double) { log.push_back("MouseUp"); };
    }
    ui::Grid grdRows{*this, "grdRows"};
    Log log;
};

class GridView : public DesktopTest {
protected:
    GridView() {
        session.dispatch([&] { form.show(); });
        table = widget<QTableWidget>(form.grdRows);
    }
    GridForm& form = session.form<GridForm>();
    QTableWidget* table = nullptr;
};

TEST_F(GridView, ShowsTheModelsHeaderCellsAndPlaces) {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->rowCount(), 20);
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Year"));
    EXPECT_EQ(table->item(2, 0)->text(), QStringLiteral("R3"));
    EXPECT_EQ(table->columnWidth(1), 150);
    EXPECT_EQ(table->horizontalHeader()->height(), 16);
    EXPECT_EQ(table->currentRow(), 0);

    // Model rows 9 and 7 show as table row 8 and scroll value 6 because of the header row.
    form.grdRows.setRow(9);
    form.grdRows.setTopRow(7);
    form.grdRows.setTextMatrix(9, 0, "Changed");
    EXPECT_EQ(table->currentRow(), 8);
    EXPECT_EQ(table->verticalScrollBar()->value(), 6);
    EXPECT_EQ(table->item(8, 0)->text(), QStringLiteral("Changed"));
    // Sorting on column 1, descending over rows 1 to 20, puts 1950 (row 20) first, at table row 0.
    form.grdRows.sortRows(1, ui::Grid::SortOrder::Descending, 1, 20);
    EXPECT_EQ(table->item(0, 1)->text(), QStringLiteral("1950"));
    // None of these changes, made by the model itself, runs a handler.
    EXPECT_TRUE(form.log.empty());
}

TEST_F(GridView, TheUsersClicksKeysAndScrollingReachTheModel) {
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(platform.windowOf(form)));
    // Table row 2 is model row 3.
    const QRect cell = table->visualRect(table->model()->index(2, 1));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(form.grdRows.row(), 3);
    // SelChange comes between MouseDown and MouseUp, and Click comes last.
    EXPECT_EQ(form.log, (Log{"MouseDown", "SelChange 3", "MouseUp", "Click 3"}));

    QTest::keyClick(table, Qt::Key_Down);
    EXPECT_EQ(form.grdRows.row(), 4);

    // Scroll value 5 is top row 6, one more for the header.
    table->verticalScrollBar()->setValue(5);
    EXPECT_EQ(form.grdRows.topRow(), 6);
}

TEST_F(GridView, TheWheelLeavesTheTableWhereTheModelHasIt) {
    ASSERT_NE(table, nullptr);
    // One notch down (delta -120) sent straight to the viewport: neither the scroll bar nor the
    // model's top row moves.
    QWheelEvent turn(QPointF(20, 20), table->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, -120),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(table->viewport(), &turn);
    EXPECT_EQ(table->verticalScrollBar()->value(), 0);
    EXPECT_EQ(form.grdRows.topRow(), 1);
}

}  // namespace
}  // namespace desktop::testing
