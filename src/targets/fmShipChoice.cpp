/*
 * Builds the ship picker: a title, a rule and a list sized for the "None" entry. Form_Initialize
 * puts NoShip first, then each name from TargetShipNames, and selects the first real ship. A mouse
 * release hands the pick to TakeShipChoice, and Esc only hides the window.
 */
#include "targets/fmShipChoice.h"

#include <string>

#include "shell/window_style.h"
#include "targets/ship_choice.h"
#include "targets/target_ships.h"
#include "ui/keys.h"

namespace sortiva {

fmShipChoice::fmShipChoice(ui::Session& session) : LastingWindow(session, "fmShipChoice") {
    setCaption(" \"Esc\" to close");
    // The window starts at its with-None height, matching the list height below.
    move(0, 0, 3750, windowHeightWithNone);
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setStartPosition(ui::StartPosition::CenterScreen);

    designLabel(lblSelVehicle, 960, 0, style::boldFont, ui::colours::white, "", "Select Desired Ship");
    lblSelVehicle.setAutoSize(false);
    lblSelVehicle.setAlignment(ui::Alignment::Center);
    // Auto-size is turned off and the label is moved after designLabel, so "Select Desired Ship"
    // is centred in a fixed 1620-wide box.
    lblSelVehicle.move(960, 0, 1620, 210);

    Line1.setPoints(0, 240, 3720, 240);
    Line1.setBorderColor(ui::colours::white);

    lstShips.move(60, 300, 3645, listHeightWithNone);
    lstShips.setBackColor(ui::rgb(0, 64, 64));
    lstShips.setForeColor(ui::colours::white);
    lstShips.setFont(style::boldFont);

    lstShips.KeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::keys::Escape && visible()) hide();
    };
    // Every mouse release goes to TakeShipChoice, which reads the list's selection itself.
    lstShips.MouseUp = [](int, int, double, double) { TakeShipChoice(); };
}

void fmShipChoice::Form_Initialize() {
    // NoShip is always entry 0, ahead of the ship names.
    lstShips.addItem(std::string(NoShip));
    for (const std::string& name : TargetShipNames())
        lstShips.addItem(name);
    // Index 1 is the first ship after NoShip, so the default pick is a ship rather than None.
    lstShips.setListIndex(1);
}

}  // namespace sortiva
