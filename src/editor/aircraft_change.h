#pragma once

#include <string>
#include <vector>

#include "editor/editor_messages.h"
#include "editor/editor_store.h"

namespace sortiva {

// The aircraft change of the Change Planes dialog, for one flight: its new aircraft class, its rows moved
// between the flyable and the non-flyable lists when the new aircraft is of the other kind, a generic
// squadron identifier of the new nation where the army rule asks for one, and the player's flight kept
// marked and named on the mission's player line.

// How the flight's name follows the new aircraft.
enum class ArmyRule {
    // "Use Logical Army": a new name of the new aircraft's nation when it differs from the old one's.
    LogicalArmy,
    // "Choose Army": a new name of the chosen army's nation, whatever the aircraft.
    ChosenArmy,
    // Neither: names stay.
    KeepNames,
};

struct AircraftChange {
    // The list the flight stands in, and its row there (the row of the aircraft list of that kind).
    FlightListKind source = FlightListKind::Flyable;
    std::size_t row = 0;
    // The dialog's list the new aircraft comes from, and the aircraft (display name).
    FlightListKind target = FlightListKind::Flyable;
    std::string aircraft;
    ArmyRule army = ArmyRule::LogicalArmy;
    // The nation code of the chosen army (ChosenArmy).
    std::string chosenNation;
};

struct AircraftChangeOutcome {
    enum class Result {
        // The flight flies the new aircraft.
        Changed,
        // The user declined a generic squadron identifier: nothing of the flight changed.
        Declined,
        // Nothing changed: the row is not in the list, or the player's flight was to get an aircraft only
        // the AI flies.
        Unchanged,
    };
    Result result = Result::Unchanged;
    // The flight's number, its name after the change, and its row in the aircraft list of `target`.
    int itemData = 0;
    std::string group;
    std::size_t row = 0;
    bool playerFlight = false;
    bool renamed = false;
    // Messages to show, in order.
    std::vector<ui::MessageBoxRequest> messages;
};

// Changes one flight's aircraft in the open mission: its class line takes the new aircraft and its
// weapons line the new aircraft's first loadout, while its planes, skill and fuel keep their values; its
// skin lines go. A new name renames the group's lines and the waypoint targets that name it, and for the
// player's flight the player line.
AircraftChangeOutcome ChangeFlightAircraft(EditorStore& store, const AircraftChange& change,
                                           const AskYesNo& ask);

}  // namespace sortiva
