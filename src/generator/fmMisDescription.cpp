/*
 * Gives the description window and its black, borderless picture box the same 7500 by 6000 area,
 * so the picture covers the whole window, and translates the window on load.
 */
#include "generator/fmMisDescription.h"

#include "shell/language.h"

namespace sortiva {

fmMisDescription::fmMisDescription(ui::Session& session) : ui::Form(session, "fmMisDescription") {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setBackColor(ui::colours::black);
    setForeColor(ui::colours::white);
    move(0, 0, 7500, 6000);

    Picture1.move(0, 0, 7500, 6000);
    Picture1.setBorder(false);
    Picture1.setBackColor(ui::colours::black);
}

void fmMisDescription::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

}  // namespace sortiva
