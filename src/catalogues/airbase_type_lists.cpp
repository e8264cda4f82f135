/*
 * Fills an airbase traffic type combo from the plane list chosen in the quick-mission window; the
 * Blue and Red fillers share one routine, so both sides get the same list.
 */
#include "catalogues/airbase_type_lists.h"

#include "catalogues/plane_lists.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/app.h"
#include "shell/list_entry_texts.h"

namespace sortiva {
namespace {

void populateTypeList(ui::ComboBox& combo) {
    const std::string planeList = app().form<fmQuickMis>().cboPlaneLists.text();
    // Entry text 482 or "Mods" takes the full list; any text not matched below leaves the combo
    // untouched.
    if (IsEntryText(planeList, 482) || planeList == "Mods")
        PopulateAllPlanesCombo(combo);
    else if (planeList == "Ace Expansion")
        PopulateAceExpansionPlanesCombo(combo);
    else if (planeList == "Pacific Fighters")
        PopulatePacificPlanesCombo(combo);
}

}  // namespace

void PopulateBlueTypeList(ui::ComboBox& combo) {
    populateTypeList(combo);
}

void PopulateRedTypeList(ui::ComboBox& combo) {
    populateTypeList(combo);
}

}  // namespace sortiva
