#include "editor/editor_lists.h"

#include <string>

#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "ui/list_controls.h"

namespace sortiva {
namespace {

void fillFromStrings(ui::ComboBox& combo, int first, int last) {
    combo.clear();
    for (int entry = first; entry <= last; ++entry)
        combo.addItem(UIString(entry));
}

std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

}  // namespace

void PopulateHourList(ui::ComboBox& combo) {
    combo.clear();
    for (int hour = 1; hour <= 24; ++hour)
        combo.addItem(twoDigits(hour));
    combo.setText("12");
}

void PopulateMinuteList(ui::ComboBox& combo) {
    combo.clear();
    for (int minute = 0; minute <= 55; minute += 5)
        combo.addItem(twoDigits(minute));
    combo.setText("00");
}

void PopulateWeatherList(ui::ComboBox& combo) {
    fillFromStrings(combo, 32, 38);
    combo.setListIndex(0);
}

void PopulateCloudHeightList(ui::ComboBox& combo) {
    combo.clear();
    for (int height = 500; height <= 1500; height += 100)
        combo.addItem(std::to_string(height) + ".0");
    combo.setText("1000.0");
}

void PopulateFlightPosList(ui::ComboBox& combo) {
    fillFromStrings(combo, 43, 46);
    combo.setListIndex(0);
}

void PopulatePlaneCountList(ui::ComboBox& combo) {
    combo.clear();
    for (int count = 1; count <= 4; ++count)
        combo.addItem(std::to_string(count));
    combo.setListIndex(0);
}

void PopulateFuelList(ui::ComboBox& combo) {
    combo.clear();
    for (int percent = 5; percent <= 100; percent += 5)
        combo.addItem(std::to_string(percent) + "%");
    combo.setText("100%");
}

void PopulateSkillList(ui::ComboBox& combo) {
    fillFromStrings(combo, 50, 53);
    combo.setListIndex(1);
}

void PopulateEditorPlaneLists() {
    ui::ComboBox& planeLists = app().form<fmSortiva>().cboPlaneLists;
    planeLists.clear();
    if (EndsWithFolder(mainSV().FBPath, "Pacific Fighters")) {
        planeLists.addItem("Pacific Fighters");
    } else {
        planeLists.addItem(UIString(482));
        planeLists.addItem("Ace Expansion");
        planeLists.addItem("Pacific Fighters");
        planeLists.addItem("Mods");
    }
    planeLists.setListIndex(0);
}

}  // namespace sortiva
