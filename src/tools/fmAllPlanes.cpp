/*
 * The pick list behind a template's Replace. Ok or a double click hands the chosen class to
 * ApplyTemplateReplace and then unloads the form, and Cancel unloads it without a replace.
 * Form_Load translates the texts into the current language.
 */
#include "tools/fmAllPlanes.h"

#include "shell/app.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "tools/template_commands.h"

namespace sortiva {

fmAllPlanes::fmAllPlanes(ui::Session& session) : ui::Form(session, "fmAllPlanes") {
    setUpDesign();
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgApply.Click = [this] { imgApply_Click(); };
    lstAllPlanes.DblClick = [this] { imgApply_Click(); };
    imgClose.Click = [this] { imgClose_Click(); };
}

void fmAllPlanes::setUpDesign() {
    setCaption("All Available Aircraft");
    designDialog(*this, ui::BorderStyle::FixedToolWindow, ui::StartPosition::CenterScreen, style::boldFont, 3480,
                 5280);
    designLabel(lblAllPlanes, 120, 120, style::boldFont, ui::colours::white, "", "Select Aircraft");
    lstAllPlanes.move(120, 360, 3240, 4080);
    designWhiteOnBlack(lstAllPlanes, style::comboFont);
    designButton(imgApply, 120, 4605);
    designButtonCaption(lblApply, 675, 4755, 900, ui::Alignment::Left, "", "Ok");
    designButton(imgClose, 2865, 4605);
    designButtonCaption(lblClose, 1680, 4755, 1125, ui::Alignment::Right, "", "Cancel");
}

void fmAllPlanes::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmAllPlanes::imgApply_Click() {
    // With no row chosen, Ok only closes the form, as Cancel does.
    if (lstAllPlanes.listIndex() >= 0) ApplyTemplateReplace(lstAllPlanes.text());
    unload();
}

void fmAllPlanes::imgClose_Click() {
    unload();
}

}  // namespace sortiva
