#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "generator/side.h"

namespace ui {
class ItemList;
}

namespace sortiva {

// The text of an empty target ship slot.
inline constexpr std::string_view NoShip = "None";

// Module-level variables of the target ships: the eight target ships of each side by slot (index 0 is slot
// 1), each a display name of the ship class table or "None". Empty until the first map is applied.
struct TargetShipsSV {
    std::array<std::string, 8> AxisShips;
    std::array<std::string, 8> AlliedShips;

    std::array<std::string, 8>& of(Army army) { return army == Army::Allied ? AlliedShips : AxisShips; }
    const std::array<std::string, 8>& of(Army army) const { return army == Army::Allied ? AlliedShips : AxisShips; }
    bool operator==(const TargetShipsSV&) const = default;
};
TargetShipsSV& targetShipsSV();

// The thirteen display names of the ship class table, in its order.
std::vector<std::string> TargetShipNames();
// The simulator's ship class of a display name (letter case counts); empty for any other text, "None"
// included.
std::string GetTargetShipClass(std::string_view displayName);

// The default ships of either side, the same on every map.
const std::array<std::string_view, 8>& DefaultAxisShips();
const std::array<std::string_view, 8>& DefaultAlliedShips();

// Puts the default ships into both sides' slots and the ship names of the side under attack into the
// additional options.
void SetDefaultShips();

// The chief lines of the target ships that are not "None": the Axis ships as chiefs 50 to 57 (army 2),
// then the Allied ships as chiefs 60 to 67 (army 1), each by its slot.
void AddShipTargetChiefs(ui::ItemList& missionLineStore);

}  // namespace sortiva
