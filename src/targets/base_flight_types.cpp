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

void SetDefaultBaseFlightTypes() {
    fmQuickMis& quickMis = app().form<fmQuickMis>();
    fmAddOptions& options = app().form<fmAddOptions>();
    const bool playerAllied = PlayerIsAllied();
    std::string axisArmy = (playerAllied ? quickMis.cboAIArmy : quickMis.cboPlyrArmy).text();
    std::string alliedArmy = (playerAllied ? quickMis.cboPlyrArmy : quickMis.cboAIArmy).text();
    SetDefaultBlueType(axisArmy, options.cboBlueType);
    SetDefaultRedType(alliedArmy, options.cboRedType);
}

}  // namespace sortiva
