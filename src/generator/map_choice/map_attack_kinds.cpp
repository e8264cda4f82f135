// The attack kinds each map offers, and the window's choice of one.
#include "generator/map_choice/map_attack_kinds.h"

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"
#include "shell/language.h"
#include "targets/attack_type_frames.h"
#include "targets/ship_attacks.h"
#include "targets/target_markers.h"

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

// The attack kind that was chosen when the mouse was last pressed on another attack kind; none until
// then.
struct AttackKindMemory {
    ui::OptionButton* LastAttackOption = nullptr;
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

void AttackKindPressed(fmQuickMis& w, const ui::OptionButton& pressed) {
    for (ui::OptionButton* kind : {&w.optAirToAir, &w.optGroundAttack, &w.optAntiShip, &w.optCarrier})
        if (kind != &pressed && kind->value()) app().state<AttackKindMemory>().LastAttackOption = kind;
}

void AttackKindChosen(fmQuickMis& w, ui::OptionButton& kind) {
    const bool airToAir = &kind == &w.optAirToAir;
    const bool vehicles = &kind == &w.optGroundAttack;
    const bool shipping = &kind == &w.optAntiShip;
    const bool carrier = &kind == &w.optCarrier;

    // The vehicle columns of the Ardennes and of Darwin lie off the picture's start.
    const std::string map = CurrentMap();
    if ((airToAir || vehicles) && (map == UIString(224) || map == UIString(225)))
        w.picMap.setLeft(vehicles ? -2000 : 0);
    else if (vehicles && map == "Darwin")
        w.picMap.setLeft(-1000);

    // A route point is being dragged or inserted: the change is refused. Before any press on an attack
    // kind (a change made with the keyboard) there is no earlier choice to go back to but Air To Air.
    const AttackKindMemory& memory = app().state<AttackKindMemory>();
    if (w.picMap.drawMode() == ui::DrawMode::Invert) {
        (memory.LastAttackOption ? *memory.LastAttackOption : w.optAirToAir).setValue(true);
        return;
    }

    if (kind.value()) {
        if (airToAir) {
            w.optGroundAttack.setValue(false);
            w.optAntiShip.setValue(false);
            w.chkPlyrMeetAltitude.setEnabled(true);
            w.lblAttackTeam.setVisible(false);
            w.shpTeam.setVisible(false);
        } else {
            w.optAirToAir.setValue(false);
            w.chkPlyrBomb.setValue(0);
            w.chkAIBomb.setValue(0);
            w.chkPlyrMeetAltitude.setValue(0);
            w.chkPlyrMeetAltitude.setEnabled(false);
            if (shipping) InitShipAssignments();
        }
    }
    w.routeMap->SortIconDisplay();
    if (shipping || carrier) RefreshShipStartFinish();
    SetAttackTypeFrames();
}

}  // namespace sortiva
