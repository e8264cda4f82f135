#include "editor/editing_lists.h"

#include <string>
#include <utility>

#include "catalogues/plane_lists.h"
#include "editor/fmFlyable.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "shell/main_sv.h"

namespace sortiva {
namespace {

// A mission has a player group when line 6 of the mission store is its player line; no open mission has
// none.
bool MissionHasPlayerGroup(const fmSortiva& window) {
    return window.lstMisFile.list(5).starts_with("  player");
}

}  // namespace

void ManageComboVis(fmSortiva& window, ui::ComboBox& shown) {
    if (!MissionHasPlayerGroup(window)) {
        const std::pair<ui::Label*, int> captions[] = {{&window.lblFlightPos, 19}, {&window.lblWeapons, 20},
                                                       {&window.lblAircraft, 21},  {&window.lblPlanes, 22},
                                                       {&window.lblSkill, 23},     {&window.lblFuel, 24}};
        for (const auto& [label, entry] : captions)
            label->setCaption(UIString(entry));
        window.lblPlaneLists.setCaption(window.cboPlaneLists.text() + " " + UIString(15));
        return;
    }
    if (mainSV().PlayerPlaneUnsupported) return;
    for (ui::ComboBox* combo : {&window.cboAircraft, &window.cboFlightPos, &window.cboFuel, &window.cboPlanes,
                                &window.cboSkill, &window.cboWeapons, &window.cboPlaneLists})
        combo->setVisible(combo->name() == shown.name());
}

void ShowEditorPlaneList(fmSortiva& window) {
    const std::string planeList = window.cboPlaneLists.text();
    const bool all = IsEntryText(planeList, 482);
    const bool aceExpansion = planeList == "Ace Expansion";
    const bool pacific = planeList == "Pacific Fighters";
    ui::ComboBox& aircraft = window.cboAircraft;
    if (all)
        PopulateAllFlyablesCombo(aircraft);
    else if (aceExpansion)
        PopulateAceExpansionFlyablesCombo(aircraft);
    else if (pacific)
        PopulatePacificFlyablesCombo(aircraft);
    if (aircraft.listCount() > 0) aircraft.setListIndex(0);

    // The aircraft-change dialog's lists follow the same plane list.
    if (all)
        PopulateFlyableLists(app().form<fmFlyable>().lstFlyable);
    else if (aceExpansion)
        PopulateAceExpansionFlyableLists(app().form<fmFlyable>().lstFlyable);
    else if (pacific)
        PopulatePacificFlyableLists(app().form<fmFlyable>().lstFlyable);

    window.lblPlaneLists.setCaption(planeList + " " + UIString(15));
    window.cboPlaneLists.setVisible(false);
}

}  // namespace sortiva
