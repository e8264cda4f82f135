#include "generator/fmFlyableList.h"

namespace sortiva {

fmFlyableList::fmFlyableList(ui::Session& session) : ui::Form(session, "fmFlyableList") {
    setCaption("Select Flyable Aircraft");
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 3600, 5400);

    lstFly.move(120, 120, 3360, 4500);
    lstFly.setBackColor(ui::colours::black);
    lstFly.setForeColor(ui::colours::white);
    lstFly.setFont(ui::Font{"Arial", 8.25, true});
}

}  // namespace sortiva
