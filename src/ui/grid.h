#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// A grid of text cells (the old toolkit's flex grid). Rows and columns count from 0. The fixed rows at the
// top and the fixed columns at the left hold headers: they never scroll and never hold the current cell.
// Below the fixed rows the data rows scroll; `topRow` is the first data row shown. Column widths and the
// one height of every row are in twips; the grid's frame takes `frameTwips` of its height.
//
// Event rules: code that changes cells, sizes, the current cell, the top row or the order of the rows runs
// nothing. The user moving the current cell (a click on another cell, the arrow keys) runs SelChange. The
// mouse wheel over the grid runs MouseWheel and moves nothing by itself: the window decides what a notch
// does.
//
// Drop-down cells: a column may be a drop-down column, whose cells the user edits by choosing one of the
// column's items (its combo list; the other columns are not edited). Starting an edit makes the cell
// current (SelChange as above), then runs BeforeEdit, whose handler may cancel it, then ComboDropDown as
// the list opens; choosing an item sets the cell's text and runs AfterEdit.
class Grid : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    enum class SelectionMode { Free, ByRow };
    enum class SortOrder { Ascending, Descending };
    // The frame around the cells, both edges together.
    static constexpr int frameTwips = 60;

    Grid(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::Grid; }

    // Rows and columns, fixed ones included. New cells are blank; fewer rows or columns drop the cells
    // beyond them. The current cell and the top row stay within the grid.
    int rows() const { return int(cells_.size()); }
    void setRows(int rows);
    int cols() const { return cols_; }
    void setCols(int cols);
    int fixedRows() const { return fixedRows_; }
    void setFixedRows(int rows);
    int fixedCols() const { return fixedCols_; }
    void setFixedCols(int cols);

    // A cell's text; a cell outside the grid fails with InvalidValue.
    const std::string& textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string text);
    // The cell whose text changed last, for a view that shows the change alone.
    int changedRow() const { return changedRow_; }
    int changedCol() const { return changedCol_; }

    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight() const { return rowHeight_; }
    void setRowHeight(int twips);

    // The current cell: a data cell, or row or column 0 while the grid has no data row or column. Setting
    // it outside the data cells fails with InvalidValue.
    int row() const { return row_; }
    void setRow(int row);
    int col() const { return col_; }
    void setCol(int col);
    // The first data row shown; kept between the first data row and the last top row that still fills
    // the grid.
    int topRow() const { return topRow_; }
    void setTopRow(int row);
    // How many data rows the grid shows at once under its fixed rows.
    int visibleRows() const;
    bool hasDataRows() const { return rows() > fixedRows_; }

    // Free: the current cell alone is selected; ByRow: its whole row.
    SelectionMode selectionMode() const { return selectionMode_; }
    void setSelectionMode(SelectionMode mode);

    // Sorts the rows `first` to `last` by the text of column `col`, letter case ignored and otherwise in
    // the order of sorted lists; rows with equal texts keep their order. The current cell stays where it
    // is, so it may show another row's texts.
    void sortRows(int col, SortOrder order, int first, int last);

    // Adds a data row at the end with these cells (blank beyond them); removes a data row.
    void addRow(const std::vector<std::string>& cells);
    void removeRow(int row);

    // The drop-down columns and their items; a column that is no drop-down column has none.
    bool colDropDown(int col) const;
    void setColDropDown(int col, bool dropDown);
    const std::vector<std::string>& colComboList(int col) const;
    void setColComboList(int col, std::vector<std::string> items);
    // How many items a drop-down list shows at once.
    int dropDownRows() const { return dropDownRows_; }
    void setDropDownRows(int rows) { dropDownRows_ = rows; }

    // The backgrounds of the data rows, repeated in turn from the first data row; none for the grid's
    // own background.
    const std::vector<Colour>& rowColours() const { return rowColours_; }
    void setRowColours(std::vector<Colour> colours);
    Colour rowBackColor(int row) const;
    bool gridLines() const { return gridLines_; }
    void setGridLines(bool shown);

    // After the user moved the current cell.
    Event<> SelChange;
    // Before the user edits a cell (row, column, cancel); a handler sets cancel to refuse the edit.
    Event<int, int, bool&> BeforeEdit;
    // A cell's drop-down list is about to open (row, column): the last moment to change its items.
    Event<int, int> ComboDropDown;
    // After the user chose a cell's text (row, column).
    Event<int, int> AfterEdit;

    // The user chose a cell (a click, the keys); a fixed cell or one outside the grid changes nothing. The
    // grid scrolls so that the row shows.
    void userSelectCell(int row, int col);
    // The user scrolled the data rows (the scroll bar).
    void userScrolled(int topRow);
    // The user starts editing a cell: true when its drop-down list may open (a data cell of a drop-down
    // column, the edit not cancelled).
    bool userBeginEdit(int row, int col);
    // The user chose `text` for the cell being edited.
    void userChooseText(int row, int col, std::string text);

private:
    int lastTopRow() const;
    void keepPlacesWithin();
    void requireCell(int row, int col) const;

    std::vector<std::vector<std::string>> cells_;
    std::vector<int> colWidths_;
    std::vector<bool> colDropDowns_;
    std::vector<std::vector<std::string>> colComboLists_;
    std::vector<Colour> rowColours_;
    bool gridLines_ = true;
    int dropDownRows_ = 8;
    int cols_ = 0;
    int fixedRows_ = 0;
    int fixedCols_ = 0;
    int rowHeight_ = 240;
    int row_ = 0;
    int col_ = 0;
    int topRow_ = 0;
    int changedRow_ = 0;
    int changedCol_ = 0;
    SelectionMode selectionMode_ = SelectionMode::Free;
};

}  // namespace ui
