/*
 * Builds the flyable-aircraft dialog: a heading, the black aircraft list, and Apply and Close
 * picture buttons with their labels. The constructor lays out the design, then hooks Apply to the
 * shared pick code and Close to hiding the window, and Form_Load translates the dialog.
 */
#include "generator/fmFlyableList.h"

#include "generator/flyable_pick_list.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {

fmFlyableList::fmFlyableList(ui::Session& session) : ui::Form(session, "fmFlyableList") {
    // The design runs first so that the buttons already exist in place when wireHandlers gives
    // them faces and click handlers.
    setUpDesign();
    wireHandlers();
}

void fmFlyableList::setUpDesign() {
    setCaption("Select Flyable Aircraft");
    setTag("|680");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setStartPosition(ui::StartPosition::CenterScreen);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    setFont(style::boldFont);
    move(0, 0, 3420, 5040);

    designLabel(lblSelectAircraft, 120, 90, style::boldFont, ui::colours::white, "|681", "Select Aircraft");
    lstFly.move(120, 330, 3180, 3870);
    lstFly.setBackColor(ui::colours::black);
    lstFly.setForeColor(ui::colours::white);
    lstFly.setFont(style::comboFont);

    designButton(imgApply, 120, 4350);
    designLabel(lblApply, 660, 4500, style::boldFont, ui::colours::white, "|116", "Apply");
    // Auto-size is turned off so that the fixed 1020-wide box set by move stays; Close is
    // right-aligned and ends at 2760, just left of its button at 2805.
    lblApply.setAutoSize(false);
    lblApply.move(660, 4500, 1020, 255);
    designButton(imgClose, 2805, 4350);
    designLabel(lblClose, 1740, 4500, style::boldFont, ui::colours::white, "|60", "Close");
    lblClose.setAutoSize(false);
    lblClose.setAlignment(ui::Alignment::Right);
    lblClose.move(1740, 4500, 1020, 255);
}

void fmFlyableList::wireHandlers() {
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgApply.Click = [this] { ApplyFlyablePick(*this); };
    // Close only hides the dialog, so the form and its list stay in place for the next time it is
    // shown.
    imgClose.Click = [this] { hide(); };
}

void fmFlyableList::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

}  // namespace sortiva
