#include "tools/fmModPropertySetup.h"

#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

const ui::Font captionFont{"Tahoma", 9.75, true};

}  // namespace

fmModPropertySetup::fmModPropertySetup(ui::Session& session) : ui::Form(session, "fmModPropertySetup") {
    setTag("|1270");
    setCaption("Mod Aircraft Setup");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::boldFont, 6000,
                 5160);

    designLabel(lblModPlanes, 120, 120, captionFont, ui::colours::white, "|1273", "Aircraft not in the catalogue");
    lsvModPlanes.move(120, 420, 5760, 3900);
    lsvModPlanes.setBackColor(ui::colours::white);
    lsvModPlanes.setForeColor(ui::colours::black);
    lsvModPlanes.setFont(style::boldFont);
    designButton(imgClose, 120, 4440);
    designLabel(lblClose, 720, 4590, captionFont, ui::colours::white, "|60", "Close");

    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgClose.Click = [this] { imgClose_Click(); };
}

void fmModPropertySetup::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
    lsvModPlanes.addColumn(UIString(1271), 2880);
    lsvModPlanes.addColumn(UIString(1272), 2640);
}

void fmModPropertySetup::imgClose_Click() {
    hide();
}

}  // namespace sortiva
