// The choices Create Mission refuses: the few combinations it can never write whole.
#include "generator/mission/unavailable_choices.h"

#include "generator/map_choice/variable_bases.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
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

// Permanent: the target columns drive fixed roads, and on a map without road tables (Malta,
// Malvinas/Falklands, Sakishima, The Slot 1944) there is nothing for them to drive.
bool TargetColumnRoadsChosen(const fmQuickMis& window, std::string_view map) {
    return window.optGroundAttack.value() && !TargetColumnRoadsLaid(map);
}

// The two targets of the groups' "Force Assigned Attack", in the order of the target lists of the
// additional options.
enum class AssignedTarget { Airbase, AnchoredShips };

// The groups of `side` with planes whose "Force Assigned Attack" box is ticked bomb the side's assigned
// target when it is `target` and in the mission (Multiple Waypoints only).
bool AssignedAttackOn(const fmQuickMis& window, Side side, AssignedTarget target) {
    static constexpr ui::ComboBox fmQuickMis::*planeCounts[][4] = {
        {&fmQuickMis::cboPlyrPlaneNum1, &fmQuickMis::cboPlyrPlaneNum2, &fmQuickMis::cboPlyrPlaneNum3,
         &fmQuickMis::cboPlyrPlaneNum4},
        {&fmQuickMis::cboAIPlaneNum1, &fmQuickMis::cboAIPlaneNum2, &fmQuickMis::cboAIPlaneNum3,
         &fmQuickMis::cboAIPlaneNum4}};
    fmAddOptions& options = app().form<fmAddOptions>();
    const int assigned = (side == Side::Player ? options.cboPlyrTarget : options.cboAITarget).listIndex();
    const ui::CheckBox& inMission =
        target == AssignedTarget::Airbase ? window.chkAirbase : window.chkShipping;
    if (assigned != static_cast<int>(target) || !inMission.ticked()) return false;
    for (int group = 1; group <= 4; ++group)
        if (options.assignBox(side, group)->ticked() &&
            (window.*planeCounts[side == Side::Player ? 0 : 1][group - 1]).listIndex() > 0)
            return true;
    return false;
}

bool Bombs(const fmQuickMis& window, Side side) {
    return (side == Side::Player ? window.chkPlyrBomb : window.chkAIBomb).ticked();
}

// Whether `side`'s bombers attack the anchored ships, or the populated airbase, by the "Attack" box beside
// it or a forced assigned attack.
bool BombsAnchoredShips(const fmQuickMis& window, Side side) {
    return Bombs(window, side) &&
           ((window.chkShipping.ticked() && window.chkAttackShips.ticked()) ||
            (window.optMultiple.value() && AssignedAttackOn(window, side, AssignedTarget::AnchoredShips)));
}

bool BombsAirbase(const fmQuickMis& window, Side side) {
    return Bombs(window, side) &&
           ((window.chkAirbase.ticked() && window.chkAttackAirBase.ticked()) ||
            (window.optMultiple.value() && AssignedAttackOn(window, side, AssignedTarget::Airbase)));
}

bool BombsBaseOrShips(const fmQuickMis& window, Side side) {
    return BombsAnchoredShips(window, side) || BombsAirbase(window, side);
}

// Permanent: "Anchored Shipping" places no ship on a map without a row of the table (Kyushu). The mission
// is written without them, but bombers sent at them would name ships that are nowhere.
bool AnchoredShipsAttackedWhereNone(const fmQuickMis& window, std::string_view map) {
    if (MapHasAnchoredShips(map)) return false;
    for (Side side : BothSides)
        if (BombsAnchoredShips(window, side)) return true;
    return false;
}

// Permanent: on a map with one base, the base and the anchorage hold the objects and the ships of the side
// that holds the base, so the bombing groups of that side would be sent at the other side's airbase or
// ships, which are nowhere: by the "Attack" boxes in every mode, and in Multiple Waypoints by a forced
// assigned attack. The bombers of the other side find their targets there in every mode.
bool EnemyBaseOrShipsAttackedOnAOneBaseMap(const fmQuickMis& window, std::string_view map) {
    if (!IsCarrierStartMap(std::string(map))) return false;
    for (Side side : BothSides)
        if (mainSV().CurBase1 == SideName(ArmyOf(side)) && BombsBaseOrShips(window, side)) return true;
    return false;
}

// The owner of the base (and anchorage) that `side`'s bombers attack on a Pacific map whose bases change
// sides: the one base, or on a two-base map the side's target base (base 2 holds the Axis objects, base 1
// the Allied ones, when the bases are not told apart); null when they attack neither.
const std::string* AttackedBaseOwner(Side side, std::string_view map) {
    const MainSV& main = mainSV();
    if (!IsTwoBaseMap(map)) return &main.CurBase1;
    const QuickMisSV& sv = quickMisSV();
    if (!sv.MultiVariableBaseMap) return ArmyOf(side) == Army::Allied ? &main.CurBase2 : &main.CurBase1;
    const std::string& target = side == Side::Player ? sv.MultiVarPlyrTargetBase : sv.MultiVarAITargetBase;
    if (target == "Base1") return &main.CurBase1;
    if (target == "Base2") return &main.CurBase2;
    return nullptr;
}

// Permanent: a base held by neither side is not populated and its anchorage holds no ships, so the
// bombers sent there would name objects that are nowhere. The map choice gives every base its side; a
// parameter file may leave one without.
bool BaseWithoutSideAttacked(const fmQuickMis& window, std::string_view map) {
    if (!IsCarrierStartMap(std::string(map)) && !IsTwoBaseMap(map)) return false;
    for (Side side : BothSides) {
        if (!BombsBaseOrShips(window, side)) continue;
        const std::string* owner = AttackedBaseOwner(side, map);
        if (owner && *owner != SideName(Army::Axis) && *owner != SideName(Army::Allied)) return true;
    }
    return false;
}

// Permanent: a mission with a template takes its stationary objects from the template, without the
// anchored ships and the attack points' objects, one of which a forced ground attack names.
bool ObjectsOfTheMissionWithATemplate(const fmQuickMis& window, std::string_view) {
    return window.chkUseTemplate.ticked() &&
           (window.chkShipping.ticked() || app().form<fmAddOptions>().chkForceGAttack.ticked());
}

constexpr UnavailableChoice unavailableChoices[] = {
    {"Vehicles target column roads", TargetColumnRoadsChosen, 1405, true, 1404},
    {"an attack on anchored ships on a map without them", AnchoredShipsAttackedWhereNone, 1406, true,
     1407},
    {"the base owner's attacks on a one-base map", EnemyBaseOrShipsAttackedOnAOneBaseMap, 1416, true, 1417},
    {"an attack on a base that no side holds", BaseWithoutSideAttacked, 1408, true, 1409},
    {"anchored ships or a forced attack with a template", ObjectsOfTheMissionWithATemplate, 1418, false,
     1419},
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
