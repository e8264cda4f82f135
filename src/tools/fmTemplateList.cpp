#include "tools/fmTemplateList.h"

#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {

fmTemplateList::fmTemplateList(ui::Session& session) : ui::Form(session, "fmTemplateList") {
    setUpDesign();
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgClose.Click = [this] { hide(); };
}

void fmTemplateList::setUpDesign() {
    setCaption("Mission Template Assignments");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::boldFont, 6000,
                 4560);
    setMinMaxButtons(false);

    lblTemplatePath.setAlignment(ui::Alignment::Center);
    lblTemplatePath.setTransparent(true);
    lblTemplatePath.setForeColor(ui::colours::white);
    lblTemplatePath.setFont(style::boldFont);
    lblTemplatePath.move(120, 120, 5760, 255);
    lblTemplatePath.setCaption("Imported File: ");

    designLabel(lblAllied, 120, 480, style::boldFont, ui::colours::white, "", "Static Allied Aircraft");
    designLabel(lblAxis, 3120, 480, style::boldFont, ui::colours::white, "", "Static Axis Aircraft");
    for (ui::ListBox* list : {&lstAllied, &lstAxis}) {
        list->setBackColor(ui::colours::black);
        list->setForeColor(ui::colours::white);
        list->setFont(style::comboFont);
    }
    lstAllied.move(120, 720, 2760, 2895);
    lstAxis.move(3120, 720, 2760, 2895);

    designButton(imgClose, 5385, 3840);
    designButtonCaption(lblClose, 4200, 3990, 1110, ui::Alignment::Right, "|60", "Close");
}

void fmTemplateList::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmTemplateList::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

}  // namespace sortiva
