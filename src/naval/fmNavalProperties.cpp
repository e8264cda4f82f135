#include "naval/fmNavalProperties.h"

#include <initializer_list>

namespace sortiva {

fmNavalProperties::fmNavalProperties(ui::Session& session) : ui::Form(session, "fmNavalProperties") {
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 14325, 8895);

    picWater.move(50, 50, 14235, 8175);
    picWater.setBackColor(ui::colours::black);

    fraTakeOff.move(60, 8220, 2055, 615);
    fraTakeOff.setCaption("Take Off Location");
    optAirbaseTakeOff.move(180, 240, 915, 255);
    optAirbaseTakeOff.setCaption("Airbase");
    optCarrierTakeOff.move(1080, 240, 795, 255);
    optCarrierTakeOff.setCaption("Carrier");
    for (ui::Control* control :
         std::initializer_list<ui::Control*>{&fraTakeOff, &optAirbaseTakeOff, &optCarrierTakeOff}) {
        control->setBackColor(ui::colours::darkGrey);
        control->setForeColor(ui::colours::white);
    }
    optAirbaseTakeOff.setValue(true);
}

// Stand-in: the plane icon groups the fleet editor sorts come with the naval setup.
void fmNavalProperties::SortPlaneIconGroups() {}

// Stand-in: the ships come with the naval setup; drawing clears the water picture of a shown window.
void fmNavalProperties::DrawShipIcons(const std::string&) {
    if (visible()) picWater.cls();
}

// Stand-in: the ships' plane assignments come with the naval setup; there are none to remove yet.
void fmNavalProperties::RemoveAllPlaneAssoc() {}

// Stand-in: the generic carriers and the groups' default icons come with the naval setup; the fleets are
// left as they are.
void fmNavalProperties::ResetDefaultFleet() {}

}  // namespace sortiva
