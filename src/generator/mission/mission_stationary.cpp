/*
 * Gathers the quick-mission window's choices and the additional-options form's boxes into choice
 * records, then passes them to the stationary-object and airbase-population writers, which append
 * to the window's Mission Line Store. Each public call reads the forms, the base owners in mainSV
 * and the variable-base options in pacificAirbaseSV anew, so the values in effect at that moment
 * are the ones used.
 */
#include "generator/mission/mission_stationary.h"

#include "core/numbers.h"
#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "targets/airbase_population_dispatch.h"
#include "targets/fmAddOptions.h"
#include "targets/stationary_objects.h"

namespace sortiva {
namespace {

// Individual is asked first, so it wins if both buttons read set; Union is the fallback when
// neither does.
WaypointMode ModeOf(const fmQuickMis& window) {
    if (window.optIndividual.value()) return WaypointMode::Individual;
    if (window.optMultiple.value()) return WaypointMode::Multiple;
    return WaypointMode::Union;
}

BaseOwners CurrentBaseOwners() {
    const MainSV& main = mainSV();
    return {main.CurBase1, main.CurBase2};
}

// The loop runs over the size of `boxes.guns`, so the side's `guns` must hold at least that many
// boxes.
AirbaseDefenceBoxes DefenceBoxesOf(fmAddOptions& options, Army army) {
    const fmAddOptions::AirbaseOptions side = options.airbaseOptions(army);
    AirbaseDefenceBoxes boxes;
    boxes.antiAircraft = side.antiAircraft.ticked();
    boxes.light = side.light.ticked();
    boxes.heavy = side.heavy.ticked();
    for (std::size_t gun = 0; gun < boxes.guns.size(); ++gun)
        boxes.guns[gun] = side.guns[gun]->ticked();
    boxes.searchLights = side.searchLights.ticked();
    return boxes;
}

AirbasePopulationOptions PopulationOptionsOf(const fmQuickMis& window) {
    fmAddOptions& options = app().form<fmAddOptions>();
    AirbasePopulationOptions population;
    population.unionWaypoints = window.optUnion.value();
    // Point 2 counts as a bomb point when either side's bomb box is ticked, not only the player's.
    population.bombPoint2 = window.chkAIBomb.ticked() || window.chkPlyrBomb.ticked();
    population.axis = DefenceBoxesOf(options, Army::Axis);
    population.allied = DefenceBoxesOf(options, Army::Allied);
    population.planeList = window.cboPlaneLists.text();
    // Both bases' option strings are always passed; the writer decides whether the map uses them.
    population.base1Options = pacificAirbaseSV().MVBBase1Props;
    population.base2Options = pacificAirbaseSV().MVBBase2Props;
    return population;
}

// A side's attack point and the boxes of its ground objects.
AttackPointChoices AttackPointOf(fmQuickMis& window, Side side, const ui::CheckBox& searchLights,
                                 const ui::CheckBox& antiAircraft, const ui::CheckBox& light) {
    // The index of the side's attack point on the route map picks the point whose text is written.
    const int attackIndex = window.routeMap->attackPoint(side).index;
    return {window.armyCombo(side).text(),
            AttackPointText(ModeOf(window), window.flyPoints(side), attackIndex),
            window.bombBox(side).ticked(),
            searchLights.ticked(),
            antiAircraft.ticked(),
            light.ticked()};
}

}  // namespace

void AddStationaryObjects(fmQuickMis& window) {
    const fmAddOptions& options = app().form<fmAddOptions>();
    StationaryObjectChoices choices;
    choices.player = AttackPointOf(window, Side::Player, options.chkPlyrSearchLights,
                                   options.chkPlyrAntiAircraft, options.chkPlyrLightAA);
    choices.ai = AttackPointOf(window, Side::AI, options.chkAISearchLights, options.chkAIAntiAircraft,
                               options.chkAILightAA);
    choices.forceGroundAttack = options.chkForceGAttack.ticked();
    // The hour box's text becomes a number and then an int, which truncates toward zero: "14"
    // gives 14, and 14.7 would give 14.
    choices.hour = static_cast<int>(core::valueOf(window.cboHour.text()));
    choices.anchoredShipping = window.chkShipping.ticked();
    choices.map = CurrentMap();
    choices.owners = CurrentBaseOwners();
    // The overload that takes the store does the writing; this one only fills `choices`.
    AddStationaryObjects(window.lstQuickMisFile, choices);
}

// Each call builds the population options again, so a box changed between the Axis and Allied
// calls is seen.
void PopulateAxisAirBase(fmQuickMis& window, const std::string& army) {
    PopulateAxisAirBase(window.lstQuickMisFile, CurrentMap(), army, CurrentBaseOwners(),
                        PopulationOptionsOf(window));
}

void PopulateAlliedAirBase(fmQuickMis& window, const std::string& army) {
    PopulateAlliedAirBase(window.lstQuickMisFile, CurrentMap(), army, CurrentBaseOwners(),
                          PopulationOptionsOf(window));
}

}  // namespace sortiva
