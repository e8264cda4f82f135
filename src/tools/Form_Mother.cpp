/*
 * The aircraft selector's window behaviour: the constructor lays out the controls and then ties
 * each control's event to a member, and most members hand the form to free routines for listing,
 * sorting, applying, the entry editor and the viewer. Load translates the window and, once the
 * catalogue file of the current language exists, fills the choice lists and reads the catalogue.
 * Each activation translates again and prepares or rereads the catalogue when the language or the
 * file has changed, then shows any pending notice. The active aircraft is held only as
 * lblActivePlaneID's caption, "Null" while there is none, and its presence enables the viewer
 * controls.
 */
#include "tools/Form_Mother.h"

#include <algorithm>
#include <utility>

#include "core/numbers.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/message_boxes.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "shell/window_pictures.h"
#include "tools/aircraft_catalogue.h"
#include "tools/aircraft_viewer.h"
#include "tools/catalogue_apply.h"
#include "tools/catalogue_entry_editor.h"
#include "tools/selector_listing.h"

namespace sortiva {

Form_Mother::Form_Mother(ui::Session& session) : ui::Form(session, "Form_Mother") {
    setUpDesign();
    wireHandlers();
}

void Form_Mother::wireHandlers() {
    for (ui::Image* button : {&imgApplySelections, &imgAdd, &imgEdit, &imgApply, &imgKestrix})
        SetUpPictureButton(*button, ButtonFace::Normal);
    SetUpPictureButton(imgExit, ButtonFace::Red);

    Chk_YearBefore.Click = [this] { Comb_Before.setEnabled(Chk_YearBefore.ticked()); };
    Chk_YearAfter.Click = [this] { Comb_After.setEnabled(Chk_YearAfter.ticked()); };
    for (ui::OptionButton& army : Opt_Army)
        army.Click = [this] { cboNation.setEnabled(Opt_Army[int(ArmyChoice::Specific)].value()); };
    cboNation.Click = [this] {
        // Focus goes to the grid only while it can take it: the window is shown and the grid and
        // its containers are visible and enabled.
        if (visible() && Grid_SelectPlanes.effectivelyVisible() && Grid_SelectPlanes.effectivelyEnabled())
            Grid_SelectPlanes.setFocus();
    };
    imgApplySelections.Click = [this] { imgApplySelections_Click(); };
    cboIndexBy.Click = [this] { SortGrid(); };
    optAscending.Click = [this] { SortGrid(); };
    optDescending.Click = [this] { SortGrid(); };

    Grid_SelectPlanes.Click = [this] { Grid_SelectPlanes_Click(); };
    Grid_SelectPlanes.SelChange = [this] { Grid_SelectPlanes_SelChange(); };
    Grid_SelectPlanes.DblClick = [this] { Grid_SelectPlanes_DblClick(); };
    // The wheel turned anywhere over the window, except over the lists, which scroll their own entries.
    MouseWheel = [this](int delta, int, double, double) { MouseHelper1_MouseWheel(delta); };
    for (ui::Control* control : controls())
        if (control->kind() != ui::ControlKind::ComboBox)
            control->MouseWheel.connect([this](int delta, int, double, double) { MouseHelper1_MouseWheel(delta); });

    imgAdd.Click = [this] { imgAdd_Click(); };
    imgEdit.Click = [this] { imgEdit_Click(); };
    // Each group box re-checks all eight, so Apply and its caption are enabled only while at least
    // one box stays ticked.
    for (int group = 0; group < 8; ++group)
        groupBox(group).Click = [this] {
            imgApply.setEnabled(IsApplyValid());
            lblApply.setEnabled(IsApplyValid());
        };
    imgApply.Click = [this] { imgApply_Click(); };
    imgKestrix.Click = [this] { imgKestrix_Click(); };
    chkCloseKestrix.Click = [this] { chkCloseKestrix_Click(); };
    imgExit.Click = [this] { imgExit_Click(); };
}

ui::CheckBox& Form_Mother::groupBox(int index) {
    // The player's boxes come before the AI's; for example, index 5 gives chkAI2.
    ui::CheckBox* const boxes[] = {&chkPlyr1, &chkPlyr2, &chkPlyr3, &chkPlyr4, &chkAI1, &chkAI2, &chkAI3, &chkAI4};
    return *boxes[index];
}

void Form_Mother::Form_Load() {
    const bool french = IsFrench();
    TranslateForm(*this, modVar().LanguageIndex);
    // Records the language the captions are in, so a later activation can tell that it has
    // changed.
    translatedFrench_ = french;
    // A missing file leaves catalogueFile_ empty, and activation prepares the catalogue once the
    // file appears.
    if (!FileExists(CatalogueFilePath(french))) return;
    prepareCatalogue();
}

// The window lasts the whole run while the language may change: it takes a new language when it is
// shown again, and the catalogue of that language. A window loaded while the catalogue file was missing
// reads it once the file is there.
void Form_Mother::Form_Activate() {
    const bool french = IsFrench();
    if (translatedFrench_ != french) {
        TranslateForm(*this, modVar().LanguageIndex);
        translatedFrench_ = french;
    }
    // With no file read yet, or one of the other language, preparation starts afresh. Otherwise
    // the same file is reread only when it has changed since it was noted.
    if (!catalogueFile_ || catalogueFile_->french != french) {
        if (FileExists(CatalogueFilePath(french))) prepareCatalogue();
    } else if (CatalogueFileChanged(*catalogueFile_)) {
        RereadAircraftListings(*this);
    }
    // Runs last, so a notice from either reading appears now that the window is active.
    TellOfCatalogueReading();
}

void Form_Mother::prepareCatalogue() {
    // Only the first preparation sets the default years; a change of language keeps the years
    // already chosen.
    const bool first = !catalogueFile_.has_value();
    // The chosen indexes are taken before the lists are refilled in the new language and then
    // restored; -1, meaning nothing is chosen, becomes 0, the first entry.
    const int sortColumn = cboIndexBy.listIndex();
    cboIndexBy.clear();
    for (const std::string& header : SelectorColumnHeaders())
        cboIndexBy.addItem(header);
    const int nation = cboNation.listIndex();
    cboNation.clear();
    for (int entry = 1110; entry <= 1117; ++entry)
        cboNation.addItem(UIString(entry));
    // Sorting waits for the window to show; a new language keeps the choices.
    cboIndexBy.setListIndex(std::max(0, sortColumn));
    cboNation.setListIndex(std::max(0, nation));

    MainSV& sv = mainSV();
    // The close-on-exit box is read only while the viewer program exists. A blank line first
    // becomes "CloseKestrix|0", which gives 0. "CloseKestrix|1" gives 1, while "CloseKestrix|2.6"
    // rounds to 3 and leaves the box as it was.
    if (FileExists(sv.KestrixLocation)) {
        if (TrimBlanks(sv.CloseKestrixLine).empty()) sv.CloseKestrixLine = "CloseKestrix|0";
        const double value = core::roundToWhole(core::valueOf(GetField(sv.CloseKestrixLine, "|", 2)));
        // A value the box cannot show leaves it as it is.
        if (value >= 0 && value <= 2) chkCloseKestrix.setValue(int(value));
    }
    if (first) {
        Comb_Before.setText("1946");
        Comb_After.setText("1933");
    }
    SetSelectorColumnWidths(Grid_SelectPlanes, IsFrench());
    LoadAircraftListings();
}

void Form_Mother::noteCatalogue(CatalogueFileNote file, std::string notice) {
    // Both are replaced, so a notice not yet told from an earlier reading is dropped.
    catalogueFile_ = std::move(file);
    catalogueNotice_ = std::move(notice);
}

void Form_Mother::TellOfCatalogueReading() {
    // A hidden window keeps the notice for the next activation. std::exchange empties it as it is
    // passed on, so each notice is warned of once.
    if (!visible() || catalogueNotice_.empty()) return;
    Warn(UIString(1178), std::exchange(catalogueNotice_, {}));
}

void Form_Mother::Form_Deactivate() {
    EndViewerOnLeavingSelector(*this);
}

void Form_Mother::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

void Form_Mother::LoadAircraftListings() {
    sortiva::LoadAircraftListings(*this);
}

void Form_Mother::ApplySelections() {
    sortiva::ApplySelections(*this);
}

void Form_Mother::imgApplySelections_Click() {
    ApplySelections();
}

void Form_Mother::SortGrid() {
    SortSelectorGrid(*this);
}

bool Form_Mother::IsApplyValid() const {
    for (int group = 0; group < 8; ++group)
        if (groupBox(group).ticked()) return true;
    return false;
}

std::optional<std::string> Form_Mother::ActiveAircraft() const {
    const std::string shown = lblActivePlaneID.caption();
    // Three captions mean no aircraft: an empty one, the design's "Null", and UI string 1131,
    // which has the same number as the label's tag.
    if (shown.empty() || shown == "Null" || shown == UIString(1131)) return std::nullopt;
    return shown;
}

void Form_Mother::SetActiveAircraft(const std::optional<std::string>& aircraft) {
    // A blank row (under a short catalogue) holds no aircraft.
    const bool active = aircraft && !IsBlank(*aircraft);
    lblActivePlaneID.setCaption(active ? *aircraft : "Null");
    SetViewerControlsEnabled(active);
}

void Form_Mother::SetViewerControlsEnabled(bool enabled) {
    for (ui::Control* viewer : std::initializer_list<ui::Control*>{&imgKestrix, &lblKestrix, &chkCloseKestrix})
        viewer->setEnabled(enabled);
}

void Form_Mother::imgKestrix_Click() {
    ShowActiveAircraftInViewer(*this);
}

void Form_Mother::Grid_SelectPlanes_Click() {
    // A grid holding only its header row leaves the active aircraft as it is, yet Edit is enabled
    // either way. Column 0 holds the Aircraft ID.
    if (Grid_SelectPlanes.hasDataRows()) SetActiveAircraft(Grid_SelectPlanes.textMatrix(Grid_SelectPlanes.row(), 0));
    imgEdit.setEnabled(true);
    lblEdit.setEnabled(true);
}

void Form_Mother::Grid_SelectPlanes_SelChange() {
    SetActiveAircraft(Grid_SelectPlanes.textMatrix(Grid_SelectPlanes.row(), 0));
}

void Form_Mother::Grid_SelectPlanes_DblClick() {
    // The viewer opens only while its caption is enabled, which SetActiveAircraft ties to there
    // being an active aircraft.
    if (lblKestrix.enabled()) imgKestrix_Click();
}

void Form_Mother::MouseHelper1_MouseWheel(int delta) {
    ui::Grid& grid = Grid_SelectPlanes;
    if (!grid.hasDataRows()) return;
    // Row 0 is the fixed header, so the wheel moves within rows 1 to rows()-1, one row per step.
    // It keeps the top row in step with the visible rows, and the reached row becomes active just
    // as a click would make it.
    const GridPlace place =
        WheelMove({grid.row(), grid.topRow()}, 1, grid.rows() - 1, grid.visibleRows(), delta);
    grid.setRow(place.row);
    grid.setCol(0);
    grid.setTopRow(place.topRow);
    SetActiveAircraft(grid.textMatrix(place.row, 0));
}

void Form_Mother::imgAdd_Click() {
    OpenCatalogueEntryEditor(*this, EntryEditorMode::Add);
}

void Form_Mother::imgEdit_Click() {
    OpenCatalogueEntryEditor(*this, EntryEditorMode::Edit);
}

void Form_Mother::imgApply_Click() {
    ApplyActiveAircraftToGroups(*this);
}

void Form_Mother::imgExit_Click() {
    hide();
}

void Form_Mother::chkCloseKestrix_Click() {
    // Every click writes the settings file straight away, since the box is the CloseKestrix
    // setting there.
    app().form<fmSortiva>().Writeini();
}

}  // namespace sortiva
