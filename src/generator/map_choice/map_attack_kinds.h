#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "shell/maps.h"

namespace ui {
class OptionButton;
}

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

// A mouse press on one of the window's attack kinds: of the other three, the one that is chosen is
// remembered (the press on the chosen kind itself keeps what was remembered).
void AttackKindPressed(fmQuickMis& window, const ui::OptionButton& pressed);
// A change of the chosen attack kind: the map picture's start for the vehicle columns, the boxes and
// options that go with the kind, the overlay and the attack frames. While a route point is dragged or
// inserted the change is refused: the kind remembered at the last press is chosen again (Air To Air
// before any press).
void AttackKindChosen(fmQuickMis& window, ui::OptionButton& kind);

}  // namespace sortiva
