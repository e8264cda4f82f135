// The fixed lists of the plane lists "Ace Expansion" and "Pacific Fighters" filled into lists.
#include <span>
#include <string>

#include "catalogues/plane_list_ace_expansion_data.h"
#include "catalogues/plane_list_pacific_data.h"
#include "catalogues/plane_lists.h"
#include "editor/fmFlyable.h"
#include "shell/app.h"

namespace sortiva {
namespace {

// Clears the list first, so the names replace whatever it held, in the order of the span.
void fill(ui::ItemList& list, std::span<const std::string_view> names) {
    list.clear();
    for (std::string_view name : names)
        list.addItem(std::string(name));
}

// The non-flyable list is always the one on the fmFlyable form, whatever list is passed; both end
// with their first item selected.
void fillFlyableLists(ui::ListBox& list, std::span<const std::string_view> flyable,
                      std::span<const std::string_view> aiOnly) {
    fill(list, flyable);
    ui::ListBox& nonFlyable = app().form<fmFlyable>().lstNonFlyable;
    fill(nonFlyable, aiOnly);
    list.setListIndex(0);
    nonFlyable.setListIndex(0);
}

}  // namespace

void PopulateAceExpansionFlyableLists(ui::ListBox& list) {
    fillFlyableLists(list, AceExpansionFlyableList(), AceExpansionAIOnlyList());
}

void PopulatePacificFlyableLists(ui::ListBox& list) {
    fillFlyableLists(list, PacificFlyableList(), PacificAIOnlyList());
}

// The flyables combos get only the flyable names and set no selection here.
void PopulateAceExpansionFlyablesCombo(ui::ItemList& combo) {
    fill(combo, AceExpansionFlyableList());
}

void PopulatePacificFlyablesCombo(ui::ItemList& combo) {
    fill(combo, PacificFlyableList());
}

// Whether the composite aircraft is offered is asked of the list before it is cleared; when it is,
// CompositeAircraft goes right after the name AceExpansionCompositeFollows.
void PopulateAceExpansionPlanesCombo(ui::ItemList& list) {
    const bool composite = OffersCompositeAircraft(list);
    list.clear();
    for (std::string_view name : AceExpansionPlaneComboList()) {
        list.addItem(std::string(name));
        if (composite && name == AceExpansionCompositeFollows) list.addItem(std::string(CompositeAircraft));
    }
}

// The Pacific plane combo gets no composite entry.
void PopulatePacificPlanesCombo(ui::ItemList& list) {
    fill(list, PacificPlaneComboList());
}

}  // namespace sortiva
