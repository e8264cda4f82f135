#include "shell/fmSortiva.h"

#include "ui/session.h"

namespace sortiva {

fmSortiva::fmSortiva(ui::Session& session)
    : ui::Form(session, "fmSortiva"), lblMax(*this, "lblMax"), lblVersion(*this, "lblVersion") {
    setBorderStyle(ui::BorderStyle::None);
    move(0, 0, 11190, 7890);
    setBackColor(ui::colours::black);
    setForeColor(ui::colours::white);

    lblMax.move(10665, 195, 315, 315);
    lblMax.setCaption("X");
    lblMax.setAlignment(ui::Alignment::Center);
    lblMax.setFont(ui::Font{"Tahoma", 12, true});
    lblMax.setForeColor(ui::colours::white);
    lblMax.setTransparent(true);
    lblMax.setToolTipText("60");

    lblVersion.move(9000, 7440, 2000, 255);
    lblVersion.setAlignment(ui::Alignment::Right);
    lblVersion.setForeColor(ui::colours::white);
    lblVersion.setTransparent(true);
    lblVersion.setCaption("vX.X.X");

    lblMax.Click = [this] { lblMax_Click(); };
}

void fmSortiva::lblMax_Click() {
    session().endProgram();
}

}  // namespace sortiva
