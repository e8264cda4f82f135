#pragma once

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The main window: borderless, drawn from pictures, the launcher of the program's commands.
class fmSortiva : public ui::Form {
public:
    explicit fmSortiva(ui::Session& session);

    ui::Label lblMax;
    ui::Label lblVersion;

private:
    void lblMax_Click();
};

}  // namespace sortiva
