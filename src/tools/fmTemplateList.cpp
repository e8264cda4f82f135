/*
 * Builds the template dialog and hands its buttons to template commands, each given this form.
 * Swap, the two Replace commands and Reverse act on the side lists. A side's Replace starts either
 * from its button or from a double-click in that side's list, and names the army it works on.
 * Close and the title bar's close both hide the dialog. On load, the dialog's texts are translated
 * to the program's language.
 */
#include "tools/fmTemplateList.h"

#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "tools/template_commands.h"

namespace sortiva {

fmTemplateList::fmTemplateList(ui::Session& session) : ui::Form(session, "fmTemplateList") {
    setUpDesign();
    // The four command buttons get the normal face; only Close gets the red one.
    for (ui::Image* button : {&imgSwap, &imgReplaceAllied, &imgReplaceAxis, &imgReverse})
        SetUpPictureButton(*button, ButtonFace::Normal);
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgSwap.Click = [this] { SwapSelectedTemplatePlanes(*this); };
    imgReplaceAllied.Click = [this] { StartTemplateReplace(*this, Army::Allied); };
    // A double-click in a list starts the same replace as the button under it.
    lstAllied.DblClick = [this] { StartTemplateReplace(*this, Army::Allied); };
    imgReplaceAxis.Click = [this] { StartTemplateReplace(*this, Army::Axis); };
    lstAxis.DblClick = [this] { StartTemplateReplace(*this, Army::Axis); };
    imgReverse.Click = [this] { ReverseTemplateTeams(*this); };
    // Hides the dialog as Form_QueryUnload does.
    imgClose.Click = [this] { hide(); };
}

// The side lists with Swap between them, each side's Replace under its list, Reverse Team Assignments and
// Close at the bottom.
void fmTemplateList::setUpDesign() {
    setCaption("Mission Template Assignments");
    // The dialog is 8160 wide and 4680 high, in the units that move() uses below.
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::boldFont, 8160,
                 4680);
    setMinMaxButtons(false);

    lblTemplatePath.setAlignment(ui::Alignment::Center);
    lblTemplatePath.setTransparent(true);
    lblTemplatePath.setForeColor(ui::colours::white);
    lblTemplatePath.setFont(style::boldFont);
    // The path spans 120 to 8040, the same 120 margin on each side that the lists keep.
    lblTemplatePath.move(120, 120, 7920, 255);
    lblTemplatePath.setCaption("Imported File: ");

    designLabel(lblAllied, 120, 480, style::boldFont, ui::colours::white, "", "Static Allied Aircraft");
    designLabel(lblAxis, 4740, 480, style::boldFont, ui::colours::white, "", "Static Axis Aircraft");
    for (ui::ListBox* list : {&lstAllied, &lstAxis}) {
        designWhiteOnBlack(*list, style::comboFont);
    }
    // The lists span 120–3420 and 4740–8040. The Swap column (3480, 1200 wide) fills the gap
    // between them, with 60 to spare on each side.
    lstAllied.move(120, 720, 3300, 2400);
    lstAxis.move(4740, 720, 3300, 2400);

    designButtonCaption(lblSwapArrows, 3480, 1200, 1200, ui::Alignment::Center, "", ">   <");
    designButton(imgSwap, 3832, 1500);
    designButtonCaption(lblSwap, 3480, 2115, 1200, ui::Alignment::Center, "", "Swap");

    designButton(imgReplaceAllied, 120, 3240);
    // The caption starts at 675, beside the button at 120. Its width of 2745 ends it at 3420, the
    // right edge of the list above; the Axis one ends at 8040.
    designButtonCaption(lblReplaceAllied, 675, 3270, 2745, ui::Alignment::Left, "", "Replace Selected Allied Aircrcaft");
    designButton(imgReplaceAxis, 4740, 3240);
    designButtonCaption(lblReplaceAxis, 5295, 3270, 2745, ui::Alignment::Left, "", "Replace Selected Axis Aircrcaft");
    for (ui::Label* caption : {&lblReplaceAllied, &lblReplaceAxis})
        caption->setHeight(480);

    designButton(imgReverse, 120, 3960);
    designButtonCaption(lblReverse, 675, 4110, 2745, ui::Alignment::Left, "", "Reverse Team Assignments");
    designButton(imgClose, 7545, 3960);
    // The right-aligned caption ends at 7485 (6300 + 1185), 60 left of the Close button at 7545.
    designButtonCaption(lblClose, 6300, 4110, 1185, ui::Alignment::Right, "|60", "Close");
}

void fmTemplateList::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmTemplateList::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

}  // namespace sortiva
