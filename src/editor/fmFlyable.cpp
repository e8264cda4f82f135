#include "editor/fmFlyable.h"

namespace sortiva {

fmFlyable::fmFlyable(ui::Session& session) : ui::Form(session, "fmFlyable") {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 6600, 5400);

    for (ui::ListBox* list : {&lstFlyable, &lstNonFlyable}) {
        list->setBackColor(ui::colours::black);
        list->setForeColor(ui::colours::white);
        list->setFont(ui::Font{"Arial", 8.25, true});
    }
    lstFlyable.move(120, 120, 3060, 4500);
    lstNonFlyable.move(3360, 120, 3060, 4500);
}

}  // namespace sortiva
