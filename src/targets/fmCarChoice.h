#pragma once

#include "shell/lasting_window.h"
#include "ui/controls.h"

namespace sortiva {

// "Select Desired Vehicle Group": the list of vehicle columns and tank columns a target column of the
// additional options may become. Shown modally over the additional options by a click on a column's name;
// releasing the mouse over an entry picks it, Esc or a close by the window manager leaves everything as it
// was. Filled and translated once; afterwards only hidden and shown again.
class fmCarChoice : public LastingWindow {
public:
    explicit fmCarChoice(ui::Session& session);

    ui::Label lblSelVehicle{*this, "lblSelVehicle"};
    ui::Line Line1{*this, "Line1"};
    ui::ListBox lstVehicles{*this, "lstVehicles"};

protected:
    void Form_Initialize() override;

private:
    void CentreTitle();
};

}  // namespace sortiva
