/*
 * Fills the editor's combo boxes from the ValueList data of value_lists.h through one routine,
 * FillFromValueList. The routine clears the box, adds the entries in order and selects the list's
 * chosen index. The named Populate functions each pass one list. PopulateFlightPosByPlanes fills
 * only for a planes text the value lists accept. PopulateEditorPlaneLists fills the main form's
 * plane-list box for the simulator path.
 */
#include "editor/editor_lists.h"

#include "editor/value_lists.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/main_sv.h"
#include "ui/list_controls.h"

namespace sortiva {

void FillFromValueList(ui::ComboBox& combo, const ValueList& list) {
    // The box is cleared first, so entries never pile up across refills.
    combo.clear();
    for (const std::string& entry : list.entries)
        combo.addItem(entry);
    // A negative chosen index leaves the refilled box with no entry chosen.
    if (list.selected >= 0) combo.setListIndex(list.selected);
}

void PopulateHourList(ui::ComboBox& combo) {
    FillFromValueList(combo, HourList());
}

void PopulateMinuteList(ui::ComboBox& combo) {
    FillFromValueList(combo, MinuteList());
}

void PopulateWeatherList(ui::ComboBox& combo) {
    FillFromValueList(combo, WeatherList());
}

void PopulateCloudHeightList(ui::ComboBox& combo) {
    FillFromValueList(combo, CloudHeightList());
}

void PopulateFlightPosList(ui::ComboBox& combo) {
    FillFromValueList(combo, FlightPosList());
}

void PopulatePlaneCountList(ui::ComboBox& combo) {
    FillFromValueList(combo, PlaneCountList());
}

void PopulateFuelList(ui::ComboBox& combo) {
    FillFromValueList(combo, FuelList());
}

void PopulateSkillList(ui::ComboBox& combo) {
    FillFromValueList(combo, SkillList());
}

void PopulateGenericWeapons(ui::ComboBox& combo) {
    FillFromValueList(combo, GenericWeaponsList());
}

void PopulateFlightPosByPlanes(ui::ComboBox& flightPos, const ui::ComboBox& planes) {
    // An empty result leaves the flight-position box exactly as it was.
    if (const auto positions = FlightPosListForPlanes(planes.text())) FillFromValueList(flightPos, *positions);
}

void ChooseEntryIfHeld(ui::ComboBox& combo, const std::string& text) {
    const int index = combo.findExact(text);
    // findExact gives a negative index for a missing text, and nothing is then selected.
    if (index >= 0) combo.setListIndex(index);
}

void PopulateEditorPlaneLists() {
    FillFromValueList(app().form<fmSortiva>().cboPlaneLists, EditorPlaneLists(mainSV().FBPath));
}

}  // namespace sortiva
