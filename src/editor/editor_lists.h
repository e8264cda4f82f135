#pragma once

namespace ui {
class ComboBox;
}

namespace sortiva {

// Value lists of the mission editor's choice lists (also filled into the quick-mission window's).

// "01" to "24"; "12" selected.
void PopulateHourList(ui::ComboBox& combo);
// "00" to "55" in steps of 5; "00" selected.
void PopulateMinuteList(ui::ComboBox& combo);
// The weather texts (string-table entries 32 to 38); the first selected.
void PopulateWeatherList(ui::ComboBox& combo);
// "500.0" to "1500.0" in steps of 100; "1000.0" selected.
void PopulateCloudHeightList(ui::ComboBox& combo);
// The flight positions (entries 43 to 46); the first selected.
void PopulateFlightPosList(ui::ComboBox& combo);
// "1" to "4"; the first selected.
void PopulatePlaneCountList(ui::ComboBox& combo);
// "5%" to "100%" in steps of 5; "100%" selected.
void PopulateFuelList(ui::ComboBox& combo);
// The AI skills (entries 50 to 53); the second selected.
void PopulateSkillList(ui::ComboBox& combo);

// Fills the main window's plane-list choice ("Pacific Fighters" alone for a Pacific Fighters
// installation, otherwise "All", "Ace Expansion", "Pacific Fighters" and "Mods") and selects its first
// entry, which runs the main window's plane-list handling.
void PopulateEditorPlaneLists();

}  // namespace sortiva
