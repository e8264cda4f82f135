#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The fleet editor. For now only its water picture box, which start-up loads with the high-density picture
// on screens that are not at 96 pixels per inch; the fleet editor itself comes with the naval setup.
class fmNavalProperties : public ui::Form {
public:
    explicit fmNavalProperties(ui::Session& session);

    ui::PictureBox picWater{*this, "picWater"};
};

}  // namespace sortiva
