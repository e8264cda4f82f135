#pragma once

#include <string>

#include "targets/army_side.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// The stationary-objects section as the quick mission opens it: its header, the defences of the player's
// and of the AI's attack point, then the anchored ships.

// The waypoint mode of the quick mission.
enum class WaypointMode { Individual, Multiple, Union };

// A side's attack point as Map Point Text: point 2 of the route (item 2) in the individual mode, the
// item at `attackIndex` in the multiple mode, none in the union mode. Empty when the side has none (an
// index of -1 or past the end of the route included).
std::string AttackPointText(WaypointMode mode, const ui::ItemList& route, int attackIndex);

// Whether a side's searchlights stand at its attack point at the mission's hour (1 to 24): always after
// 17 o'clock, before 5 o'clock only when the side's bomb-point box is ticked, never by day.
bool SearchLightHour(int hour, bool bombPoint);

// One side's attack point and the boxes of its ground objects.
struct AttackPointChoices {
    // The side's nation, as its army list shows it.
    std::string army;
    // The attack point (AttackPointText); empty when the side has none.
    std::string attackPoint;
    // "Player Bomb Point 2" / "AI Bomb Point 2" ("Player Bomb" / "AI Bomb" in the multiple mode).
    bool bombPoint = false;
    // "Search Lights For Player Groups" / "Search Lights For AI Groups".
    bool searchLights = false;
    // "Player Anti Aircraft Fire" / "AI Anti Aircraft Fire", and the side's "Light" box.
    bool antiAircraft = false;
    bool lightAntiAircraft = false;
};

// Appends the objects around one side's attack point, which belong to the side's enemy: the flak target
// of a forced ground attack (id 0, with "Force Ground Attack" and the side's bomb point), four
// searchlights (ids 1 to 4, by night) and four anti-aircraft guns (ids 5 to 8). A side without an attack
// point gets none.
void AppendAttackPointDefences(ui::ItemList& store, const AttackPointChoices& side, bool forceGroundAttack,
                               int hour);

struct StationaryObjectChoices {
    AttackPointChoices player;
    AttackPointChoices ai;
    // "Force Ground Attack".
    bool forceGroundAttack = false;
    // The mission's hour, 1 to 24.
    int hour = 12;
    // "Anchored Shipping", the current map and the owners of its variable bases.
    bool anchoredShipping = false;
    std::string map;
    BaseOwners owners;
};

// Appends "[NStationary]", the player's and then the AI's attack-point defences, and the anchored ships
// when they are asked for.
void AddStationaryObjects(ui::ItemList& store, const StationaryObjectChoices& choices);

}  // namespace sortiva
