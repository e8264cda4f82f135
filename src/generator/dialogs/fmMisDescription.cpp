/*
 * Builds the mission-description window: a frame holds a black picture where a header label sits
 * over two side-by-side column labels, and beside it are a multi-line text box, a check box and a
 * picture OK button. designColumn gives the three picture labels one centred, word-wrapped, white,
 * transparent look. The window is translated on load. Only the OK button hides it, because a close
 * from the title bar's control menu is cancelled.
 */
#include "generator/dialogs/fmMisDescription.h"

#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

const ui::Font captionFont{"Tahoma", 9.75, true};

// Places one label of the picture as a transparent, centred, word-wrapped white column with the
// given font, tag and fallback caption.
void designColumn(ui::Label& label, int left, int top, int width, int height, const ui::Font& font,
                  const std::string& tag, const std::string& caption) {
    label.move(left, top, width, height);
    label.setTransparent(true);
    label.setAlignment(ui::Alignment::Center);
    label.setWordWrap(true);
    label.setFont(font);
    label.setForeColor(ui::colours::white);
    label.setTag(tag);
    label.setCaption(caption);
}

}  // namespace

fmMisDescription::fmMisDescription(ui::Session& session) : ui::Form(session, "fmMisDescription") {
    setTag("|301");
    setCaption("Conflict Descriptions ");
    designDialog(*this, ui::BorderStyle::FixedSingle, ui::StartPosition::CenterScreen, style::boldFont, 9885,
                 4470);
    setMinMaxButtons(false);

    designFrame(fraDescription, 120, 60, 6120, 4290, "|302", "Conflict Description");
    Picture1.move(120, 240, 5880, 3930);
    Picture1.setBorder(false);
    Picture1.setBackColor(ui::colours::black);
    designColumn(lblHeader, 120, 120, 5640, 1320, ui::Font{"Tahoma", 9.75, true}, "|303", "Header");
    designColumn(lblAllied, 120, 1560, 2760, 2280, style::windowFont, "|304", "Allied");
    designColumn(lblAxis, 3000, 1560, 2760, 2280, style::windowFont, "|305", "Axis");

    designLabel(lblUserdescription, 6360, 120, captionFont, ui::colours::white, "|306", "Enter Description");
    txtUserdescription.move(6360, 420, 3405, 2700);
    txtUserdescription.setMultiLine(true);
    designWhiteOnBlack(txtUserdescription, style::boldFont);
    designBox(chkAutoDesc, 6360, 3225, 3405, 255, style::boldFont, "|307", "Use Auto Description");
    // A value of 1 starts the box ticked, so the generated description is chosen until the user
    // clears it.
    chkAutoDesc.setValue(1);
    designButton(imgOk, 6360, 3660);
    designLabel(lblCreate, 6960, 3810, captionFont, ui::colours::white, "|308", "OK");

    SetUpPictureButton(imgOk, ButtonFace::Normal);
    imgOk.Click = [this] { imgOk_Click(); };
}

void fmMisDescription::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

// The title bar's close is refused: OK is the way out, and the window keeps what the user typed.
void fmMisDescription::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    // Only a control-menu close is refused; every other unload mode leaves cancel as it came.
    if (mode == ui::UnloadMode::ControlMenu) cancel = 1;
}

void fmMisDescription::imgOk_Click() {
    hide();
}

}  // namespace sortiva
