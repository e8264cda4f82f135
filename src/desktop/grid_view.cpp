/*
 * Shows a grid control in a QTableWidget, with table coordinates offset from grid coordinates by
 * the fixed row and column counts. The first fixed row and column become the header row and
 * column. Cell changes, scrolls and drop-down edits by the user go to the model through dispatch
 * and are then read back, since the model may refuse or change them. refresh redraws only what its
 * property flags name, with syncing_ set so that the table's signals during a redraw are not taken
 * for user actions.
 */
#include "desktop/grid_view.h"

#include <QComboBox>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "desktop/colours.h"
#include "desktop/units.h"

namespace desktop {

// The editor of a drop-down cell: a combo box with the column's items, open at once; the item chosen
// goes to the model, which shows the cell's new text.
class DropDownDelegate : public QStyledItemDelegate {
public:
    // The table owns the delegate; view_ is used for each edit.
    DropDownDelegate(GridView& view, QObject* parent) : QStyledItemDelegate(parent), view_(view) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        const auto& grid = static_cast<const ui::Grid&>(*view_.control());
        // The index is in table coordinates. With one fixed row, table row 0 is grid row 1.
        const int row = index.row() + grid.fixedRows();
        const int col = index.column() + grid.fixedCols();
        bool allowed = false;
        view_.dispatch([&](ui::Control& control) { allowed = static_cast<ui::Grid&>(control).userBeginEdit(row, col); });
        // The begin-edit call may move the model's selection, so the table is brought back in step
        // before the outcome is checked.
        view_.modelChanged(ui::prop::Selection);
        // Returning no editor leaves the cell unedited when the model refuses.
        if (!allowed) return nullptr;
        auto* combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("gridDropDown"));
        // Shows at least one row even when dropDownRows is zero or negative.
        combo->setMaxVisibleItems(std::max(1, grid.dropDownRows()));
        for (const std::string& item : grid.colComboList(col))
            combo->addItem(toQString(item));
        // A text that is not among the items gives -1, so no item is current.
        combo->setCurrentIndex(combo->findText(toQString(grid.textMatrix(row, col))));
        // activated fires only on a user's choice, not on the setCurrentIndex above.
        QObject::connect(combo, &QComboBox::activated, combo, [this, combo, row, col](int chosen) {
            const std::string text = combo->itemText(chosen).toStdString();
            view_.dispatch([&](ui::Control& control) { static_cast<ui::Grid&>(control).userChooseText(row, col, text); });
            // createEditor is const, but closeEditor is a signal that needs a non-const sender.
            auto* self = const_cast<DropDownDelegate*>(this);
            emit self->closeEditor(combo, QAbstractItemDelegate::NoHint);
        });
        // Deferred so the popup opens once the view has placed the editor. The combo is the
        // context, so the popup does not open if the combo is already gone.
        QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
        return combo;
    }
    // The model holds the text; the editor only reports the choice.
    void setEditorData(QWidget*, const QModelIndex&) const override {}
    void setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const override {}

private:
    GridView& view_;
};

GridView::GridView(FormWindow& window, ui::Grid& grid, QWidget* parent)
    : EntryFieldView(window, grid), table_(new QTableWidget(parent)) {
    setWidget(table_);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                            QAbstractItemView::EditKeyPressed);
    table_->setItemDelegate(new DropDownDelegate(*this, table_));
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Per-item scrolling makes the scroll bar's value a count of rows, which matches the topRow
    // mapping in the scroll handler and in showSelection.
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    table_->setWordWrap(false);
    // The old grid clips a text that its cell cannot hold; it never puts an ellipsis in its place.
    table_->setTextElideMode(Qt::ElideNone);
    table_->setCornerButtonEnabled(false);
    // The old grid's frame: two pixels, sunk.
    table_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    table_->setLineWidth(2);
    for (QHeaderView* header : {table_->horizontalHeader(), table_->verticalHeader()}) {
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
        // Sizes come only from the model, so the user cannot resize them.
        header->setSectionResizeMode(QHeaderView::Fixed);
        // Lets a narrow model width stand instead of being raised to the style's minimum.
        header->setMinimumSectionSize(1);
        header->setTextElideMode(Qt::ElideNone);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    QObject::connect(table_, &QTableWidget::currentCellChanged, table_, [this](int row, int col, int, int) {
        // A row or column of -1 means there is no current cell.
        if (syncing_ || row < 0 || col < 0) return;
        dispatch([row, col](ui::Control& control) {
            auto& grid = static_cast<ui::Grid&>(control);
            grid.userSelectCell(row + grid.fixedRows(), col + grid.fixedCols());
        });
        // The model may have kept its cell.
        modelChanged(ui::prop::Selection);
    });
    QObject::connect(table_->verticalScrollBar(), &QScrollBar::valueChanged, table_, [this](int value) {
        if (syncing_) return;
        dispatch([value](ui::Control& control) {
            auto& grid = static_cast<ui::Grid&>(control);
            // The value is the first data row shown. A value of 3 with one fixed row reports grid
            // row 4.
            grid.userScrolled(value + grid.fixedRows());
        });
    });
}

void GridView::refresh(unsigned props) {
    const auto& grid = static_cast<const ui::Grid&>(*control());
    syncing_ = true;
    // The row and column counts are set before the cells, so each cell has a place.
    if (props & (ui::prop::Style | ui::prop::Items)) showLayout(grid);
    // Items redraws every cell, while Cell redraws only the one the model reports changed.
    if (props & ui::prop::Items)
        showCells(grid);
    else if (props & ui::prop::Cell)
        showCell(grid, grid.changedRow(), grid.changedCol());
    // The selection comes last, after the counts it relies on are set.
    if (props & (ui::prop::Items | ui::prop::Selection | ui::prop::Style | ui::prop::Geometry)) showSelection(grid);
    syncing_ = false;
}

void GridView::showLayout(const ui::Grid& grid) {
    // Clamped for a grid that has fewer rows than fixed rows.
    const int dataRows = std::max(0, grid.rows() - grid.fixedRows());
    const int dataCols = std::max(0, grid.cols() - grid.fixedCols());
    table_->setRowCount(dataRows);
    table_->setColumnCount(dataCols);
    const int rowPixels = toPixels(grid.rowHeight());
    QHeaderView* top = table_->horizontalHeader();
    QHeaderView* side = table_->verticalHeader();
    // The header row shows only if a fixed row exists and there are columns to head.
    top->setVisible(grid.fixedRows() > 0 && grid.cols() > 0);
    side->setVisible(grid.fixedCols() > 0 && grid.rows() > 0);
    top->setFixedHeight(rowPixels);
    side->setDefaultSectionSize(rowPixels);
    // The header column takes its width from grid column 0.
    if (grid.fixedCols() > 0) side->setFixedWidth(toPixels(grid.colWidth(0)));
    for (int col = 0; col < dataCols; ++col)
        table_->setColumnWidth(col, toPixels(grid.colWidth(col + grid.fixedCols())));
    table_->setShowGrid(grid.gridLines());
    table_->setSelectionBehavior(grid.selectionMode() == ui::Grid::SelectionMode::ByRow
                                     ? QAbstractItemView::SelectRows
                                     : QAbstractItemView::SelectItems);
}

void GridView::showCells(const ui::Grid& grid) {
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col)
            showCell(grid, row, col);
}

// A cell of the first fixed row shows in the header row, of the first fixed column in the header column;
// further fixed rows and columns have no place in the table.
void GridView::showCell(const ui::Grid& grid, int row, int col) {
    const int fixedRows = grid.fixedRows();
    const int fixedCols = grid.fixedCols();
    const QString text = toQString(grid.textMatrix(row, col));
    // With one fixed row and column, cell (0,3) goes to header section 2, (2,0) to side section 1,
    // and (2,3) to item (1,2). The corner (0,0) matches no branch.
    if (row == 0 && fixedRows > 0 && col >= fixedCols) {
        table_->setHorizontalHeaderItem(col - fixedCols, new QTableWidgetItem(text));
    } else if (col == 0 && fixedCols > 0 && row >= fixedRows) {
        table_->setVerticalHeaderItem(row - fixedRows, new QTableWidgetItem(text));
    } else if (row >= fixedRows && col >= fixedCols) {
        QTableWidgetItem* item = table_->item(row - fixedRows, col - fixedCols);
        if (!item) {
            // An item is made on first use. Afterwards the text is set only when it differs.
            item = new QTableWidgetItem(text);
            table_->setItem(row - fixedRows, col - fixedCols, item);
        } else if (item->text() != text) {
            item->setText(text);
        }
        // Row colours are applied only when the model has any.
        if (!grid.rowColours().empty()) item->setBackground(toQColor(grid.rowBackColor(row)));
    }
}

void GridView::showSelection(const ui::Grid& grid) {
    // Blocks the table's own signals, so setting the cell does not go back to the model. Scroll
    // bar signals still fire; syncing_ covers those.
    const QSignalBlocker quiet(table_);
    // A current cell needs both a data row and a data column; otherwise the current cell and
    // selection are cleared.
    if (grid.hasDataRows() && grid.cols() > grid.fixedCols()) {
        table_->setCurrentCell(grid.row() - grid.fixedRows(), grid.col() - grid.fixedCols());
    } else {
        table_->setCurrentCell(-1, -1);
        table_->clearSelection();
    }
    // Grid topRow 4 with one fixed row scrolls to table row 3.
    table_->verticalScrollBar()->setValue(grid.topRow() - grid.fixedRows());
}

}  // namespace desktop
