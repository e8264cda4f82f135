#pragma once

#include "shell/lasting_window.h"
#include "ui/controls.h"

namespace sortiva {

// "Select Desired Ship": the ship types a target ship slot may hold, with "None" at the top while no
// flight group attacks the slot's ship. Shown modally over the additional options by a click on a ship's
// name; releasing the mouse over an entry picks it, Esc leaves everything as it was. Filled once; afterwards
// only hidden and shown again. Its texts are not translated.
class fmShipChoice : public LastingWindow {
public:
    explicit fmShipChoice(ui::Session& session);

    ui::Label lblSelVehicle{*this, "lblSelVehicle"};
    ui::Line Line1{*this, "Line1"};
    ui::ListBox lstShips{*this, "lstShips"};

    // The heights of the list and of the window with "None" offered and without it.
    static constexpr int listHeightWithNone = 2760;
    static constexpr int windowHeightWithNone = 3570;
    static constexpr int listHeightWithoutNone = 2562;
    static constexpr int windowHeightWithoutNone = 3375;

protected:
    void Form_Initialize() override;
};

}  // namespace sortiva
