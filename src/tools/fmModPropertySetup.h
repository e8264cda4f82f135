#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The mod aircraft setup dialog: the aircraft of the simulator's list that the catalogue does not know,
// by class code and skin folder, as Add New Mod Aircraft... finds them. For now the list and Close; the
// registration of the aircraft comes with the mod tools.
class fmModPropertySetup : public ui::Form {
public:
    explicit fmModPropertySetup(ui::Session& session);

    ui::Label lblModPlanes{*this, "lblModPlanes"};
    ui::ListView lsvModPlanes{*this, "lsvModPlanes"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblClose{*this, "lblClose"};

protected:
    void Form_Load() override;

private:
    void imgClose_Click();
};

}  // namespace sortiva
