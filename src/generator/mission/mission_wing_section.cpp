// The wing list of the quick mission and the airbase traffic flights among the flight groups.
#include <cstdint>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "data/base_flights.h"
#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/mission/mission_sections.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/shared_routines.h"
#include "shell/text_routines.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

// The country of a name among the nations of one side; null for a name that is none of them.
const Country* SideNation(const std::string& army, Army side) {
    for (const Country& country : Countries())
        if (country.allied == (side == Army::Allied) && CountryName(country) == army) return &country;
    return nullptr;
}

// The army of the Allied or of the Axis side: the player's when the player is on that side.
std::string SideArmy(const fmQuickMis& window, Army side) {
    return PlayerIsAllied() == (side == Army::Allied) ? window.cboPlyrArmy.text() : window.cboAIArmy.text();
}

// The traffic flights are written only with "Populate Airbases" outside Union Waypoints.
bool BaseFlightsWanted(const fmQuickMis& window) {
    return window.chkAirbase.ticked() && !window.optUnion.value();
}

// Field `field` of a base's Airbase Options String, as a number.
double BaseOption(const std::string& props, int field) {
    return core::valueOf(GetField(props, "|", field));
}

// The ids of one airbase's traffic flights, as its writer would write them.
void AddFlightIds(std::vector<std::string>& ids, Army army, const std::string& nation, std::int16_t group) {
    for (const std::string& id : PlanTrafficFlights(army, nation, group).ids)
        ids.push_back("  " + id);
}

// The traffic flights of a map with one airbase per side, for the army of one side.
void AddSingleBaseFlights(const std::string& army) {
    fmAddOptions& options = app().form<fmAddOptions>();
    if (SideNation(army, Army::Axis) && options.chkTakeOffBlue.ticked()) AddAxisBaseFlights(army, 0);
    if (SideNation(army, Army::Allied) && options.chkTakeOffRed.ticked()) AddAlliedBaseFlights(army, 0);
}

}  // namespace

void AppendWingList(fmQuickMis& window, const AssemblyValues& values) {
    ui::ItemList& store = window.lstQuickMisFile;
    store.addItem("[Wing]");
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            if (window.planeNumCombo(side, group)->listIndex() > 0)
                store.addJoined({"  ", values.side(side).GroupID[group - 1]});

    for (const std::string& id : BaseFlightIds(window))
        store.addItem(id);

    // The group that the composite aircraft carries, when the player flies group 1 with it; its section
    // is written under the same rule.
    if (window.optPlyr1.value() && window.cboPlyrPlaneNum1.listIndex() > 0 &&
        values.side(Side::Player).Plane[0] == "FW_190A8MSTL")
        store.addItem("  g0120");
}

std::vector<std::string> BaseFlightIds(const fmQuickMis& window) {
    std::vector<std::string> ids;
    if (!BaseFlightsWanted(window)) return ids;
    if (!quickMisSV().MultiVariableBaseMap) {
        // The Axis airbase's flights before the Allied airbase's.
        const fmAddOptions& options = app().form<fmAddOptions>();
        if (options.chkTakeOffBlue.ticked()) AddFlightIds(ids, Army::Axis, SideArmy(window, Army::Axis), 0);
        if (options.chkTakeOffRed.ticked()) AddFlightIds(ids, Army::Allied, SideArmy(window, Army::Allied), 0);
        return ids;
    }
    // Base 2's flights before base 1's.
    const PacificAirbaseSV& bases = pacificAirbaseSV();
    struct Base {
        const std::string& owner;
        const std::string& props;
        std::int16_t group;
    };
    const Base baseOrder[] = {{mainSV().CurBase2, bases.MVBBase2Props, 2}, {mainSV().CurBase1, bases.MVBBase1Props, 1}};
    for (const Base& base : baseOrder) {
        if (BaseOption(base.props, 13) != 1 || (base.owner != "Axis" && base.owner != "Allied")) continue;
        const Army army = base.owner == "Allied" ? Army::Allied : Army::Axis;
        AddFlightIds(ids, army, SideArmy(window, army), base.group);
    }
    return ids;
}

void AppendPlayerTurnBaseFlights(fmQuickMis& window) {
    if (!BaseFlightsWanted(window)) return;
    if (!quickMisSV().MultiVariableBaseMap) {
        AddSingleBaseFlights(window.cboPlyrArmy.text());
        return;
    }
    // Both bases, whichever side owns them: base 1 first.
    const PacificAirbaseSV& bases = pacificAirbaseSV();
    const std::string* owners[] = {&mainSV().CurBase1, &mainSV().CurBase2};
    const std::string* props[] = {&bases.MVBBase1Props, &bases.MVBBase2Props};
    for (std::int16_t base = 1; base <= 2; ++base) {
        if (BaseOption(*props[base - 1], 13) != 1) continue;
        const std::string& owner = *owners[base - 1];
        if (owner == "Axis")
            AddAxisBaseFlights(SideArmy(window, Army::Axis), base);
        else if (owner == "Allied")
            AddAlliedBaseFlights(SideArmy(window, Army::Allied), base);
    }
}

void AppendAITurnBaseFlights(fmQuickMis& window) {
    if (!BaseFlightsWanted(window) || quickMisSV().MultiVariableBaseMap) return;
    AddSingleBaseFlights(window.cboAIArmy.text());
}

}  // namespace sortiva
