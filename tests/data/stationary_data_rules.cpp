/*
 * Checks generated stationary-object lines (planes, trucks, guns, sirens, searchlights, ships)
 * against stated rules, and returns each broken rule as a Violation that names the rule and the
 * offending line. ParseLine splits a line with one regular expression into a StaticLine whose
 * fields stay as written text, so later checks can compare numbers exactly as they were written.
 * Each Check function parses through ParseAll and returns at once with only grammar violations if
 * any line fails to parse. PlaneLayout and TruckLayoutNamed turn a layout name into the ids and
 * classes that CheckAirbase expects. The remaining checks compare across outputs: quoted lines,
 * the spread of numbers, placed target ids, and anchorages shared between maps, the last of which
 * records first-seen places in a map the caller owns.
 */
#include "data/stationary_data_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <regex>
#include <sstream>

namespace sortiva::rules {

// True when any violation carries exactly this rule name; the details are not looked at.
bool Breaks(const Violations& found, const std::string& rule) {
    return std::any_of(found.begin(), found.end(), [&](const Violation& v) { return v.rule == rule; });
}

// One "rule: detail" line per violation, in the order found; empty text when there are no
// violations.
std::string Describe(const Violations& found) {
    std::string text;
    for (const Violation& v : found)
        text += v.rule + ": " + v.detail + "\n";
    return text;
}

std::optional<StaticLine> ParseLine(const std::string& text) {
    // A line needs two leading blanks, an id without leading zeros joined to _Static, a class
    // path, army digit 1 or 2, three blank-free number fields and the literal 0.0; anything after
    // that is kept verbatim in rest, leading blank included. For example "  10_Static a.B 2 100.00
    // 200.00 360.00 0.0 it" gives id 10, army "2" and rest " it". The number fields are not
    // checked here; TwoDecimals does that later. The pattern is static, so it is compiled once.
    static const std::regex grammar(R"(^  (0|[1-9][0-9]*)_Static (\S+) ([12]) (\S+) (\S+) (\S+) 0\.0(.*)$)");
    std::smatch m;
    if (!std::regex_match(text, m, grammar)) return std::nullopt;
    StaticLine line;
    line.text = text;
    line.id = std::stoi(m[1]);
    line.classPath = m[2];
    line.army = m[3];
    line.x = m[4];
    line.y = m[5];
    line.heading = m[6];
    line.rest = m[7];
    return line;
}

// Keeps the lines that parse, in input order, and adds one "line grammar" violation for each line
// that does not. The callers stop on a non-empty found, so a grammar failure hides every later
// rule.
std::vector<StaticLine> ParseAll(const std::vector<std::string>& texts, Violations& found) {
    std::vector<StaticLine> lines;
    for (const std::string& text : texts) {
        if (auto line = ParseLine(text))
            lines.push_back(*line);
        else
            found.push_back({"line grammar", "not a static object line: \"" + text + "\""});
    }
    return lines;
}

// Three numbers written with three decimals that TwoDecimals still accepts; CheckNumberSpread
// requires each of them to appear somewhere in the output.
const std::set<std::string>& ThreeDecimalValues() {
    static const std::set<std::string> values{"106080.100", "14694.100", "404.100"};
    return values;
}

// Accepts digits, a point and exactly two decimals, with no sign: "12.30" passes, while "12.3",
// "-1.00" and "12.300" fail unless the text is one of the three-decimal values.
bool TwoDecimals(const std::string& number) {
    static const std::regex form(R"(^[0-9]+\.[0-9]{2}$)");
    return std::regex_match(number, form) || ThreeDecimalValues().count(number) != 0;
}

// Straight-line distance in the plane between the fx and fy values of two lines.
double Distance(const StaticLine& a, const StaticLine& b) {
    return std::hypot(a.fx() - b.fx(), a.fy() - b.fy());
}

// Inclusive range: Ids(10, 19) gives ten ids, and a first id greater than the last gives an empty
// list.
std::vector<int> Ids(int first, int last) {
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        ids.push_back(id);
    return ids;
}

// The runs of plane ids for a named layout, each tagged with its group letter. Joined in run order
// they form the exact id sequence CheckAirbase expects, and the letter indexes groupClasses. An
// unknown name yields no runs, so any plane then breaks the id plan.
std::vector<PlaneRun> PlaneLayout(const std::string& name) {
    auto with = [](std::vector<int> a, std::vector<int> b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    if (name == "P1") return {{'A', Ids(10, 19)}, {'B', Ids(20, 31)}, {'C', Ids(100, 110)}};
    if (name == "P2") return {{'C', Ids(100, 110)}, {'B', Ids(10, 21)}, {'A', Ids(22, 31)}};
    // P3's group B ends with id 10 after ids 100 to 110, so the ids of this layout are not
    // ascending.
    if (name == "P3") return {{'B', with(Ids(100, 110), {10})}, {'A', Ids(11, 20)}, {'C', Ids(21, 31)}};
    if (name == "P4") return {{'C', Ids(100, 110)}, {'B', Ids(10, 21)}};
    if (name == "G1") return {{'A', Ids(210, 220)}, {'B', Ids(221, 232)}, {'C', Ids(233, 242)}};
    if (name == "G2") return {{'A', Ids(210, 220)}, {'B', Ids(221, 230)}, {'C', Ids(231, 242)}};
    if (name == "G3") return {{'A', Ids(210, 220)}, {'B', Ids(221, 232)}};
    return {};
}

// Expands inclusive id ranges into a map from id to class code; if runs overlap, the later run's
// code wins for the shared ids.
TruckClasses Classes(std::initializer_list<TruckRun> runs) {
    TruckClasses classes;
    for (const TruckRun& run : runs)
        for (int id = run.first; id <= run.last; ++id)
            classes[id] = run.code;
    return classes;
}

// For each named layout: the classes of the nation set and of the other set, the truck id order
// both sets must follow, and whether the other set keeps each id's place. For reordered layouts it
// also gives how far the one moved place may lie from its twin and whether that move is exactly
// along x. opel, russia2 and us are shared by several layouts.
TruckLayout TruckLayoutNamed(const std::string& name) {
    const TruckClasses opel = Classes({{33, 36, "OpelBlitz6700A_medic"},
                                       {37, 42, "OpelBlitz6700A"},
                                       {43, 49, "OpelBlitz6700A_fuel"},
                                       {50, 50, "OpelBlitz6700A_radio"}});
    const TruckClasses russia2 = Classes({{252, 253, "StudebeckerTruck"},
                                          {254, 256, "ZIS5_PC"},
                                          {257, 259, "ZIS5_medic"},
                                          {260, 264, "ZIS6_fuel"},
                                          {265, 269, "GAZ67t"},
                                          {270, 270, "ZIS6_fuel"}});
    const TruckClasses us = Classes({{252, 253, "DiamondT_US"},
                                     {254, 256, "Chevrolet_flatbed_US"},
                                     {257, 259, "Chevrolet_medic_US"},
                                     {260, 264, "ZIS6_fuel"},
                                     {265, 269, "WillisMBt_US"},
                                     {270, 270, "ZIS6_fuel"}});
    // T1 gives the places to the ids in a different order, and its one moved place must lie
    // exactly 0.07 along x from its twin.
    if (name == "T1")
        return {Classes({{33, 37, "ZIS6_fuel"},
                         {38, 41, "ZIS5_medic"},
                         {42, 47, "ZIS5_PC"},
                         {48, 48, "ZIS5_radio"},
                         {49, 50, "ZIS6_fuel"}}),
                opel,
                Ids(33, 50),
                TruckPlaces::Reordered,
                0.07,
                true};
    // With four initialisers, the move distance and the along-x flag keep their default member
    // values.
    if (name == "T2")
        return {
            Classes(
                {{33, 38, "ZIS5_PC"}, {39, 42, "ZIS5_medic"}, {43, 49, "ZIS6_fuel"}, {50, 50, "ZIS5_radio"}}),
            Classes({{33, 38, "OpelBlitz6700A"},
                     {39, 42, "OpelBlitz6700A_medic"},
                     {43, 49, "OpelBlitz6700A_fuel"},
                     {50, 50, "OpelBlitz6700A_radio"}}),
            Ids(33, 50), TruckPlaces::Same};
    if (name == "T3")
        return {
            Classes(
                {{33, 36, "ZIS5_medic"}, {37, 42, "ZIS5_PC"}, {43, 49, "ZIS6_fuel"}, {50, 50, "ZIS5_radio"}}),
            opel, Ids(33, 50), TruckPlaces::Same};
    // U1's moved place may lie anywhere within 0.6 of its twin, in any direction.
    if (name == "U1")
        return {Classes({{252, 257, "ZIS6_fuel"},
                         {258, 260, "ZIS5_PC"},
                         {261, 262, "StudebeckerTruck"},
                         {263, 265, "ZIS5_medic"},
                         {266, 270, "GAZ67t"}}),
                us,
                Ids(252, 270),
                TruckPlaces::Reordered,
                0.6,
                false};
    if (name == "U2") return {russia2, us, Ids(252, 270), TruckPlaces::Same};
    // U3 starts from russia2 and us, makes ids 260 to 265 fuel trucks in both sets, and sets 266
    // to 270 to GAZ67t against WillisMBt_US. Id 265 therefore moves from the last group into the
    // fuel group.
    if (name == "U3") {
        TruckClasses russia = russia2, other = us;
        for (int id = 260; id <= 265; ++id)
            russia[id] = other[id] = "ZIS6_fuel";
        for (int id = 266; id <= 270; ++id) {
            russia[id] = "GAZ67t";
            other[id] = "WillisMBt_US";
        }
        return {russia, other, Ids(252, 270), TruckPlaces::Same};
    }
    // U4's order is 252, 253, then 257 to 270, then 255, 254, 256: 19 ids like the other U
    // layouts, but not ascending.
    if (name == "U4") {
        std::vector<int> order{252, 253};
        for (int id = 257; id <= 270; ++id)
            order.push_back(id);
        order.insert(order.end(), {255, 254, 256});
        return {russia2, us, order, TruckPlaces::Same};
    }
    // Unknown name: empty classes and an empty order, so any truck line breaks both the id plan
    // and the class check.
    return {};
}

// A text shorter than the prefix compares unequal instead of throwing, because position 0 never
// exceeds its size.
bool HasPrefix(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Parses all seven line sets first and stops on any grammar failure. It then checks, in order: the
// form of each kind of line, the gun suffix, ids and army digits, plane groups and truck classes,
// number form and heading range, the base area, the take-off point, the plane arrangement,
// spacing, paired guns, the two truck sets, Allied searchlights and the Axis siren 320. Every
// later check runs even after earlier failures, so one output can report many rules.
Violations CheckAirbase(const AirbaseRules& rules, const AirbaseOutput& output) {
    Violations found;
    auto fail = [&](const std::string& rule, const std::string& detail) {
        found.push_back({rule, rules.name + ": " + detail});
    };
    // The side decides the army digit, the gun classes and the gun, siren and searchlight ids
    // expected below.
    const bool axis = rules.side == Side::Axis;
    const std::string army = axis ? "2" : "1";

    const auto planes = ParseAll(output.planes, found);
    const auto nationTrucks = ParseAll(output.nationTrucks, found);
    const auto otherTrucks = ParseAll(output.otherTrucks, found);
    const auto lightGuns = ParseAll(output.lightGuns, found);
    const auto heavyGuns = ParseAll(output.heavyGuns, found);
    const auto sirens = ParseAll(output.sirens, found);
    const auto lights = ParseAll(output.searchLights, found);
    if (!found.empty()) return found;

    // The form of each kind of line.
    static const std::set<std::string> countryCodes{"", "ja", "it", "ro", "us", "gb", "fr", "rz"};
    // Plane lines end in a blank followed by one of the country codes; for the empty code, rest is
    // exactly one blank.
    for (const auto& plane : planes)
        if (!HasPrefix(plane.classPath, "vehicles.planes.Plane$") || plane.rest.empty() ||
            plane.rest[0] != ' ' || !countryCodes.count(plane.rest.substr(1)))
            fail("line grammar", "plane line \"" + plane.text + "\"");
    for (const auto* set : {&nationTrucks, &otherTrucks})
        for (const auto& truck : *set)
            if (!HasPrefix(truck.classPath, "vehicles.stationary.Stationary$") || !truck.rest.empty())
                fail("line grammar", "truck line \"" + truck.text + "\"");
    const std::string lightGun = axis ? "Flak30_20mm" : "Zenit25mm_1940";
    const std::string heavyGun = axis ? "Flak18_88mm" : "Zenit85mm_1939";
    // Gun lines may end in " 0" or nothing; the gun suffix rule below decides which of the two
    // each gun must have.
    for (const auto& gun : lightGuns)
        if (gun.classPath != "vehicles.artillery.Artillery$" + lightGun ||
            !(gun.rest.empty() || gun.rest == " 0"))
            fail("line grammar", "light gun line \"" + gun.text + "\"");
    for (const auto& gun : heavyGuns)
        if (gun.classPath != "vehicles.artillery.Artillery$" + heavyGun ||
            !(gun.rest.empty() || gun.rest == " 0"))
            fail("line grammar", "heavy gun line \"" + gun.text + "\"");
    for (const auto& siren : sirens)
        if (siren.classPath != "vehicles.stationary.Siren$SirenCity" || !siren.rest.empty())
            fail("line grammar", "siren line \"" + siren.text + "\"");
    for (const auto& light : lights)
        if (light.classPath != "vehicles.lights.Searchlight$SL_ManualBlue" || !light.rest.empty())
            fail("line grammar", "searchlight line \"" + light.text + "\"");

    // Only the Ardennes base's gun 281 carries a further field.
    for (const auto* set : {&lightGuns, &heavyGuns})
        for (const auto& gun : *set) {
            // Gun 281 of the base named Allied Ardennes must carry " 0", and every other gun must
            // not; both the light and the heavy set are checked.
            const bool wanted = rules.name == "Allied Ardennes" && gun.id == 281;
            if ((gun.rest == " 0") != wanted) fail("gun suffix", "gun line \"" + gun.text + "\"");
        }

    // Ids and army digits.
    std::vector<int> planeIds, wantedPlaneIds;
    for (const auto& plane : planes)
        planeIds.push_back(plane.id);
    // The expected plane ids are the runs joined in order; comparing whole vectors checks order
    // and count as well as membership.
    const auto runs = PlaneLayout(rules.planeLayout);
    for (const PlaneRun& run : runs)
        wantedPlaneIds.insert(wantedPlaneIds.end(), run.ids.begin(), run.ids.end());
    if (planeIds != wantedPlaneIds) fail("id plan", "plane ids are not those of layout " + rules.planeLayout);
    const TruckLayout trucks = TruckLayoutNamed(rules.truckLayout);
    // Each truck set must list its ids in exactly the layout's order; a failure is reported once
    // per set.
    for (const auto* set : {&nationTrucks, &otherTrucks}) {
        std::vector<int> ids;
        for (const auto& truck : *set)
            ids.push_back(truck.id);
        if (ids != trucks.order) fail("id plan", "truck ids are not those of layout " + rules.truckLayout);
    }
    // Each gun set holds six ids: 51 to 56 for the Axis, 281 to 286 for the Allies.
    const std::vector<int> gunIds = axis ? Ids(51, 56) : Ids(281, 286);
    for (const auto* set : {&lightGuns, &heavyGuns}) {
        std::vector<int> ids;
        for (const auto& gun : *set)
            ids.push_back(gun.id);
        if (ids != gunIds) fail("id plan", "gun ids");
    }
    std::vector<int> sirenIds, lightIds;
    for (const auto& siren : sirens)
        sirenIds.push_back(siren.id);
    for (const auto& light : lights)
        lightIds.push_back(light.id);
    if (sirenIds != (axis ? std::vector<int>{57, 320} : std::vector<int>{})) fail("id plan", "siren ids");
    if (lightIds != (axis ? Ids(58, 61) : Ids(298, 301))) fail("id plan", "searchlight ids");
    for (const auto* set : {&planes, &nationTrucks, &otherTrucks, &lightGuns, &heavyGuns, &sirens, &lights})
        for (const auto& line : *set) {
            // Siren 320 carries army 1 whatever the side, and every other line carries the side's
            // digit.
            const std::string wanted = line.id == 320 ? "1" : army;
            if (line.army != wanted) fail("army digit", "\"" + line.text + "\"");
        }

    // Plane groups and truck classes.
    for (const PlaneRun& run : runs)
        for (int id : run.ids)
            for (const auto& plane : planes)
                if (plane.id == id && plane.classPath != "vehicles.planes.Plane$" +
                                                             rules.groupClasses[std::size_t(run.group - 'A')])
                    fail("plane groups", "plane " + std::to_string(id) + " is not of group " + run.group);
    // A truck whose id the layout does not list, or whose class differs from the listed code,
    // breaks the truck classes rule.
    auto checkTruckClasses = [&](const std::vector<StaticLine>& set, const TruckClasses& classes) {
        for (const auto& truck : set) {
            auto wanted = classes.find(truck.id);
            if (wanted == classes.end() ||
                truck.classPath != "vehicles.stationary.Stationary$" + wanted->second)
                fail("truck classes", "\"" + truck.text + "\"");
        }
    };
    checkTruckClasses(nationTrucks, trucks.nationSet);
    checkTruckClasses(otherTrucks, trucks.otherSet);

    // Numbers: two decimals; headings within 200.00 to 715.00, left above 360 where they are.
    std::vector<const StaticLine*> all;
    for (const auto* set : {&planes, &nationTrucks, &otherTrucks, &lightGuns, &heavyGuns, &sirens, &lights})
        for (const auto& line : *set)
            all.push_back(&line);
    // At least one heading must exceed 360.00; an output in which every heading lies below a full
    // turn is reported as normalised.
    bool aboveFullTurn = false;
    for (const StaticLine* line : all) {
        if (!TwoDecimals(line->x) || !TwoDecimals(line->y) || !TwoDecimals(line->heading))
            fail("two decimals", "\"" + line->text + "\"");
        // The range is tested on the parsed value, so 200.00 and 715.00 themselves pass.
        if (line->fh() < 200.0 || line->fh() > 715.0) fail("heading range", "\"" + line->text + "\"");
        aboveFullTurn = aboveFullTurn || line->fh() > 360.0;
    }
    if (!aboveFullTurn) fail("headings not normalised", "no heading above 360.00");

    // The base area: the extremes of the base's own objects (siren 320 stands at the other base).
    std::vector<const StaticLine*> own;
    // Siren 320 is left out of the area because it stands at the other base.
    for (const StaticLine* line : all)
        if (line->id != 320) own.push_back(line);
    // Compares values as numbers but returns the winning text as written, so the area can be
    // matched against the rules' strings exactly. On ties the first line in order wins.
    auto extreme = [&](auto coordinate, bool largest) {
        const StaticLine* best = own.front();
        for (const StaticLine* line : own) {
            const double value = std::stod(coordinate(*line)), bestValue = std::stod(coordinate(*best));
            if (largest ? value > bestValue : value < bestValue) best = line;
        }
        return coordinate(*best);
    };
    auto xOf = [](const StaticLine& line) { return line.x; };
    auto yOf = [](const StaticLine& line) { return line.y; };
    const std::array<std::string, 4> area{extreme(xOf, false), extreme(xOf, true), extreme(yOf, false),
                                          extreme(yOf, true)};
    // All four extremes must equal the stated strings as text, so the same value written with
    // other decimals counts as a different area.
    if (area != rules.area)
        fail("base area", "objects span " + area[0] + "-" + area[1] + ", " + area[2] + "-" + area[3]);

    // The side's take-off point lies at the base: in its area or a few hundred metres outside.
    {
        // Distance outside the stated area along each axis, zero when the take-off coordinate lies
        // within it. For example, with area x 1000.00 to 2000.00 and take-off x 2300, dx is 300;
        // with dy 0 that passes the 400 limit, while dx 300 and dy 300 give 424 and fail.
        const double dx = std::max(
            {std::stod(rules.area[0]) - rules.takeOffX, 0.0, rules.takeOffX - std::stod(rules.area[1])});
        const double dy = std::max(
            {std::stod(rules.area[2]) - rules.takeOffY, 0.0, rules.takeOffY - std::stod(rules.area[3])});
        if (std::hypot(dx, dy) > 400.0)
            fail("take-off point by the base", "take-off point far from the base area");
    }

    // Planes: a run side by side with one heading, or scattered with headings of their own.
    for (const PlaneRun& run : runs) {
        // Members are taken in run order, so neighbours are compared as the layout lists them; ids
        // missing from the output are skipped.
        std::vector<const StaticLine*> members;
        for (int id : run.ids)
            for (const auto& plane : planes)
                if (plane.id == id) members.push_back(&plane);
        for (std::size_t at = 1; at < members.size(); ++at) {
            const StaticLine& a = *members[at - 1];
            const StaticLine& b = *members[at];
            // Scattered planes: each neighbouring pair must differ in written heading and stand at
            // least 30 apart.
            if (rules.scattered) {
                if (a.heading == b.heading)
                    fail("scattered planes",
                         "planes " + std::to_string(a.id) + " and " + std::to_string(b.id));
                if (Distance(a, b) < 30.0)
                    fail("objects apart", "planes " + std::to_string(a.id) + ", " + std::to_string(b.id));
            } else {
                // Side by side: neighbours share the same heading text and stand 25 to 60 apart,
                // both ends included.
                const double gap = Distance(a, b);
                if (a.heading != b.heading || gap < 25.0 || gap > 60.0)
                    fail("planes side by side", "planes " + std::to_string(a.id) + " and " +
                                                    std::to_string(b.id) + " of group " + run.group);
            }
        }
    }

    // Objects written together stand apart.
    for (const auto* truckSet : {&nationTrucks, &otherTrucks}) {
        // Everything written with one truck set: the planes, those trucks, the light guns, the
        // searchlights and, for the Axis, the first siren. Heavy guns stand at the light guns'
        // places, so including them would always fail.
        std::vector<const StaticLine*> together;
        for (const auto* set : {&planes, truckSet, &lightGuns, &lights})
            for (const auto& line : *set)
                together.push_back(&line);
        if (axis) together.push_back(&sirens.front());
        // Every pair closer than 8 fails; the check runs once per truck set, so a clash among
        // planes, guns or lights is reported twice.
        for (std::size_t i = 0; i < together.size(); ++i)
            for (std::size_t j = i + 1; j < together.size(); ++j)
                if (Distance(*together[i], *together[j]) < 8.0)
                    fail("objects apart",
                         std::to_string(together[i]->id) + " and " + std::to_string(together[j]->id));
    }

    // The light and the heavy form of a gun at one place.
    for (std::size_t gun = 0; gun < std::min(lightGuns.size(), heavyGuns.size()); ++gun) {
        // Guns are paired by position in their lists, not by id, and only up to the shorter list;
        // x, y, heading and rest must match as text.
        const StaticLine& light = lightGuns[gun];
        const StaticLine& heavy = heavyGuns[gun];
        if (light.x != heavy.x || light.y != heavy.y || light.heading != heavy.heading ||
            light.rest != heavy.rest)
            fail("light and heavy gun at one place", "gun " + std::to_string(light.id));
    }

    // The two truck sets.
    auto placeOf = [](const StaticLine& line) { return line.x + " " + line.y + " " + line.heading; };
    // Trucks are keyed by id so the two sets can be compared regardless of line order; if an id
    // repeats, the last line is kept.
    std::map<int, const StaticLine*> nationById, otherById;
    for (const auto& truck : nationTrucks)
        nationById[truck.id] = &truck;
    for (const auto& truck : otherTrucks)
        otherById[truck.id] = &truck;
    // Same places: every nation truck's id must appear in the other set with identical x, y and
    // heading text. Ids found only in the other set are left to the id plan.
    if (trucks.places == TruckPlaces::Same) {
        for (const auto& [id, truck] : nationById)
            if (!otherById.count(id) || placeOf(*truck) != placeOf(*otherById[id]))
                fail("truck places", "truck " + std::to_string(id) + " stands elsewhere in the other set");
    } else {
        // Reordered: at least one id must change place, and each multiset of places must hold
        // exactly one place the other lacks. For example, nation places {p, q, r} against other
        // places {q, r, s} leave p and s, which must then share a heading and lie within the
        // layout's move of each other.
        std::multiset<std::string> nationPlaces, otherPlaces;
        bool reordered = false;
        for (const auto& [id, truck] : nationById) {
            nationPlaces.insert(placeOf(*truck));
            if (otherById.count(id) && placeOf(*truck) != placeOf(*otherById[id])) reordered = true;
        }
        for (const auto& [id, truck] : otherById)
            otherPlaces.insert(placeOf(*truck));
        std::vector<std::string> onlyNation, onlyOther;
        std::set_difference(nationPlaces.begin(), nationPlaces.end(), otherPlaces.begin(), otherPlaces.end(),
                            std::back_inserter(onlyNation));
        std::set_difference(otherPlaces.begin(), otherPlaces.end(), nationPlaces.begin(), nationPlaces.end(),
                            std::back_inserter(onlyOther));
        if (!reordered) fail("truck places", "the two sets give the places to the ids in the same order");
        if (onlyNation.size() != 1 || onlyOther.size() != 1) {
            fail("truck places", "the two sets do not share all places but one");
        } else {
            // Reads x, y and heading back from the joined place text; a field that fails to parse
            // stays 0.
            auto parse = [](const std::string& place) {
                double x = 0, y = 0, heading = 0;
                std::sscanf(place.c_str(), "%lf %lf %lf", &x, &y, &heading);
                return std::array<double, 3>{x, y, heading};
            };
            const auto a = parse(onlyNation[0]), b = parse(onlyOther[0]);
            const double dx = std::abs(a[0] - b[0]), dy = std::abs(a[1] - b[1]);
            // With movedAlongXExactly, the x difference must equal the layout's distance within
            // 0.005 and y must be unchanged. For T1, 0.07 along x passes and 0.08 fails. Otherwise
            // any move up to the distance passes, including none.
            const bool near = trucks.movedAlongXExactly ? (std::abs(dx - trucks.moved) < 0.005 && dy == 0.0)
                                                        : std::hypot(dx, dy) <= trucks.moved;
            if (!near || a[2] != b[2]) fail("truck places", "the moved place is not beside its twin");
        }
    }

    // Allied searchlights stand by a gun.
    if (!axis)
        for (const auto& light : lights) {
            // Starts far above the 70 limit, so with no light guns every searchlight fails.
            double nearest = 1e9;
            for (const auto& gun : lightGuns)
                nearest = std::min(nearest, Distance(light, gun));
            if (nearest > 70.0) fail("searchlight by a gun", "searchlight " + std::to_string(light.id));
        }

    // Siren 320 beside the Allied base of the map.
    if (axis && sirens.size() == 2) {
        // Grammar failures in the Allied planes are dropped; unparsable lines simply leave the
        // distance search, and with no Allied plane at all the siren fails.
        Violations ignored;
        double nearest = 1e9;
        for (const auto& plane : ParseAll(output.alliedPlanesOfMap, ignored))
            nearest = std::min(nearest, Distance(sirens[1], plane));
        if (nearest > 400.0) fail("siren 320 beside the Allied base", "nearest Allied plane is far away");
    }
    return found;
}

// Ship lines must all be Tramps with two-decimal numbers and headings from 360 to 715. The count
// must then be four per wanted group, and each line must carry its group's first id plus its
// index, the group's army and its suffix. Finally, any two ships under 100 apart fail. A wrong
// count returns before the group and spacing checks.
Violations CheckShipLines(const ShippingCase& shipping, const std::vector<WantedGroup>& wanted) {
    Violations found;
    auto fail = [&](const std::string& rule, const std::string& detail) {
        found.push_back(
            {rule, shipping.map + " (" + shipping.base1Owner + ", " + shipping.base2Owner + "): " + detail});
    };
    const auto lines = ParseAll(shipping.lines, found);
    if (!found.empty()) return found;
    for (const auto& ship : lines) {
        if (ship.classPath != "ships.Ship$Tramp" ||
            !(ship.rest.empty() || ship.rest == " 0 2 1.0" || ship.rest == " 0"))
            fail("line grammar", "ship line \"" + ship.text + "\"");
        if (!TwoDecimals(ship.x) || !TwoDecimals(ship.y) || !TwoDecimals(ship.heading))
            fail("two decimals", "\"" + ship.text + "\"");
        if (ship.fh() < 360.0 || ship.fh() > 715.0) fail("ship heading range", "\"" + ship.text + "\"");
    }
    if (lines.size() != wanted.size() * 4) {
        fail("ship groups",
             std::to_string(lines.size()) + " lines for " + std::to_string(wanted.size()) + " groups");
        return found;
    }
    for (std::size_t group = 0; group < wanted.size(); ++group)
        for (int ship = 0; ship < 4; ++ship) {
            const StaticLine& line = lines[group * 4 + std::size_t(ship)];
            if (line.id != wanted[group].firstId + ship || line.army != wanted[group].army ||
                line.rest != wanted[group].suffix)
                fail("ship groups", "\"" + line.text + "\"");
        }
    for (std::size_t i = 0; i < lines.size(); ++i)
        for (std::size_t j = i + 1; j < lines.size(); ++j)
            if (Distance(lines[i], lines[j]) < 100.0)
                fail("ships apart",
                     "ships " + std::to_string(lines[i].id) + " and " + std::to_string(lines[j].id));
    return found;
}

// The place texts of up to four lines from firstLine; lines that do not parse are skipped, so
// fewer than four places may come back, and a start past the end gives none.
std::vector<std::string> Places(const std::vector<std::string>& lines, std::size_t firstLine) {
    std::vector<std::string> places;
    for (std::size_t line = firstLine; line < firstLine + 4 && line < lines.size(); ++line)
        if (auto parsed = ParseLine(lines[line]))
            places.push_back(parsed->x + " " + parsed->y + " " + parsed->heading);
    return places;
}

// Ships of different anchorages must stand at least 100 apart; ships of the same anchorage are not
// compared with each other here.
Violations CheckAnchoragesApart(const std::map<std::string, std::vector<std::string>>& anchorages) {
    Violations found;
    std::vector<std::pair<std::string, StaticLine>> ships;
    for (const auto& [name, places] : anchorages)
        for (const std::string& place : places) {
            StaticLine ship;
            std::istringstream fields(place);
            // Reads three blank-separated fields; the rest of the StaticLine keeps its defaults,
            // and Distance uses only fx and fy.
            fields >> ship.x >> ship.y >> ship.heading;
            ships.push_back({name, ship});
        }
    for (std::size_t i = 0; i < ships.size(); ++i)
        for (std::size_t j = i + 1; j < ships.size(); ++j)
            if (ships[i].first != ships[j].first && Distance(ships[i].second, ships[j].second) < 100.0)
                found.push_back({"ships apart", ships[i].first + " and " + ships[j].first + " share waters"});
    return found;
}

// Each quoted line must appear verbatim somewhere in written; neither order nor repeats are
// checked.
Violations CheckQuotedLines(const std::vector<std::string>& written,
                            const std::vector<std::string>& quoted, const std::string& where) {
    Violations found;
    for (const std::string& line : quoted)
        if (std::find(written.begin(), written.end(), line) == written.end())
            found.push_back({"quoted lines", where + ": \"" + line + "\" is missing"});
    return found;
}

// Over every parsable line, each three-decimal value must appear as some x, y or heading, and the
// written headings must reach exactly 200.00 at the low end and 715.00 at the high end.
Violations CheckNumberSpread(const std::vector<std::string>& written) {
    Violations found;
    std::set<std::string> numbers;
    // Any heading below 999 replaces the start of lowest; both variables keep the written text of
    // the extreme heading, not its parsed value.
    std::string lowest = "999.00", highest = "0.00";
    for (const std::string& text : written)
        if (auto line = ParseLine(text)) {
            // x, y and heading go into one set, so a three-decimal value counts wherever it
            // stands.
            numbers.insert({line->x, line->y, line->heading});
            if (line->fh() < std::stod(lowest)) lowest = line->heading;
            if (line->fh() > std::stod(highest)) highest = line->heading;
        }
    for (const std::string& value : ThreeDecimalValues())
        if (!numbers.count(value)) found.push_back({"three-decimal values", value + " stands nowhere"});
    if (lowest != "200.00" || highest != "715.00")
        found.push_back({"heading range reached", "headings run from " + lowest + " to " + highest});
    return found;
}

// Each target id must be the id of some parsable line in unionLines; ids beyond the targets are
// allowed.
Violations CheckTargetIds(const std::vector<std::string>& unionLines, const std::vector<int>& targets,
                          const std::string& where) {
    Violations found;
    std::set<int> placed;
    for (const std::string& text : unionLines)
        if (auto line = ParseLine(text)) placed.insert(line->id);
    for (int id : targets)
        if (!placed.count(id))
            found.push_back({"target ids placed", where + ": " + std::to_string(id) + " is not placed"});
    return found;
}

// Records the first places seen for an anchorage in the caller's map; later calls for the same
// anchorage must pass identical places in the same order. emplace leaves an existing entry
// unchanged, so the first call always passes and fixes what later calls are held to.
Violations CheckSharedAnchorage(std::map<std::string, std::vector<std::string>>& anchorages,
                                const std::string& anchorage, const std::vector<std::string>& places,
                                const std::string& where) {
    auto [known, added] = anchorages.emplace(anchorage, places);
    if (added || known->second == places) return {};
    return {{"shared anchorages", where + ": the ships of " + anchorage + " stand elsewhere"}};
}

}  // namespace sortiva::rules
