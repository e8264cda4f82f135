#include "targets/fmAddOptions.h"

namespace sortiva {

fmAddOptions::fmAddOptions(ui::Session& session) : ui::Form(session, "fmAddOptions") {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 6600, 1200);

    // Choose-only lists, disabled until their side's traffic flights are asked for.
    for (ui::ComboBox* combo : {&cboBlueType, &cboRedType}) {
        combo->setStyle(ui::ComboBox::Style::DropDownList);
        combo->setEnabled(false);
        combo->setBackColor(ui::colours::black);
        combo->setForeColor(ui::colours::white);
    }
    cboBlueType.move(120, 360, 3000, 315);
    cboRedType.move(3480, 360, 3000, 315);
}

}  // namespace sortiva
