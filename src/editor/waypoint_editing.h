#pragma once

#include <string>
#include <vector>

namespace ui {
class ListBox;
class TextBox;
}  // namespace ui

namespace sortiva {

class fmFlightOptions;

// The waypoint lists and edit boxes of the All Flights dialog: the shown flight's waypoints, one row per
// waypoint in the altitude and speed lists; the selected row's values in the boxes; each accepted key
// release in a box, and each edit of the user's that a box takes (typed, pasted or dropped), writes the
// flight's rebuilt waypoint lines into the open mission.

// Fills the lists with the flight's waypoint lines and selects the first row that may stay selected.
void ShowWaypoints(fmFlightOptions& dialog, const std::vector<std::string>& lines);

// A row was chosen in one of the two lists (by the user or by code): the selection settles on a row that
// may stay selected (a take-off gives way to the row after it, a landing to the row before it), both
// lists follow, the boxes show the row's altitude and speed (empty for a row that cannot be edited), the
// "Way Point Stats" label names its kind, and the row's line is rebuilt from the boxes.
void WaypointChosen(fmFlightOptions& dialog, ui::ListBox& list);

// A key typed into one of the boxes: only digits and Backspace, and none while the selected row cannot
// be edited; `key` becomes 0 for a refused key.
void FilterWaypointKey(const fmFlightOptions& dialog, int& key);

// A key released in the altitude or the speed box, or an edit of the user's that the box took (a paste
// or a drop as well as a key): the selected row takes the box's value and the flight's waypoint lines are
// written. An empty box, or a row that cannot be edited, is refused: nothing changes.
void WaypointBoxEdited(fmFlightOptions& dialog, ui::TextBox& box);

}  // namespace sortiva
