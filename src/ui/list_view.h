#pragma once

#include <string>
#include <vector>

#include "ui/control.h"

namespace ui {

// A list view in report style: column headers, and rows of a text with sub-items in the further columns.
// The user selects rows (several at once with Ctrl or Shift) and never edits their texts. A sorted list
// view keeps its rows in ascending order of its sort column (0 the text, n the n-th sub-item), in the
// order of sorted lists; rows with equal texts keep the order in which they came.
//
// Event rules: code that adds, removes, sorts or selects rows runs nothing. The user's selection runs
// nothing by itself; a click on a row runs the control's Click, a double click its DblClick (the forms
// kit's mouse rules), and a click on a column header runs ColumnClick with the column, counted from 0.
class ListView : public Control {
    friend class FormState;  // keeps what code can change and puts it back
public:
    struct Column {
        std::string header;
        int width = 0;  // twips
    };
    struct Row {
        std::string text;
        std::vector<std::string> subItems;
        bool selected = false;
    };

    ListView(Form& form, std::string name, Control* container = nullptr, int index = -1);
    ControlKind kind() const override { return ControlKind::ListView; }

    const std::vector<Column>& columns() const { return columns_; }
    void addColumn(const std::string& header, int width);
    const std::vector<Row>& rows() const { return rows_; }
    // Adds a row at the end, or at its place while the list view is sorted.
    void addRow(Row row);
    void removeRow(int index);
    void clear();

    // A row's text in a column: 0 the row's text, n its n-th sub-item (blank where it has none).
    static const std::string& columnText(const Row& row, int column);

    bool sorted() const { return sorted_; }
    int sortKey() const { return sortKey_; }
    // Sorting on sorts the rows at once, and so does a new sort key while sorting is on.
    void setSorted(bool sorted);
    void setSortKey(int column);

    bool selected(int index) const;
    void setSelected(int index, bool selected);

    // The user clicked a column header.
    Event<int /*column*/> ColumnClick;

    // The user's selection is now exactly these rows.
    void userSelectRows(const std::vector<int>& indexes);
    void userClickColumn(int column);

private:
    void sortRows();

    std::vector<Column> columns_;
    std::vector<Row> rows_;
    bool sorted_ = false;
    int sortKey_ = 0;
};

}  // namespace ui
