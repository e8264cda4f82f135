#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// "All Available Aircraft": the pick list of a template's Replace. Every aircraft class of the plane list
// All; Ok puts the chosen one in place of the class selected in the side list Replace came from. It
// unloads itself from Ok and Cancel and is filled afresh at every Replace.
class fmAllPlanes : public ui::Form {
public:
    explicit fmAllPlanes(ui::Session& session);

    ui::Label lblAllPlanes{*this, "lblAllPlanes"};
    ui::ListBox lstAllPlanes{*this, "lstAllPlanes"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblClose{*this, "lblClose"};

protected:
    void Form_Load() override;

private:
    void setUpDesign();
    void imgApply_Click();
    void imgClose_Click();
};

}  // namespace sortiva
