#include "targets/fmVarAirbaseOpts.h"

namespace sortiva {

fmVarAirbaseOpts::fmVarAirbaseOpts(ui::Session& session) : ui::Form(session, "fmVarAirbaseOpts") {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 3600, 1200);

    // A choose-only list, disabled until the base's traffic flights are asked for.
    cboType.setStyle(ui::ComboBox::Style::DropDownList);
    cboType.setEnabled(false);
    cboType.setBackColor(ui::colours::black);
    cboType.setForeColor(ui::colours::white);
    cboType.move(120, 360, 3360, 315);
}

void fmVarAirbaseOpts::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

}  // namespace sortiva
