/*
 * Splits the waypoint lines of a flight into WaypointRow values and joins them again.
 * MakeWaypointRow cuts each line at single blanks into a kept prefix (kind, x, y), the altitude
 * and speed the lists show, and a kept suffix; RebuildWaypointLine joins the prefix, new values
 * and suffix. IsEditableWaypoint and SettleWaypointSelection decide which rows the dialog lets the
 * user edit and keep selected, WaypointStatsOf names a row's kind for the label, and
 * WriteGroupWaypoints puts each row's line back over the matching line of the flight. Fields are
 * counted by blanks, so a doubled blank shifts every later field.
 */
#include "editor/waypoints.h"

#include "core/numbers.h"
#include "editor/flight_details.h"
#include "shell/language.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// The text after the first `count` blanks, each dropped with what stands before it; empty when the
// text has fewer blanks.
std::string_view DropFields(std::string_view text, int count) {
    // Each pass drops one field and its blank: "a b c d" with count 3 leaves "d", and with count 4
    // leaves empty.
    for (int i = 0; i < count; ++i) {
        const auto blank = text.find(' ');
        if (blank == std::string_view::npos) return {};
        text.remove_prefix(blank + 1);
    }
    return text;
}

// The shortest decimal form of the number at the front of a text.
std::string NumberShown(std::string_view text) {
    // Called with a field and sometimes the blank after it; core::valueOf reads the number at the
    // front of the text.
    return core::shortestText(core::valueOf(text), 15, core::LeadingZero::Keep);
}

std::string_view TrimRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

std::string_view TrimLeft(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    return text;
}

}  // namespace

std::optional<WaypointKind> WaypointKindOf(std::string_view line) {
    const std::string_view head = line.substr(0, 9);
    if (head == "  TAKEOFF") return WaypointKind::TakeOff;
    if (head == "  NORMFLY") return WaypointKind::NormalFlight;
    if (head == "  GATTACK") return WaypointKind::GroundAttack;
    if (head == "  LANDING") return WaypointKind::Landing;
    return std::nullopt;
}

std::string GetWayPointAltitude(std::string_view line) {
    const std::string_view rest = DropFields(line, 3);
    const auto blank = rest.find(' ');
    // With no blank after the altitude (the line ends there), an empty text is passed, whatever
    // stands in rest.
    return NumberShown(blank == std::string_view::npos ? std::string_view() : rest.substr(0, blank + 1));
}

std::string GetWayPointSpeed(std::string_view line) {
    const std::string_view rest = DropFields(line, 4);
    const auto blank = rest.find(' ');
    // Unlike the altitude, a speed that ends the line is read as it stands.
    return NumberShown(blank == std::string_view::npos ? rest : rest.substr(0, blank + 1));
}

WaypointRow MakeWaypointRow(const std::string& line) {
    WaypointRow row;
    row.line = line;
    // Fields are read from the trimmed line, so the two leading blanks are not counted as a field;
    // the kind is still read from the untrimmed line, whose first nine characters include them.
    const std::string trimmed = TrimBlanks(line);
    // A line of no known kind is parsed by its fields, like a normal flight.
    switch (WaypointKindOf(line).value_or(WaypointKind::NormalFlight)) {
        case WaypointKind::TakeOff:
            row.altitude = "TAKEOFF";
            row.speed = "0";
            break;
        case WaypointKind::Landing:
            row.altitude = "LANDING";
            row.speed = "0";
            break;
        default:
            row.altitude = GetWayPointAltitude(trimmed);
            row.speed = GetWayPointSpeed(trimmed);
    }
    const std::string_view afterPrefix = DropFields(trimmed, 3);
    // The prefix is everything before the altitude: for "NORMFLY 100 200 500 300 X" it is "NORMFLY
    // 100 200 ", which is trimmed on the right and given back its two leading blanks. With fewer
    // than three blanks, afterPrefix is empty and the whole line becomes the prefix.
    const std::string_view prefix = std::string_view(trimmed).substr(0, trimmed.size() - afterPrefix.size());
    row.prefix = "  " + std::string(TrimRight(prefix));
    const std::string_view afterSpeed = DropFields(trimmed, 4);
    const auto blank = afterSpeed.find(' ');
    // Continuing the example, the suffix is "X"; when the speed is the last field, the suffix
    // stays empty.
    if (blank != std::string_view::npos) row.suffix = std::string(TrimLeft(afterSpeed.substr(blank + 1)));
    return row;
}

std::vector<WaypointRow> MakeWaypointRows(const std::vector<std::string>& lines) {
    std::vector<WaypointRow> rows;
    rows.reserve(lines.size());
    for (const std::string& line : lines)
        rows.push_back(MakeWaypointRow(line));
    return rows;
}

bool IsEditableWaypoint(const WaypointRow& row) {
    const auto kind = WaypointKindOf(row.line);
    if (kind != WaypointKind::NormalFlight && kind != WaypointKind::GroundAttack) return false;
    // The kind, x, y, altitude and speed, each a field of its own.
    std::string_view rest = std::string_view(row.line).substr(2);
    // Each of the five fields must start with something other than a blank, so a doubled blank or
    // a missing field fails. The first four must each be followed by a blank, while the fifth may
    // end the line.
    for (int field = 0; field < 5; ++field) {
        if (rest.empty() || rest.front() == ' ') return false;
        const auto blank = rest.find(' ');
        rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
        if (field < 4 && blank == std::string_view::npos) return false;
    }
    return true;
}

int SettleWaypointSelection(const std::vector<WaypointRow>& rows, int selected) {
    if (rows.empty()) return -1;
    const int last = int(rows.size()) - 1;
    // An out-of-range index is clamped first, so -1 picks row 0 and a too-large index picks the
    // last row.
    int row = selected < 0 ? 0 : selected > last ? last : selected;
    // The take-off check runs before the landing check, so with rows TAKEOFF, LANDING the index
    // goes 0 → 1 → 0. A single row stays selected whatever its kind.
    if (rows[std::size_t(row)].altitude == "TAKEOFF" && last > 0) row = 1;
    if (rows[std::size_t(row)].altitude == "LANDING" && row > 0) row -= 1;
    return row;
}

std::string WaypointValueText(const std::string& value) {
    const std::string trimmed = TrimBlanks(value);
    // Only the presence of a point is checked: "  500 " becomes "500.00".
    return trimmed.find('.') == std::string::npos ? trimmed + ".00" : trimmed;
}

std::string RebuildWaypointLine(const WaypointRow& row, const std::string& altitude,
                                const std::string& speed) {
    // The prefix is trimmed on the right and the suffix on the left, so exactly one blank
    // separates the parts. For example, prefix "  NORMFLY 100 200", altitude "600", speed "350.5"
    // and suffix "X" give "  NORMFLY 100 200 600.00 350.5 X".
    return std::string(TrimRight(row.prefix)) + " " + WaypointValueText(altitude) + " " +
           WaypointValueText(speed) + " " + std::string(TrimLeft(row.suffix));
}

std::optional<WaypointStats> WaypointStatsOf(const WaypointRow& row) {
    const auto kind = WaypointKindOf(row.line);
    if (kind == WaypointKind::GroundAttack) return WaypointStats{"Ground Attack!", ui::colours::red};
    if (kind != WaypointKind::NormalFlight) return std::nullopt;
    const std::string trimmed = TrimBlanks(row.line);
    const std::string_view fromSpeed = DropFields(trimmed, 4);
    // For "NORMFLY 1 2 3 4 T 1" the result is attack; "NORMFLY 1 2 3 4" and "NORMFLY 1 2 3 4 T 1
    // &0" are normal flight.
    const bool attack = fromSpeed.find(' ') != std::string_view::npos && !fromSpeed.ends_with("&0");
    if (attack) return WaypointStats{UIString(959), ui::colours::red};
    return WaypointStats{UIString(958), ui::colours::white};
}

bool WriteGroupWaypoints(core::TextLines& lines, const std::string& group,
                         const std::vector<WaypointRow>& rows) {
    const std::vector<std::size_t> indexes = FlightWaypointLines(lines, group);
    // The counts are checked before any line is set, so the lines are either all written or none
    // are.
    if (indexes.empty() || indexes.size() != rows.size()) return false;
    for (std::size_t i = 0; i < rows.size(); ++i)
        lines.set(indexes[i], rows[i].line);
    return true;
}

}  // namespace sortiva
