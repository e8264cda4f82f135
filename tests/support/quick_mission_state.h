/*
 * Takes a snapshot of everything the reading of a parameter file may change, so that a test can
 * compare the program's state before and after a refused file. CurrentQuickMissionState gathers
 * the snapshot from the running program's forms, route map and module variables. operator==
 * compares two snapshots member by member, and differences names the parts that disagree for the
 * test's failure message. Both depend on each list being read in the same fixed order every time.
 */
#pragma once

#include <string>
#include <vector>

#include "data/pacific_airbase_sv.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "generator/route_map/route_map.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "skins/fmQuickMisSkins.h"
#include "support/list_entries.h"
#include "support/windows_state.h"
#include "targets/fmAddOptions.h"
#include "targets/ship_attacks.h"
#include "targets/target_columns.h"
#include "targets/target_ships.h"
#include "tools/fmTemplateList.h"

namespace sortiva::testing {

// Everything the reading of a parameter file can change, to compare before and after a file the program
// refused: every control of every window, the hidden lists of the quick mission's windows, the route map's
// records and attack points, the windows' own variables, and the quick mission's module variables.
struct QuickMissionState {
    // One line per control of every window, as WindowsState gives them; differences takes a
    // control's name from the text before the line's first blank.
    std::vector<std::string> windows;
    // One entry per hidden list, in the fixed order CurrentQuickMissionState reads them, so a
    // position always stands for the same list.
    std::vector<std::vector<std::string>> hiddenLists;
    // The route map's altitude and speed records, the player's first and then the AI's: four
    // entries.
    std::vector<std::vector<std::string>> records;
    // One "x y index" text per side, the player's first.
    std::vector<std::string> attackPoints;
    std::vector<std::string> windowVariables;
    MainSV main;
    QuickMisSV quickMis;
    PacificAirbaseSV pacificBases;
    TargetColumnsSV columns;
    TargetShipsSV ships;
    ShipAttacks shipAttacks;
    FleetClasses fleetClasses;

    // Compares every member in declaration order, so each member type needs its own ==.
    bool operator==(const QuickMissionState&) const = default;

    // The parts that differ from another state, by name: what a failed comparison reports.
    std::vector<std::string> differences(const QuickMissionState& other) const {
        std::vector<std::string> differ;
        // A window's line by the control it tells of: the text before its first blank.
        for (std::size_t i = 0; i < windows.size() || i < other.windows.size(); ++i)
            if (i >= windows.size() || i >= other.windows.size() || windows[i] != other.windows[i]) {
                // When the lists differ in length, the surplus line comes from whichever state has
                // it; a line "txtName Foo" is reported as "txtName".
                const std::string& line = i < windows.size() ? windows[i] : other.windows[i];
                differ.push_back(line.substr(0, line.find(' ')));
            }
        // These parts are named as a whole, without telling which list or field differs.
        if (hiddenLists != other.hiddenLists) differ.push_back("hidden lists");
        if (records != other.records) differ.push_back("point records");
        if (attackPoints != other.attackPoints) differ.push_back("attack points");
        if (windowVariables != other.windowVariables) differ.push_back("window variables");
        // Written as !(a == b) so that the module variable types need only ==.
        if (!(main == other.main)) differ.push_back("MainSV");
        if (!(quickMis == other.quickMis)) differ.push_back("QuickMisSV");
        if (!(pacificBases == other.pacificBases)) differ.push_back("PacificAirbaseSV");
        if (!(columns == other.columns)) differ.push_back("TargetColumnsSV");
        if (!(ships == other.ships)) differ.push_back("TargetShipsSV");
        if (!(shipAttacks == other.shipAttacks)) differ.push_back("ShipAttacks");
        if (!(fleetClasses == other.fleetClasses)) differ.push_back("FleetClasses");
        return differ;
    }
};

// Reads the live program through app(), so the forms must exist; every member holds its own
// values, so later changes to the program leave the snapshot as it was.
inline QuickMissionState CurrentQuickMissionState() {
    App& program = app();
    QuickMissionState state;
    fmQuickMis& w = program.form<fmQuickMis>();
    fmNavalProperties& naval = program.form<fmNavalProperties>();
    fmAddOptions& options = program.form<fmAddOptions>();
    fmAdvanced& advanced = program.form<fmAdvanced>();
    fmQuickMisSkins& skins = program.form<fmQuickMisSkins>();
    fmTemplateList& templates = program.form<fmTemplateList>();
    state.windows = WindowsState(program);
    // Entries copies each list's items, and the order here is the order of hiddenLists that a
    // comparison relies on.
    for (const ui::ItemList* list : std::initializer_list<const ui::ItemList*>{
             &w.lstAllPlanes, &w.lstAlliedFlyable, &w.lstAxisFlyable, &w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI,
             &w.lstFlyPnts, &w.lstFlyPntsAI, &w.lstFlyPntsTwk, &w.lstFlyPntsAITwk, &w.lstNavalX, &w.lstNavalY,
             &w.lstNavalXAI, &w.lstNavalYAI, &w.lstNavalPnts, &w.lstNavalPntsAI, &naval.lstAlliedNavalProp,
             &naval.lstAxisNavalProp, &naval.lstPlyrPlanes, &naval.lstAIPlanesAINavy, &naval.lstAIPlanes,
             &naval.lstPlyrPlanesAINavy, &options.lstFormPnts, &options.lstTweakAdjust, &advanced.lstPlyr1Target,
             &advanced.lstPlyr2Target, &advanced.lstPlyr3Target, &advanced.lstPlyr4Target, &advanced.lstAI1Target,
             &advanced.lstAI2Target, &advanced.lstAI3Target, &advanced.lstAI4Target, &skins.lstSkinPlyr1,
             &skins.lstSkinPlyr2, &skins.lstSkinPlyr3, &skins.lstSkinPlyr4, &skins.lstSkinAI1, &skins.lstSkinAI2,
             &skins.lstSkinAI3, &skins.lstSkinAI4, &skins.lstCompare, &templates.lstTemplate, &templates.lstTmpStore})
        state.hiddenLists.push_back(Entries(*list));
    const RouteMap& map = *w.routeMap;
    // Each side adds two records and one attack point, player first, which gives records and
    // attackPoints their order.
    for (Side side : {Side::Player, Side::AI}) {
        state.records.push_back(map.Alts(side));
        state.records.push_back(map.Spds(side));
        const AttackPoint attack = map.attackPoint(side);
        state.attackPoints.push_back(std::to_string(attack.x) + " " + std::to_string(attack.y) + " " +
                                     std::to_string(attack.index));
    }
    // Each flag becomes a fixed text or an empty string, so a change in either shows as a changed
    // entry.
    state.windowVariables = {w.LastPlyrSide, skins.PreviewUnreadable ? "preview unreadable" : "",
                             skins.GroupShowingPutOff ? "group showing put off" : ""};
    state.main = mainSV();
    state.quickMis = quickMisSV();
    state.pacificBases = pacificAirbaseSV();
    state.columns = targetColumnsSV();
    state.ships = targetShipsSV();
    state.shipAttacks = shipAttacks();
    state.fleetClasses = fleetClasses();
    return state;
}

}  // namespace sortiva::testing
