#pragma once

#include <string>
#include <string_view>

#include "ui/item_list.h"
#include "ui/list_controls.h"

namespace sortiva {

// The aircraft lists of the plane lists, filled into any choice list or hidden list. "All" and "Mods"
// share one catalogue, built from the built-in tables and, while mod content is allowed, the mod
// aircraft file; "Ace Expansion" and "Pacific Fighters" have fixed lists. No operation selects an entry
// of a choice list it fills; the flyable-lists operations select the first entry of both their lists.

// Whether the simulator folder is a Pacific Fighters installation, whose only plane list is "Pacific
// Fighters".
bool PacificFightersInstallation();
// The catalogue behind an entry of the plane-list choice (0 "All", 1 "Ace Expansion", 2 "Pacific Fighters",
// 3 "Mods"; on a Pacific Fighters installation its only entry): "All" and "Mods" share one; none before a
// plane list is chosen.
enum class PlaneCatalogue { None, All, AceExpansion, Pacific };
PlaneCatalogue PlaneListCatalogue(int planeListIndex);

// The composite aircraft (a fighter carrying a bomber). Only the quick-mission window's player group 1
// combo offers it.
inline constexpr std::string_view CompositeAircraft = "FW_190A8MSTL";
bool OffersCompositeAircraft(const ui::ItemList& list);

// ---- "All" and "Mods" ----

// Rebuild the quick-mission window's sorted hidden lists of allied and axis flyable aircraft: the built-in
// table of the side, then (with mod content allowed) the mod aircraft file's entries for that side, a name
// there already added once more.
void PopulateAlliedFlyableList();
void PopulateAxisFlyableList();
// The whole catalogue: the allied flyable aircraft, the composite aircraft where offered, the axis flyable
// aircraft, the AI-only aircraft that their side's flyable list lacks, then the ace variants.
void PopulateAllPlanesCombo(ui::ItemList& list);
// The flyable aircraft of both sides into `list`, and the AI-only aircraft into the editor's
// aircraft-change dialog.
void PopulateFlyableLists(ui::ListBox& list);
// The flyable aircraft of both sides, for the editor's aircraft choice.
void PopulateAllFlyablesCombo(ui::ItemList& combo);
// Whether no entry of the list equals the code, letter case ignored and nothing trimmed.
bool NotInList(const ui::ItemList& list, std::string_view classCode);
// Whether the quick-mission window's all-planes list holds the code, letter case ignored. It does not
// fill the list.
bool IsInAllPlanes(const std::string& classCode);

// ---- "Ace Expansion" and "Pacific Fighters" ----

// The flyable aircraft into `list`, and the AI-only aircraft into the editor's aircraft-change dialog.
void PopulateAceExpansionFlyableLists(ui::ListBox& list);
void PopulatePacificFlyableLists(ui::ListBox& list);
// The flyable aircraft, for the editor's aircraft choice.
void PopulateAceExpansionFlyablesCombo(ui::ItemList& combo);
void PopulatePacificFlyablesCombo(ui::ItemList& combo);
// Every aircraft of the plane list, flyable and AI-only.
void PopulateAceExpansionPlanesCombo(ui::ItemList& list);
void PopulatePacificPlanesCombo(ui::ItemList& list);

}  // namespace sortiva
