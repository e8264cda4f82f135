// The chiefs section of the quick mission: the moving ground and sea units and their roads.
#include <array>
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "data/airbase_columns/base_columns.h"
#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/mission/mission_sections.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/escort_roads.h"
#include "naval/fleet_classes.h"
#include "naval/fleet_point_conversion.h"
#include "naval/fmNavalProperties.h"
#include "naval/naval_roads.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "shell/shared_routines.h"
#include "targets/fmAddOptions.h"
#include "targets/target_chiefs.h"
#include "targets/target_ships.h"

namespace sortiva {
namespace {

// Whether a base of a map with variable bases has vehicle columns (field 1 of its options).
bool BaseHasVehicles(const std::string& props) {
    // Only the exact text "1" in that field counts; any other text, an empty one included, means
    // no columns.
    return GetField(props, "|", 1) == "1";
}

// The army of the Axis or of the Allied side on a map with variable bases: the player's when the player
// is on that side.
std::string VariableBaseArmy(const fmQuickMis& window, Army side) {
    // The player's choice answers when its side is the one asked: a player on the Allied side gets
    // cboPlyrArmy for Army::Allied and cboAIArmy for Army::Axis.
    return PlayerIsAllied() == (side == Army::Allied) ? window.cboPlyrArmy.text() : window.cboAIArmy.text();
}

// The [Chiefs] header goes in for any of these: shipping targets outside Multiple Waypoints, blue
// vehicles with the airbase ticked, red vehicles on their own, a fleet route of more than one
// point, anti-ship or ground attack, shipping, or a variable-base map with columns at either base.
bool ChiefsHeaderWanted(fmQuickMis& window) {
    const fmAddOptions& options = app().form<fmAddOptions>();
    const PacificAirbaseSV& bases = pacificAirbaseSV();
    return (MapHasShippingTargets(CurrentMap()) && !window.optMultiple.value()) ||
           (options.chkVehiclesBlue.ticked() && window.chkAirbase.ticked()) ||
           options.chkVehiclesRed.ticked() || window.lstNavalPntsAI.listCount() > 1 ||
           window.lstNavalPnts.listCount() > 1 || window.optAntiShip.value() ||
           window.optGroundAttack.value() || window.chkShipping.ticked() ||
           (quickMisSV().MultiVariableBaseMap &&
            (BaseHasVehicles(bases.MVBBase1Props) || BaseHasVehicles(bases.MVBBase2Props)));
}

// The writers come from BaseColumnWriters, so the chief lines come Axis first, then Allied, and a
// side gets one call however many bases it owns.
void AddBaseColumnChiefs(const fmQuickMis& window) {
    for (const BaseColumnWriter& writer : BaseColumnWriters(window))
        (writer.side == Army::Axis ? AddAxisBaseChiefs : AddAlliedBaseChiefs)(writer.army);
}

// One fleet's chief lines: ships 0 to 9 numbered from 100 (Allied) or 110 (Axis); an empty slot gives no
// line and the ships after it keep their numbers.
void AddFleetChiefs(ui::ItemList& store, Army army, int rateOfFire) {
    using namespace std::string_view_literals;
    const bool allied = army == Army::Allied;
    const FleetClasses& fleets = fleetClasses();
    const auto& classes = allied ? fleets.AlliedFleetClasses : fleets.AxisFleetClasses;
    const std::string_view chiefs = allied ? "  10"sv : "  11"sv;
    const std::string_view armyFields = allied ? " 1 0 1 "sv : " 2 0 1 "sv;
    std::array<char, 16> rateText;
    const char* const rateEnd =
        std::to_chars(rateText.data(), rateText.data() + rateText.size(), rateOfFire).ptr;
    const std::string_view rate(rateText.data(), std::size_t(rateEnd - rateText.data()));
    // A one-character view of this string gives the ship's digit: Allied ship 3 joins "  10", "3"
    // and "_Chief Ships." into number 103, and Axis ship 3 gives 113.
    constexpr std::string_view kDigits = "0123456789";
    for (int ship = 0; ship < 10; ++ship) {
        if (classes[ship].empty()) continue;
        store.addJoined({chiefs, kDigits.substr(std::size_t(ship), 1), "_Chief Ships."sv, classes[ship],
                         armyFields, rate});
    }
}

void AddBaseColumnRoads(fmQuickMis& window) {
    // Union missions get no column roads, just as BaseColumnWriters gives them no column chiefs.
    if (window.optUnion.value()) return;
    // On a fixed-base map, Axis roads need the airbase and the blue vehicle box ticked, and Allied
    // roads need the airbase and the red one.
    if (!quickMisSV().MultiVariableBaseMap) {
        const fmAddOptions& options = app().form<fmAddOptions>();
        if (window.chkAirbase.ticked() && options.chkVehiclesBlue.ticked())
            AddAxisBaseChiefRoads(AxisArmyText(window));
        if (window.chkAirbase.ticked() && options.chkVehiclesRed.ticked())
            AddAlliedBaseChiefRoads(AlliedArmyText(window));
        return;
    }
    // Base 1's owner first; each side's road writer runs at most once.
    const PacificAirbaseSV& bases = pacificAirbaseSV();
    const std::pair<const std::string*, const std::string*> basesInOrder[] = {
        {&mainSV().CurBase1, &bases.MVBBase1Props}, {&mainSV().CurBase2, &bases.MVBBase2Props}};
    bool axisDone = false, alliedDone = false;
    // Unlike BaseColumnWriters, the roads follow the bases' order: with base 1 Allied and base 2
    // Axis, both with columns, the Allied roads come first.
    for (const auto& [owner, props] : basesInOrder) {
        if (!BaseHasVehicles(*props)) continue;
        // Owner texts other than exactly "Axis" or "Allied" write nothing, and two bases of one
        // side give a single call.
        if (*owner == "Axis" && !axisDone) {
            AddAxisBaseChiefRoads(VariableBaseArmy(window, Army::Axis));
            axisDone = true;
        } else if (*owner == "Allied" && !alliedDone) {
            AddAlliedBaseChiefRoads(VariableBaseArmy(window, Army::Allied));
            alliedDone = true;
        }
    }
}

void AddFleetRoads(fmQuickMis& window, Army playerArmy) {
    // When no fleet route has more than one point, neither lead roads nor escort roads are
    // written.
    if (window.lstNavalXAI.listCount() <= 1 && window.lstNavalX.listCount() <= 1) return;
    AddNavalLeadRoads(playerArmy);
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    const std::pair<Side, bool> fleetOrder[] = {{Side::Player, window.lstNavalX.listCount() > 1},
                                                {Side::AI, window.lstNavalXAI.listCount() > 1}};
    EscortShip& escort = escortShip();
    for (const auto& [team, takesPart] : fleetOrder) {
        if (!takesPart) continue;
        // The player's fleet sails for the player's army and the AI's for the other, and the ship
        // list is then picked by army, not by side.
        const Army fleet = team == Side::Player ? playerArmy : OtherArmy(playerArmy);
        const ui::ItemList& ships =
            fleet == Army::Allied ? fleets.lstAlliedNavalProp : fleets.lstAxisNavalProp;
        // The shared escort record carries the team into AddEscortRoads; it is set before each
        // call and holds the last fleet's team afterwards.
        escort.EscortTeam = team;
        AddEscortRoads(escort, ships, window.navalPoints(team), playerArmy, window.lstQuickMisFile);
    }
}

}  // namespace

std::vector<BaseColumnWriter> BaseColumnWriters(const fmQuickMis& window) {
    std::vector<BaseColumnWriter> writers;
    if (window.optUnion.value()) return writers;
    // On a fixed-base map, each side's writer needs the airbase ticked and its vehicle box: blue
    // for Axis, red for Allied.
    if (!quickMisSV().MultiVariableBaseMap) {
        const fmAddOptions& options = app().form<fmAddOptions>();
        if (options.chkVehiclesBlue.ticked() && window.chkAirbase.ticked())
            writers.push_back({Army::Axis, AxisArmyText(window)});
        if (options.chkVehiclesRed.ticked() && window.chkAirbase.ticked())
            writers.push_back({Army::Allied, AlliedArmyText(window)});
        return writers;
    }
    // Each side's writer once, for every base of that side that has columns.
    const PacificAirbaseSV& bases = pacificAirbaseSV();
    // Owner texts are compared exactly, and a side owning both bases still gets one writer when
    // either base has columns.
    auto sideHasColumns = [&bases](const char* side) {
        return (mainSV().CurBase1 == side && BaseHasVehicles(bases.MVBBase1Props)) ||
               (mainSV().CurBase2 == side && BaseHasVehicles(bases.MVBBase2Props));
    };
    // Axis is pushed before Allied whichever base each owns: base 1 Allied and base 2 Axis, both
    // with columns, give {Axis, Allied}.
    if (sideHasColumns("Axis")) writers.push_back({Army::Axis, VariableBaseArmy(window, Army::Axis)});
    if (sideHasColumns("Allied")) writers.push_back({Army::Allied, VariableBaseArmy(window, Army::Allied)});
    return writers;
}

void RefreshFleetMetres(fmQuickMis& window) {
    for (Side side : BothSides) {
        const ui::TextList& xs = window.navalX(side);
        ui::TextList& metres = window.navalPoints(side);
        // A side is skipped when it has no fleet route of more than one point, or when its metres
        // list already holds one entry per X.
        if (xs.listCount() <= 1 || metres.listCount() == xs.listCount()) continue;
        // The list is cleared first because the converted points are appended to it.
        metres.clear();
        AppendFleetPoints(FleetConversionFor(CurrentMap()), xs, window.navalY(side), metres);
    }
}

void AppendChiefsSection(fmQuickMis& window) {
    ui::ItemList& store = window.lstQuickMisFile;
    // The lines below are added whether or not the header went in.
    if (ChiefsHeaderWanted(window)) store.addItem("[Chiefs]");

    AddBaseColumnChiefs(window);
    // The choices are read once, so the ground-attack chiefs and their roads work from the same
    // choices.
    const TargetColumnChoices targetColumns = CurrentTargetColumnChoices();
    if (window.optGroundAttack.value()) AddGroundAttackChiefs(store, targetColumns);
    if (window.optAntiShip.value()) AddShipTargetChiefs(store);
    // The player's fleet, then the AI's, each when its route has more than one point.
    const Army playerArmy = ArmyOf(Side::Player);
    if (window.lstNavalX.listCount() > 1) AddFleetChiefs(store, playerArmy, mainSV().PlyrFleetROF);
    if (window.lstNavalXAI.listCount() > 1) AddFleetChiefs(store, OtherArmy(playerArmy), mainSV().AIFleetROF);

    // Every road comes after every chief line, in this order: base columns, ground attack, then
    // fleets.
    AddBaseColumnRoads(window);
    if (window.optGroundAttack.value()) AddGroundAttackRoads(store, targetColumns);
    AddFleetRoads(window, playerArmy);
}

}  // namespace sortiva
