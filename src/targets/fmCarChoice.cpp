/*
 * Builds the vehicle-group picker. The constructor lays out a title, a rule and a list, and wires
 * the list's keys and mouse. Form_Initialize fills the list from ColumnChoiceEntries, selects the
 * first entry, translates the window and then centres the title. A mouse release hands the pick to
 * TakeColumnChoice, and Esc only hides the window.
 */
#include "targets/fmCarChoice.h"

#include <string>

#include "shell/app.h"
#include "shell/language.h"
#include "shell/window_style.h"
#include "targets/column_choice.h"
#include "ui/keys.h"

namespace sortiva {

fmCarChoice::fmCarChoice(ui::Session& session) : LastingWindow(session, "fmCarChoice") {
    setTag("|180");
    setCaption("\"Esc\" to close");
    move(0, 0, 3825, 5250);
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setStartPosition(ui::StartPosition::CenterOwner);

    lblSelVehicle.setTag("|182");
    lblSelVehicle.setAlignment(ui::Alignment::Center);
    lblSelVehicle.setFont(ui::Font{"Tahoma", 8.25, true});
    lblSelVehicle.setForeColor(ui::colours::white);
    lblSelVehicle.setTransparent(true);
    lblSelVehicle.move(600, 15, 2625, 195);
    lblSelVehicle.setAutoSize(true);
    lblSelVehicle.setCaption("Select Desired Vehicle Group");

    Line1.setPoints(30, 240, 3780, 240);
    Line1.setBorderColor(ui::colours::white);

    lstVehicles.move(60, 300, 3705, 4860);
    designWhiteOnBlack(lstVehicles, ui::Font{"Arial", 8.25, true});

    // Esc hides the window only while it is shown; every other key is left to the list.
    lstVehicles.KeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::keys::Escape && visible()) hide();
    };
    // Every mouse release goes to TakeColumnChoice, which reads the list's current selection
    // itself; the handler passes nothing on.
    lstVehicles.MouseUp = [](int, int, double, double) { TakeColumnChoice(); };
}

void fmCarChoice::Form_Initialize() {
    for (const std::string& entry : ColumnChoiceEntries())
        lstVehicles.addItem(entry);
    lstVehicles.setListIndex(0);
    // Translation comes before CentreTitle because a translated caption changes the width of the
    // auto-sized title label.
    TranslateForm(*this, modVar().LanguageIndex);
    CentreTitle();
}

// The title, sized to its text, over the middle of the window.
void fmCarChoice::CentreTitle() {
    // Example: a window width of 3825 and a title width of 2625 give a left of (3825 - 2625) / 2 =
    // 600, the design position.
    lblSelVehicle.setLeft((width() - lblSelVehicle.width()) / 2);
}

}  // namespace sortiva
