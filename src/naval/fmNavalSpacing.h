#pragma once

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace sortiva {

// A small dialog that takes a distance of 100 to 1000 and hides itself on Apply. It has a dialog's border
// but no title bar: a press on its background or its label moves it. It first shows where the window
// system places new windows. Nothing of the program opens it yet.
class fmNavalSpacing : public ui::Form {
public:
    explicit fmNavalSpacing(ui::Session& session);

    ui::Label lblDistance{*this, "lblDistance"};
    ui::TextBox txtDistance{*this, "txtDistance"};
    ui::Label lblApply{*this, "lblApply"};

    void lblApply_Click();
};

}  // namespace sortiva
