#include "desktop/grid_view.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <algorithm>

#include "desktop/units.h"

namespace desktop {

GridView::GridView(FormWindow& window, ui::Grid& grid, QWidget* parent)
    : EntryFieldView(window, grid), table_(new QTableWidget(parent)) {
    setWidget(table_);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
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
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setMinimumSectionSize(1);
        header->setTextElideMode(Qt::ElideNone);
        header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    QObject::connect(table_, &QTableWidget::currentCellChanged, table_, [this](int row, int col, int, int) {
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
            grid.userScrolled(value + grid.fixedRows());
        });
    });
}

void GridView::refresh(unsigned props) {
    const auto& grid = static_cast<const ui::Grid&>(*control());
    syncing_ = true;
    if (props & (ui::prop::Style | ui::prop::Items)) showLayout(grid);
    if (props & ui::prop::Items)
        showCells(grid);
    else if (props & ui::prop::Cell)
        showCell(grid, grid.changedRow(), grid.changedCol());
    if (props & (ui::prop::Items | ui::prop::Selection | ui::prop::Style | ui::prop::Geometry)) showSelection(grid);
    syncing_ = false;
}

void GridView::showLayout(const ui::Grid& grid) {
    const int dataRows = std::max(0, grid.rows() - grid.fixedRows());
    const int dataCols = std::max(0, grid.cols() - grid.fixedCols());
    table_->setRowCount(dataRows);
    table_->setColumnCount(dataCols);
    const int rowPixels = toPixels(grid.rowHeight());
    QHeaderView* top = table_->horizontalHeader();
    QHeaderView* side = table_->verticalHeader();
    top->setVisible(grid.fixedRows() > 0 && grid.cols() > 0);
    side->setVisible(grid.fixedCols() > 0 && grid.rows() > 0);
    top->setFixedHeight(rowPixels);
    side->setDefaultSectionSize(rowPixels);
    if (grid.fixedCols() > 0) side->setFixedWidth(toPixels(grid.colWidth(0)));
    for (int col = 0; col < dataCols; ++col)
        table_->setColumnWidth(col, toPixels(grid.colWidth(col + grid.fixedCols())));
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
    if (row == 0 && fixedRows > 0 && col >= fixedCols) {
        table_->setHorizontalHeaderItem(col - fixedCols, new QTableWidgetItem(text));
    } else if (col == 0 && fixedCols > 0 && row >= fixedRows) {
        table_->setVerticalHeaderItem(row - fixedRows, new QTableWidgetItem(text));
    } else if (row >= fixedRows && col >= fixedCols) {
        QTableWidgetItem* item = table_->item(row - fixedRows, col - fixedCols);
        if (!item)
            table_->setItem(row - fixedRows, col - fixedCols, new QTableWidgetItem(text));
        else if (item->text() != text)
            item->setText(text);
    }
}

void GridView::showSelection(const ui::Grid& grid) {
    const QSignalBlocker quiet(table_);
    if (grid.hasDataRows() && grid.cols() > grid.fixedCols()) {
        table_->setCurrentCell(grid.row() - grid.fixedRows(), grid.col() - grid.fixedCols());
    } else {
        table_->setCurrentCell(-1, -1);
        table_->clearSelection();
    }
    table_->verticalScrollBar()->setValue(grid.topRow() - grid.fixedRows());
}

}  // namespace desktop
