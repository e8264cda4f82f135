/*
 * Builds the title dialog used to save the open mission under a new name, and handles its two
 * buttons. The constructor lays out a caption, the title box, and two picture buttons with their
 * captions, then binds each button's click to a member handler. Form_Initialize and Form_Load
 * repaint the back colours. Load also prefills the box from the open mission's title and then
 * translates the captions. Create calls the co-op or the single-player save, chosen by the kind
 * fixed at construction, and leaves the dialog open; Close unloads it.
 */
#include "editor/mission_title_dialog.h"

#include "editor/editor_commands.h"
#include "editor/save_as.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

constexpr ui::Colour dialogBack = ui::rgb(146, 55, 54);
// Shared by the three caption labels; the title box builds its own font with the same values.
const ui::Font captionFont{"Tahoma", 9.75, true};

}  // namespace

MissionTitleDialog::MissionTitleDialog(ui::Session& session, std::string formName, std::string boxName,
                                       SaveKind kind, const std::string& tag, const std::string& caption)
    : ui::Form(session, std::move(formName)), titleBox(*this, std::move(boxName)), kind_(kind) {
    setTag(tag);
    setCaption(caption);
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setStartPosition(ui::StartPosition::CenterOwner);
    move(0, 0, 4800, 1710);
    setForeColor(ui::colours::white);
    setFont(style::boldFont);

    designLabel(lblCoopName, 120, 120, captionFont, ui::colours::white, "|63", "Enter Mission Title");
    titleBox.move(120, 420, 4560, 345);
    titleBox.setForeColor(ui::colours::black);
    titleBox.setFont(ui::Font{"Tahoma", 9.75, true});
    designButton(imgCreate, 120, 990);
    imgCreate.setToolTipText("76");
    designLabel(lblCreate, 720, 1140, captionFont, ui::colours::white, "|62", "Create Mission");
    designButton(imgCancel, 2880, 990);
    designLabel(lblCancel, 3480, 1140, captionFont, ui::colours::white, "|60", "Close");
    // The back colours are set here and again in Form_Initialize and Form_Load, so both event
    // paths end with the same colours.
    setColours();

    SetUpPictureButton(imgCreate, ButtonFace::Normal);
    SetUpPictureButton(imgCancel, ButtonFace::Red);
    // The lambdas capture `this`, so the handlers are valid only while this form exists.
    imgCreate.Click = [this] { imgCreate_Click(); };
    imgCancel.Click = [this] { imgCancel_Click(); };
}

void MissionTitleDialog::setColours() {
    setBackColor(dialogBack);
    titleBox.setBackColor(ui::colours::white);
}

void MissionTitleDialog::Form_Initialize() {
    setColours();
}

void MissionTitleDialog::Form_Load() {
    setColours();
    const std::string prefill = SaveTitlePrefill(app().form<fmSortiva>().editorStore.title);
    // A blank open title gives an empty prefill, and the box then keeps whatever text it already
    // has.
    if (!prefill.empty()) titleBox.setText(prefill);
    // Translation runs after the prefill, so it works on a form whose contents are already final.
    TranslateForm(*this, modVar().LanguageIndex);
}

void MissionTitleDialog::imgCreate_Click() {
    // The box's text is passed untrimmed; the save routine receives it exactly as typed.
    if (kind_ == SaveKind::Coop)
        SaveAsCoopMis(titleBox.text());
    else
        SaveAsSingleMis(titleBox.text());
}

void MissionTitleDialog::imgCancel_Click() {
    unload();
}

}  // namespace sortiva
