/*
 * Builds the "Select Flyable Aircraft" dialog. Apply hands the window to `ApplyFlyablePick`, and
 * Close only hides it, so `lstFly` keeps its items and selection until `ShowFlyablePickList`
 * refills the list.
 */
#include "generator/dialogs/fmFlyableList.h"

#include "generator/dialogs/flyable_pick_list.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {

fmFlyableList::fmFlyableList(ui::Session& session) : LastingWindow(session, "fmFlyableList") {
    setUpDesign();
    wireHandlers();
}

void fmFlyableList::setUpDesign() {
    setCaption("Select Flyable Aircraft");
    setTag("|680");
    // The window is 3420 by 5040 twips.
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::boldFont, 3420,
                 5040);
    setControlBox(false);

    designLabel(lblSelectAircraft, 120, 90, style::boldFont, ui::colours::white, "|681", "Select Aircraft");
    lstFly.move(120, 330, 3180, 3870);
    designWhiteOnBlack(lstFly, style::comboFont);

    designButton(imgApply, 120, 4350);
    designButtonCaption(lblApply, 660, 4500, 1020, ui::Alignment::Left, "|116", "Apply");
    designButton(imgClose, 2805, 4350);
    // The Close caption is right-aligned and ends at 1740 + 1020 = 2760, just left of its button
    // at 2805; the Apply caption stands to the right of its button.
    designButtonCaption(lblClose, 1740, 4500, 1020, ui::Alignment::Right, "|60", "Close");
}

void fmFlyableList::wireHandlers() {
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    // Close gets the red face, while Apply gets the normal one.
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgApply.Click = [this] { ApplyFlyablePick(*this); };
    imgClose.Click = [this] { hide(); };
}

void fmFlyableList::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

}  // namespace sortiva
