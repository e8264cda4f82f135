/*
 * Holds the rules that decide what one list becomes once another is chosen, and the fuel, caption
 * and visibility helpers the window code uses. None of them touches a window control; LoadoutsOf
 * only fills a detached text list and reads it back.
 */
#include "editor/edit_values.h"

#include <algorithm>

#include "catalogues/loadout_lists.h"
#include "core/numbers.h"
#include "editor/editor_store.h"
#include "shell/language.h"
#include "ui/text_list.h"

namespace sortiva {

std::string MinutesAfterChoice(const std::string& hour, const std::string& minutes) {
    // Hour "24" with minutes "35" gives "00"; any other hour passes the minutes through unchanged.
    return hour == "24" ? "00" : minutes;
}

bool CloudHeightEnabled(const std::string& weatherText) {
    return weatherText != UIString(32);
}

std::string FuelEntry(std::string_view value) {
    std::string shown(value);
    const bool onStep = !value.empty() && (value.back() == '5' || value.back() == '0');
    // Traced: "37" is off the step and below 100, so it becomes "3" + "5" = "35%"; "7" is a single
    // character and becomes "5%"; "100" ends in 0 and stays "100%".
    if (core::valueOf(value) < 100 && !onStep)
        shown = value.size() < 2 ? "5" : std::string(1, value.front()) + "5";
    return shown + "%";
}

int PositionAfterPlanesChoice(int positions, int playerNum) {
    // With 2 positions, player number 1 stays 1 and player number 3 falls back to 0, the leader.
    return playerNum <= positions - 1 ? playerNum : 0;
}

std::string WeaponsAfterAircraftChoice(const std::vector<std::string>& loadouts, const std::string& previous) {
    if (std::ranges::find(loadouts, previous) != loadouts.end()) return previous;
    return loadouts.empty() ? std::string() : loadouts.front();
}

std::vector<std::string> LoadoutsOf(const std::string& aircraft) {
    // The detached list is filled by the same routine as the window's weapons list, so the
    // loadouts match what the window would offer.
    ui::TextList weapons("cboWeapons");
    PopulateLoadoutList(weapons, aircraft);
    return weapons.items();
}

EditControlValues WithoutPlayerFlight(EditControlValues values) {
    values.flightPos = -1;
    values.planes.clear();
    values.skill = -1;
    values.fuel.clear();
    values.aircraft.clear();
    values.weapons.clear();
    return values;
}

bool PlayerListsMayShow(const EditorStore& store, bool flightsDialogVisible) {
    return !IsCoopMis(store.misLines) && !flightsDialogVisible && !store.playerPlaneUnsupported;
}

std::string PairCaption(int captionEntry, const std::string& value) {
    return UIString(captionEntry) + " " + value;
}

}  // namespace sortiva
