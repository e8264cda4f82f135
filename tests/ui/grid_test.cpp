// The grid of the forms kit: what code and the user do to its current cell and top row, the events each
// runs, and the sort of its rows.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/scripted_platform.h"
#include "ui/grid.h"
#include "ui/session.h"

namespace ui::testing {
namespace {

using Log = std::vector<std::string>;

// A grid of one header row and twelve data rows "r1" to "r12" in column 0, showing four data rows.
class GridForm : public Form {
public:
    // Row 0 is the fixed header and rows 1 to 12 hold data. SelChange and Click log grid.row()
    // when they run, so each entry shows the row the grid had already moved to.
    explicit GridForm(Session& session) : Form(session, "GridForm") {
        grid.setRowHeight(240);
        // Five 240-twip rows plus the frame: the header and four data rows, which visibleRows
        // reports as 4.
        grid.move(0, 0, 3000, 5 * 240 + Grid::frameTwips);
        grid.setCols(2);
        grid.setFixedRows(1);
        grid.setRows(13);
        grid.setTextMatrix(0, 0, "Header");
        for (int row = 1; row < 13; ++row)
            grid.setTextMatrix(row, 0, "r" + std::to_string(row));
        grid.SelChange = [this] { log.push_back("SelChange " + std::to_string(grid.row())); };
        grid.Click = [this] { log.push_back("Click " + std::to_string(grid.row())); };
        grid.MouseDown = [this](int, int, double, double) { log.push_back("MouseDown"); };
        grid.MouseUp = [this](int, int, double, double) { log.push_back("MouseUp"); };
        grid.MouseWheel = [this](int delta, int, double, double) { log.push_back("Wheel " + std::to_string(delta)); };
    }
    Grid grid{*this, "grid"};
    Log log;
};

// Members are built in declaration order, so the platform exists before the session and the
// session before its form; reordering them would hand the session an unbuilt platform.
class GridTest : public ::testing::Test {
protected:
    ScriptedPlatform platform;
    Session session{platform};
    GridForm& form = session.form<GridForm>();
    Grid& grid = form.grid;
};

// Each case runs its action on a fresh grid, which starts with row 1 current and row 1 on top,
// then checks the log and the row and top row that result.
struct GridEventCase {
    const char* name;
    std::function<void(Grid&)> action;
    Log expected;
    int row;
    int topRow;
};

TEST(Grid, CodeRunsNothingAndTheUsersMovesRunSelChange) {
    const GridEventCase cases[] = {
        {"code moves the current cell and the top row, and sorts",
         [](Grid& g) {
             g.setRow(7);
             g.setTopRow(5);
             // Sorting rows 1 to 12 leaves the current row at 7, as the expected values show.
             g.sortRows(0, Grid::SortOrder::Descending, 1, 12);
             g.setTextMatrix(3, 1, "x");
         },
         {}, 7, 5},
        {"the user chooses a cell, the row scrolls into view",
         [](Grid& g) { g.userSelectCell(8, 1); }, {"SelChange 8"}, 8, 5},
        {"the user chooses the current cell again", [](Grid& g) { g.userSelectCell(1, 0); }, {}, 1, 1},
        {"a fixed cell or one outside is no choice",
         [](Grid& g) {
             // Row 0 is fixed and row 13 is past the last data row, so neither call changes the
             // current cell or logs anything.
             g.userSelectCell(0, 1);
             g.userSelectCell(13, 0);
         },
         {}, 1, 1},
        {"a click: MouseDown, SelChange, MouseUp, Click",
         [](Grid& g) {
             g.userMouseDown(LeftButton, 0, 10, 600);
             g.userSelectCell(2, 0);
             g.userMouseUp(LeftButton, 0, 10, 600, true);
         },
         {"MouseDown", "SelChange 2", "MouseUp", "Click 2"}, 2, 1},
        {"the wheel moves nothing by itself", [](Grid& g) { g.userMouseWheel(-120, 0, 10, 10); }, {"Wheel -120"}, 1, 1},
        {"the user scrolls: the top row stops where the last rows fill the grid",
         [](Grid& g) { g.userScrolled(20); }, {}, 1, 9},
        {"a disabled grid takes no choice",
         [](Grid& g) {
             g.setEnabled(false);
             g.userSelectCell(4, 0);
             g.userScrolled(4);
         },
         {}, 1, 1},
    };
    // Each case gets its own platform, session and form, so no case inherits the row, top row or
    // log left by an earlier one.
    for (const GridEventCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPlatform casePlatform;
        Session caseSession{casePlatform};
        GridForm& f = caseSession.form<GridForm>();
        c.action(f.grid);
        EXPECT_EQ(f.log, c.expected);
        EXPECT_EQ(f.grid.row(), c.row);
        EXPECT_EQ(f.grid.topRow(), c.topRow);
    }
}

// visibleRows counts only the data rows that fit under the fixed row: a height of 10 rows plus the
// frame gives 9.
TEST_F(GridTest, ItShowsAsManyDataRowsAsItsHeightHoldsUnderTheFixedRows) {
    EXPECT_EQ(grid.visibleRows(), 4);
    grid.setHeight(10 * 240 + Grid::frameTwips);
    EXPECT_EQ(grid.visibleRows(), 9);
    // Fewer rows keep the current cell and the top row within the grid.
    grid.setRow(12);
    grid.setTopRow(4);
    // With 6 rows the data rows are 1 to 5, so row 12 drops to 5. All 5 fit in the 9 visible, so
    // the top row falls back to 1.
    grid.setRows(6);
    EXPECT_EQ(grid.row(), 5);
    EXPECT_EQ(grid.topRow(), 1);
    // Only the header is left, so the current row becomes 0 and any access to data row 1 throws
    // InvalidValue.
    grid.setRows(1);
    EXPECT_FALSE(grid.hasDataRows());
    EXPECT_EQ(grid.row(), 0);
    EXPECT_THROW(grid.setRow(1), InvalidValue);
    EXPECT_THROW(grid.textMatrix(1, 0), InvalidValue);
}

TEST_F(GridTest, RowsSortByAColumnsTextIgnoringCaseAndKeepTheOrderOfEqualTexts) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"b", "1"}, {"A", "2"}, {"a", "3"}, {"", "4"}, {"C", "5"}, {"1941", "6"}};
    grid.setRows(int(rows.size()) + 2);
    for (int i = 0; i < int(rows.size()); ++i) {
        grid.setTextMatrix(i + 1, 0, rows[std::size_t(i)].first);
        grid.setTextMatrix(i + 1, 1, rows[std::size_t(i)].second);
    }
    grid.setTextMatrix(7, 0, "last, left out");
    grid.setRow(2);
    auto order = [&] {
        std::string seen;
        for (int row = 1; row <= int(rows.size()); ++row)
            seen += grid.textMatrix(row, 1);
        return seen;
    };

    // The range starts at 0, yet the header stays out of the sort. Ascending by column 0, ignoring
    // case: "" (4), "1941" (6), "A" (2), "a" (3), "b" (1), "C" (5). "A" keeps its place before the
    // equal "a".
    grid.sortRows(0, Grid::SortOrder::Ascending, 0, 6);
    EXPECT_EQ(order(), "462315");
    // Descending gives C, b, A, a, 1941, "" as "512364"; equal "A" and "a" still keep their order
    // 2 then 3.
    grid.sortRows(0, Grid::SortOrder::Descending, 1, 6);
    EXPECT_EQ(order(), "512364");
    EXPECT_EQ(grid.textMatrix(0, 0), "Header") << "the fixed row stays";
    EXPECT_EQ(grid.textMatrix(7, 0), "last, left out") << "rows outside the range stay";
    EXPECT_EQ(grid.row(), 2) << "the current cell stays where it was";
}

// The expected log shows that starting an edit makes the row current, running SelChange before
// BeforeEdit. A cancelled edit logs BeforeEdit but no ComboDropDown. The header row logs nothing,
// and AfterEdit reads the chosen text already stored in the cell.
TEST_F(GridTest, ADropDownCellRunsBeforeEditThenComboDropDownAndAfterEditWithTheChosenText) {
    grid.setColDropDown(1, true);
    grid.setColComboList(1, {"Allied", "Axis"});
    grid.BeforeEdit = [&](int row, int col, bool& cancel) {
        form.log.push_back("BeforeEdit " + std::to_string(row) + "," + std::to_string(col));
        cancel = row == 3;
    };
    grid.ComboDropDown = [&](int row, int) { form.log.push_back("ComboDropDown " + std::to_string(row)); };
    grid.AfterEdit = [&](int row, int col) {
        form.log.push_back("AfterEdit " + grid.textMatrix(row, col));
    };

    EXPECT_FALSE(grid.userBeginEdit(2, 0)) << "a column without a drop-down is not edited";
    EXPECT_TRUE(grid.userBeginEdit(2, 1));
    grid.userChooseText(2, 1, "Axis");
    EXPECT_FALSE(grid.userBeginEdit(3, 1)) << "cancelled";
    EXPECT_FALSE(grid.userBeginEdit(0, 1)) << "the header row";
    EXPECT_EQ(form.log, (Log{"SelChange 2", "BeforeEdit 2,1", "ComboDropDown 2", "AfterEdit Axis", "SelChange 3",
                             "BeforeEdit 3,1"}));
    grid.setEnabled(false);
    EXPECT_FALSE(grid.userBeginEdit(2, 1));
}

TEST_F(GridTest, RowsAreAddedAndRemovedAndTheirBackgroundsAlternate) {
    grid.setRows(1);
    // A value beyond the two columns is dropped, and cells a row is not given stay empty, as row
    // 2's column 1 shows.
    grid.addRow({"one", "1", "ignored"});
    grid.addRow({"two"});
    grid.addRow({"three"});
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(1, 1), "1");
    EXPECT_EQ(grid.textMatrix(2, 1), "");
    grid.setRow(3);
    // Removing the current last row moves the current cell up to row 2.
    grid.removeRow(3);
    EXPECT_EQ(grid.row(), 2) << "the current cell stays in the grid";
    EXPECT_THROW(grid.removeRow(0), InvalidValue) << "the header row stays";
    EXPECT_EQ(grid.rowBackColor(1), grid.backColor());
    // Data rows take the listed colours in turn, row 1 the first and row 2 the second, while the
    // header keeps the grid's own background.
    grid.setRowColours({colours::black, 8421504});
    EXPECT_EQ(grid.rowBackColor(1), colours::black);
    EXPECT_EQ(grid.rowBackColor(2), 8421504u);
    EXPECT_EQ(grid.rowBackColor(0), grid.backColor());
}

}  // namespace
}  // namespace ui::testing
