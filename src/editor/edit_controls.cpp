/*
 * Moves the editor's values between the main window's combo boxes and EditControlValues.
 * ShownEditValues and OfferedChoices only read the lists as they stand. ShowEditValues writes
 * values back by choosing entries: by text for the text values, and by position for the weather,
 * flight position and skill. It chooses in a fixed order because some choices refill or cut a
 * later list. It ends by giving every list left without an entry its label's bare caption.
 */
#include "editor/edit_controls.h"

#include "editor/editor_lists.h"
#include "shell/fmSortiva.h"

namespace sortiva {
namespace {

// Copies every entry's text in list order; an empty list gives an empty vector.
std::vector<std::string> EntriesOf(const ui::ComboBox& list) {
    std::vector<std::string> entries;
    entries.reserve(std::size_t(list.listCount()));
    for (int index = 0; index < list.listCount(); ++index)
        entries.push_back(list.list(index));
    return entries;
}

// Chooses the entry at `position`, or none when the position is outside the list.
void ChoosePosition(ui::ComboBox& list, int position) {
    // For example, position 4 in the four-entry flight-position list (0 to 3) becomes -1, the same
    // as an explicit -1.
    list.setListIndex(position >= 0 && position < list.listCount() ? position : -1);
}

void ChooseText(ui::ComboBox& list, const std::string& text) {
    // An empty text chooses nothing without a search; a text the list lacks gives a negative index
    // from findExact, which ChoosePosition also turns into no entry.
    ChoosePosition(list, text.empty() ? -1 : list.findExact(text));
}

}  // namespace

EditControlValues ShownEditValues(const fmSortiva& window) {
    EditControlValues values;
    values.hour = window.cboHour.text();
    values.minutes = window.cboMins.text();
    values.weather = window.cboWeather.listIndex();
    values.cloudHeight = window.cboCloudHeight.text();
    values.flightPos = window.cboFlightPos.listIndex();
    // The count of positions the list offers now, not a choice; with two planes chosen it is 2.
    values.flightPositions = window.cboFlightPos.listCount();
    values.planes = window.cboPlanes.text();
    values.skill = window.cboSkill.listIndex();
    values.fuel = window.cboFuel.text();
    values.aircraft = window.cboAircraft.text();
    values.weapons = window.cboWeapons.text();
    return values;
}

ReadingChoices OfferedChoices(const fmSortiva& window) {
    ReadingChoices choices;
    choices.aircraft = EntriesOf(window.cboAircraft);
    choices.weapons = EntriesOf(window.cboWeapons);
    return choices;
}

void ShowEditValues(fmSortiva& window, const EditControlValues& values) {
    ChooseText(window.cboHour, values.hour);
    ChooseText(window.cboMins, values.minutes);
    ChoosePosition(window.cboWeather, values.weather);
    ChooseText(window.cboCloudHeight, values.cloudHeight);

    // The full position list goes back first, so the planes choice after it cuts from all four
    // rather than from a list an earlier planes choice already cut.
    PopulateFlightPosList(window.cboFlightPos);
    ChooseText(window.cboPlanes, values.planes);
    // The position is chosen after the cut, so it indexes the cut list; a position past its end
    // leaves no entry.
    ChoosePosition(window.cboFlightPos, values.flightPos);
    ChoosePosition(window.cboSkill, values.skill);
    ChooseText(window.cboFuel, values.fuel);
    // The aircraft comes before the weapons, so the weapons text is looked up among the new
    // aircraft's loadouts.
    ChooseText(window.cboAircraft, values.aircraft);
    ChooseText(window.cboWeapons, values.weapons);

    // A list left without an entry shows nothing behind its label.
    const struct {
        const ui::ComboBox& list;
        ui::Label& label;
        int captionEntry;
    } pairs[] = {{window.cboFlightPos, window.lblFlightPos, 19}, {window.cboWeapons, window.lblWeapons, 20},
                 {window.cboAircraft, window.lblAircraft, 21},   {window.cboPlanes, window.lblPlanes, 22},
                 {window.cboSkill, window.lblSkill, 23},         {window.cboFuel, window.lblFuel, 24}};
    // Only lists with no entry are touched; a list with an entry keeps the caption it has.
    for (const auto& pair : pairs)
        if (pair.list.listIndex() < 0) pair.label.setCaption(PairCaption(pair.captionEntry, ""));
}

}  // namespace sortiva
