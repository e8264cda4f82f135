#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/text_file.h"
#include "core/text_lines.h"
#include "editor/edit_values.h"
#include "editor/mission_time.h"

namespace sortiva {

// Reading a mission file of the simulator into the editor's lines, with the values that the main
// window's edit controls then show.

// What the main window's lists offer while a mission is read: the aircraft list (the flyable aircraft of
// the chosen plane list), the weapons list as it stands, and the loadouts that choosing an aircraft puts
// into the weapons list.
struct ReadingChoices {
    std::vector<std::string> aircraft;
    std::vector<std::string> weapons;
    std::function<std::vector<std::string>(const std::string&)> loadoutsOf = LoadoutsOf;
};

// A complete reading.
struct MissionReading {
    // Every line, aircraft class lines with display names.
    core::TextLines misLines;
    // The indexes of the section headers and class lines (SectionAndClassLines).
    std::vector<std::size_t> sectionAndClassLines;
    // The player's group (when line 6 names one), then the other groups of the wing section.
    std::vector<std::string> allFlights;
    // The group line 6 names; nothing for a mission without a player line.
    std::optional<std::string> playerGroup;
    // The map named by line 2; nothing for a mission of fewer lines.
    std::optional<std::string> mapName;
    // The edit controls' values as the reading leaves them, starting from those they showed before.
    EditControlValues shown;
    // How many aircraft lines of the player's section name the composite aircraft (one message each).
    int compositePlayerLines = 0;
    // How the file holds its lines, which a rewrite keeps.
    core::TextEncoding encoding;
};

// Where a reading stopped: the file and the line (counted from 1; 0 when the file could not be read).
struct ReadingError {
    std::string path;
    int line = 0;
};

// Reads the whole mission at `path`. Each line is held as it stands, except that an aircraft class line
// is held as "  Class air." and the display name of its class. Lines 2 to 6 and 8, the wing section and
// the player's section give the map, the time, the weather, the cloud height, the player's group, the
// flight position, the flight groups and the values of the player's flight, each chosen in its list as
// the window's lists would choose it. The first value that its list does not offer, or a line that gives
// no value where one is needed, stops the reading: the result is then only the place where it stopped.
std::variant<MissionReading, ReadingError> ReadMisFile(const std::string& path, const EditControlValues& shown,
                                                       const ReadingChoices& choices);

// The map a load path (the text of line 2 from its 7th character on) names: a known path's map name in
// the current language, otherwise the part before the first "/", trimmed; nothing without "/".
std::optional<std::string> MissionMapName(std::string_view loadPath);

}  // namespace sortiva
