#pragma once

#include <string>
#include <vector>

#include "core/text_lines.h"

namespace sortiva {

// What the All Flights dialog shows of one flight, read from the open mission's lines: the values of its
// setting lines and its waypoint lines.
//
// The flight's lines are read from its header "[<group>]" on, through its waypoint section
// "[<group>_Way]" when that follows directly, up to the next other line beginning with "["; a second
// header of the group opens the reading again. A waypoint section that stands elsewhere is not read.

// Every value in the order of its lines, so that the dialog chooses each in turn (a value its list does
// not hold leaves the choice as the one before left it).
struct FlightDetails {
    // The text after "  Planes ".
    std::vector<std::string> planes;
    // Each "  Fuel " value as the fuel list shows it (FuelEntry: 33 shows "35%").
    std::vector<std::string> fuel;
    // Each "  Skill " value "0" to "3" as its position in the skill list; other values are left out.
    std::vector<int> skill;
    // The text after "  weapons ".
    std::vector<std::string> weapons;
    // Every line whose first nine characters are "  TAKEOFF", "  NORMFLY", "  GATTACK" or "  LANDING".
    std::vector<std::string> waypoints;
};

FlightDetails ReadFlightDetails(const core::TextLines& lines, const std::string& group);

// The indexes of the flight's waypoint lines, in the order ReadFlightDetails reads them.
std::vector<std::size_t> FlightWaypointLines(const core::TextLines& lines, const std::string& group);

}  // namespace sortiva
