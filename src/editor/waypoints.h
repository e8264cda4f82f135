#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text_lines.h"
#include "ui/types.h"

namespace sortiva {

// The waypoint altitudes and speeds of the All Flights dialog: one row per waypoint line of the shown
// flight, the altitude and speed an edit box changes, and the rebuilt lines written back in place.
//
// A waypoint line is two blanks, its kind and fields separated by single blanks: x, y, the altitude in
// metres, the speed in km/h, and optionally further fields (a target and its number, a trailing "&0").

enum class WaypointKind { TakeOff, NormalFlight, GroundAttack, Landing };

// The kind of a waypoint line by its first nine characters ("  TAKEOFF", "  NORMFLY", "  GATTACK",
// "  LANDING"); nothing for any other line.
std::optional<WaypointKind> WaypointKindOf(std::string_view line);

// One waypoint as the dialog's lists hold it.
struct WaypointRow {
    // The line as it will be written back (lstWayPoints).
    std::string line;
    // What the altitude and speed lists show: "TAKEOFF" / "0" for a take-off, "LANDING" / "0" for a
    // landing, otherwise the altitude's and the speed's numbers in their shortest decimal form.
    std::string altitude;
    std::string speed;
    // The kept parts of the line (List1, List2): two blanks, the kind, x and y; the fields after the
    // speed, without leading blanks (empty when the speed is the last field).
    std::string prefix;
    std::string suffix;
    bool operator==(const WaypointRow&) const = default;
};

WaypointRow MakeWaypointRow(const std::string& line);
std::vector<WaypointRow> MakeWaypointRows(const std::vector<std::string>& lines);

// The fourth and fifth fields of a waypoint line without outer blanks, as the lists show them.
std::string GetWayPointAltitude(std::string_view line);
std::string GetWayPointSpeed(std::string_view line);

// Whether the altitude and speed of a row can be edited: a normal-flight or ground-attack line with at
// least its five fields. Take-off and landing rows, and lines laid out otherwise, are shown only.
bool IsEditableWaypoint(const WaypointRow& row);

// The row that stays selected when `selected` is chosen: a take-off row gives way to the row after it,
// a landing row to the row before it (so a take-off followed only by a landing keeps the take-off
// selected); -1 when there is no row.
int SettleWaypointSelection(const std::vector<WaypointRow>& rows, int selected);

// A value as a rebuilt line writes it: a whole number followed by ".00"; a number with a decimal point
// as it stands ("500.5" stays "500.5").
std::string WaypointValueText(const std::string& value);

// The line of a row rebuilt with an altitude and a speed: its prefix, the altitude, the speed and its
// suffix, separated by single blanks (a waypoint without further fields ends with a blank).
std::string RebuildWaypointLine(const WaypointRow& row, const std::string& altitude,
                                const std::string& speed);

// What the "Way Point Stats" label says about a row: "Ground Attack!" in red for a ground attack;
// "Attack Enemy!" (string-table entry 959) in red for a normal flight with fields after its speed that
// does not end with "&0", otherwise "Normal Flight" (958) in white; nothing (the label stays) for a
// take-off or landing.
struct WaypointStats {
    std::string text;
    ui::Colour colour;
};
std::optional<WaypointStats> WaypointStatsOf(const WaypointRow& row);

// Writes the rows' lines over the flight's waypoint lines, row i over the i-th line that
// ReadFlightDetails read, and no other line. Nothing is written (false) when the flight's waypoint lines
// are no longer as many as the rows.
bool WriteGroupWaypoints(core::TextLines& lines, const std::string& group,
                         const std::vector<WaypointRow>& rows);

}  // namespace sortiva
