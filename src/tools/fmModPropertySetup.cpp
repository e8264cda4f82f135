/*
 * Registers mod aircraft with Sortiva. lsvModPlanes lists the aircraft offered for registering.
 * grdSelectedPlanes holds the chosen rows with army, nation and skin folder. lstExistingFile holds
 * every line of the mod aircraft file, and edits_ records this dialog's changes, which each write
 * carries along with those lines. Form_Load shows the file's entries that have a fourth field.
 * Editing an army or nation rewrites the matching line in memory. Delete removes a row and writes
 * the file. Apply reloads the file and adds lines, loadout files and skin folders for complete
 * rows not yet registered. It then writes the file and refills the aircraft lists of the
 * quick-mission and main windows.
 */
#include "tools/fmModPropertySetup.h"

#include <algorithm>

#include "catalogues/plane_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/mod_flyable_file.h"
#include "shell/text_routines.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "tools/mod_aircraft_lookup.h"
#include "tools/mod_loadouts.h"
#include "ui/keys.h"

namespace sortiva {
namespace {

const ui::Font captionFont{"Tahoma", 9.75, true};
const ui::Font gridFont{"Arial", 8.25, true};
constexpr ui::Colour grey = 8421504;

// The grid's column widths in pixels, the header column first.
constexpr int columnPixels[] = {10, 130, 58, 98, 135};
// Column widths are given in pixels and set in twips: the code column's 130 pixels become 1950.
constexpr int twipsPerPixel = 15;

}  // namespace

fmModPropertySetup::fmModPropertySetup(ui::Session& session) : ui::Form(session, "fmModPropertySetup") {
    setUpDesign();
    SetUpPictureButton(imgAdd, ButtonFace::Normal);
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgAdd.Click = [this] { AddSelectedModPlanes(); };
    lsvModPlanes.DblClick = [this] { AddSelectedModPlanes(); };
    // Add is enabled only when the list has rows.
    lsvModPlanes.Click = [this] {
        if (lsvModPlanes.rows().empty()) return;
        imgAdd.setEnabled(true);
        lblAdd.setEnabled(true);
    };
    // A header click sorts the list by that column.
    lsvModPlanes.ColumnClick = [this](int column) {
        lsvModPlanes.setSortKey(column);
        lsvModPlanes.setSorted(true);
    };
    grdSelectedPlanes.KeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::keys::Delete) Delete();
    };
    // The nation cell cannot be edited while the row has no army, because the nation choices
    // depend on the army.
    grdSelectedPlanes.BeforeEdit = [this](int, int col, bool& cancel) {
        if (col == colNation && IsBlank(cell(grdSelectedPlanes.row(), colArmy))) cancel = true;
    };
    grdSelectedPlanes.MouseDown = [this](int, int, double, double) {
        if (grdSelectedPlanes.col() == colNation && grdSelectedPlanes.hasDataRows() &&
            IsBlank(cell(grdSelectedPlanes.row(), colArmy)))
            SetNationDropDown();
    };
    // One combo list serves the whole nation column, so it is rebuilt from the current row's army
    // at each drop-down.
    grdSelectedPlanes.ComboDropDown = [this](int, int) { SetNationDropDown(); };
    grdSelectedPlanes.AfterEdit = [this](int, int col) { grdSelectedPlanes_AfterEdit(col); };
    imgApply.Click = [this] { Apply(); };
    imgClose.Click = [this] { imgClose_Click(); };
}

void fmModPropertySetup::setUpDesign() {
    setCaption("User Defined MOD Aircraft Setup");
    designDialog(*this, ui::BorderStyle::FixedSingle, ui::StartPosition::CenterScreen, style::boldFont, 12240,
                 6000);
    designLabel(lblPlaneList, 120, 120, captionFont, ui::colours::white, "", "Aircraft Not Registered With Sortiva");
    lsvModPlanes.move(120, 420, 4680, 4200);
    lsvModPlanes.setBackColor(ui::colours::white);
    lsvModPlanes.setForeColor(ui::colours::black);
    lsvModPlanes.setFont(style::boldFont);
    designButton(imgAdd, 120, 4800);
    designButtonCaption(lblAdd, 675, 4950, 900, ui::Alignment::Left, "", "Add");
    imgAdd.setEnabled(false);
    lblAdd.setEnabled(false);

    designLabel(lblSelectedPlanes, 5040, 120, captionFont, ui::colours::white, "", "User Defined Aircraft Selections");
    grdSelectedPlanes.move(5040, 420, 7080, 4200);
    designWhiteOnBlack(grdSelectedPlanes, gridFont);
    designLabel(lblProgress, 6360, 4950, style::boldFont, ui::colours::white, "", "Progress");
    lblProgress.setVisible(false);
    designButton(imgApply, 5040, 4800);
    designButtonCaption(lblApply, 5595, 4950, 900, ui::Alignment::Left, "", "Apply");
    designButton(imgClose, 11505, 4800);
    designButtonCaption(lblClose, 10320, 4950, 1125, ui::Alignment::Right, "", "Close");
}

void fmModPropertySetup::setUpGrid() {
    ui::Grid& grid = grdSelectedPlanes;
    // Column 0 and row 0 are fixed; the grid starts with headings and no data rows.
    grid.setCols(5);
    grid.setRows(1);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    grid.setGridLines(false);
    grid.setRowColours({ui::colours::black, grey});
    grid.setDropDownRows(10);
    for (int col = 0; col < grid.cols(); ++col)
        grid.setColWidth(col, columnPixels[col] * twipsPerPixel);
    grid.setTextMatrix(0, colCode, "Aircraft Code");
    grid.setColDropDown(colArmy, true);
    grid.setColComboList(colArmy, {"Allied", "Axis"});
    grid.setTextMatrix(0, colArmy, "Army");
    grid.setColDropDown(colNation, true);
    grid.setTextMatrix(0, colNation, "Nation");
    grid.setTextMatrix(0, colSkin, "Skin Folder Name");
}

void fmModPropertySetup::Form_Load() {
    lsvModPlanes.addColumn("Aircraft Code", 2150);
    lsvModPlanes.addColumn("Skin Folder Name", 2150);
    lsvModPlanes.setSortKey(0);
    lsvModPlanes.setSorted(true);
    setUpGrid();
    mainSV().AirIniStripped = false;
    mainSV().WeaponsFileStripped = false;
    PoplateExistingFileList();
}

void fmModPropertySetup::PoplateExistingFileList() {
    // With mod content off, the grid stays empty and lstExistingFile keeps what it held.
    if (mainSV().AllowModContent == 0) return;
    lstExistingFile.clear();
    for (const std::string& item : LoadModFlyableItems()) {
        lstExistingFile.addItem(item);
        // Only entries with a fourth field become grid rows. Fields 1 to 4 fill the code, army,
        // nation and skin columns after an empty header cell.
        if (!IsBlank(ModEntryField(item, 4)))
            grdSelectedPlanes.addRow({"", ModEntryField(item, 1), ModEntryField(item, 2), ModEntryField(item, 3),
                                      ModEntryField(item, 4)});
    }
}

void fmModPropertySetup::SetNationDropDown() {
    const std::string army = grdSelectedPlanes.hasDataRows() ? cell(grdSelectedPlanes.row(), colArmy) : "";
    grdSelectedPlanes.setColComboList(colNation, NationsOfArmy(army));
}

void fmModPropertySetup::AddSelectedModPlanes() {
    // The match is exact, against every data row.
    const auto inGrid = [this](const std::string& code) {
        for (int row = grdSelectedPlanes.fixedRows(); row < grdSelectedPlanes.rows(); ++row)
            if (cell(row, colCode) == code) return true;
        return false;
    };
    for (const ui::ListView::Row& item : lsvModPlanes.rows()) {
        // Rows already in the grid and rows not selected are skipped. Rejected aircraft are warned
        // of one at a time and left out.
        if (inGrid(item.text) || !item.selected) continue;
        // The second list column supplies the key, which later names the skin folder and selects
        // the weapons.
        const std::string key = ui::ListView::columnText(item, 1);
        if (!IsRegistrableAircraft(item.text, key)) {
            ShowMessage("Invalid Aircraft Name",
                        "The aircraft \"" + item.text + "\" (\"" + key +
                            "\" in the simulator's aircraft list) cannot be registered: its code or key holds \",\" "
                            "or \"=\", or is no name that a loadout file or a skin folder can take.",
                        ui::MessageIcon::Warning);
            continue;
        }
        // A new row has a blank army and nation, so Apply skips it until both are chosen.
        grdSelectedPlanes.addRow({"", item.text, "", "", key});
    }
}

bool fmModPropertySetup::rowComplete(int row) const {
    return !IsBlank(cell(row, colArmy)) && !IsBlank(cell(row, colNation));
}

bool fmModPropertySetup::GridHoldsValidEntries() const {
    // Apply does nothing unless at least one row has both army and nation.
    for (int row = grdSelectedPlanes.fixedRows(); row < grdSelectedPlanes.rows(); ++row)
        if (rowComplete(row)) return true;
    return false;
}

bool fmModPropertySetup::registered(const std::string& code) const {
    return std::ranges::any_of(lstExistingFile.items(),
                               [&](const std::string& line) { return ModLineHasCode(line, code); });
}

void fmModPropertySetup::showProgress(const std::string& text) {
    lblProgress.setCaption(text);
    // The repaint makes the new step text visible before the step runs.
    session().platform().repaintForm(*this);
}

void fmModPropertySetup::grdSelectedPlanes_AfterEdit(int col) {
    if (col == colArmy) {
        // A nation of the other side never stays beside the new army.
        const int row = grdSelectedPlanes.row();
        const auto& nations = NationsOfArmy(cell(row, colArmy));
        if (std::ranges::find(nations, cell(row, colNation)) == nations.end())
            grdSelectedPlanes.setTextMatrix(row, colNation, "");
    }
    // Only army and nation edits change the file line, and only in memory until Apply or Delete
    // writes it.
    if (col == colArmy || col == colNation) Update();
}

void fmModPropertySetup::Update() {
    const int row = grdSelectedPlanes.row();
    const std::string code = cell(row, colCode);
    for (int i = 0; i < lstExistingFile.listCount(); ++i) {
        // Rows without a line in the file, such as rows still unapplied, are passed over. Their
        // lines are made by Apply.
        if (!ModLineHasCode(lstExistingFile.list(i), code)) continue;
        const std::string line =
            ModFlyableLine(code, cell(row, colArmy), cell(row, colNation), cell(row, colSkin));
        // Removing and inserting at index i keeps the line's place in the file. Only the first
        // matching line is replaced.
        lstExistingFile.removeItem(i);
        lstExistingFile.addItem(line, i);
        edits_.replaceCode(code, line);
        return;
    }
}

void fmModPropertySetup::Delete() {
    if (!grdSelectedPlanes.hasDataRows()) return;
    const int row = grdSelectedPlanes.row();
    const std::string code = cell(row, colCode);
    const std::string skin = cell(row, colSkin);
    const ui::MessageAnswer answer =
        ShowMessage("Confirm Action", "Are you sure you want to remove the entry for aircraft \"" + code + "\" ?",
                    ui::MessageIcon::Warning, ui::MessageButtons::YesNo, 2);
    // Any answer other than Yes leaves the row, the lines and the file untouched.
    if (answer != ui::MessageAnswer::Yes) return;
    grdSelectedPlanes.removeRow(row);
    for (int i = lstExistingFile.listCount() - 1; i >= 0; --i) {
        if (!ModLineHasCode(lstExistingFile.list(i), code)) continue;
        lstExistingFile.removeItem(i);
        // The aircraft goes back to lsvModPlanes with its skin folder once for each line removed.
        lsvModPlanes.addRow({code, {skin}});
    }
    edits_.removeCode(code);
    // The removal is written at once instead of waiting for Apply.
    WriteModPlaneList();
}

bool fmModPropertySetup::PopulateExistingFileList() {
    // The file as it stands now, with this dialog's own edits, decides which rows are new.
    const ModFileOutcome reloaded = ReloadModFlyableList(lstExistingFile, edits_);
    if (reloaded == ModFileOutcome::Unreadable) {
        WarnOfModFileWrite({reloaded});
        return false;
    }
    std::optional<WeaponsLoadouts> weapons;
    for (int row = grdSelectedPlanes.fixedRows(); row < grdSelectedPlanes.rows(); ++row) {
        const std::string code = cell(row, colCode);
        // Incomplete rows and codes the reloaded file already holds are skipped, so an Apply that
        // runs again adds nothing twice.
        if (!rowComplete(row) || registered(code)) continue;
        const std::string key = cell(row, colSkin);
        const std::string line = ModFlyableLine(code, cell(row, colArmy), cell(row, colNation), key);
        lstExistingFile.addItem(line);
        edits_.add(line);

        showProgress("Examining ru_properties file...");
        // The weapons text is read once for all the aircraft of one Apply.
        if (!weapons) weapons.emplace(ReadWeaponsText().value_or(std::vector<std::string>{}));
        lstWeapons.clear();
        lstWeapons.addItems(weapons->namesOf(key));

        showProgress("Writing weapons loadout files...");
        // A failed loadout or skin folder is warned of by name, and the loop still goes on to the
        // next step and the next row.
        if (const auto failed = WriteModLoadoutFile(code, lstWeapons.items()))
            Warn("File Error", "Sortiva could not create\r\r" + *failed + "\r\rfor the aircraft " + code + ".");

        showProgress("Creating skin folders if required...");
        if (const auto failed = CreateModSkinFolder(key))
            Warn("File Error", "Sortiva could not create the skin folder\r\r" + *failed + "\r\rfor the aircraft " +
                                   code + ".");
    }
    return true;
}

void fmModPropertySetup::WriteModPlaneList() {
    if (mainSV().AllowModContent == 0) return;
    showProgress("Generating MOD aircraft files...");
    // WriteModFlyableList gets the list and edits_, and WarnOfModFileWrite reports its outcome.
    WarnOfModFileWrite(sortiva::WriteModFlyableList(lstExistingFile, edits_));
}

void fmModPropertySetup::Apply() {
    // With no complete row, Apply returns without a message.
    if (!grdSelectedPlanes.hasDataRows() || !GridHoldsValidEntries()) return;
    lblProgress.setVisible(true);
    if (!PopulateExistingFileList()) {
        lblProgress.setVisible(false);
        return;
    }
    WriteModPlaneList();
    showProgress("Repopulating current aircraft lists...");
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    // The quick-mission combos, the all-planes list and the main window's aircraft combo are
    // refilled so that the new entries appear in them.
    quickMis.PopulateQuickMisCombos();
    PopulateAllPlanesCombo(quickMis.lstAllPlanes);
    PopulateAllFlyablesCombo(app().form<fmSortiva>().cboAircraft);
    lsvModPlanes.clear();
    showProgress("Sorting new MOD aircraft entries...");
    PopulateUnlistedModPlanes();
    lblProgress.setVisible(false);
    session().platform().repaintForm(*this);
}

void fmModPropertySetup::imgClose_Click() {
    // Closing returns the user to the quick-mission window.
    unload();
    app().form<fmQuickMis>().show();
}

}  // namespace sortiva
