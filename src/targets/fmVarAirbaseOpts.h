#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The options dialog of one base of a map with two variable bases. This is the beginning of the window:
// so far only the aircraft type list of the base's airbase traffic flights, which the plane lists fill.
// Its other options, its title and its commands come with the airbase options.
class fmVarAirbaseOpts : public ui::Form {
public:
    explicit fmVarAirbaseOpts(ui::Session& session);

    // The aircraft of the base's airbase traffic flights.
    ui::ComboBox cboType{*this, "cboType"};

protected:
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;
};

}  // namespace sortiva
