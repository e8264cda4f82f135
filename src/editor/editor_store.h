#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/text_file.h"
#include "core/text_lines.h"

namespace sortiva {

// One entry of a flight list: its text and its number, 1000 plus the index of its flight group in the
// open mission's list of flight groups.
struct FlightItem {
    std::string text;
    int itemData = 0;
    bool operator==(const FlightItem&) const = default;
};

// The four flight lists of the open mission: the names of the groups the player can fly and of the
// others, in the order of the mission's flight groups (the main window's hidden lists), and the display
// names of their aircraft, sorted as the All Flights dialog shows them, the player's followed by
// " - Player".
struct FlightLists {
    std::vector<FlightItem> flyableGroups;
    std::vector<FlightItem> nonFlyableGroups;
    std::vector<FlightItem> flyableAircraft;
    std::vector<FlightItem> nonFlyableAircraft;
    // The index in flyableGroups of the flight the editor works on; -1 while the list is empty. The same
    // for nonFlyableGroups (-1 until the All Flights dialog shows one of them).
    int currentFlyable = -1;
    int currentNonFlyable = -1;
};

// The two kinds of flight list (the program's ActiveFlightList: "Flyable" or "NonFlyable").
enum class FlightListKind { Flyable, NonFlyable };

// The mission open in the editor: its files, every line of the mission as the editor holds it, the lines
// of its properties file, its flight groups and the flight lists built from them. Empty while no mission
// is open. A mission is replaced only as a whole, by a complete reading of another one. The main window
// holds it (fmSortiva::editorStore); the program's names of its parts follow each field.
struct EditorStore {
    // The mission file (OpenMisPath), its properties file (OpenPropsPath: the mission's path less its last
    // four characters, followed by ".properties") and the mission file's name as the open dialog gave it
    // (OpenMisTitle).
    std::string misPath;
    std::string propsPath;
    std::string title;
    // One entry per line of the mission file, in order, without line ends, blank lines included; every
    // aircraft class line holds the class's display name. Entry n - 1 is line n. The mission store
    // lstMisFile, held compactly: the lines the editor has not changed lie where the file's bytes are.
    core::TextLines misLines;
    // The lines of the properties file (lstPropsFile); empty when it is missing or empty.
    std::vector<std::string> propsLines;
    // How the two files hold their text: a rewrite writes every line it did not change as the same bytes
    // (a UTF-8 file with its byte-order mark stays so).
    core::TextEncoding misEncoding;
    core::TextEncoding propsEncoding;
    // The flight group names (lstAllFlights): the player's first when line 6 names one, then the wing
    // section's others.
    std::vector<std::string> allFlights;
    // The player's flight group (PlayerGroup). Kept from the mission opened before when this one names
    // none.
    std::string playerGroup;
    // The player flies the composite aircraft, which the editor does not edit (PlayerPlaneUnsupported).
    bool playerPlaneUnsupported = false;
    // The flight lists: flyableGroups and nonFlyableGroups are lstAllFlightsFly and lstAllFlightsNonFly.
    FlightLists flights;
};

// Whether line 6 of the mission does not begin with "  player": a co-op mission, or no mission at all.
bool IsCoopMis(const core::TextLines& misLines);

// The player's position in the flight from line 8 when it begins with "  playerNum": the digit that ends
// it; 0 when there is no such line or it does not end with a digit.
int GetPlayerNum(const core::TextLines& misLines);

// Whether an aircraft class line: its first 11 characters are "  Class air".
inline constexpr std::string_view classLineStart = "  Class air";
bool IsClassLine(std::string_view line);

// What a section's header line and an aircraft class line begin with, and the indexes of the lines that
// begin with either, in order: every line that the flight lists look at, and that a reading looks at
// beyond the sections it reads whole.
inline constexpr std::string_view sectionAndClassStarts[] = {"[", classLineStart};
std::vector<std::size_t> SectionAndClassLines(const core::TextLines& misLines);

// The text after the first "." of a class line, without leading and trailing blanks; empty without ".".
std::string ClassOfLine(std::string_view line);

}  // namespace sortiva
