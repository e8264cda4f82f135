#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The mission-description window of the Save Mission dialog: the generated description on its picture
// (a header over the Allied and the Axis column), and the user's own description with the choice whether
// the generated one is written too. It computes nothing; the save reads its text box and check box, which
// keep their values for as long as the program runs.
class fmMisDescription : public ui::Form {
public:
    explicit fmMisDescription(ui::Session& session);

    ui::Frame fraDescription{*this, "fraDescription"};
    ui::PictureBox Picture1{*this, "Picture1", &fraDescription};
    ui::Label lblHeader{*this, "lblHeader", &Picture1};
    ui::Label lblAllied{*this, "lblAllied", &Picture1};
    ui::Label lblAxis{*this, "lblAxis", &Picture1};
    ui::Label lblUserdescription{*this, "lblUserdescription"};
    ui::TextBox txtUserdescription{*this, "txtUserdescription"};
    ui::CheckBox chkAutoDesc{*this, "chkAutoDesc"};
    ui::Image imgOk{*this, "imgOk"};
    ui::Label lblCreate{*this, "lblCreate"};

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void imgOk_Click();
};

}  // namespace sortiva
