#include "naval/fmNavalProperties.h"

namespace sortiva {

fmNavalProperties::fmNavalProperties(ui::Session& session) : ui::Form(session, "fmNavalProperties") {
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 9000, 6750);

    picWater.move(120, 120, 8760, 6510);
    picWater.setBackColor(ui::colours::black);
}

}  // namespace sortiva
