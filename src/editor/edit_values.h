#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sortiva {

struct EditorStore;

// The values of the main window's edit controls, as the window fills its controls from them and reads
// them back: the four environment lists and the six lists of the player's flight. Texts are the chosen
// entries' texts; the weather, flight position and skill are positions in their lists (their texts
// follow the interface language). An empty text or a position of -1 means that no entry is chosen.
struct EditControlValues {
    std::string hour = "12";          // cboHour: "01" to "24"
    std::string minutes = "00";       // cboMins: "00" to "55"
    int weather = 0;                  // cboWeather: 0 "Clear" to 6 "Thunder"
    std::string cloudHeight = "1000.0";  // cboCloudHeight
    int flightPos = 0;                // cboFlightPos: 0 "Leader" to 3 "No.4"
    int flightPositions = 4;          // how many positions cboFlightPos offers: the number of planes
    std::string planes = "1";         // cboPlanes: "1" to "4"
    int skill = 1;                    // cboSkill: 0 "Rookie" to 3 "Ace"
    std::string fuel = "100%";        // cboFuel: "5%" to "100%"
    std::string aircraft;             // cboAircraft: an aircraft display name
    std::string weapons;              // cboWeapons: a loadout of the aircraft
    bool operator==(const EditControlValues&) const = default;
};

// The rules by which the lists follow each other when one is chosen.

// The minutes once minutes are chosen: "00" while the hour is "24".
std::string MinutesAfterChoice(const std::string& hour, const std::string& minutes);

// Whether the cloud height (list and label) can be chosen: not for the clear weather (string-table entry
// 32 in the current language).
bool CloudHeightEnabled(const std::string& weatherText);

// The flight position once the number of planes is chosen: the player's position from the mission
// (GetPlayerNum) when the cut list still has it, otherwise the leader.
int PositionAfterPlanesChoice(int positions, int playerNum);

// The loadout once an aircraft is chosen: the one chosen before when the aircraft's loadouts have it,
// otherwise the first; empty when there is none.
std::string WeaponsAfterAircraftChoice(const std::vector<std::string>& loadouts, const std::string& previous);

// The loadouts of an aircraft (display name) as the weapons list offers them (PopulateLoadoutList).
std::vector<std::string> LoadoutsOf(const std::string& aircraft);

// The values with no entry chosen in the six lists of the player's flight.
EditControlValues WithoutPlayerFlight(EditControlValues values);

// Whether the hidden lists of the player's flight may show over their labels: a mission with a player
// line is open, its player's aircraft is one the editor edits, and the All Flights dialog is closed.
// Otherwise the labels show their bare captions when the mission is co-op or none is open.
bool PlayerListsMayShow(const EditorStore& store, bool flightsDialogVisible);

// The fuel entry a fuel value of a mission shows: a value below 100 that does not end in 5 or 0 becomes
// its tens digit followed by 5 (33 and 37 show 35; a value below 10 shows 5), then "%".
std::string FuelEntry(std::string_view value);

// A label's caption: its bare caption (string-table entry), a blank and the list's text.
std::string PairCaption(int captionEntry, const std::string& value);

}  // namespace sortiva
