/*
 * Ties the All Flights dialog's altitude and speed lists and its two edit boxes to the WaypointRow
 * vector held in the dialog's wayPoints. ShowWaypoints builds the rows and fills both lists in
 * step, so item i of each list and wayPoints[i] describe the same waypoint. WaypointChosen moves
 * both lists to the settled row under a FollowingRow guard, and any WaypointChosen call those
 * selections cause returns at once. FilterWaypointKey screens keys before a box takes them, and
 * WaypointBoxEdited puts the box's value into its list and writes the rows back into the open
 * mission's lines.
 */
#include "editor/waypoint_editing.h"

#include "editor/flight_options_display.h"
#include "editor/fmFlightOptions.h"
#include "editor/waypoints.h"
#include "shell/main_sv.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// Set while the two lists are put on the same row, so that the selections this makes are not taken for
// new choices.
class FollowingRow {
public:
    // Raises the flag on construction and lowers it on destruction, so it is cleared however the
    // guarded block is left; copying is deleted so a copy cannot lower the flag a second time.
    explicit FollowingRow(bool& flag) : flag_(flag) { flag_ = true; }
    ~FollowingRow() { flag_ = false; }
    FollowingRow(const FollowingRow&) = delete;
    FollowingRow& operator=(const FollowingRow&) = delete;

private:
    bool& flag_;
};

// The row the boxes edit: the altitude list's selected row when it can be edited.
const WaypointRow* EditedRow(const fmFlightOptions& dialog) {
    const int row = dialog.lstAltitudes.listIndex();
    // A row counts only when the list has a selection (-1 means none) that lies inside wayPoints
    // and IsEditableWaypoint accepts its line.
    if (row < 0 || std::size_t(row) >= dialog.wayPoints.size()) return nullptr;
    const WaypointRow& waypoint = dialog.wayPoints[std::size_t(row)];
    return IsEditableWaypoint(waypoint) ? &waypoint : nullptr;
}

// The label's text and colour for the selected row (SortWayPointStats).
void SortWayPointStats(fmFlightOptions& dialog, const WaypointRow& row) {
    // For a take-off or landing row WaypointStatsOf gives nothing, so the label keeps its last
    // text and colour.
    if (const auto stats = WaypointStatsOf(row)) {
        dialog.lblWayStats.setForeColor(stats->colour);
        dialog.lblWayStats.setCaption(stats->text);
    }
}

}  // namespace

void ShowWaypoints(fmFlightOptions& dialog, const std::vector<std::string>& lines) {
    // Both lists are cleared before the rows are rebuilt, so list items and rows start in step.
    dialog.lstAltitudes.clear();
    dialog.lstSpeeds.clear();
    dialog.wayPoints = MakeWaypointRows(lines);
    for (const WaypointRow& row : dialog.wayPoints) {
        dialog.lstAltitudes.addItem(row.altitude);
        dialog.lstSpeeds.addItem(row.speed);
    }
    // With no waypoints the boxes are emptied here, because no row selection will fill them.
    if (dialog.wayPoints.empty()) {
        dialog.txtSelAltitude.setText("");
        dialog.txtSpeed.setText("");
        return;
    }
    // Only row 0 is selected here; moving off a take-off row is SettleWaypointSelection's job
    // inside WaypointChosen.
    dialog.lstAltitudes.setListIndex(0);
    dialog.lstSpeeds.setListIndex(0);
}

void WaypointChosen(fmFlightOptions& dialog, ui::ListBox& list) {
    // Set while the two lists are being made to follow each other, so those selections do not
    // start a second round.
    if (dialog.followingWaypoint) return;
    // Example: rows TAKEOFF, 500, 800, LANDING with list index 3 settle on 2, and index 0 settles
    // on 1.
    const int row = SettleWaypointSelection(dialog.wayPoints, list.listIndex());
    if (row < 0) return;
    {
        // The guard covers only the two selections; it is lowered again before the boxes and the
        // label change.
        const FollowingRow following(dialog.followingWaypoint);
        dialog.lstAltitudes.setListIndex(row);
        dialog.lstSpeeds.setListIndex(row);
    }
    WaypointRow& waypoint = dialog.wayPoints[std::size_t(row)];
    const bool editable = IsEditableWaypoint(waypoint);
    // A row that cannot be edited shows empty boxes, and FilterWaypointKey refuses keys for it.
    dialog.txtSelAltitude.setText(editable ? dialog.lstAltitudes.list(row) : std::string());
    dialog.txtSpeed.setText(editable ? dialog.lstSpeeds.list(row) : std::string());
    SortWayPointStats(dialog, waypoint);
    // AdjustWayPointStats: the row's line as the boxes give it.
    if (editable)
        waypoint.line = RebuildWaypointLine(waypoint, dialog.txtSelAltitude.text(), dialog.txtSpeed.text());
}

void FilterWaypointKey(const fmFlightOptions& dialog, int& key) {
    // 8 is the Backspace key code; every other non-digit, and every key while EditedRow is null,
    // becomes 0.
    constexpr int backspace = 8;
    const bool digit = key >= '0' && key <= '9';
    if (!EditedRow(dialog) || (!digit && key != backspace)) key = 0;
}

void WaypointBoxEdited(fmFlightOptions& dialog, ui::TextBox& box) {
    // With rows but no selection, row 0 is selected first; if it is a take-off, EditedRow then
    // refuses the edit.
    if (dialog.lstAltitudes.listIndex() < 0 && !dialog.wayPoints.empty()) dialog.lstAltitudes.setListIndex(0);
    // A blank box is refused, so clearing a box never writes an empty field.
    if (!EditedRow(dialog) || TrimBlanks(box.text()).empty()) return;
    const int row = dialog.lstAltitudes.listIndex();
    // The box is matched by address: the speed box writes the speed list, and any other box the
    // altitude list.
    ui::ListBox& list = &box == &dialog.txtSpeed ? dialog.lstSpeeds : dialog.lstAltitudes;
    list.setList(row, box.text());
    list.setListIndex(row);
    EditorStore& store = OpenMissionStore();
    // While a mission file is opening, or with no flyable groups, the list keeps the value but the
    // mission is not written.
    if (mainSV().MisFileOpening || store.flights.flyableGroups.empty()) return;
    // When the counts of rows and waypoint lines differ, WriteGroupWaypoints writes nothing and
    // its false result is not used here.
    if (const auto group = ShownFlightGroup(dialog))
        WriteGroupWaypoints(store.misLines, *group, dialog.wayPoints);
}

}  // namespace sortiva
