/*
 * Lays out the catalogue entry editor's twelve label and combo pairs and hooks its buttons to the
 * functions of catalogue_entry_editor, which fill the lists, set the mode and carry out Apply.
 * Close hides the form instead of unloading it, so editedEntry and the lists' values remain on the
 * form object.
 */
#include "tools/fmAddAircraft.h"

#include "shell/shared_routines.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "tools/catalogue_entry_editor.h"

namespace sortiva {

fmAddAircraft::fmAddAircraft(ui::Session& session) : ui::Form(session, "fmAddAircraft") {
    setUpDesign();
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgClose, ButtonFace::Red);
    cboYear.KeyPress = [this](int& key) {
        // Setting key to 0 drops the keystroke. YearKeyAccepted takes digits only while the text
        // is shorter than four characters, and backspace at any length.
        if (!YearKeyAccepted(cboYear.text(), key)) key = 0;
    };
    imgApply.Click = [this] { ApplyCatalogueEntry(*this); };
    imgClose.Click = [this] { hide(); };
}

void fmAddAircraft::setUpDesign() {
    setCaption("Add Aircraft Listing");
    designDialog(*this, ui::BorderStyle::FixedToolWindow, ui::StartPosition::CenterOwner, style::boldFont, 12780,
                 1500);
    setMinMaxButtons(false);

    struct Column {
        const char* caption;
        int width;
    };
    // The columns are in catalogue-line order. They must match the order of itemList and
    // itemLabel, because one item index ties a caption to its list and its label.
    const Column columns[] = {
        {"Aircraft ID", 2520}, {"Flyable", 780}, {"Year", 780},  {"Army", 960},     {"Nation", 1740},  {"Fighter", 720},
        {"Bomber", 720},       {"Naval", 720},   {"Recon", 720}, {"TrnsPort", 780}, {"Sea Pln", 720}, {"Jet", 720},
    };
    int left = 120;
    for (int item = 0; item < 12; ++item) {
        const Column& column = columns[item];
        designLabel(itemLabel(item), left, 120, style::boldFont, ui::colours::white, "", column.caption);
        designCombo(itemList(item), left, 375, column.width);
        // Each pair starts 60 twips right of the last one: 120, then 120 + 2520 + 60 = 2700, then
        // 2700 + 780 + 60 = 3540.
        left += column.width + 60;
    }
    // The Year list alone accepts typing, which the KeyPress filter limits.
    cboYear.setStyle(ui::ComboBox::Style::DropDownCombo);
    lblTransport.setToolTipText("Transport Aircraft");
    lblSeaplane.setToolTipText("Sea Plane");

    designButton(imgApply, 10320, 840);
    designButtonCaption(lblApply, 9240, 990, 1020, ui::Alignment::Right, "", "Apply");
    designButton(imgClose, 12105, 840);
    designButtonCaption(lblClose, 10860, 990, 1180, ui::Alignment::Right, "", "Close");
}

ui::ComboBox& fmAddAircraft::itemList(int item) {
    ui::ComboBox* const lists[] = {&cboPlaneID, &cboFlyable, &cboYear,  &cboArmy,      &cboNation,   &cboFighter,
                                   &cboBomber,  &cboNaval,   &cboRecon, &cboTransport, &cboSeaplane, &cboJet};
    // item must be 0 to 11; the array is indexed without a check.
    return *lists[item];
}

ui::Label& fmAddAircraft::itemLabel(int item) {
    ui::Label* const labels[] = {&lblPlaneID, &lblFlyable, &lblYear,  &lblArmy,      &lblNation,   &lblFighter,
                                 &lblBomber,  &lblNaval,   &lblRecon, &lblTransport, &lblSeaplane, &lblJet};
    return *labels[item];
}

void fmAddAircraft::SetDefaultLists() {
    SetEntryEditorDefaults(*this);
}

void fmAddAircraft::Form_Load() {
    SetDefaultLists();
}

void fmAddAircraft::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

}  // namespace sortiva
