#pragma once

#include <string>

#include "ui/item_list.h"
#include "ui/list_controls.h"

namespace sortiva {

// The aircraft lists of the plane lists, filled into any choice list or hidden list.

// Rebuild the quick-mission window's sorted hidden lists of allied and axis flyable aircraft.
void PopulateAlliedFlyableList();
void PopulateAxisFlyableList();
// Every aircraft of the plane list "All": the allied flyable aircraft, the composite aircraft (only
// into the player's group 1 list), the axis flyable aircraft, then the AI-only aircraft.
void PopulateAllPlanesCombo(ui::ItemList& list);
// Whether the quick-mission window's all-planes list holds the code, letter case ignored.
bool IsInAllPlanes(const std::string& classCode);
// The flyable aircraft of a plane list, as the editor's and the flyable dialogs' lists show them.
void PopulateFlyableLists(ui::ListBox& list);
void PopulatePacificFlyableLists(ui::ListBox& list);
void PopulateAceExpansionFlyableLists(ui::ListBox& list);
// The flyable aircraft of each plane list, for the editor's aircraft choice.
void PopulateAllFlyablesCombo(ui::ComboBox& combo);
void PopulateAceExpansionFlyablesCombo(ui::ComboBox& combo);
void PopulatePacificFlyablesCombo(ui::ComboBox& combo);
// Every aircraft of the plane lists "Ace Expansion" and "Pacific Fighters".
void PopulateAceExpansionPlanesCombo(ui::ItemList& list);
void PopulatePacificPlanesCombo(ui::ItemList& list);

}  // namespace sortiva
