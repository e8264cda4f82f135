/*
 * Reads one flight's setting and waypoint values from the mission lines for the All Flights
 * dialog. ForEachFlightLine alone decides which lines belong to the flight. ReadFlightDetails
 * sorts those lines by key into lists. FlightWaypointLines collects the indexes of the same
 * waypoint lines, so its entries match ReadFlightDetails' waypoints one for one.
 */
#include "editor/flight_details.h"

#include <string_view>

#include "editor/edit_values.h"
#include "editor/group_settings.h"
#include "editor/waypoints.h"

namespace sortiva {
namespace {

// Runs `visit` on the index of every line the flight's reading takes (its headers not counted).
template <class Visit>
void ForEachFlightLine(const core::TextLines& lines, const std::string& group, Visit visit) {
    // For group "G": "[G]" starts the reading, and "[G_Way]" lets it run on.
    const std::string header = "[" + group + "]";
    const std::string waypointHeader = "[" + group + "_Way]";
    bool reading = false;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const std::string_view line = lines[index];
        if (line == header) {
            reading = true;
            continue;
        }
        if (!reading) continue;
        // Any other header ends the reading, and a later "[G]" starts it again. The "[G_Way]" line
        // itself fails this test, so it is passed to visit like a body line. For "[G]", "  Planes
        // 4", "[G_Way]", "  TAKEOFF ...", "[H]", the visits are the Planes, "[G_Way]" and TAKEOFF
        // lines.
        if (line.starts_with('[') && line != waypointHeader) {
            reading = false;
            continue;
        }
        visit(index);
    }
}

// The caller must have checked that line starts with key; the rest is kept with its blanks.
std::string After(std::string_view line, std::string_view key) {
    return std::string(line.substr(key.size()));
}

}  // namespace

FlightDetails ReadFlightDetails(const core::TextLines& lines, const std::string& group) {
    FlightDetails details;
    ForEachFlightLine(lines, group, [&](std::size_t index) {
        const std::string_view line = lines[index];
        if (line.starts_with(planesKey)) {
            details.planes.push_back(After(line, planesKey));
        } else if (line.starts_with(fuelKey)) {
            details.fuel.push_back(FuelEntry(After(line, fuelKey)));
        } else if (line.starts_with(skillKey)) {
            const std::string value = After(line, skillKey);
            // A value such as "4" or "10" adds nothing, so skill can hold fewer entries than
            // planes.
            if (value.size() == 1 && value[0] >= '0' && value[0] <= '3')
                details.skill.push_back(value[0] - '0');
        } else if (line.starts_with(weaponsKey)) {
            details.weapons.push_back(After(line, weaponsKey));
        } else if (WaypointKindOf(line)) {
            // Waypoint lines are kept whole, their key included.
            details.waypoints.emplace_back(line);
        }
    });
    return details;
}

std::vector<std::size_t> FlightWaypointLines(const core::TextLines& lines,
                                             const std::string& group) {
    std::vector<std::size_t> indexes;
    ForEachFlightLine(lines, group, [&](std::size_t index) {
        if (WaypointKindOf(lines[index])) indexes.push_back(index);
    });
    return indexes;
}

}  // namespace sortiva
