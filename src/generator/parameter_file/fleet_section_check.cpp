/*
 * Checks the fleet editor's section of a parsed parameter file and gives the line number of the
 * first line that breaks a rule. A first pass counts each army's ship entries and checks each one
 * against that army's ship types. A second pass checks the rate of fire, the speed and four group
 * icon lists. Each icon's ship number must fall within the count of the fleet its list goes with.
 * Which fleet that is depends on the player's army, taken from the file's own quick-mission
 * choices or, without them, from the window.
 */
#include "generator/parameter_file/fleet_section_check.h"

#include <array>
#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <string_view>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/ship_catalogue.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/digit_boxes.h"
#include "shell/shared_routines.h"

namespace sortiva {
namespace {

// Cap on entries per fleet list: the eleventh entry of a list is reported at its own line.
constexpr int mostShips = 10;

// A decimal number as the lists write it ("8570", "-12.5"), the whole text.
bool IsNumberText(std::string_view text) {
    double value = 0;
    const char* end = text.data() + text.size();
    // The fixed format takes no exponent, so "1e3" stops at the "e" and fails the stop == end
    // test, as does any trailing or leading space.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    return !text.empty() && error == std::errc() && stop == end && std::isfinite(value);
}

bool IsShipClass(Army army, const std::string& code) {
    for (const ShipType& type : ShipTypes(army))
        if (type.code == code) return true;
    return false;
}

bool IsShipEntry(Army army, const std::string& entry) {
    // Space-separated fields counted from 1: class code, two place numbers, then the state.
    const std::string state = GetField(entry, " ", 4);
    return IsShipClass(army, GetField(entry, " ", 1)) && IsNumberText(GetField(entry, " ", 2)) &&
           IsNumberText(GetField(entry, " ", 3)) && (state == "1" || state == "0");
}

// A group icon entry beside a fleet of `ships` ships.
bool IsIconEntry(const std::string& entry, int ships) {
    const std::string ship = GetField(entry, " ", 3), group = GetField(entry, " ", 4);
    // With 3 ships, "0" to "2" pass and "3" fails; the two-character limit keeps std::stoi within
    // range.
    const bool onShip =
        ship == "None" || (!ship.empty() && ship.size() <= 2 && IsDigitsOnly(ship) && std::stoi(ship) < ships);
    return IsNumberText(GetField(entry, " ", 1)) && IsNumberText(GetField(entry, " ", 2)) && onShip &&
           group.size() == 2 && group[0] == 'G' && group[1] >= '1' && group[1] <= '4';
}

// The last line of the quick-mission section that sets the control.
const ParameterLine* QuickMisControlLine(const ParameterFile& file, std::string_view name) {
    const ParameterLine* found = nullptr;
    // The scan runs to the end, so the last matching line is the one returned.
    for (const ParameterLine& line : file.lines)
        if (line.section == SavedSection::QuickMis && line.control && line.control->name == name)
            found = &line;
    return found;
}

// The player's army once the file is applied: the army it chooses from the list of the plane list it
// chooses; without a choice, the window's.
Army FilePlayerArmy(const ParameterFile& file) {
    const ParameterLine* army = QuickMisControlLine(file, "cboPlyrArmy");
    if (!army) return PlayerIsAllied() ? Army::Allied : Army::Axis;
    const ParameterLine* planeList = QuickMisControlLine(file, "cboPlaneLists");
    // Without a plane-list line in the file, the list index the window currently shows decides.
    const long list = planeList ? planeList->number : app().form<fmQuickMis>().cboPlaneLists.listIndex();
    const std::vector<std::string> armies = PlayerArmyChoices(list == 1);
    // No army chosen (-1) is no Allied army; an index beyond the list is refused where it is applied.
    if (army->number < 0 || army->number >= long(armies.size())) return Army::Axis;
    const Country* country = FindCountry(armies[std::size_t(army->number)]);
    return country && country->allied ? Army::Allied : Army::Axis;
}

const ParameterLine* ListLine(const ParameterLine& line, std::string_view name) {
    const bool list = line.control && line.control->kind == SavedPart::List && line.control->name == name;
    // A pointer rather than a bool, only so callers can test it as a condition.
    return list ? &line : nullptr;
}

}  // namespace

std::optional<int> FleetSectionFault(const ParameterFile& file) {
    const auto header = file.headerLines.find(SavedSection::NavalProperties);
    // Without the header the file has no fleet section, so there is nothing to check.
    if (header == file.headerLines.end()) return std::nullopt;

    // The fleets first: the icon lists name their ships.
    struct Fleet {
        const char* list;
        Army army;
        int ships = 0;
    };
    // Allied first and Axis second; the player and AI counts below index the array by this order.
    std::array<Fleet, 2> fleets{{{"lstAlliedNavalProp", Army::Allied}, {"lstAxisNavalProp", Army::Axis}}};
    for (const ParameterLine& line : file.lines) {
        if (line.section != SavedSection::NavalProperties) continue;
        for (Fleet& fleet : fleets)
            if (ListLine(line, fleet.list) &&
                (++fleet.ships > mostShips || !IsShipEntry(fleet.army, line.value)))
                return line.lineNumber;
    }
    for (const Fleet& fleet : fleets)
        if (fleet.ships == 0) return header->second;

    const Army player = FilePlayerArmy(file);
    const int playerShips = fleets[player == Army::Allied ? 0 : 1].ships;
    const int aiShips = fleets[player == Army::Allied ? 1 : 0].ships;
    struct Icons {
        const char* list;
        int ships;
        std::set<std::string> groups{};
    };
    // Both lists beside the player's fleet use its ship count; the two AI-navy lists use the AI
    // fleet's.
    std::array<Icons, 4> icons{{{"lstPlyrPlanes", playerShips},
                                {"lstAIPlanes", playerShips},
                                {"lstAIPlanesAINavy", aiShips},
                                {"lstPlyrPlanesAINavy", aiShips}}};
    for (const ParameterLine& line : file.lines) {
        if (line.section != SavedSection::NavalProperties || !line.control) continue;
        const std::string_view name = line.control->name;
        if (name == "cboROF" && (line.number < -1 || line.number > 3)) return line.lineNumber;
        if (name == "txtSpeed" && (line.value.size() > 2 || !IsDigitsOnly(line.value))) return line.lineNumber;
        for (Icons& list : icons)
            if (ListLine(line, list.list) && (!IsIconEntry(line.value, list.ships) ||
                                              !list.groups.insert(GetField(line.value, " ", 4)).second))
                return line.lineNumber;
    }
    return std::nullopt;
}

}  // namespace sortiva
