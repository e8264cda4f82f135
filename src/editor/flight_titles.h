#pragma once

#include <string>
#include <string_view>

namespace sortiva {

// What a flight group's name says about the flight, as the All Flights dialog shows it: its last
// character is the flight digit and the one before it the squadron digit, each "0" to "3".

// The group (flight) number of a pair of digits xy, y + 1 ("1" to "4"); empty for any other pair.
std::string GroupSuffixToPlaneB(std::string_view pair);
// The group number, from the name's last two characters (GroupSuffixToPlaneB of them).
std::string GroupSuffixToPlaneA(const std::string& name);
// The squadron number x + 1 of the name's last two characters xy; empty for any other pair.
std::string GroupSuffixToPlaneC(const std::string& name);

// The player's place among the sixteen planes of the squadron: 4 × d + p + 1, for the flight digit d
// (the name's last character) and the position p (0 to 3); empty for any other digit or no position.
std::string GetPlayerSlot(const std::string& name, int position);

// The dialog's title for a flight: "All Flights" (string-table entry 120), " : Squadron ", its squadron
// number, " - Group ", its group number and its country between " - (" and ")". A group of the RNZAF's
// No. 486 squadron ("RAF_No486SQ...") names its squadron by its name and its group as "No." and two
// digits.
std::string FlightWindowTitle(const std::string& name);

// The caption of the position label: "Flight Position:" (entry 19), and for the player's flight two
// blanks and the player's plane slot between brackets.
std::string FlightPositionCaption(const std::string& name, int position, bool playerFlight);

}  // namespace sortiva
