#pragma once

namespace ui {
class ComboBox;
class Label;
}  // namespace ui

namespace sortiva {

class fmSortiva;

// The editing lists of the main window's mission editor: which of them shows over its label, and what
// choosing in each does to its label and to the lists that follow it. A choice never changes the open
// mission's lines: the lists of the player's flight store it when they lose the focus.

// Shows one editing list of the open mission's player flight and hides the others. A mission without a
// player group (or none open) shows the bare captions of the labels instead; a player aircraft the editor
// does not support, or the All Flights dialog open, leaves them as they are.
void ManageComboVis(fmSortiva& window, ui::ComboBox& shown);

// The plane list chosen: fills the editor's aircraft list and the aircraft-change dialog's lists for it,
// chooses the first aircraft, puts the plane list's name into its caption and hides the plane-list choice.
void ShowEditorPlaneList(fmSortiva& window);

// An aircraft chosen: its loadouts fill the weapons list, which keeps the loadout chosen before when the
// aircraft has it and otherwise chooses the first; the caption follows and the list hides.
void ShowAircraftChoice(fmSortiva& window);

// A number of planes chosen: the caption follows, the list hides, the flight positions are cut to the
// number and the player's position from the mission is chosen again when the cut list still has it,
// otherwise the leader.
void ShowPlanesChoice(fmSortiva& window);

// A choice of the weapons, flight position, skill or fuel: the label shows its bare caption (string-table
// entry), a blank and the choice, and the list hides.
void ShowPairChoice(ui::ComboBox& list, ui::Label& label, int captionEntry);

// Minutes chosen while the hour is "24": the minutes go back to "00".
void ShowMinutesChoice(fmSortiva& window);

// A weather chosen: the cloud height (list and label) can be chosen for any weather but the clear one.
void ShowWeatherChoice(fmSortiva& window);

}  // namespace sortiva
