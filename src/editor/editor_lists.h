#pragma once

#include <string>

namespace ui {
class ComboBox;
}

namespace sortiva {

struct ValueList;

// Fills the mission editor's choice lists (also the quick-mission window's weather and cloud height) from
// the value lists of value_lists.h: each empties the combo box, adds the entries and selects the list's
// chosen entry, which runs the combo box's Click.

// Empties a combo box and adds the entries of a list; then selects its chosen entry, if it has one.
void FillFromValueList(ui::ComboBox& combo, const ValueList& list);

void PopulateHourList(ui::ComboBox& combo);
void PopulateMinuteList(ui::ComboBox& combo);
void PopulateWeatherList(ui::ComboBox& combo);
void PopulateCloudHeightList(ui::ComboBox& combo);
void PopulateFlightPosList(ui::ComboBox& combo);
void PopulatePlaneCountList(ui::ComboBox& combo);
void PopulateFuelList(ui::ComboBox& combo);
void PopulateSkillList(ui::ComboBox& combo);
void PopulateGenericWeapons(ui::ComboBox& combo);

// Cuts a flight-position combo box to the number of planes its planes combo box shows ("1" to "4"),
// selecting nothing; any other planes text leaves it unchanged.
void PopulateFlightPosByPlanes(ui::ComboBox& flightPos, const ui::ComboBox& planes);

// Chooses the entry with `text` in a list (its Click runs); a text the list lacks leaves the list as it is.
void ChooseEntryIfHeld(ui::ComboBox& combo, const std::string& text);

// Fills the main window's plane-list choice (see EditorPlaneLists) and selects its first entry, which runs
// the main window's plane-list handling.
void PopulateEditorPlaneLists();

}  // namespace sortiva
