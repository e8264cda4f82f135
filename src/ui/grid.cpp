/*
 * Holds a grid's cells as a vector of rows, each a vector of `cols_` strings. The row count is the
 * size of that vector, and every per-column vector is kept at `cols_` entries by `setCols`. Each
 * change of structure or size calls `keepPlacesWithin` to clamp the current cell and top row, then
 * `changed` with the affected properties. The `user*` methods return quietly when the grid is
 * disabled or the cell is a fixed cell or outside the grid, and only they run events.
 */
#include "ui/grid.h"

#include <algorithm>

#include "ui/collation.h"

namespace ui {
namespace {

// The width in twips given to columns added by `setCols`.
constexpr int defaultColWidth = 960;

}  // namespace

Grid::Grid(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {
    // A grid uses the window colours rather than the defaults every control starts with.
    setBackColor(colours::windowBackground);
    setForeColor(colours::windowText);
}

void Grid::setRows(int rows) {
    if (rows < 0) throw InvalidValue("Invalid property value: Rows of " + name());
    // New rows come with `cols_` blank cells, and shrinking drops rows from the end.
    cells_.resize(std::size_t(rows), std::vector<std::string>(std::size_t(cols_)));
    keepPlacesWithin();
    changed(prop::Items | prop::Selection);
}

void Grid::setCols(int cols) {
    if (cols < 0) throw InvalidValue("Invalid property value: Cols of " + name());
    cols_ = cols;
    // Every row and each per-column vector is resized. `colDropDown`, `colComboList` and
    // `colWidth` index those vectors directly once the column is checked against `cols_`.
    for (std::vector<std::string>& row : cells_)
        row.resize(std::size_t(cols));
    colWidths_.resize(std::size_t(cols), defaultColWidth);
    colDropDowns_.resize(std::size_t(cols), false);
    colComboLists_.resize(std::size_t(cols));
    keepPlacesWithin();
    changed(prop::Items | prop::Style | prop::Selection);
}

// Fixed rows are not checked against `rows()`. With more fixed rows than rows there are no data
// rows, and `keepPlacesWithin` then sets the current row to 0.
void Grid::setFixedRows(int rows) {
    if (rows < 0) throw InvalidValue("Invalid property value: FixedRows of " + name());
    fixedRows_ = rows;
    keepPlacesWithin();
    changed(prop::Items | prop::Style | prop::Selection);
}

void Grid::setFixedCols(int cols) {
    if (cols < 0) throw InvalidValue("Invalid property value: FixedCols of " + name());
    fixedCols_ = cols;
    keepPlacesWithin();
    changed(prop::Items | prop::Style | prop::Selection);
}

// Accepts fixed cells as well, unlike `setRow` and `setCol`.
void Grid::requireCell(int row, int col) const {
    if (row < 0 || row >= rows() || col < 0 || col >= cols_)
        throw InvalidValue("Subscript out of range: cell " + std::to_string(row) + "," + std::to_string(col) +
                           " of " + name());
}

const std::string& Grid::textMatrix(int row, int col) const {
    requireCell(row, col);
    return cells_[std::size_t(row)][std::size_t(col)];
}

void Grid::setTextMatrix(int row, int col, std::string text) {
    requireCell(row, col);
    std::string& cell = cells_[std::size_t(row)][std::size_t(col)];
    // Unchanged text leaves `changedRow_` and `changedCol_` as they were and sends no notice.
    if (cell == text) return;
    cell = std::move(text);
    // The changed cell is recorded before the notice, so a view reading it on `prop::Cell` finds
    // this cell.
    changedRow_ = row;
    changedCol_ = col;
    changed(prop::Cell);
}

int Grid::colWidth(int col) const {
    if (col < 0 || col >= cols_) throw InvalidValue("Subscript out of range: column " + std::to_string(col));
    return colWidths_[std::size_t(col)];
}

void Grid::setColWidth(int col, int twips) {
    // A width of 0 is accepted.
    if (col < 0 || col >= cols_ || twips < 0) throw InvalidValue("Invalid property value: ColWidth of " + name());
    colWidths_[std::size_t(col)] = twips;
    changed(prop::Style);
}

void Grid::setRowHeight(int twips) {
    // Zero is refused because `visibleRows` divides by the row height.
    if (twips <= 0) throw InvalidValue("Invalid property value: RowHeight of " + name());
    rowHeight_ = twips;
    keepPlacesWithin();
    changed(prop::Style | prop::Selection);
}

void Grid::setRow(int row) {
    // Only data rows are accepted, so this always throws while the grid has no data rows.
    if (row < fixedRows_ || row >= rows()) throw InvalidValue("Invalid Row value: " + std::to_string(row));
    row_ = row;
    changed(prop::Selection);
}

void Grid::setCol(int col) {
    if (col < fixedCols_ || col >= cols_) throw InvalidValue("Invalid Col value: " + std::to_string(col));
    col_ = col;
    changed(prop::Selection);
}

int Grid::visibleRows() const {
    // For example, a height of 3000, with rows of 240 and 1 fixed row, gives (3000 − 60) / 240 − 1
    // = 11. The result is at least 1, however small the grid.
    return std::max(1, (height() - frameTwips) / rowHeight_ - fixedRows_);
}

int Grid::lastTopRow() const {
    // With 1 fixed row and 11 visible rows, 20 rows give 9 and 5 rows give 1. The result is never
    // below `fixedRows_`, which keeps the clamp bounds in order.
    return std::max(fixedRows_, rows() - visibleRows());
}

void Grid::setTopRow(int row) {
    const int top = std::clamp(row, fixedRows_, lastTopRow());
    if (top == topRow_) return;
    topRow_ = top;
    changed(prop::Selection);
}

void Grid::keepPlacesWithin() {
    // The clamp bounds are in order only when a data row or column exists; otherwise the place
    // falls back to 0.
    row_ = hasDataRows() ? std::clamp(row_, fixedRows_, rows() - 1) : 0;
    col_ = cols_ > fixedCols_ ? std::clamp(col_, fixedCols_, cols_ - 1) : 0;
    topRow_ = std::clamp(topRow_, fixedRows_, lastTopRow());
}

void Grid::setSelectionMode(SelectionMode mode) {
    // Notifies even when the mode is unchanged.
    selectionMode_ = mode;
    changed(prop::Style | prop::Selection);
}

void Grid::sortRows(int col, SortOrder order, int first, int last) {
    if (col < 0 || col >= cols_) throw InvalidValue("Invalid property value: sort column of " + name());
    // Clamping `first` keeps the header rows out of the sort. For example, with 1 fixed row, a
    // first of 0 and a last of 100 on 10 rows sort rows 1..9, and a range of one row or none
    // returns.
    first = std::max(first, fixedRows_);
    last = std::min(last, rows() - 1);
    if (first >= last) return;
    const auto begin = cells_.begin() + first;
    const auto end = cells_.begin() + last + 1;
    const auto key = std::size_t(col);
    // Whole rows move, since each element of `cells_` is a row. Descending order swaps the
    // comparison's arguments, and the stable sort keeps equal texts in order either way.
    if (order == SortOrder::Ascending)
        std::stable_sort(begin, end, [key](const auto& a, const auto& b) { return collatesBefore(a[key], b[key]); });
    else
        std::stable_sort(begin, end, [key](const auto& a, const auto& b) { return collatesBefore(b[key], a[key]); });
    // `row_` is not adjusted, and only `prop::Items` is signalled.
    changed(prop::Items);
}

void Grid::userSelectCell(int row, int col) {
    if (!effectivelyEnabled()) return;
    if (row < fixedRows_ || row >= rows() || col < fixedCols_ || col >= cols_) return;
    // Scrolling comes before the same-cell test, so choosing the current cell still brings it into
    // view without SelChange. For example, with a top row of 1 and 11 visible rows, row 15 sets
    // the top row to 5.
    if (row < topRow_)
        setTopRow(row);
    else if (row >= topRow_ + visibleRows())
        setTopRow(row - visibleRows() + 1);
    if (row == row_ && col == col_) return;
    row_ = row;
    col_ = col;
    // The notice and the new place come before SelChange, so its handlers see the new current
    // cell.
    changed(prop::Selection);
    SelChange();
}

void Grid::addRow(const std::vector<std::string>& cells) {
    // The row always has `cols_` cells: missing ones stay blank and extra ones are dropped.
    std::vector<std::string> row(static_cast<std::size_t>(cols_));
    for (std::size_t i = 0; i < row.size() && i < cells.size(); ++i)
        row[i] = cells[i];
    cells_.push_back(std::move(row));
    keepPlacesWithin();
    changed(prop::Items | prop::Selection);
}

void Grid::removeRow(int row) {
    // Header rows cannot be removed.
    if (row < fixedRows_ || row >= rows()) throw InvalidValue("Subscript out of range: row " + std::to_string(row));
    cells_.erase(cells_.begin() + row);
    keepPlacesWithin();
    changed(prop::Items | prop::Selection);
}

bool Grid::colDropDown(int col) const {
    // Called only for its range check on `col`, which throws for a column outside the grid.
    colWidth(col);
    return colDropDowns_[std::size_t(col)];
}

void Grid::setColDropDown(int col, bool dropDown) {
    colWidth(col);
    colDropDowns_[std::size_t(col)] = dropDown;
    changed(prop::Style);
}

const std::vector<std::string>& Grid::colComboList(int col) const {
    colWidth(col);
    return colComboLists_[std::size_t(col)];
}

void Grid::setColComboList(int col, std::vector<std::string> items) {
    colWidth(col);
    colComboLists_[std::size_t(col)] = std::move(items);
}

void Grid::setRowColours(std::vector<Colour> colours) {
    rowColours_ = std::move(colours);
    changed(prop::Items);
}

Colour Grid::rowBackColor(int row) const {
    if (rowColours_.empty() || row < fixedRows_) return backColor();
    // The colours repeat from the first data row. For example, with {A, B} and 1 fixed row, rows
    // 1, 2 and 3 get A, B and A.
    return rowColours_[std::size_t(row - fixedRows_) % rowColours_.size()];
}

void Grid::setGridLines(bool shown) {
    gridLines_ = shown;
    changed(prop::Style);
}

bool Grid::userBeginEdit(int row, int col) {
    if (!effectivelyEnabled()) return false;
    if (row < fixedRows_ || row >= rows() || col < fixedCols_ || col >= cols_) return false;
    if (!colDropDowns_[std::size_t(col)]) return false;
    // Making the cell current may run SelChange before BeforeEdit. A cancelled edit still leaves
    // the cell current.
    userSelectCell(row, col);
    bool cancel = false;
    BeforeEdit(row, col, cancel);
    if (cancel) return false;
    ComboDropDown(row, col);
    return true;
}

void Grid::userChooseText(int row, int col, std::string text) {
    if (!effectivelyEnabled()) return;
    if (row < fixedRows_ || row >= rows() || col < fixedCols_ || col >= cols_) return;
    // AfterEdit runs even when the chosen text equals the cell's, in which case `setTextMatrix`
    // changes nothing.
    setTextMatrix(row, col, std::move(text));
    AfterEdit(row, col);
}

void Grid::userScrolled(int topRow) {
    if (!effectivelyEnabled()) return;
    // Goes through `setTopRow`, which clamps the row and runs no event.
    setTopRow(topRow);
}

}  // namespace ui
