#include "generator/map_choice/active_airbases.h"

#include "naval/naval_setup.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

constexpr ui::Colour shutHeading = 12632256;

// The side's heading in its colour and its camera, vehicles, search lights, anti-aircraft fire and
// aircraft taking off offered; their ticks stay.
void OfferOptions(fmAddOptions::AirbaseOptions side, Army army) {
    side.heading.setForeColor(ArmyColour(army));
    for (ui::CheckBox* option : {&side.camera, &side.vehicles, &side.searchLights, &side.antiAircraft, &side.takeOff})
        option->setEnabled(true);
}

// The side's heading grey and its options cleared and shut, each through its own click rule.
void ShutOptions(fmAddOptions::AirbaseOptions side) {
    side.heading.setForeColor(shutHeading);
    for (ui::CheckBox* option :
         {&side.camera, &side.vehicles, &side.searchLights, &side.antiAircraft, &side.light, &side.heavy}) {
        option->setValue(0);
        option->setEnabled(false);
    }
    for (ui::CheckBox* gun : side.guns)
        gun->setValue(0);
    side.takeOff.setValue(0);
    side.takeOff.setEnabled(false);
}

}  // namespace

void SortActiveBases() {
    fmAddOptions& options = app().form<fmAddOptions>();
    if (!IsCarrierStartMap(CurrentMap())) {
        OfferOptions(options.airbaseOptions(Army::Axis), Army::Axis);
        OfferOptions(options.airbaseOptions(Army::Allied), Army::Allied);
        return;
    }
    const std::string& owner = mainSV().CurBase1;
    if (owner != "Axis" && owner != "Allied") return;
    const Army base = owner == "Axis" ? Army::Axis : Army::Allied;
    const Army shut = base == Army::Axis ? Army::Allied : Army::Axis;
    OfferOptions(options.airbaseOptions(base), base);
    ShutOptions(options.airbaseOptions(shut));
}

}  // namespace sortiva
