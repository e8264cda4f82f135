/*
 * Builds a fixed-size, centred notice with one word-wrapped message label and a picture OK button;
 * it is translated on load, and OK unloads the window instead of hiding it.
 */
#include "generator/dialogs/fmWarn.h"

#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {

fmWarn::fmWarn(ui::Session& session) : ui::Form(session, "fmWarn") {
    setCaption("Non Flyable Plane Selected");
    setTag("|670");
    designDialog(*this, ui::BorderStyle::FixedSingle, ui::StartPosition::CenterScreen, style::boldFont, 4185,
                 1815);
    setMinMaxButtons(false);

    designLabel(lblMessage, 120, 120, style::boldFont, ui::colours::white, "|671",
                "The player aircraft selected is non flyable. Please select one from the following list.");
    // Auto-size is turned off so that the message wraps inside the fixed 3945 by 855 box set just
    // below.
    lblMessage.setAutoSize(false);
    lblMessage.setWordWrap(true);
    lblMessage.move(120, 120, 3945, 855);

    designButton(imgOk, 3570, 1140);
    designButtonCaption(lblOk, 2400, 1320, 1110, ui::Alignment::Right, "|672", "Ok");

    SetUpPictureButton(imgOk, ButtonFace::Normal);
    imgOk.Click = [this] { unload(); };
}

void fmWarn::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

}  // namespace sortiva
