#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The mission-description window. For now only its background picture box, which start-up loads with the
// high-density picture on screens that are not at 96 pixels per inch, and its translation at load; the
// description itself comes with the quick-mission window.
class fmMisDescription : public ui::Form {
public:
    explicit fmMisDescription(ui::Session& session);

    ui::PictureBox Picture1{*this, "Picture1"};

protected:
    void Form_Load() override;
};

}  // namespace sortiva
