#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The notice "Non Flyable Plane Selected" that Create Mission shows before the flyable pick list when the
// player's own group has an aircraft the player cannot fly. OK unloads it; it is made afresh each time.
class fmWarn : public ui::Form {
public:
    explicit fmWarn(ui::Session& session);

    ui::Label lblMessage{*this, "lblMessage"};
    ui::Image imgOk{*this, "imgOk"};
    ui::Label lblOk{*this, "lblOk"};

protected:
    void Form_Load() override;
};

}  // namespace sortiva
