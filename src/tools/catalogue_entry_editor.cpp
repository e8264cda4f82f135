#include "tools/catalogue_entry_editor.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/text_file.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/message_texts.h"
#include "shell/program_paths.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "tools/Form_Mother.h"
#include "tools/aircraft_catalogue.h"
#include "tools/catalogue_apply.h"
#include "tools/fmAddAircraft.h"
#include "tools/selector_listing.h"
#include "ui/collation.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

void fill(ui::ComboBox& list, const std::vector<std::string>& choices, int chosen) {
    list.clear();
    for (const std::string& choice : choices)
        list.addItem(choice);
    if (chosen >= 0 && chosen < list.listCount()) list.setListIndex(chosen);
}

// Shows a value of the edited row. A fixed list takes its own choice of that text (letter case ignored);
// a value it does not offer becomes a choice of its own, so that Apply writes it back unchanged.
void showValue(ui::ComboBox& list, const std::string& value) {
    if (!list.chooseOnly()) {
        list.setText(value);
        return;
    }
    for (int index = 0; index < list.listCount(); ++index) {
        if (SameTextIgnoringCase(list.list(index), value)) {
            list.setListIndex(index);
            return;
        }
    }
    list.addItem(value);
    list.setListIndex(list.listCount() - 1);
}

// The first line of the list whose Aircraft ID is the aircraft, letter case ignored; -1 when none is.
int lineOf(const ui::TextList& lines, const std::string& aircraft) {
    for (int index = 0; index < lines.listCount(); ++index)
        if (SameTextIgnoringCase(GetField(lines.list(index), ",", 1), aircraft)) return index;
    return -1;
}

// The line of the list that an edit replaces: the entry edited, as it stands in the list, of all the entries
// of its aircraft (a catalogue edited by hand may hold several). Where the list no longer holds it (the
// file was changed by hand since), the entry of its aircraft when there is one alone; -1 otherwise.
int editedLineOf(const ui::TextList& lines, const std::string& edited, const std::string& aircraft) {
    const std::vector<std::string>& items = lines.items();
    if (const auto found = std::find(items.begin(), items.end(), edited); found != items.end())
        return int(found - items.begin());
    const int first = lineOf(lines, aircraft);
    for (int index = first + 1; first >= 0 && index < lines.listCount(); ++index)
        if (SameTextIgnoringCase(GetField(lines.list(index), ",", 1), aircraft)) return -1;
    return first;
}

// The catalogue line a row of the grid shows: the entry of that row as the list holds it.
std::string rowLine(const ui::Grid& grid, int row) {
    std::string line = grid.textMatrix(row, 0);
    for (int item = 1; item < CatalogueItemsPerRecord; ++item)
        line += "," + grid.textMatrix(row, item);
    return line;
}

constexpr int YearItem = 2;

// The Year as the catalogue list holds every Year: a plain whole number, none standing for 0.
std::string plainYear(std::string year) {
    StripLeadingZeros(year);
    return year.empty() ? "0" : year;
}

std::string entryLine(fmAddAircraft& editor) {
    std::string line = editor.itemList(0).text();
    for (int item = 1; item < CatalogueItemsPerRecord; ++item) {
        const std::string& text = editor.itemList(item).text();
        line += "," + (item == YearItem ? plainYear(text) : text);
    }
    return line;
}

// A field whose text would not stand in the file as it is, named by its label: a comma or a line break in
// any field (which would split the entry), or a Year that is not the four digits at most that typing takes.
// The texts are checked whatever way they came in: typed, pasted or dropped.
bool WarnOfFieldThatBreaksTheFile(fmAddAircraft& editor) {
    for (int item = 0; item < CatalogueItemsPerRecord; ++item) {
        const std::string& text = editor.itemList(item).text();
        const bool splits = !FitsCatalogueItem(text);
        if (!splits && (item != YearItem || IsCatalogueYear(text))) continue;
        const std::string field = "\"" + editor.itemLabel(item).caption() + "\"";
        if (IsFrench())
            Warn(UIString(1451), UIString(1452) + " " + field + " " + UIString(splits ? 1453 : 1454) + "\r" +
                                     UIString(1196) + ".");
        else
            Warn("Invalid Aircraft Listing",
                 "The field " + field +
                     (splits ? " cannot hold a comma or a line break: the catalogue file separates its items with "
                               "commas and its entries with line breaks."
                             : " must be a year of at most four digits, with nothing else.") +
                     "\rNothing has been written.");
        return true;
    }
    return false;
}

// The catalogue file keeps its content: the line would not read back as it is written. `why` says so of
// an entry, or of a line of the file in its encoding.
void WarnOfLineThatWouldNotReadBack(const std::string& path, const std::string& why, const std::string& line) {
    Warn(UIString(1178), UIString(1205) + "\r" + path + "\r" + why + "\r" + line);
}

void WarnOfFileChangedSinceRead(const CatalogueFileNote& file) {
    Warn(UIString(1178), UIString(1456) + "\r" + CatalogueFilePath(file.french) + "\r" + UIString(1457));
}

}  // namespace

void SetEntryEditorDefaults(fmAddAircraft& editor) {
    Form_Mother& selector = app().form<Form_Mother>();
    const CatalogueWords words = CatalogueWordsOf(selector.catalogueIsFrench());
    fill(editor.cboPlaneID, app().form<fmQuickMis>().lstAllPlanes.items(), -1);
    fill(editor.cboFlyable, {words.yes, words.no}, 0);
    fill(editor.cboYear, CatalogueYearChoices(selector.lstAll), 0);
    fill(editor.cboArmy, {words.allied, words.axis}, 0);
    std::vector<std::string> nations;
    for (int index = 0; index < selector.cboNation.listCount(); ++index)
        nations.push_back(selector.cboNation.list(index));
    fill(editor.cboNation, nations, 0);
    fill(editor.cboFighter, {words.no, words.yes}, 1);
    for (ui::ComboBox* flag : {&editor.cboBomber, &editor.cboNaval, &editor.cboRecon, &editor.cboTransport,
                               &editor.cboSeaplane, &editor.cboJet})
        fill(*flag, {words.no, words.yes}, 0);
}

void OpenCatalogueEntryEditor(Form_Mother& selector, EntryEditorMode mode) {
    fmAddAircraft& editor = app().form<fmAddAircraft>();
    if (mode == EntryEditorMode::Add) {
        editor.cboPlaneID.setEnabled(true);
        editor.SetDefaultLists();
        editor.setCaption(AddEntryCaption);
    } else {
        const ui::Grid& grid = selector.Grid_SelectPlanes;
        if (!grid.hasDataRows() || IsBlank(grid.textMatrix(grid.row(), 0))) {
            WarnOfNoActiveAircraft();
            return;
        }
        editor.SetDefaultLists();
        editor.setCaption(EditEntryCaption);
        for (int item = 0; item < CatalogueItemsPerRecord; ++item)
            showValue(editor.itemList(item), grid.textMatrix(grid.row(), item));
        editor.cboPlaneID.setEnabled(false);
        editor.editedEntry = rowLine(grid, grid.row());
    }
    editor.showModal(&selector);
}

std::vector<std::string> CatalogueYearChoices(const ui::TextList& lines) {
    std::vector<std::string> years;
    for (const std::string& line : lines.items()) {
        std::string year = GetField(line, ",", 3);
        if (std::find(years.begin(), years.end(), year) == years.end()) years.push_back(std::move(year));
    }
    std::stable_sort(years.begin(), years.end(),
                     [](const std::string& a, const std::string& b) { return ui::collatesBefore(a, b); });
    return years;
}

bool IsCatalogueYear(const std::string& text) {
    return text.size() <= 4 && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool YearKeyAccepted(const std::string& text, int keyAscii) {
    constexpr int backspace = 8;
    if (keyAscii == backspace) return true;
    return IsDigitOrBackspace(std::int16_t(keyAscii)) && text.size() < 4;
}

void ApplyCatalogueEntry(fmAddAircraft& editor) {
    Form_Mother& selector = app().form<Form_Mother>();
    const CatalogueFileNote file = selector.catalogueFile().value_or(CatalogueFileNote{});
    // Written over, a file changed since the selector read it (by hand, while the program runs) would lose
    // what changed: it is read again instead, and the editor keeps its values for the next Apply. The writer
    // looks again right before it replaces the file.
    if (CatalogueFileChanged(file)) {
        WarnOfFileChangedSinceRead(file);
        RereadAircraftListings(selector);
        return;
    }
    ui::TextList& lines = selector.lstAll;
    const std::string aircraft = editor.cboPlaneID.text();
    const bool adding = editor.caption() == AddEntryCaption;
    if (adding && IsBlank(aircraft)) {
        Warn("No Aircraft ID", "Please choose the Aircraft ID of the new entry.");
        return;
    }
    if (adding && lineOf(lines, aircraft) >= 0) {
        Warn("Entry Exists", "That aircraft entry already exists!");
        return;
    }
    if (WarnOfFieldThatBreaksTheFile(editor)) return;
    // A catalogue whose file could not be read lacks the file's entries: written, it would lose them.
    if (!file.read()) {
        ShowMessage(NotReadMessage(NativePath(CatalogueFilePath(file.french))));
        return;
    }
    std::string line = entryLine(editor);
    // The other lines were read from the file in its encoding and read back as they stand.
    if (!CatalogueLineReadsBack(line, file.encoding)) {
        WarnOfLineThatWouldNotReadBack(CatalogueFilePath(file.french), UIString(1450), line);
        return;
    }

    if (adding) {
        const std::size_t place =
            ui::sortedPosition(lines.items(), line, [](const std::string& text) -> const std::string& { return text; });
        lines.addItem(line, int(place));
    } else if (const int replaced = editedLineOf(lines, editor.editedEntry, aircraft); replaced >= 0) {
        lines.removeItem(replaced);
        lines.addItem(line, replaced);
    } else {
        lines.addItem(line, 0);
    }

    // The entry edited is the line written from now on, which the file reads back as it is.
    if (WriteAircraftListingFile(lines, file) && !adding) editor.editedEntry = std::move(line);
    // The file, written or not, is the catalogue from here on.
    RereadAircraftListings(selector);
}

bool WriteAircraftListingFile(const ui::TextList& lines, const CatalogueFileNote& file) {
    const std::string path = CatalogueFilePath(file.french);
    for (const std::string& line : lines.items()) {
        if (CatalogueLineReadsBack(line, file.encoding)) continue;
        WarnOfLineThatWouldNotReadBack(path, UIString(1450), line);
        return false;
    }
    const std::vector<std::string> fileLines =
        CatalogueFileLines(file.linesBeforeEntries, lines.items(), file.linesAfterEntries, file.encoding);
    bool changed = false;
    const auto stillAsRead = [&] {
        if (const std::function<void()>& seam = app().state<CatalogueWriteSeam>().beforeLastLook) seam();
        changed = CatalogueFileChanged(file);
        return !changed;
    };
    const core::LinesWrite write =
        core::writeLinesReadingBack(path, fileLines, file.encoding, CatalogueUnmarkedText, stillAsRead);
    switch (write.outcome) {
        case core::LinesWrite::Outcome::Written:
            return true;
        case core::LinesWrite::Outcome::NotReadBack:
            WarnOfLineThatWouldNotReadBack(path, UIString(1455), fileLines[write.line]);
            return false;
        case core::LinesWrite::Outcome::NotWritten:
            break;
    }
    if (changed)
        WarnOfFileChangedSinceRead(file);
    else
        Warn(UIString(1178), UIString(1205) + "\r" + path);
    return false;
}

}  // namespace sortiva
