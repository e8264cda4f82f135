/*
 * Derives the parts of the All Flights dialog's texts from a flight group's name, whose last two
 * characters must each be a digit from 0 to 3. The first of the two gives the squadron number and
 * the second the group number, each one higher than its digit. The last character, together with a
 * position, gives the player's slot among sixteen planes. FlightWindowTitle joins these numbers
 * with the country found from the name's prefix, and FlightPositionCaption adds the slot to the
 * position label.
 */
#include "editor/flight_titles.h"

#include "editor/squadron_ids.h"
#include "shell/language.h"
#include "shell/text_routines.h"

namespace sortiva {
namespace {

// The last two characters of a name; empty for a shorter name.
std::string_view LastPair(const std::string& name) {
    // The view points into `name`, so it is valid only while that string lives.
    return name.size() < 2 ? std::string_view() : std::string_view(name).substr(name.size() - 2);
}

bool IsDigitPair(std::string_view pair) {
    // Only digits 0 to 3 pass: "24", "1a" or a single character give false, and the callers then
    // return an empty string.
    return pair.size() == 2 && pair[0] >= '0' && pair[0] <= '3' && pair[1] >= '0' && pair[1] <= '3';
}

}  // namespace

std::string GroupSuffixToPlaneB(std::string_view pair) {
    // The second digit plus one: for "12", '2' - '0' + 1 gives "3".
    return IsDigitPair(pair) ? std::to_string(pair[1] - '0' + 1) : std::string();
}

std::string GroupSuffixToPlaneA(const std::string& name) {
    return GroupSuffixToPlaneB(LastPair(name));
}

std::string GroupSuffixToPlaneC(const std::string& name) {
    const std::string_view pair = LastPair(name);
    // The first digit plus one: for "12", '1' - '0' + 1 gives "2".
    return IsDigitPair(pair) ? std::to_string(pair[0] - '0' + 1) : std::string();
}

std::string GetPlayerSlot(const std::string& name, int position) {
    if (name.empty() || position < 0 || position > 3) return {};
    const char digit = name.back();
    if (digit < '0' || digit > '3') return {};
    // For the digit '2' at position 3 this gives 4 × 2 + 3 + 1 = 12, so the slots run from 1 to
    // 16.
    return std::to_string(4 * (digit - '0') + position + 1);
}

std::string FlightWindowTitle(const std::string& name) {
    const std::string country = SquadronPrefixToCountry(name);
    const std::string allFlights = UIString(120);
    // A name shorter than 11 characters is compared whole, after its blanks are trimmed.
    if (TrimBlanks(std::string_view(name).substr(0, 11)) == "RAF_No486SQ") {
        // Only names that begin with the 11-character prefix get here, so dropping the last three
        // characters cannot run past the start.
        const std::string squadron = TrimBlanks(std::string_view(name).substr(0, name.size() - 3));
        const std::string group = GroupSuffixToPlaneB(LastPair(name));
        // Group "3" is shown as "No.03"; an empty group leaves "No." with no number after it.
        return allFlights + " : Squadron " + squadron + " - Group No." + (group.empty() ? "" : "0" + group) +
               " - (" + country + ")";
    }
    return allFlights + " : Squadron " + GroupSuffixToPlaneC(name) + " - Group " + GroupSuffixToPlaneA(name) +
           " - (" + country + ")";
}

std::string FlightPositionCaption(const std::string& name, int position, bool playerFlight) {
    // A flight other than the player's gets entry 19 alone, without a slot number.
    if (!playerFlight) return UIString(19);
    return UIString(19) + "  (" + GetPlayerSlot(name, position) + ")";
}

}  // namespace sortiva
