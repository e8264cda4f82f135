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

// The beginnings of the fleet editor's procedures: the icon lists, ships and assignments they work on
// come with the naval setup. Drawing clears the water picture of a shown window, which has no ships yet.
void fmNavalProperties::SortPlaneIconGroups() {}

void fmNavalProperties::DrawShipIcons(const std::string&) {
    if (visible()) picWater.cls();
}

void fmNavalProperties::RemoveAllPlaneAssoc() {}

}  // namespace sortiva
