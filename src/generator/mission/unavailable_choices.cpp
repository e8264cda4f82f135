// The choices Create Mission refuses: those whose part of the mission is still to be built, and the few
// combinations it can never write whole.
#include "generator/mission/unavailable_choices.h"

#include <algorithm>
#include <span>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/naval_setup.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "shell/message_boxes.h"
#include "shell/message_texts.h"
#include "targets/anchored_shipping.h"
#include "targets/army_side.h"
#include "targets/fmAddOptions.h"
#include "targets/target_column_dispatch.h"

namespace sortiva {
namespace {

bool OnMapOf(std::span<const MapName> maps, std::string_view map) {
    return std::any_of(maps.begin(), maps.end(),
                       [map](const MapName& name) { return MapDisplayName(name) == map; });
}

// Permanent: the target columns drive fixed roads, and on a map without road tables (Malta,
// Malvinas/Falklands, Sakishima, The Slot 1944) there is nothing for them to drive.
bool TargetColumnRoadsChosen(const fmQuickMis& window, std::string_view map) {
    return window.optGroundAttack.value() && !TargetColumnRoadsLaid(map);
}

// Permanent: "Anchored Shipping" places no ship on a map without a row of the table, so there is nothing
// to show or to attack.
bool AnchoredShipsChosenWhereNone(const fmQuickMis& window, std::string_view map) {
    return window.chkShipping.ticked() && !MapHasAnchoredShips(map);
}

// Permanent: on a map with one base, the base and the anchorage hold the objects and the ships of the side
// that holds the base, so the bombing groups of that side would be sent at the other side's airbase or
// ships, which are nowhere.
bool EnemyBaseOrShipsAttackedOnAOneBaseMap(const fmQuickMis& window, std::string_view map) {
    const bool shipsAttacked = window.chkShipping.ticked() && window.chkAttackShips.ticked();
    const bool airbaseAttacked = window.chkAirbase.ticked() && window.chkAttackAirBase.ticked();
    if (!IsCarrierStartMap(std::string(map)) || !(shipsAttacked || airbaseAttacked)) return false;
    const std::string& owner = mainSV().CurBase1;
    return (window.chkPlyrBomb.ticked() && owner == SideName(ArmyOf(Side::Player))) ||
           (window.chkAIBomb.ticked() && owner == SideName(ArmyOf(Side::AI)));
}

// On a map with one base, the stationary objects that the Multiple Waypoints groups bomb at the airbase or
// the anchorage are not placed yet.
bool MultipleWaypointsBombingOnAOneBaseMap(const fmQuickMis& window, std::string_view map) {
    const bool shipsAttacked = window.chkShipping.ticked() && window.chkAttackShips.ticked();
    const bool airbaseAttacked = window.chkAirbase.ticked() && window.chkAttackAirBase.ticked();
    return window.optMultiple.value() && IsCarrierStartMap(std::string(map)) &&
           (shipsAttacked || airbaseAttacked) && (window.chkPlyrBomb.ticked() || window.chkAIBomb.ticked());
}

// Permanent: a mission with a template takes its stationary objects from the template, without the
// anchored ships and the attack points' objects, one of which a forced ground attack names.
bool ObjectsOfTheMissionWithATemplate(const fmQuickMis& window, std::string_view) {
    return window.chkUseTemplate.ticked() &&
           (window.chkShipping.ticked() || app().form<fmAddOptions>().chkForceGAttack.ticked());
}

// The two-base Pacific maps are populated in the Union and Individual Waypoints modes; in the Multiple
// Waypoints mode their bombers may name the objects of a base that no side holds yet.
constexpr MapName twoBaseMapsWithoutMultipleWaypoints[] = {{212}, "Sakishima", "Okinawa", "Kyushu", "The Slot 1944"};

bool AirbasePopulationChosen(const fmQuickMis& window, std::string_view map) {
    return window.chkAirbase.ticked() && window.optMultiple.value() &&
           OnMapOf(twoBaseMapsWithoutMultipleWaypoints, map);
}

constexpr UnavailableChoice unavailableChoices[] = {
    {"Vehicles target column roads", TargetColumnRoadsChosen, 1405, true, 1404},
    {"anchored ships on a map without them", AnchoredShipsChosenWhereNone, 1406, true, 1407},
    {"the base owner's attacks on a one-base map", EnemyBaseOrShipsAttackedOnAOneBaseMap, 1416, true, 1417},
    {"Multiple Waypoints bombing on a one-base map", MultipleWaypointsBombingOnAOneBaseMap, 1420, true, 1417},
    {"anchored ships or a forced attack with a template", ObjectsOfTheMissionWithATemplate, 1418, false,
     1419},
    {"airbase population tables", AirbasePopulationChosen, 1408, true, 1409},
};

}  // namespace

const UnavailableChoice* ChosenUnavailableChoice(const fmQuickMis& window) {
    const std::string& map = CurrentMap();
    for (const UnavailableChoice& choice : unavailableChoices)
        if (choice.chosen(window, map)) return &choice;
    return nullptr;
}

UnavailableChoiceMessage MessageOf(const UnavailableChoice& choice, std::string_view map) {
    std::string text = UIString(choice.what);
    if (choice.namesMap) text += " " + Quoted(std::string(map));
    return {UIString(1400), text + ".\r" + UIString(choice.instead) + "."};
}

bool ChoicesAvailable(const fmQuickMis& window) {
    const UnavailableChoice* choice = ChosenUnavailableChoice(window);
    if (!choice) return true;
    const UnavailableChoiceMessage message = MessageOf(*choice, CurrentMap());
    Warn(message.title, message.text);
    return false;
}

}  // namespace sortiva
