/*
 * Handles each editing list of the main window once its choice is made. It writes the label's
 * caption from the list's text, hides the list, and updates any list that depends on it. A planes
 * choice cuts the flight positions, an aircraft choice refills the weapons, a plane-list choice
 * refills the aircraft lists, a minutes choice can reset the minutes, and a weather choice enables
 * or disables the cloud height. ManageComboVis decides which single list shows over its label.
 * Captions are string-table entries joined to the list text by PairCaption.
 */
#include "editor/editing_lists.h"

#include <string>
#include <utility>

#include "catalogues/loadout_lists.h"
#include "catalogues/plane_lists.h"
#include "editor/edit_values.h"
#include "editor/editor_lists.h"
#include "editor/flight_options_link.h"
#include "editor/fmFlyable.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/list_entry_texts.h"

namespace sortiva {

void ManageComboVis(fmSortiva& window, ui::ComboBox& shown) {
    const EditorStore& store = window.editorStore;
    // For a co-op mission the six labels get their bare captions and the plane-list label its
    // caption with the current list text; no list's visibility changes.
    if (IsCoopMis(store.misLines)) {
        const std::pair<ui::Label*, int> captions[] = {{&window.lblFlightPos, 19}, {&window.lblWeapons, 20},
                                                       {&window.lblAircraft, 21},  {&window.lblPlanes, 22},
                                                       {&window.lblSkill, 23},     {&window.lblFuel, 24}};
        for (const auto& [label, entry] : captions)
            label->setCaption(UIString(entry));
        window.lblPlaneLists.setCaption(PairCaption(15, window.cboPlaneLists.text()));
        return;
    }
    // Returns with every list's visibility unchanged.
    if (!PlayerListsMayShow(store, FlightOptionsVisible())) return;
    for (ui::ComboBox* combo : {&window.cboAircraft, &window.cboFlightPos, &window.cboFuel, &window.cboPlanes,
                                &window.cboSkill, &window.cboWeapons, &window.cboPlaneLists})
        combo->setVisible(combo->name() == shown.name());
}

void ShowEditorPlaneList(fmSortiva& window) {
    const std::string planeList = window.cboPlaneLists.text();
    // Entry 482 is compared by IsEntryText, so the text can follow the interface language; the two
    // expansion names are compared literally. A text matching none of the three refills neither
    // the aircraft list nor the dialog's list.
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
    // After the fill the first aircraft is chosen; an empty list is left without a choice.
    if (aircraft.listCount() > 0) aircraft.setListIndex(0);

    // The aircraft-change dialog's lists follow the same plane list.
    if (all)
        PopulateFlyableLists(app().form<fmFlyable>().lstFlyable);
    else if (aceExpansion)
        PopulateAceExpansionFlyableLists(app().form<fmFlyable>().lstFlyable);
    else if (pacific)
        PopulatePacificFlyableLists(app().form<fmFlyable>().lstFlyable);

    window.lblPlaneLists.setCaption(PairCaption(15, planeList));
    window.cboPlaneLists.setVisible(false);
}

void ShowAircraftChoice(fmSortiva& window) {
    ui::ComboBox& weapons = window.cboWeapons;
    // The previous loadout is captured before PopulateLoadoutList replaces the entries.
    const std::string previous = weapons.text();
    const std::string aircraft = window.cboAircraft.text();
    PopulateLoadoutList(weapons, aircraft);
    std::vector<std::string> loadouts;
    for (int index = 0; index < weapons.listCount(); ++index)
        loadouts.push_back(weapons.list(index));
    // The result is empty only when the aircraft has no loadouts; the weapons list then keeps no
    // entry, and its label shows only the bare caption.
    const std::string chosen = WeaponsAfterAircraftChoice(loadouts, previous);
    if (chosen.empty())
        window.lblWeapons.setCaption(PairCaption(20, ""));
    else
        weapons.setListIndex(weapons.findExact(chosen));
    // This runs after the weapons list has its final choice.
    SelectFlightOptionsWeapons();
    window.lblAircraft.setCaption(PairCaption(21, aircraft));
    window.cboAircraft.setVisible(false);
}

// The list hides last: hiding it takes the focus from it, which stores the player's flight, and the
// position chosen here belongs to what is stored.
void ShowPlanesChoice(fmSortiva& window) {
    window.lblPlanes.setCaption(PairCaption(22, window.cboPlanes.text()));
    ui::ComboBox& positions = window.cboFlightPos;
    // A planes text other than "1" to "4" leaves the positions unchanged; otherwise the cut list
    // starts with nothing chosen, so the index below is set explicitly.
    PopulateFlightPosByPlanes(positions, window.cboPlanes);
    if (positions.listCount() > 0)
        positions.setListIndex(
            PositionAfterPlanesChoice(positions.listCount(), GetPlayerNum(window.editorStore.misLines)));
    window.cboPlanes.setVisible(false);
}

void ShowPairChoice(ui::ComboBox& list, ui::Label& label, int captionEntry) {
    list.setVisible(false);
    label.setCaption(PairCaption(captionEntry, list.text()));
}

void ShowMinutesChoice(fmSortiva& window) {
    const std::string minutes = MinutesAfterChoice(window.cboHour.text(), window.cboMins.text());
    // The text is set only when the rule changes it, so minutes chosen under any hour but "24" are
    // left alone.
    if (minutes != window.cboMins.text()) window.cboMins.setText(minutes);
}

void ShowWeatherChoice(fmSortiva& window) {
    // The comparison is by text, so it holds for the clear weather's entry in the current
    // language.
    const bool enabled = CloudHeightEnabled(window.cboWeather.text());
    window.cboCloudHeight.setEnabled(enabled);
    window.lblCloudHeight.setEnabled(enabled);
}

}  // namespace sortiva
