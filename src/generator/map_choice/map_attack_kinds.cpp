// The attack kinds each map offers.
#include "generator/map_choice/map_attack_kinds.h"

#include "generator/quick_mission_window/fmQuickMis.h"

namespace sortiva {
namespace {

// vehicles, ships, carrier, anchored ships
constexpr AttackKinds vehiclesOnly{true, false, false, false};
constexpr AttackKinds shipsOnly{false, true, true, true};
constexpr AttackKinds every{true, true, true, true};
constexpr AttackKinds noAnchoredShips{true, true, true, false};
constexpr AttackKinds noTargetShips{true, false, true, true};
constexpr AttackKinds noVehiclesNoAnchorage{false, true, true, false};

constexpr MapAttackKinds mapAttackKinds[] = {
    {{203}, vehiclesOnly},  // Berlin
    {{210}, vehiclesOnly},  // Moscow Summer
    {{211}, vehiclesOnly},  // Moscow Winter
    {{219}, vehiclesOnly},  // Smolensk
    {{220}, vehiclesOnly},  // Stalingrad Summer
    {{221}, vehiclesOnly},  // Stalingrad Winter
    {{224}, vehiclesOnly},  // Ardennes Summer
    {{225}, vehiclesOnly},  // Ardennes Winter
    {{"Burma"}, vehiclesOnly},
    {{"Kiev"}, vehiclesOnly},
    {{"Murmansk Winter"}, vehiclesOnly},
    {{"Slovakia"}, vehiclesOnly},
    // The winter variant of the same map, which would otherwise keep the kinds of the map before it.
    {{"Slovakia Winter"}, vehiclesOnly},

    {{206}, shipsOnly},  // Guadalcanal
    {{207}, shipsOnly},  // Gulf of Finland
    {{209}, shipsOnly},  // Midway
    {{215}, shipsOnly},  // Online Concentric Islands
    {{216}, shipsOnly},  // Pacific
    {{217}, shipsOnly},  // Pacific (Reduced Palms)
    {{218}, shipsOnly},  // Palau
    {{222}, shipsOnly},  // Tarawa
    {{223}, shipsOnly},  // Wake Island
    {{"Channel - kt"}, shipsOnly},

    {{204}, every},  // Crimea
    {{208}, every},  // Kuban
    {{212}, every},  // New Guinea
    {{213}, every},  // Normandy
    {{"Darwin"}, every},
    {{"Desert Online"}, every},
    {{"Italy (Fiction)"}, every},
    {{"Kyushu"}, every},
    {{"M.T.O"}, every},
    {{"Malvinas/Falklands"}, every},
    {{"Manchuria"}, every},
    {{"Normandy January (Brit Base)"}, every},
    {{"Normandy March (Brit Base)"}, every},
    {{"Norway"}, every},
    {{"Norway Winter"}, every},
    {{"Okinawa"}, every},
    {{"Sakishima"}, every},
    {{"The Slot 1944"}, every},

    {{"Bessarabia"}, noAnchoredShips},
    {{"Malta"}, noAnchoredShips},
    {{"Murmansk Summer"}, noAnchoredShips},
    {{"Sardegna"}, noAnchoredShips},
    {{"Singapore"}, noAnchoredShips},

    {{214}, noTargetShips},  // Online 3

    {{205}, noVehiclesNoAnchorage},  // Desert
};

}  // namespace

std::span<const MapAttackKinds> MapAttackKindTable() {
    return mapAttackKinds;
}

std::optional<AttackKinds> AttackKindsOn(std::string_view map) {
    for (const MapAttackKinds& row : mapAttackKinds)
        if (MapDisplayName(row.map) == map) return row.kinds;
    return std::nullopt;
}

void ControlAttackOptButtons(fmQuickMis& window) {
    const std::optional<AttackKinds> kinds = AttackKindsOn(CurrentMap());
    if (!kinds) return;
    window.optGroundAttack.setEnabled(kinds->vehicles);
    window.optAntiShip.setEnabled(kinds->ships);
    window.optCarrier.setEnabled(kinds->carrier);
    window.chkShipping.setEnabled(kinds->anchoredShips);
    // A greyed "Anchored Shipping" holds no choice: the map has no anchorage, and the groups would be sent
    // at ships that are not there. Unticking it also unticks and greys its "Attack".
    if (!kinds->anchoredShips) window.chkShipping.setValue(0);
}

}  // namespace sortiva
