#include "targets/base_flight_types.h"

#include "catalogues/airbase_type_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "targets/fmAddOptions.h"

namespace sortiva {

// Stand-in: the table of the default type per map, army and plane list comes with the airbase traffic
// flights; the list keeps its selection.
void SetDefaultBlueType(std::string&, ui::ComboBox&) {}

// Stand-in: the table of the default type per map, army and plane list comes with the airbase traffic
// flights; the list keeps its selection.
void SetDefaultRedType(std::string&, ui::ComboBox&) {}

void SetArmyBaseFlightTypes(Army army, std::string armyName) {
    fmAddOptions& options = app().form<fmAddOptions>();
    if (army == Army::Allied) {
        PopulateRedTypeList(options.cboRedType);
        SetDefaultRedType(armyName, options.cboRedType);
    } else {
        PopulateBlueTypeList(options.cboBlueType);
        SetDefaultBlueType(armyName, options.cboBlueType);
    }
}

void SetDefaultTypeOf(Army army, ui::ComboBox& types) {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    const Side side = ArmyOf(Side::Player) == army ? Side::Player : Side::AI;
    std::string nation = quickMis.armyCombo(side).text();
    if (army == Army::Axis)
        SetDefaultBlueType(nation, types);
    else
        SetDefaultRedType(nation, types);
}

void SetDefaultBaseFlightTypes() {
    fmAddOptions& options = app().form<fmAddOptions>();
    SetDefaultTypeOf(Army::Axis, options.cboBlueType);
    SetDefaultTypeOf(Army::Allied, options.cboRedType);
}

}  // namespace sortiva
