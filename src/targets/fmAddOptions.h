#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The additional-options dialog of the quick mission. This is the beginning of the window: so far only the
// aircraft type lists of the airbase traffic flights, which the plane lists fill. Its frames, options,
// other lists and commands come with the attack targets and additional options.
class fmAddOptions : public ui::Form {
public:
    explicit fmAddOptions(ui::Session& session);

    // The aircraft of the axis side's (Blue) and of the allied side's (Red) airbase traffic flights.
    ui::ComboBox cboBlueType{*this, "cboBlueType"};
    ui::ComboBox cboRedType{*this, "cboRedType"};
};

}  // namespace sortiva
