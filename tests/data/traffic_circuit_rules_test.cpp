// The airbase traffic circuits keep their rules: every circuit of both flights, the lines quoted for
// them, the maps and sides that share a circuit or must not.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/traffic_circuit_rules.h"

namespace sortiva::rules {
namespace {

// Builds the label that failure messages start with, from the rule's first map only. A nonzero
// entry gives "entry N", otherwise the fixed name is used; then come the side, the base if
// nonzero, and the nation if nonzero. For example, entry 210 on the Axis side at base 2 reads
// "entry 210, Axis, base 2".
std::string Name(const CircuitRule& rule) {
    const MapName& map = rule.maps.front();
    std::string name = map.entry ? "entry " + std::to_string(map.entry) : std::string(map.fixedName);
    name += rule.side == Army::Allied ? ", Allied" : ", Axis";
    if (rule.base) name += ", base " + std::to_string(rule.base);
    // Only the sign of nation is read: above zero reads as Russia, below zero as other nations,
    // and zero adds nothing.
    if (rule.nation) name += rule.nation > 0 ? ", Russia" : ", other nations";
    return name;
}

// Compares only the rule's first map, and only by fixedName, so a rule whose first map is picked
// by entry number matches only if its fixedName also equals the text.
bool Is(const CircuitRule& rule, Army side, std::string_view map) {
    return rule.side == side && rule.maps.front().fixedName == map;
}

// What the second flight flies otherwise than the first, where it does.
struct SecondFlight {
    // Passed to CircuitFaults as the second flight's speed; 0 is passed as well.
    int speed = 0;
    // Empty keeps the rule's own altitudes for the second flight.
    std::string altitudes;
    // Unset keeps the rule's own bounds; when set, it replaces them whole.
    std::optional<std::array<double, 4>> bounds;
};
// Returns how the second flight differs from the first for each map and side that has such a
// difference. Every other rule falls through to {0, "", nullopt}, so its second flight is checked
// against the first flight's rule, changed only by the widened shape in the test below.
SecondFlight SecondOf(const CircuitRule& rule) {
    const Army X = Army::Axis, L = Army::Allied;
    // Burma and Italy (Fiction) give speed 300 on both sides, whereas Norway Winter below gives it
    // on the Allied side only.
    for (const char* map : {"Burma", "Italy (Fiction)"})
        if (Is(rule, X, map) || Is(rule, L, map)) return {300, "", std::nullopt};
    if (Is(rule, L, "Norway Winter")) return {300, "", std::nullopt};
    // Slovakia Winter is the only map here that replaces the altitudes, and it does so differently
    // for each side; both sides also get their own bounds.
    if (Is(rule, X, "Slovakia Winter"))
        return {0, "970/300, 4 x 2000/300, 3000/300, 2000/300, 1000/300",
                std::array{30088.84, 122905.25, 40631.06, 121876.25}};
    if (Is(rule, L, "Slovakia Winter"))
        return {0, "1470/300, 2500/300, 3000/300, 2500/300, 2 x 3000/300, 1000/300",
                std::array{18523.67, 109557.10, 6362.43, 84808.73}};
    if (Is(rule, L, "Sardegna")) return {0, "", std::array{16950.36, 68476.68, 4027.49, 98820.01}};
    return {0, "", std::nullopt};
}

// Puts each fault on its own indented line after the rule's name; with no faults it returns an
// empty string.
std::string Joined(const std::vector<std::string>& faults) {
    std::string out;
    for (const std::string& fault : faults)
        out += "\n  " + fault;
    return out;
}

// For every rule, the first flight is checked against the rule itself. The second flight is
// checked against a copy of the rule adjusted by SecondOf. Both checks use the take-off and
// landing points of the rule's base.
TEST(TrafficCircuitRules, EveryCircuitOfBothFlightsKeepsItsRule) {
    for (const CircuitRule& rule : CircuitRules()) {
        const TrafficCircuit* circuit = FindCircuit(rule);
        // Stops the test at the first rule without a circuit, since every line below dereferences
        // the circuit.
        ASSERT_NE(circuit, nullptr) << Name(rule) << ": no row holds all its maps";
        const auto [takeOff, landing] = BasePoints(rule);
        // The failure message calls CircuitFaults again so that it can list the faults it is
        // comparing.
        EXPECT_EQ(CircuitFaults(rule, circuit->first(), takeOff, landing), std::vector<std::string>())
            << Name(rule) << Joined(CircuitFaults(rule, circuit->first(), takeOff, landing));

        const SecondFlight second = SecondOf(rule);
        // The copy receives the shape widened by 1000, and its altitudes and bounds are replaced
        // only where SecondOf supplies them.
        CircuitRule secondRule = rule;
        secondRule.shape = rule.shape.widened(1000);
        if (!second.altitudes.empty()) secondRule.altitudes = second.altitudes;
        if (second.bounds) secondRule.bounds = *second.bounds;
        const auto faults = CircuitFaults(secondRule, circuit->second(), takeOff, landing, second.speed);
        EXPECT_TRUE(faults.empty()) << Name(rule) << ", second flight" << Joined(faults);
        // A second flight with its own speed or bounds must have its own lines, and any other
        // second flight must reuse the first flight's lines. Altitudes alone do not count:
        // Sardegna on the Allied side has bounds, so its firstLines and secondLines must differ.
        const bool ownSecond = second.speed || second.bounds;
        EXPECT_EQ(circuit->firstLines == circuit->secondLines, !ownSecond) << Name(rule);
    }
}

// The rows lead to the circuits the rules name: a rule of one map (or pair) per circuit.
TEST(TrafficCircuitRules, EveryRowIsARulesCircuit) {
    // Holds the firstLines of every rule's circuit, the set that each table slot below is checked
    // against.
    std::set<std::uint8_t> ruled;
    for (const CircuitRule& rule : CircuitRules())
        ruled.insert(FindCircuit(rule)->firstLines);
    // Walks all three slots of every row in both tables. A slot whose first flight has no lines is
    // empty and is not checked.
    for (auto rows : {AxisTrafficCircuits(), AlliedTrafficCircuits()})
        for (const TrafficCircuitRow& row : rows)
            for (const TrafficCircuit* circuit : {&row.circuit, &row.base2, &row.otherNations}) {
                if (!circuit->first().empty()) {
                    // The circuit's first line identifies it in the failure message.
                    EXPECT_TRUE(ruled.count(circuit->firstLines)) << circuit->first().front();
                }
            }
    // The Axis table has one row fewer than the Allied table because one Axis row serves all three
    // Normandy maps.
    EXPECT_EQ(AxisTrafficCircuits().size(), 39u) << "the three Normandy maps are one Axis row";
    EXPECT_EQ(AlliedTrafficCircuits().size(), 40u);
}

// One expected line: the side, map and base that select the circuit, the flight, the line's index
// in that flight, and its exact text.
struct Quoted {
    Army side;
    MapName map;
    int base;
    bool secondFlight;
    std::size_t line;
    std::string_view text;
};

TEST(TrafficCircuitRules, TheQuotedLinesStandAsQuoted) {
    const Army X = Army::Axis, L = Army::Allied;
    // The whole first flight of a circuit, line by line. Several maps quote the same list, so
    // their circuits must give identical text.
    const std::vector<std::string_view> moscowAxis{
        "  NORMFLY 119840.21 75357.17 500.00 280.00",  "  NORMFLY 109818.82 75940.84 1000.00 280.00",
        "  NORMFLY 94943.55 60305.93 2500.00 280.00",  "  GATTACK 69657.46 27467.78 2500.00 280.00",
        "  NORMFLY 73219.93 24020.03 2500.00 280.00",  "  NORMFLY 79698.93 24995.93 2500.00 280.00",
        "  NORMFLY 97332.12 40007.40 2500.00 280.00",  "  NORMFLY 111330.10 57992.42 1000.00 280.00",
        "  NORMFLY 117390.40 65594.72 500.00 280.00"};
    const std::vector<std::string_view> moscowAllied{
        "  NORMFLY 34072.74 71277.35 500.00 300.00",
        "  NORMFLY 42848.68 75535.27 1200.00 350.00",
        "  GATTACK 73680.76 94192.63 1800.00 350.00  Bridge150 0",
        "  NORMFLY 69569.81 100042.82 1800.00 350.00",
        "  NORMFLY 47275.85 92611.50 800.00 350.00",
        "  NORMFLY 30810.76 77622.09 500.00 280.00"};
    const std::vector<std::string_view> pacificAllied{
        "  NORMFLY 9746.50 18231.97 500.00 300.00", "  NORMFLY 10567.53 24111.42 1000.00 300.00",
        "  NORMFLY 19664.86 21755.65 1000.00 300.00", "  NORMFLY 27672.33 10619.54 1000.00 300.00",
        "  NORMFLY 13047.56 2571.83 1000.00 300.00"};
    const std::vector<std::string_view> okinawaBase2{
        "  NORMFLY 137194.42 131668.32 500.00 300.00", "  NORMFLY 183486.53 115975.02 500.00 300.00",
        "  NORMFLY 171229.82 86236.13 500.00 300.00",  "  NORMFLY 135753.53 47033.67 500.00 300.00",
        "  NORMFLY 16605.36 65612.98 500.00 300.00",   "  NORMFLY 22821.08 108637.14 500.00 300.00",
        "  NORMFLY 115165.82 133397.44 500.00 300.00"};
    const std::vector<std::string_view> burmaAxis{
        "  NORMFLY 15862.75 53413.59 1500.00 350.00 &0", "  NORMFLY 86167.06 73816.95 1500.00 350.00 &0",
        "  NORMFLY 93619.10 88284.92 1500.00 350.00 &0", "  NORMFLY 71696.39 90472.29 500.00 350.00 &0",
        "  NORMFLY 9940.80 90418.28 1200.00 350.00 &0",  "  NORMFLY 5171.08 78872.29 500.00 350.00 &0"};
    const std::vector<std::string_view> slovakiaAllied{
        "  NORMFLY 18486.49 67940.82 1500.00 300.00", "  NORMFLY 49482.35 84808.73 2500.00 300.00",
        "  NORMFLY 90315.52 78521.74 3000.00 300.00", "  NORMFLY 109557.10 53692.73 2500.00 300.00",
        "  NORMFLY 108006.18 17845.85 3000.00 300.00", "  NORMFLY 71073.04 6362.43 3000.00 300.00",
        "  NORMFLY 33208.80 17069.94 1000.00 300.00"};

    std::vector<Quoted> quoted;
    // Adds every line of a list as a first-flight quote at its own index.
    auto whole = [&](Army side, MapName map, int base, const std::vector<std::string_view>& lines) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            quoted.push_back({side, map, base, false, i, lines[i]});
    };
    // Entries 210 and 211 quote the same lists on each side, so both entries must lead to the same
    // text.
    whole(X, 210, 0, moscowAxis);
    whole(X, 211, 0, moscowAxis);
    whole(L, 210, 0, moscowAllied);
    whole(L, 211, 0, moscowAllied);
    whole(L, 216, 0, pacificAllied);
    whole(L, 217, 0, pacificAllied);
    whole(X, "Okinawa", 2, okinawaBase2);
    whole(L, "Okinawa", 2, okinawaBase2);
    whole(X, "Burma", 0, burmaAxis);
    whole(L, "Slovakia", 0, slovakiaAllied);
    for (std::size_t i = 1; i < slovakiaAllied.size(); ++i)
        quoted.push_back({L, "Slovakia", 0, true, i, slovakiaAllied[i]});
    // Single lines where a flight differs or must be pinned. For example, the Burma Axis second
    // flight starts at the first flight's point but at speed 300 instead of 350.
    quoted.insert(quoted.end(), {
        {X, 216, 0, false, 0, "  NORMFLY 42087.20 43443.41 500.00 300.00"},
        {X, 216, 0, true, 0, "  NORMFLY 42087.20 43443.41 500.00 300.00"},
        {X, "Burma", 0, true, 0, "  NORMFLY 15862.75 53413.59 1500.00 300.00 &0"},
        {X, "Slovakia", 0, false, 0, "  NORMFLY 73934.36 121857.67 1000.00 300.00"},
        {X, "Slovakia", 0, true, 0, "  NORMFLY 73992.26 121876.25 970.00 300.00"},
        {L, "Slovakia", 0, true, 0, "  NORMFLY 18523.67 67910.90 1470.00 300.00"},
        {L, "Sardegna", 0, false, 0, "  NORMFLY 64596.15 78117.93 1500.00 300.00"},
        {L, "Sardegna", 0, false, 11, "  NORMFLY 53801.45 89544.79 3000.00 350.00"},
        {L, "Sardegna", 0, true, 0, "  NORMFLY 64321.33 78298.98 1500.00 300.00"},
        {L, "Sardegna", 0, true, 11, "  NORMFLY 53837.07 89230.74 3000.00 350.00"},
    });
    for (const Quoted& q : quoted) {
        // Only the side, map and base vary here; the other arguments are fixed because this test
        // reads lines and not faults.
        const CircuitRule rule = Rule(q.side, {q.map}, q.base, 0, 0, "", {}, europeanShape);
        const TrafficCircuit* circuit = FindCircuit(rule);
        ASSERT_NE(circuit, nullptr) << q.text;
        const auto lines = q.secondFlight ? circuit->second() : circuit->first();
        // Guards the index before lines[q.line] below reads it.
        ASSERT_LT(q.line, lines.size()) << q.text;
        EXPECT_EQ(lines[q.line], q.text) << Name(rule) << (q.secondFlight ? ", second flight" : "");
    }
}

TEST(TrafficCircuitRules, TheFixedTakeOffAndLandingLinesStandAsQuoted) {
    // Looks a circuit up by side and map alone, at base 0, without checking for null.
    auto circuitOf = [](Army side, MapName map) {
        return FindCircuit(Rule(side, {map}, 0, 0, 0, "", {}, europeanShape));
    };
    // All three Normandy maps must give the same first-flight take-off and landing lines and no
    // second-flight take-off or landing lines.
    for (MapName map : {MapName(213), MapName("Normandy March (Brit Base)"), MapName("Normandy January (Brit Base)")}) {
        const TrafficCircuit& normandy = *circuitOf(Army::Axis, map);
        EXPECT_EQ(normandy.firstTakeOff(), "  TAKEOFF 74611.62 62643.96 0 0");
        EXPECT_EQ(normandy.firstLanding(), "  LANDING 74052.41 61107.57 0 0");
        EXPECT_TRUE(normandy.secondTakeOff().empty() && normandy.secondLanding().empty());
    }
    // The Axis Slovakia second flight has a take-off line of its own but no landing line.
    const TrafficCircuit& slovakiaAxis = *circuitOf(Army::Axis, "Slovakia");
    EXPECT_EQ(slovakiaAxis.secondTakeOff(), "  TAKEOFF 83500.44 116313.63 0 0");
    EXPECT_TRUE(slovakiaAxis.secondLanding().empty());
    const TrafficCircuit& slovakiaAllied = *circuitOf(Army::Allied, "Slovakia Winter");
    EXPECT_EQ(slovakiaAllied.secondTakeOff(), "  TAKEOFF 13936.49 50447.96 0 0");
    EXPECT_EQ(slovakiaAllied.secondLanding(), "  LANDING 13936.49 50447.96 0 0");
    const TrafficCircuit& sardegna = *circuitOf(Army::Allied, "Sardegna");
    EXPECT_EQ(sardegna.secondTakeOff(), "  TAKEOFF 56182.08 81948.36 0 0");
    EXPECT_EQ(sardegna.secondLanding(), "  LANDING 56001.14 82899.66 0 0");
    // Entry 217's second flight is marked as flying without a take-off on the Axis side only.
    EXPECT_TRUE(circuitOf(Army::Axis, 217)->secondWithoutTakeOff);
    EXPECT_FALSE(circuitOf(Army::Allied, 217)->secondWithoutTakeOff);
}

// Keeps the x and y of every line for which LinePoint yields a point and skips every other line,
// so the list can be shorter than the lines.
std::vector<std::pair<double, double>> Points(core::TableLines lines) {
    std::vector<std::pair<double, double>> out;
    for (std::string_view line : lines)
        if (const auto p = LinePoint(line)) out.push_back({p->x, p->y});
    return out;
}

// Checks three things: the two Crimea nation circuits, the circuits the two tables share, and that
// no point of a wide-shaped map appears on another map.
TEST(TrafficCircuitRules, SharedAndSeparateCircuits) {
    std::map<std::pair<Army, std::string>, const TrafficCircuit*> byMap;
    std::vector<CircuitRule> rules = CircuitRules();
    const TrafficCircuit* crimeaRussia = nullptr;
    const TrafficCircuit* crimeaOthers = nullptr;
    // If several rules carried nation 157 or -1, the last one of each would be kept.
    for (const CircuitRule& rule : rules) {
        if (rule.nation == 157) crimeaRussia = FindCircuit(rule);
        if (rule.nation == -1) crimeaOthers = FindCircuit(rule);
    }
    ASSERT_TRUE(crimeaRussia && crimeaOthers);
    // The two nation circuits must fly the same points yet be stored as different lines.
    EXPECT_EQ(Points(crimeaRussia->first()), Points(crimeaOthers->first())) << "one point list";
    EXPECT_NE(crimeaRussia->firstLines, crimeaOthers->firstLines);

    // A side's own circuit is not the other side's: the circuits of the bases that both sides fly from
    // (the single bases and the variable bases) are the only ones both tables hold, and both hold them.
    std::set<std::uint8_t> axis, allied;
    // Axis rows contribute their circuit and base2 slots, while Allied rows also contribute
    // otherNations.
    for (const TrafficCircuitRow& row : AxisTrafficCircuits())
        for (const TrafficCircuit* c : {&row.circuit, &row.base2})
            axis.insert(c->firstLines);
    for (const TrafficCircuitRow& row : AlliedTrafficCircuits())
        for (const TrafficCircuit* c : {&row.circuit, &row.base2, &row.otherNations})
            allied.insert(c->firstLines);
    // Keyed by the text of the first line, so a circuit that several rules reach is counted once.
    std::set<std::string> shared;
    for (const CircuitRule& rule : rules) {
        const TrafficCircuit* circuit = FindCircuit(rule);
        if (axis.count(circuit->firstLines) && allied.count(circuit->firstLines))
            shared.insert(std::string(circuit->first().front()));
    }
    // Each Axis rule on one of these entries or with a nonzero base must reach, from the Allied
    // side, the circuit it reaches itself. Because expectedShared counts those Axis rules and must
    // equal the distinct shared circuits, no two of them may share a circuit and no other circuit
    // may appear in both tables.
    const std::set<int> bothSides{223, 218, 209, 222, 206, 212};
    std::size_t expectedShared = 0;
    for (const CircuitRule& rule : rules)
        if (rule.side == Army::Axis &&
            (bothSides.count(rule.maps.front().entry) || rule.base != 0)) {
            ++expectedShared;
            CircuitRule allied = rule;
            allied.side = Army::Allied;
            ASSERT_NE(FindCircuit(allied), nullptr) << Name(rule);
            EXPECT_EQ(FindCircuit(allied)->firstLines, FindCircuit(rule)->firstLines) << Name(rule);
        }
    EXPECT_EQ(shared.size(), expectedShared);

    // No point of a 1946 or mod map's circuit is on another map's circuit.
    std::map<std::pair<double, double>, std::set<std::string>> mapsOfPoint;
    // Maps each point to the names of the maps that fly it, where a map's name is the text of Name
    // before its first comma.
    for (const CircuitRule& rule : rules)
        for (const auto& p : Points(FindCircuit(rule)->first()))
            mapsOfPoint[p].insert(Name(rule).substr(0, Name(rule).find(',')));
    for (const CircuitRule& rule : rules) {
        // Only rules whose shape has wideShape's farthest value are checked, and each of their
        // points must belong to a single map. Points are compared exactly as parsed.
        if (rule.shape.farthest != wideShape.farthest) continue;
        for (const auto& p : Points(FindCircuit(rule)->first()))
            EXPECT_EQ(mapsOfPoint[p].size(), 1u) << Name(rule) << " shares a point with another map";
    }
}

// Each point of the Allied Sardegna second flight must lie between 250 and 670 from the matching
// first-flight point, and each of its lines must differ in text from the first flight's.
TEST(TrafficCircuitRules, SardegnasAlliedSecondFlightFliesNearTheFirst) {
    const TrafficCircuit* sardegna = FindCircuit(Rule(Army::Allied, {"Sardegna"}, 0, 0, 0, "", {}, wideShape));
    ASSERT_NE(sardegna, nullptr);
    const auto first = Points(sardegna->first()), second = Points(sardegna->second());
    // The points are paired by index, so both flights must have the same count.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        const double apart = std::hypot(first[i].first - second[i].first, first[i].second - second[i].second);
        EXPECT_GE(apart, 250.0) << "point " << i + 1;
        EXPECT_LE(apart, 670.0) << "point " << i + 1;
        EXPECT_NE(sardegna->first()[i], sardegna->second()[i]);
    }
}

// The rules refuse what breaks them: a circuit of the tables with one fault each.
TEST(TrafficCircuitRules, EachRuleRefusesItsFixture) {
    // The baseline must show no faults, so that any fault a fixture causes comes only from its own
    // change.
    const CircuitRule rule = CircuitRules().front();  // Axis Berlin
    const TrafficCircuit& berlin = *FindCircuit(rule);
    const auto [takeOff, landing] = BasePoints(rule);
    ASSERT_TRUE(CircuitFaults(rule, berlin.first(), takeOff, landing).empty());
    const core::TableLines berlinLines = berlin.first();
    // Copied into strings so that each fixture can change or drop one line of its own copy.
    const std::vector<std::string> lines(berlinLines.begin(), berlinLines.end());

    struct Fixture {
        const char* fault;
        std::size_t line;
        std::string text;  // empty: the line is dropped
    };
    const Fixture fixtures[] = {
        {"a line fewer", 6, ""},
        {"another speed", 1, "  NORMFLY 67623.58 56251.56 1200.00 350.00"},
        {"another kind", 1, "  GATTACK 67623.58 56251.56 1200.00 400.00"},
        {"one decimal", 1, "  NORMFLY 67623.6 56251.56 1200.00 400.00"},
        {"a point past the bounds", 1, "  NORMFLY 90000.00 56251.56 1200.00 400.00"},
        {"a field after the speed", 1, "  NORMFLY 67623.58 56251.56 1200.00 400.00 &0"},
        {"a first point far from the take-off", 0, "  NORMFLY 87576.16 73700.53 500.00 300.00"},
    };
    for (const Fixture& f : fixtures) {
        std::vector<std::string> changed = lines;
        // Erasing shifts the later lines up, so the circuit keeps its order but has one line
        // fewer.
        if (f.text.empty())
            changed.erase(changed.begin() + long(f.line));
        else
            changed[f.line] = f.text;
        // Joins the lines again, each one ending in a newline, to make the text that TableLines is
        // built from.
        std::string text;
        for (const std::string& line : changed)
            text += line + "\n";
        EXPECT_FALSE(CircuitFaults(rule, core::TableLines(text), takeOff, landing).empty()) << f.fault;
    }
    // The shape is changed on a copy of the rule: first the allowed path, then the farthest
    // distance. The unchanged Berlin lines must then show a fault each time.
    CircuitRule shorter = rule;
    shorter.shape.path = {52000, 53000};
    EXPECT_FALSE(CircuitFaults(shorter, berlin.first(), takeOff, landing).empty()) << "a path too long";
    shorter = rule;
    shorter.shape.farthest = 5000;
    EXPECT_FALSE(CircuitFaults(shorter, berlin.first(), takeOff, landing).empty()) << "a point too far";
}

}  // namespace
}  // namespace sortiva::rules
