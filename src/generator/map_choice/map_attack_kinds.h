#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/maps.h"

namespace sortiva {

class fmQuickMis;

// The attack kinds that need targets on the map and that each map offers: target vehicle columns
// ("Vehicles"), target ships, a carrier fleet and anchored ships.
struct AttackKinds {
    bool vehicles;
    bool ships;
    bool carrier;
    bool anchoredShips;
    bool operator==(const AttackKinds&) const = default;
};
struct MapAttackKinds {
    MapName map;
    AttackKinds kinds;
};
std::span<const MapAttackKinds> MapAttackKindTable();
// The kinds a map offers; empty for a map the table does not know.
std::optional<AttackKinds> AttackKindsOn(std::string_view map);

// Enables the quick-mission window's choices of the attack kinds that the current map offers and
// disables the others ("Air To Air" is always there); a map the table does not know leaves them as they
// are. Whether a kind is chosen or a box ticked does not change.
void ControlAttackOptButtons(fmQuickMis& window);

}  // namespace sortiva
