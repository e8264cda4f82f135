/*
 * Holds the columns and rows of a report-style list view, with the selection kept as a flag on
 * each row. Sorting compares columnText of the sort column: sortedPosition places each new row,
 * and a stable sort reorders all rows when sorting turns on or the key changes. User input is
 * dropped while the control is not effectively enabled.
 */
#include "ui/list_view.h"

#include <algorithm>

#include "ui/collation.h"

namespace ui {

ListView::ListView(Form& form, std::string name, Control* container, int index)
    : Control(form, std::move(name), container, index) {}

void ListView::addColumn(const std::string& header, int width) {
    columns_.push_back({header, width});
    changed(prop::Style);
}

const std::string& ListView::columnText(const Row& row, int column) {
    // The result is returned by reference, so a missing sub-item needs a text that outlives the
    // call: column 3 of a row with two sub-items gives blank, and column 2 gives subItems[1].
    static const std::string blank;
    if (column <= 0) return row.text;
    return std::size_t(column) <= row.subItems.size() ? row.subItems[std::size_t(column - 1)] : blank;
}

void ListView::addRow(Row row) {
    if (sorted_) {
        // The key is copied out before the row is moved into the vector.
        const std::string key = columnText(row, sortKey_);
        const int column = sortKey_;
        const std::size_t at =
            sortedPosition(rows_, key, [column](const Row& r) -> const std::string& { return columnText(r, column); });
        rows_.insert(rows_.begin() + std::ptrdiff_t(at), std::move(row));
    } else {
        rows_.push_back(std::move(row));
    }
    changed(prop::Items);
}

void ListView::removeRow(int index) {
    if (index < 0 || index >= int(rows_.size())) throw InvalidValue("Index out of bounds: row of " + name());
    rows_.erase(rows_.begin() + index);
    changed(prop::Items);
}

void ListView::clear() {
    if (rows_.empty()) return;
    rows_.clear();
    changed(prop::Items);
}

void ListView::setSorted(bool sorted) {
    sorted_ = sorted;
    if (sorted_) sortRows();
}

void ListView::setSortKey(int column) {
    // A key past the last sub-item is accepted, and every row then sorts on blank text.
    if (column < 0) throw InvalidValue("Invalid property value: SortKey of " + name());
    sortKey_ = column;
    if (sorted_) sortRows();
}

void ListView::sortRows() {
    const int column = sortKey_;
    std::stable_sort(rows_.begin(), rows_.end(), [column](const Row& a, const Row& b) {
        return collatesBefore(columnText(a, column), columnText(b, column));
    });
    changed(prop::Items);
}

bool ListView::selected(int index) const {
    return index >= 0 && index < int(rows_.size()) && rows_[std::size_t(index)].selected;
}

void ListView::setSelected(int index, bool selected) {
    if (index < 0 || index >= int(rows_.size())) throw InvalidValue("Index out of bounds: row of " + name());
    if (rows_[std::size_t(index)].selected == selected) return;
    rows_[std::size_t(index)].selected = selected;
    changed(prop::Selection);
}

void ListView::userSelectRows(const std::vector<int>& indexes) {
    if (!effectivelyEnabled()) return;
    bool any = false;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Indexes outside the rows, or repeated ones, are ignored: with four rows, {1, 1, 9}
        // selects row 1 alone.
        const bool now = std::ranges::find(indexes, int(i)) != indexes.end();
        any = any || rows_[i].selected != now;
        rows_[i].selected = now;
    }
    if (any) changed(prop::Selection);
}

void ListView::userClickColumn(int column) {
    // A click outside the columns raises nothing.
    if (!effectivelyEnabled() || column < 0 || column >= int(columns_.size())) return;
    ColumnClick(column);
}

}  // namespace ui
