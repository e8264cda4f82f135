#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/aircraft_catalogue.h"
#include "tools/catalogue_selection.h"

namespace ui {
class Grid;
}

namespace sortiva {

class Form_Mother;

// The aircraft selector's grid and what fills it: the catalogue read, the filters applied, the sort.

inline constexpr int SelectorColumns = CatalogueItemsPerRecord;
// The grid shows its header and nine rows: ten row heights and its frame.
inline constexpr int SelectorShownRows = 10;
int SelectorGridHeight(const ui::Grid& grid);

// The twelve column headers in the current language; the sort list offers the same texts.
std::array<std::string, SelectorColumns> SelectorColumnHeaders();
// The column widths of a language, in twips.
void SetSelectorColumnWidths(ui::Grid& grid, bool french);

// Shows the records (numbers from 1) one per row under the header, with blank rows up to `minimumRows`
// rows in all.
void ShowCatalogueRows(ui::Grid& grid, const std::vector<CatalogueRecord>& catalogue, const std::vector<int>& rows,
                       int minimumRows);

// Reads the catalogue file of the current language into the selector's stores and its sorted list, and
// shows the whole catalogue in file order. The file may be Windows-1252 or UTF-8, with or without the
// mark, as a text editor saved it; the selector notes its bytes and encoding, for the writer to keep and to
// tell whether the file changed since, and the lines that make no entry, which it names in one message
// unless they are the lines the reading before found (an Apply writes them back). A file that cannot be
// read leaves the catalogue empty, with a message. The selector shows the messages once it is shown
// (Form_Mother::TellOfCatalogueReading).
void LoadAircraftListings(Form_Mother& selector);
// Reads the catalogue file again, as it stands now, and shows it as an Apply does: filtered, sorted, its
// first aircraft active; then what the reading has to tell.
void RereadAircraftListings(Form_Mother& selector);

// The filters as the selector's controls set them, in the words of its catalogue's language.
CatalogueFilter SelectorFilter(const Form_Mother& selector);
// Applies the filters, shows the records they keep sorted, and makes the first one active.
void ApplySelections(Form_Mother& selector);
// Sorts the shown records by the column chosen in the sort list, while the window is visible.
void SortSelectorGrid(Form_Mother& selector);

// Where a notch of the mouse wheel takes the current row and the top row: -120 one row down unless it is
// the last, 120 one row up unless it is the first, any other turn nowhere; the top row follows so that
// the current row stays among the `shownRows` rows from the top row down.
struct GridPlace {
    int row;
    int topRow;
    bool operator==(const GridPlace&) const = default;
};
GridPlace WheelMove(GridPlace place, int firstRow, int lastRow, int shownRows, int delta);

}  // namespace sortiva
