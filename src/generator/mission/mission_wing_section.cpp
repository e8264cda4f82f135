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

// The ids of one airbase's traffic flights: its side's prefix followed by the first flight's digits and,
// with two flights, the second's. A side or army that is none of the nations adds nothing.
void AddFlightIds(std::vector<std::string>& ids, const std::string& owner, const std::string& army,
                  const char* first, const char* second, bool twoFlights) {
    if (owner != "Axis" && owner != "Allied") return;
    const Country* nation = SideNation(army, owner == "Allied" ? Army::Allied : Army::Axis);
    if (!nation) return;
    const std::string prefix(nation->regimentPrefix);
    ids.push_back("  " + prefix + first);
    if (twoFlights) ids.push_back("  " + prefix + second);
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
                store.addItem(Joined({"  ", values.side(side).GroupID[group - 1]}));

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
        if (options.chkTakeOffBlue.ticked())
            AddFlightIds(ids, "Axis", SideArmy(window, Army::Axis), "10", "11",
                         options.cboBlueGrpQty.listIndex() == 1);
        if (options.chkTakeOffRed.ticked())
            AddFlightIds(ids, "Allied", SideArmy(window, Army::Allied), "10", "11",
                         options.cboRedGrpQty.listIndex() == 1);
        return ids;
    }
    // Base 2's flights before base 1's.
    const PacificAirbaseSV& bases = pacificAirbaseSV();
    struct Base {
        const std::string& owner;
        const std::string& props;
        const char* first;
        const char* second;
    };
    const Base baseOrder[] = {{mainSV().CurBase2, bases.MVBBase2Props, "12", "13"},
                              {mainSV().CurBase1, bases.MVBBase1Props, "10", "11"}};
    for (const Base& base : baseOrder)
        if (BaseOption(base.props, 13) == 1)
            AddFlightIds(ids, base.owner,
                         SideArmy(window, base.owner == "Allied" ? Army::Allied : Army::Axis), base.first,
                         base.second, BaseOption(base.props, 14) == 2);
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
