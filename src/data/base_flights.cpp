// The airbase traffic flights.
#include "data/base_flights.h"

#include <span>

#include "core/numbers.h"
#include "data/pacific_airbase_sv.h"
#include "data/traffic_circuits.h"
#include "generator/flight_groups/takeoff_landing_lines.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/aircraft_names.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/language.h"
#include "shell/maps.h"
#include "shell/shared_routines.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

// The regiment prefix of a nation of the side; empty for any other text.
std::string_view SidePrefix(Army army, const std::string& nation) {
    // Scans Countries() in order and returns the regiment prefix of the first country whose side
    // matches `army` and whose displayed name equals `nation`. A nation of the other side or an
    // unknown name gives an empty prefix, and MakePlan then plans nothing.
    for (const Country& country : Countries())
        if (country.allied == (army == Army::Allied) && CountryName(country) == nation)
            return country.regimentPrefix;
    return {};
}

// The circuit of the current map for the side's base (`group` 0, 1 or 2), or null.
const TrafficCircuit* BaseCircuit(Army army, const std::string& nation, std::int16_t group) {
    // Only the first row that lists the current map is used; if it yields null, later rows are not
    // tried.
    const std::span<const TrafficCircuitRow> rows =
        army == Army::Allied ? AlliedTrafficCircuits() : AxisTrafficCircuits();
    const std::string& map = CurrentMap();
    for (const TrafficCircuitRow& row : rows) {
        if (!row.maps.contains(map)) continue;
        // A nonzero base2.firstLines marks a row for a map with variable bases: group 1 takes
        // `circuit`, group 2 takes `base2`, and group 0 finds nothing.
        const bool variableBases = row.base2.firstLines != 0;
        if (variableBases) {
            if (group == 1) return &row.circuit;
            if (group == 2) return &row.base2;
            return nullptr;
        }
        // A row with a nonzero nation gives that nation `circuit` and every other nation
        // `otherNations`; nation 0 gives every nation `circuit`.
        if (row.nation != 0 && nation != UIString(row.nation)) return &row.otherNations;
        return &row.circuit;
    }
    return nullptr;
}

// The plans held by the innermost HeldTrafficPlans; none while none lives.
HeldTrafficPlans* heldPlans = nullptr;

TrafficFlights MakePlan(Army army, const std::string& nation, std::int16_t group) {
    TrafficFlights flights;
    const bool variableBases = quickMisSV().MultiVariableBaseMap;
    // Variable-base maps accept only groups 1 and 2, other maps only group 0. For example, group 0
    // on a variable-base map returns empty flights.
    if (variableBases ? group != 1 && group != 2 : group != 0) return flights;
    const std::string_view prefix = SidePrefix(army, nation);
    const TrafficCircuit* circuit = BaseCircuit(army, nation, group);
    if (prefix.empty() || !circuit) return flights;

    // The base's lines: the home base's, or the variable base's while the side holds it.
    const std::string_view base = group == 1 ? "Base1" : group == 2 ? "Base2" : "";
    flights.takeOff = BaseTakeOffLine(army, base);
    flights.landing = BaseLandingLine(army, base);

    bool twoFlights = false;
    if (variableBases) {
        // The base's props are a "|"-separated record. Field 14 equal to 2 asks for two flights,
        // and fields 15 to 17 give the planes, the aircraft display name and the weapons.
        const std::string& props = group == 1 ? pacificAirbaseSV().MVBBase1Props : pacificAirbaseSV().MVBBase2Props;
        flights.planes = GetField(props, "|", 15);
        flights.aircraftClass = DisplayToClassName(GetField(props, "|", 16));
        flights.weapons = GetField(props, "|", 17);
        twoFlights = core::valueOf(GetField(props, "|", 14)) == 2;
    } else {
        // On a map with one base per side, the add-options form supplies the values: the red
        // combos for Allied, the blue for Axis. List index 1 of the group quantity means two
        // flights.
        const fmAddOptions& options = app().form<fmAddOptions>();
        const bool allied = army == Army::Allied;
        flights.planes = (allied ? options.cboRedPlaneQty : options.cboBluePlaneQty).text();
        flights.aircraftClass = DisplayToClassName((allied ? options.cboRedType : options.cboBlueType).text());
        flights.weapons = (allied ? options.cboRedWeapons : options.cboBlueWeapons).text();
        twoFlights = (allied ? options.cboRedGrpQty : options.cboBlueGrpQty).listIndex() == 1;
        flights.alliedOneBase = allied;
    }
    if (flights.planes.empty() || flights.aircraftClass.empty() || flights.weapons.empty()) return flights;
    // Each end of the first route needs a line, either the circuit's own or the base's.
    if ((circuit->firstTakeOff().empty() && flights.takeOff.empty()) ||
        (circuit->firstLanding().empty() && flights.landing.empty()))
        return flights;

    // These are set only after every check has passed, so nonempty ids imply a non-null circuit;
    // AddBaseFlights relies on this when it dereferences it.
    flights.circuit = circuit;
    // Group 2 gets prefix+"12" and prefix+"13", groups 0 and 1 get "10" and "11", so the two bases
    // of a variable-base map never share an id.
    const char* const suffixes[] = {group == 2 ? "12" : "10", group == 2 ? "13" : "11"};
    flights.ids.push_back(std::string(prefix) + suffixes[0]);
    if (twoFlights) flights.ids.push_back(std::string(prefix) + suffixes[1]);
    return flights;
}

}  // namespace

// While a HeldTrafficPlans lives, the plan comes from it, so the ids named earlier match what
// AddBaseFlights later writes.
TrafficFlights PlanTrafficFlights(Army army, const std::string& nation, std::int16_t group) {
    return heldPlans ? heldPlans->plan(army, nation, group) : MakePlan(army, nation, group);
}

// Lifetimes must nest like locals in nested scopes, because the destructor reinstates outer_
// without checking that this is still the innermost.
HeldTrafficPlans::HeldTrafficPlans() : outer_(heldPlans) {
    heldPlans = this;
}

HeldTrafficPlans::~HeldTrafficPlans() {
    heldPlans = outer_;
}

// This is a linear search on army, group and nation; a miss plans once and stores the result. The
// returned reference points into plans_, and push_back may move its elements, which is why it
// lasts only until the next call.
const TrafficFlights& HeldTrafficPlans::plan(Army army, const std::string& nation, std::int16_t group) {
    for (const Held& held : plans_)
        if (held.army == army && held.group == group && held.nation == nation) return held.flights;
    plans_.push_back({army, nation, group, MakePlan(army, nation, group)});
    return plans_.back().flights;
}

namespace {

// The take-off line is skipped when empty; the landing line is always written.
void AppendRoute(ui::ItemList& store, std::string_view takeOff, core::TableLines circuit,
                 std::string_view landing) {
    if (!takeOff.empty()) store.addText(takeOff);
    store.addLines(circuit.text());
    store.addText(landing);
}

void AddBaseFlights(Army army, const std::string& nation, std::int16_t group) {
    // `unheld` keeps a fresh plan alive for the whole call when no plans are held. With held
    // plans, the reference stays valid because plan() is not called again here.
    TrafficFlights unheld;
    const TrafficFlights& flights =
        heldPlans ? heldPlans->plan(army, nation, group) : (unheld = MakePlan(army, nation, group));
    if (flights.ids.empty()) return;
    ui::ItemList& store = app().form<fmQuickMis>().lstQuickMisFile;
    const TrafficCircuit& circuit = *flights.circuit;
    // Wing 0 flies the circuit's first route and wing 1 its second; each writes its flight
    // section, then its "_Way" section.
    for (std::size_t wing = 0; wing < flights.ids.size(); ++wing) {
        const std::string& id = flights.ids[wing];
        const bool second = wing == 1;
        store.addJoined({"[", id, "]"});
        store.addJoined({"  Planes ", flights.planes});
        store.addText("  Skill 1");
        store.addJoined({"  Class air.", flights.aircraftClass});
        store.addText("  Fuel 100");
        store.addJoined({"  weapons ", second && flights.alliedOneBase ? std::string_view("default") : flights.weapons});
        store.addJoined({"[", id, "_Way]"});
        if (!second) {
            // The circuit's own first take-off and landing lines win over the base's lines.
            AppendRoute(store, circuit.firstTakeOff().empty() ? flights.takeOff : circuit.firstTakeOff(),
                        circuit.first(),
                        circuit.firstLanding().empty() ? flights.landing : circuit.firstLanding());
        } else {
            // secondWithoutTakeOff gives an empty take-off, which AppendRoute leaves out.
            // Otherwise the circuit's second take-off is used, falling back to the base's.
            const std::string_view takeOff = circuit.secondWithoutTakeOff      ? std::string_view()
                                             : circuit.secondTakeOff().empty() ? flights.takeOff
                                                                               : circuit.secondTakeOff();
            AppendRoute(store, takeOff, circuit.second(),
                        circuit.secondLanding().empty() ? flights.landing : circuit.secondLanding());
        }
    }
}

}  // namespace

// The Axis and Allied entry points differ only in the army passed on.
void AddAxisBaseFlights(const std::string& nation, std::int16_t group) {
    AddBaseFlights(Army::Axis, nation, group);
}

void AddAlliedBaseFlights(const std::string& nation, std::int16_t group) {
    AddBaseFlights(Army::Allied, nation, group);
}

}  // namespace sortiva
