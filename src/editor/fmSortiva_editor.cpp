// The mission editor's part of the main window at start-up: its value lists, their colours, which
// editing list shows, and the plane-list choice.
#include "catalogues/plane_lists.h"
#include "editor/fmFlyable.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"
#include "shell/main_sv.h"

namespace sortiva {

namespace {
// Pads numbers below ten with a leading zero: 5 gives "05", and 12 stays "12".
std::string twoDigits(int number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}
}  // namespace

void fmSortiva::PopulateHourList() {
    cboHour.clear();
    // Gives 24 entries, from "01" to "24", with no "00".
    for (int hour = 1; hour <= 24; ++hour)
        cboHour.addItem(twoDigits(hour));
    cboHour.setText("12");
}

void fmSortiva::PopulateMinuteList() {
    cboMins.clear();
    // Gives 12 entries, "00" to "55", in steps of five minutes.
    for (int minute = 0; minute <= 55; minute += 5)
        cboMins.addItem(twoDigits(minute));
    cboMins.setText("00");
}

void fmSortiva::SetComboColours() {
    cboHour.setBackColor(ui::colours::black);
    // The minute box is dark red, while the hour box and the other combos below are black.
    cboMins.setBackColor(ui::rgb(119, 43, 43));
    for (ui::ComboBox* combo : {&cboWeather, &cboCloudHeight, &cboPlaneLists, &cboFlightPos, &cboFuel,
                                &cboAircraft, &cboPlanes, &cboSkill, &cboWeapons})
        combo->setBackColor(ui::colours::black);
}

// A mission has a player group when line 6 of the mission store is its player line; no open mission has
// none.
bool fmSortiva::missionHasPlayerGroup() const {
    // list(5) is the sixth line of the store; it is compared with the leading blanks of the
    // store's setting lines.
    return lstMisFile.list(5).starts_with("  player");
}

void fmSortiva::ManageComboVis(ui::ComboBox& shown) {
    // With no player group, only the captions are reset: the labels take entries 19 to 24, and no
    // combo is shown or hidden.
    if (!missionHasPlayerGroup()) {
        const std::pair<ui::Label*, int> captions[] = {{&lblFlightPos, 19}, {&lblWeapons, 20},
                                                       {&lblAircraft, 21},  {&lblPlanes, 22},
                                                       {&lblSkill, 23},     {&lblFuel, 24}};
        for (const auto& [label, entry] : captions)
            label->setCaption(UIString(entry));
        lblPlaneLists.setCaption(cboPlaneLists.text() + " " + UIString(15));
        return;
    }
    // When the player's plane is unsupported, every combo keeps its current visibility.
    if (mainSV().PlayerPlaneUnsupported) return;
    for (ui::ComboBox* combo :
         {&cboAircraft, &cboFlightPos, &cboFuel, &cboPlanes, &cboSkill, &cboWeapons, &cboPlaneLists})
        combo->setVisible(combo->name() == shown.name());
}

void fmSortiva::cboPlaneLists_Click() {
    const std::string planeList = cboPlaneLists.text();
    // The "all" choice is recognised by its string-table text (entry 482), so it is found in any
    // language; the other two are matched by their fixed names.
    const bool all = IsEntryText(planeList, 482);
    const bool aceExpansion = planeList == "Ace Expansion";
    const bool pacific = planeList == "Pacific Fighters";
    if (all)
        PopulateAllFlyablesCombo(cboAircraft);
    else if (aceExpansion)
        PopulateAceExpansionFlyablesCombo(cboAircraft);
    else if (pacific)
        PopulatePacificFlyablesCombo(cboAircraft);
    // The first aircraft is selected when the list has any; an unknown plane list leaves the combo
    // as it was.
    if (cboAircraft.listCount() > 0) cboAircraft.setListIndex(0);

    // The aircraft-change dialog's lists follow the same plane list.
    if (all)
        PopulateFlyableLists(app().form<fmFlyable>().lstFlyable);
    else if (aceExpansion)
        PopulateAceExpansionFlyableLists(app().form<fmFlyable>().lstFlyable);
    else if (pacific)
        PopulatePacificFlyableLists(app().form<fmFlyable>().lstFlyable);

    lblPlaneLists.setCaption(planeList + " " + UIString(15));
    // The label now shows the choice, and the combo is hidden in its place.
    cboPlaneLists.setVisible(false);
}

}  // namespace sortiva
