#pragma once

#include <QTableWidget>

#include "desktop/control_view.h"
#include "ui/grid.h"

namespace desktop {

// A grid: a table widget whose header row shows the model's first fixed row and whose header column its
// first fixed column. Qt moves the current cell with clicks and keys and scrolls with the scroll bar; the
// model hears each move. The wheel goes to the model alone, which decides what it moves. A cell of a
// drop-down column opens a combo box with its list at a double click (or a click on the current cell, or
// F2); the model may refuse the edit, and the item chosen goes to the model.
class GridView : public EntryFieldView {
public:
    GridView(FormWindow& window, ui::Grid& grid, QWidget* parent);
    bool swallowsMouse() const override { return false; }
    bool swallowsWheel() const override { return true; }

protected:
    void refresh(unsigned props) override;

private:
    void showLayout(const ui::Grid& grid);
    void showCells(const ui::Grid& grid);
    void showCell(const ui::Grid& grid, int row, int col);
    void showSelection(const ui::Grid& grid);

    friend class DropDownDelegate;
    QTableWidget* table_;
    // While the view itself moves the table, its moves are not the user's.
    bool syncing_ = false;
};

}  // namespace desktop
