/*
 * Fills the aircraft selector from the catalogue file and redraws its grid after filtering and
 * sorting. LoadAircraftListings decodes the file, puts its records in
 * planeParameters().AircraftCatalogue with every record selected, fills the sorted list lstAll and
 * hands the selector a note of the file plus any message to show later. ApplySelections replaces
 * SelectedCatalogueRows with the rows the controls' filter keeps, redraws them through
 * ShowCatalogueRows and sorts them with SortSelectorGrid. SelectedCatalogueRows holds record
 * numbers from 1, one per grid row under the header.
 */
#include "tools/selector_listing.h"

#include <algorithm>
#include <numeric>

#include "core/text_file.h"
#include "shell/language.h"
#include "tools/Form_Mother.h"
#include "ui/collation.h"
#include "ui/grid.h"

namespace sortiva {
namespace {

// Column widths in twips: English, French.
constexpr int columnWidths[2][SelectorColumns] = {
    {2600, 600, 500, 700, 1830, 700, 600, 600, 600, 600, 600, 500},
    {2100, 600, 500, 600, 1500, 600, 600, 600, 600, 600, 600, 500},
};

// The lines a message names by their numbers: the first ones, and how many more, so that the message of a
// file of thousands of such lines still fits the screen.
constexpr std::size_t NamedPassedOverLines = 20;

// Names at most the first 20 line numbers, comma-separated, after the path on a line of its own;
// with 25 lines it names 20 and then the count 5 between texts 1458 and 1459.
std::string passedOverNotice(const std::string& path, const std::vector<int>& lines) {
    const std::size_t named = std::min(lines.size(), NamedPassedOverLines);
    std::string numbers;
    for (std::size_t index = 0; index < named; ++index)
        numbers += (index == 0 ? "" : ", ") + std::to_string(lines[index]);
    if (named < lines.size())
        numbers += " " + UIString(1458) + " " + std::to_string(lines.size() - named) + " " + UIString(1459);
    return path + "\r" + UIString(1179) + " " + numbers + ".";
}

}  // namespace

// Ten row heights for the header and nine data rows, plus the frame: a row height of 240 gives
// 2400 twips and the frame.
int SelectorGridHeight(const ui::Grid& grid) {
    return SelectorShownRows * grid.rowHeight() + ui::Grid::frameTwips;
}

std::array<std::string, SelectorColumns> SelectorColumnHeaders() {
    return {UIString(1144), UIString(1145), "Year",          UIString(1146), UIString(1147), UIString(1148),
            UIString(1149), UIString(1150), "Recon",         UIString(1152), UIString(1153), UIString(1154)};
}

void SetSelectorColumnWidths(ui::Grid& grid, bool french) {
    for (int col = 0; col < SelectorColumns; ++col)
        grid.setColWidth(col, columnWidths[french ? 1 : 0][col]);
}

void ShowCatalogueRows(ui::Grid& grid, const std::vector<CatalogueRecord>& catalogue, const std::vector<int>& rows,
                       int minimumRows) {
    // Cut to the header, then grown to at least minimumRows rows: 3 records with minimumRows 10
    // give 10 rows, the last 6 of them blank.
    grid.setRows(1);
    grid.setRows(std::max(minimumRows, int(rows.size()) + 1));
    const auto headers = SelectorColumnHeaders();
    for (int col = 0; col < SelectorColumns; ++col)
        grid.setTextMatrix(0, col, headers[std::size_t(col)]);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Record numbers count from 1, so number 1 is catalogue[0].
        const auto fields = CatalogueFields(catalogue[std::size_t(rows[row] - 1)]);
        for (int col = 0; col < SelectorColumns; ++col)
            grid.setTextMatrix(int(row) + 1, col, fields[std::size_t(col)]);
    }
}

void LoadAircraftListings(Form_Mother& selector) {
    const bool french = IsFrench();
    const std::string path = CatalogueFilePath(french);
    CatalogueFileNote file;
    file.french = french;
    file.bytes = core::readBytes(path);
    core::FileLines lines;
    // Only a read file is decoded; otherwise lines stays empty and the catalogue, the list and the
    // grid come out empty.
    if (file.read()) lines = core::decodeFileLines(*file.bytes, CatalogueUnmarkedText);
    file.encoding = lines.encoding;
    CatalogueReading reading = ReadCatalogueLines(lines.lines);
    file.linesBeforeEntries = std::move(reading.linesBeforeEntries);
    file.linesAfterEntries = std::move(reading.linesAfterEntries);

    PlaneParameters& stores = planeParameters();
    stores.AircraftCatalogue = std::move(reading.records);
    stores.SelectedCatalogueRows.resize(stores.AircraftCatalogue.size());
    // Every record starts selected, numbered 1 to n in file order.
    std::iota(stores.SelectedCatalogueRows.begin(), stores.SelectedCatalogueRows.end(), 1);
    // The sorted list, as adding the lines one by one would sort them.
    std::vector<std::string> texts;
    texts.reserve(stores.AircraftCatalogue.size());
    for (const CatalogueRecord& record : stores.AircraftCatalogue)
        texts.push_back(CatalogueLine(record));
    // Stable, so lines that differ only in letter case keep their file order, where sortedPosition
    // would also place them.
    std::stable_sort(texts.begin(), texts.end(), [](const std::string& a, const std::string& b) {
        return ui::collatesBefore(a, b);
    });
    selector.lstAll.clear();
    selector.lstAll.addItems(std::move(texts));

    const std::optional<CatalogueFileNote>& before = selector.catalogueFile();
    // The passed-over lines are not named again when the last note's message was already shown,
    // for the same language and the same lines around the entries.
    const bool namedBefore = before && !selector.catalogueNoticePending() && before->french == french &&
                             before->linesBeforeEntries == file.linesBeforeEntries &&
                             before->linesAfterEntries == file.linesAfterEntries;
    std::string notice;
    if (!file.read())
        notice = UIString(1206) + "\r" + path;
    else if (!reading.passedOverLines.empty() && !namedBefore)
        notice = passedOverNotice(path, reading.passedOverLines);
    // The message waits on the selector until TellOfCatalogueReading shows it.
    selector.noteCatalogue(std::move(file), std::move(notice));

    ui::Grid& grid = selector.Grid_SelectPlanes;
    grid.setHeight(SelectorGridHeight(grid));
    ShowCatalogueRows(grid, stores.AircraftCatalogue, stores.SelectedCatalogueRows, SelectorShownRows);
    if (grid.hasDataRows()) grid.setRow(1);
    grid.setTopRow(1);
}

void RereadAircraftListings(Form_Mother& selector) {
    // Loaded first so that Apply filters the new records; the reading is told of only once the
    // grid shows the result.
    LoadAircraftListings(selector);
    selector.ApplySelections();
    selector.TellOfCatalogueReading();
}

CatalogueFilter SelectorFilter(const Form_Mother& selector) {
    const CatalogueWords words = CatalogueWordsOf(selector.catalogueIsFrench());
    CatalogueFilter filter;
    // The leading "0" makes an empty box read as 0 rather than throw: "" gives 0, "1943" gives
    // 1943.
    if (selector.Chk_YearBefore.ticked()) filter.before = std::stoi("0" + selector.Comb_Before.text());
    if (selector.Chk_YearAfter.ticked()) filter.after = std::stoi("0" + selector.Comb_After.text());
    for (int choice = 0; choice < 4; ++choice)
        if (selector.Opt_Army[choice].value()) filter.army = ArmyChoice(choice);
    filter.alliedWord = words.allied;
    filter.axisWord = words.axis;
    filter.nation = selector.cboNation.text();
    for (int box = 0; box < CatalogueProperties; ++box)
        filter.properties[std::size_t(box)] = selector.Chk_Property[box].ticked();
    filter.flagWord = words.yes;
    return filter;
}

void ApplySelections(Form_Mother& selector) {
    // No aircraft is active while the rows change, and none stays active when the filter keeps no
    // record.
    selector.SetActiveAircraft(std::nullopt);
    PlaneParameters& stores = planeParameters();
    stores.SelectedCatalogueRows = SelectCatalogueRows(stores.AircraftCatalogue, SelectorFilter(selector));

    ui::Grid& grid = selector.Grid_SelectPlanes;
    // A minimum of 1 row: a filtered grid has no blank rows under its records.
    ShowCatalogueRows(grid, stores.AircraftCatalogue, stores.SelectedCatalogueRows, 1);
    grid.setTopRow(1);
    SortSelectorGrid(selector);
    if (!grid.hasDataRows()) return;
    grid.setRow(1);
    grid.setCol(0);
    // Back to the top after the sort, with the first cell current, whose text names the active
    // aircraft.
    grid.setTopRow(1);
    selector.SetActiveAircraft(grid.textMatrix(1, 0));
}

void SortSelectorGrid(Form_Mother& selector) {
    // A hidden window, or no column chosen in the sort list (index -1), leaves the grid's order as
    // it is.
    if (!selector.visible()) return;
    const int column = selector.cboIndexBy.listIndex();
    if (column < 0) return;
    ui::Grid& grid = selector.Grid_SelectPlanes;
    // Only the rows that show records: the blank rows under a short catalogue stay at the bottom.
    const int records = int(planeParameters().SelectedCatalogueRows.size());
    // Rows 1 to the record count only: with 4 records in a 10-row grid, the blank rows 5 to 9 stay
    // below.
    grid.sortRows(column,
                  selector.optDescending.value() ? ui::Grid::SortOrder::Descending : ui::Grid::SortOrder::Ascending,
                  1, records);
    if (grid.cols() > 0) grid.setCol(0);
}

GridPlace WheelMove(GridPlace place, int firstRow, int lastRow, int shownRows, int delta) {
    if (delta == -120 && place.row < lastRow)
        ++place.row;
    else if (delta == 120 && place.row > firstRow)
        --place.row;
    // Rows 1 to 30, 9 shown, row 9 with top row 1: delta -120 moves to row 10, past the last shown
    // row 9, so the top row becomes 2. Any other delta moves nothing but still pulls the top row
    // to the row.
    if (place.topRow + shownRows - 1 < place.row)
        place.topRow = place.row - (shownRows - 1);
    else if (place.row < place.topRow)
        place.topRow = place.row;
    return place;
}

}  // namespace sortiva
