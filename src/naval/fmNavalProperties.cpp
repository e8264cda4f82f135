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

// Stand-in: the plane icon groups the fleet editor sorts come with the naval setup.
void fmNavalProperties::SortPlaneIconGroups() {}

// Stand-in: the ships come with the naval setup; drawing clears the water picture of a shown window.
void fmNavalProperties::DrawShipIcons(const std::string&) {
    if (visible()) picWater.cls();
}

// Stand-in: the ships' plane assignments come with the naval setup; there are none to remove yet.
void fmNavalProperties::RemoveAllPlaneAssoc() {}

}  // namespace sortiva
