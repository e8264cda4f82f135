#include "naval/fmNavalProperties.h"

#include <initializer_list>

#include "core/numbers.h"
#include "naval/fleet_classes.h"
#include "naval/carrier_groups.h"
#include "naval/fleet_settings.h"
#include "naval/fleet_ships.h"
#include "shell/language.h"
#include "shell/shared_routines.h"
#include "targets/ship_icons.h"

namespace sortiva {

fmNavalProperties::fmNavalProperties(ui::Session& session) : ui::Form(session, "fmNavalProperties") {
    setBorderStyle(ui::BorderStyle::FixedSingle);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 14325, 8895);

    picWater.move(50, 50, 14235, 8175);
    picWater.setBackColor(ui::colours::black);

    // The take-off and the landing place, each an Airbase and a Carrier option in its frame.
    const auto placeFrame = [](ui::Frame& frame, int left, const char* caption, ui::OptionButton& airbase,
                               ui::OptionButton& carrier) {
        frame.move(left, 8220, 2055, 615);
        frame.setCaption(caption);
        airbase.move(180, 240, 915, 255);
        airbase.setCaption("Airbase");
        carrier.move(1080, 240, 795, 255);
        carrier.setCaption("Carrier");
    };
    placeFrame(fraTakeOff, 60, "Take Off Location", optAirbaseTakeOff, optCarrierTakeOff);
    placeFrame(fraLanding, 2175, "Landing Location", optAirbaseLand, optCarrierLand);
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             &fraTakeOff, &optAirbaseTakeOff, &optCarrierTakeOff, &fraLanding, &optAirbaseLand, &optCarrierLand}) {
        control->setBackColor(ui::colours::darkGrey);
        control->setForeColor(ui::colours::white);
    }
    optAirbaseTakeOff.setValue(true);
    optAirbaseLand.setValue(true);

    lblTeam.move(4350, 8400, 1800, 255);
    lblTeam.setTransparent(true);
    lblTeam.setForeColor(ui::colours::white);
    txtSpeed.move(6270, 8370, 435, 315);
    txtSpeed.setMaxLength(2);
    txtSpeed.setText("31");
    cboROF.setStyle(ui::ComboBox::Style::DropDownList);
    cboROF.move(6825, 8370, 1800, 315);

    const auto placeBox = [](ui::CheckBox& box, int left, int top, int width, const char* caption,
                             int value) {
        box.move(left, top, width, 255);
        box.setCaption(caption);
        box.setBackColor(ui::colours::darkGrey);
        box.setForeColor(ui::colours::white);
        box.setValue(value);
    };
    placeBox(chkShowGrid, 10260, 8280, 855, "Grid", 0);
    placeBox(chkShipLabels, 10260, 8580, 855, "Labels", 1);
    placeBox(chkPlaneIcons, 11160, 8280, 1200, "Plane Icons", 1);
    for (ui::CheckBox* box : {&chkShowGrid, &chkShipLabels, &chkPlaneIcons})
        box->Click = [this] { DrawShipIcons(""); };

    txtSpeed.KeyPress = [](int& keyAscii) {
        if (!IsSpeedKey(keyAscii)) keyAscii = 0;
    };
    txtSpeed.KeyUp = [this](int&, int) {
        const std::string limited = LimitedFleetSpeed(txtSpeed.text());
        if (limited != txtSpeed.text()) txtSpeed.setText(limited);
    };
}

void fmNavalProperties::Form_Initialize() {
    for (int rate = 362; rate <= 365; ++rate)
        cboROF.addItem(UIString(rate));
    cboROF.setListIndex(1);
    lstAlliedNavalProp.addItem(LeadCarrierEntry(Army::Allied));
    lstAxisNavalProp.addItem(LeadCarrierEntry(Army::Axis));
    RefillFleetClasses(lstAlliedNavalProp, lstAxisNavalProp);
}

void fmNavalProperties::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

Army fmNavalProperties::ShownFleetArmy() const {
    return lblTeam.foreColor() == axisFleetColour ? Army::Axis : Army::Allied;
}

bool fmNavalProperties::PlayerFleetShown() const {
    return lblTeam.caption() == UIString(420);
}

ui::TextList& fmNavalProperties::FleetList(Army army) {
    return army == Army::Allied ? lstAlliedNavalProp : lstAxisNavalProp;
}

ui::TextList& fmNavalProperties::ShownFleet() {
    return FleetList(ShownFleetArmy());
}

ui::TextList& fmNavalProperties::ShownOwnGroups() {
    return PlayerFleetShown() ? lstPlyrPlanes : lstAIPlanesAINavy;
}

ui::TextList& fmNavalProperties::ShownOtherGroups() {
    return PlayerFleetShown() ? lstAIPlanes : lstPlyrPlanesAINavy;
}

// The ships of the fleet shown that rest in their places, carriers centred on their points.
// Stand-in: the fleet's direction, the grid, the ships' labels and the group icons come with the fleet
// editor's display.
void fmNavalProperties::DrawShipIcons(const std::string&) {
    if (!visible()) return;
    picWater.cls();
    const std::string side = ShownFleetArmy() == Army::Allied ? "Allied" : "Axis";
    ui::TextList& fleet = ShownFleet();
    for (int i = 0; i < fleet.listCount(); ++i) {
        const std::string& entry = fleet.list(i);
        if (GetField(entry, " ", 4) != "1") continue;
        const auto x = float(core::valueOf(GetField(entry, " ", 2)));
        const auto y = float(core::valueOf(GetField(entry, " ", 3)));
        if (IsCarrierClass(GetField(entry, " ", 1)))
            DrawCarrierIcon(picWater, x, y, side, "None");
        else
            DrawShipIcon(picWater, x, y, side, "None");
    }
}

}  // namespace sortiva
