/*
 * Checks the program's airbase traffic-circuit tables against rules written out here. CircuitRules
 * gives one rule per circuit: side, maps, base or nation, line count, altitude/speed text,
 * coordinate bounds and a loop shape. CircuitFaults needs a circuit's lines and the base's
 * take-off and landing points. FindCircuit and BasePoints supply these from the same rule. Both
 * look up the rule's first map through SameMap, so that map decides which table row and which base
 * lines are used.
 */
#include "data/traffic_circuit_rules.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "generator/flight_groups/takeoff_landing_table.h"

namespace sortiva::rules {
namespace {

// Both fields must agree; a name that matches on entry but differs in fixed name counts as another
// map.
bool SameMap(const MapName& a, const MapName& b) {
    return a.entry == b.entry && a.fixedName == b.fixedName;
}

// True when any name of the row's map group is the same map as `map`; an empty group holds none.
bool RowHolds(const MapGroup& maps, const MapName& map) {
    const auto names = maps.names();
    return std::any_of(names.begin(), names.end(), [&](const MapName& name) { return SameMap(name, map); });
}

// One line's wanted waypoint kind (NORMFLY or GATTACK) with its altitude and speed as whole
// numbers.
struct Expected {
    std::string kind;
    int altitude, speed;
};

// "500/300, 5 x 1200/400, attack 2500/280" as one entry a line.
std::vector<Expected> ExpectedLines(const std::string& text) {
    std::vector<Expected> out;
    // Each match is one comma-separated item: an optional repeat count "N x ", an optional "attack
    // " that marks a GATTACK line, then altitude/speed, ended by a comma or the end of the text.
    // For "500/300, 5 x 1200/400, attack 2500/280" this yields 1 + 5 + 1 = 7 entries, the last a
    // GATTACK at 2500 and 280.
    static const std::regex item(R"(\s*(?:(\d+) x )?(attack )?(\d+)/(\d+)\s*(?:,|$))");
    for (std::sregex_iterator at(text.begin(), text.end(), item), end; at != end; ++at) {
        const std::smatch& m = *at;
        const int count = m[1].matched ? std::stoi(m[1]) : 1;
        for (int i = 0; i < count; ++i)
            out.push_back({m[2].matched ? "GATTACK" : "NORMFLY", std::stoi(m[3]), std::stoi(m[4])});
    }
    return out;
}

double Distance(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Rounds to the nearest whole metre for fault texts, e.g. 1234.6 gives "1235 m".
std::string Metres(double value) {
    return std::to_string(std::lround(value)) + " m";
}

// A table line not of the waypoint form gives the point (0, 0) rather than no point, so BasePoints
// can always return two points.
Point TablePoint(std::string_view line) {
    return LinePoint(line).value_or(Point{0, 0});
}

}  // namespace

// Copies the shape and stretches each range outward by `by` at both ends, e.g.
// europeanShape.widened(100) accepts a first point 900 to 20200 m from the take-off.
CircuitShape CircuitShape::widened(double by) const {
    CircuitShape out = *this;
    out.first = {first.first - by, first.second + by};
    out.last = {last.first - by, last.second + by};
    // The farthest and path limits are widened only when set, so a limit of 0 stays unchecked
    // instead of becoming a small positive bound.
    if (farthest > 0) out.farthest += by;
    if (path.second > 0) out.path = {path.first - by, path.second + by};
    return out;
}

// Each shape is {first point's range from the take-off, last point's range from the landing,
// farthest any point may lie from the take-off, path length range}, all in metres.
const CircuitShape europeanShape{{1000, 20100}, {2700, 52800}, 73000, {52000, 220000}};
const CircuitShape wideShape{{3200, 86200}, {5500, 75800}, 260000, {108000, 700000}};
// The Pacific maps' circuits are held by their bounds; their first and last points lie near the base
// as the wide maps' do.
const CircuitShape pacificShape{{3200, 86200}, {5500, 75800}, 0, {0, 0}};

std::optional<Point> LinePoint(std::string_view line) {
    // The whole line must be two spaces, an upper-case kind, x and y with exactly two decimals,
    // then a space and anything after it; e.g. "  NORMFLY 1200.50 -300.00 500.00 300.00" gives
    // {1200.5, -300}.
    static const std::regex form(R"(  [A-Z]+ (-?\d+\.\d\d) (-?\d+\.\d\d) .*)");
    std::match_results<std::string_view::const_iterator> m;
    if (!std::regex_match(line.begin(), line.end(), m, form)) return std::nullopt;
    return Point{std::stod(m[1].str()), std::stod(m[2].str())};
}

std::vector<std::string> CircuitFaults(const CircuitRule& rule, core::TableLines lines, Point takeOff,
                                       Point landing, int speed) {
    std::vector<std::string> faults;
    const std::vector<Expected> expected = ExpectedLines(rule.altitudes);
    // A rule whose altitude text expands to another count than rule.lines is reported itself, but
    // the lines are still checked against as many expected entries as there are.
    if (int(expected.size()) != rule.lines) faults.push_back("the rule's altitudes count other lines");
    // With the wrong number of lines, kinds and shape cannot be paired with the rule line by line,
    // so checking stops here with the faults found so far.
    if (int(lines.size()) != rule.lines) {
        faults.push_back(std::to_string(lines.size()) + " lines, not " + std::to_string(rule.lines));
        return faults;
    }
    // Altitude and speed must be whole numbers written with ".00". Group 6 keeps everything after
    // the speed, so a line with no further field has an empty tail, which meets the default empty
    // suffix.
    static const std::regex form(R"(  (NORMFLY|GATTACK) (-?\d+\.\d\d) (-?\d+\.\d\d) (\d+)\.00 (\d+)\.00(.*))");
    std::vector<Point> points;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string line(lines[i]);
        std::smatch m;
        // A line of another form is reported and adds no point, which later skips the bounds and
        // shape checks.
        if (!std::regex_match(line, m, form)) {
            faults.push_back("line " + std::to_string(i + 1) + " of another form: " + line);
            continue;
        }
        points.push_back({std::stod(m[2]), std::stod(m[3])});
        // Lines past the expected list, which exist only when the altitude text counts fewer,
        // still give a point for the shape but have no kind, altitude or speed to meet.
        if (i >= expected.size()) continue;
        const Expected& want = expected[i];
        // A non-zero `speed` overrides every line's wanted speed, e.g. speed 300 makes a "500/350"
        // entry want 300 while its altitude 500 is still checked.
        const int wantSpeed = speed ? speed : want.speed;
        if (m[1] != want.kind || std::stoi(m[4]) != want.altitude || std::stoi(m[5]) != wantSpeed)
            faults.push_back("line " + std::to_string(i + 1) + " is not " + want.kind + " " +
                             std::to_string(want.altitude) + "/" + std::to_string(wantSpeed) + ": " + line);
        const std::string tail = m[6];
        // A GATTACK line may end in "  Bridge150 0" instead of the rule's suffix; any other tail
        // must equal the suffix exactly, e.g. " &0" for the Axis Burma circuit.
        const bool attackTarget = want.kind == "GATTACK" && tail == "  Bridge150 0";
        if (tail != rule.suffix && !attackTarget)
            faults.push_back("line " + std::to_string(i + 1) + " ends in \"" + tail + "\"");
    }
    // Only when every line parsed are there points for all lines; otherwise the bounds and shape
    // would be judged on part of the loop, so they are skipped.
    if (points.size() != lines.size()) return faults;

    auto [xMin, xMax] = std::minmax_element(points.begin(), points.end(),
                                            [](Point a, Point b) { return a.x < b.x; });
    auto [yMin, yMax] = std::minmax_element(points.begin(), points.end(),
                                            [](Point a, Point b) { return a.y < b.y; });
    // The order matches rule.bounds: smallest x, largest x, smallest y, largest y. Each must match
    // the rule to within 0.001.
    const std::array<double, 4> bounds{xMin->x, xMax->x, yMin->y, yMax->y};
    for (int i = 0; i < 4; ++i)
        if (std::abs(bounds[i] - rule.bounds[i]) > 0.001)
            faults.push_back("bound " + std::to_string(i + 1) + " is " + std::to_string(bounds[i]) + ", not " +
                             std::to_string(rule.bounds[i]));

    const CircuitShape& shape = rule.shape;
    // The first point is measured from the take-off point and the last from the landing point,
    // each against its own inclusive range; unlike farthest and path, these two ranges are checked
    // even when 0.
    const double first = Distance(points.front(), takeOff), last = Distance(points.back(), landing);
    if (first < shape.first.first || first > shape.first.second)
        faults.push_back("first point " + Metres(first) + " from the take-off");
    if (last < shape.last.first || last > shape.last.second)
        faults.push_back("last point " + Metres(last) + " from the landing");
    // Every point farther than the limit from the take-off adds its own fault, so one stray
    // stretch can give several faults.
    if (shape.farthest > 0)
        for (Point p : points)
            if (Distance(p, takeOff) > shape.farthest)
                faults.push_back("a point " + Metres(Distance(p, takeOff)) + " from the take-off");
    // The path sums straight segments between consecutive points, e.g. (0,0), (3,4), (3,10) gives
    // 5 + 6 = 11 m; it is not closed back to the first point.
    double path = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        path += Distance(points[i - 1], points[i]);
    // An upper path limit of 0 turns the whole path check off, as in pacificShape.
    if (shape.path.second > 0 && (path < shape.path.first || path > shape.path.second))
        faults.push_back("a path of " + Metres(path));
    return faults;
}

// Rows come from the table of the rule's side, and the row taken is the first that holds the
// rule's first map, so `rule.maps` must not be empty.
const TrafficCircuit* FindCircuit(const CircuitRule& rule) {
    const auto rows = rule.side == Army::Allied ? AlliedTrafficCircuits() : AxisTrafficCircuits();
    const TrafficCircuitRow* found = nullptr;
    for (const TrafficCircuitRow& row : rows)
        if (RowHolds(row.maps, rule.maps.front())) {
            found = &row;
            break;
        }
    if (!found) return nullptr;
    // Every other map of the rule must share that row; if one lies in another row, the rule names
    // no single circuit and null is returned.
    for (const MapName& map : rule.maps)
        if (!RowHolds(found->maps, map)) return nullptr;
    // Base 2 takes the row's second-base circuit whatever the nation; bases 0 and 1 fall through
    // to the nation test.
    if (rule.base == 2) return &found->base2;
    // Nation -1 asks for the circuit of the other nations. Any other nation must equal the row's
    // nation, so a rule with nation 0 needs a row whose nation is 0.
    if (rule.nation == -1) return &found->otherNations;
    if (rule.nation != found->nation) return nullptr;
    return &found->circuit;
}

// The first map is sought in the base-pair table first, where the side picks the Allied or Axis
// lines and the base number is ignored. Only a map absent there is sought in the two-base table,
// where base 2 picks the second base and any other base the first.
std::pair<Point, Point> BasePoints(const CircuitRule& rule) {
    const MapName& map = rule.maps.front();
    for (const BasePairLines& row : BasePairTable())
        if (SameMap(row.map, map))
            return rule.side == Army::Allied
                       ? std::pair{TablePoint(row.alliedTakeOff), TablePoint(row.alliedLanding)}
                       : std::pair{TablePoint(row.axisTakeOff), TablePoint(row.axisLanding)};
    for (const TwoBaseLines& row : TwoBaseTable())
        if (SameMap(row.map, map))
            return rule.base == 2 ? std::pair{TablePoint(row.base2TakeOff), TablePoint(row.base2Landing)}
                                  : std::pair{TablePoint(row.base1TakeOff), TablePoint(row.base1Landing)};
    // A map in neither table gives two (0, 0) points, which then serve as take-off and landing for
    // the distance checks.
    return {};
}

// Wraps CircuitRule's aggregate form so the table below can give maps as a braced list and leave
// the suffix out when it is empty.
CircuitRule Rule(Army side, std::vector<MapName> maps, int base, int nation, int lines, std::string altitudes,
                 std::array<double, 4> bounds, const CircuitShape& shape, std::string suffix) {
    return CircuitRule{side, std::move(maps), base, nation, lines, std::move(altitudes), bounds, shape, std::move(suffix)};
}

std::vector<CircuitRule> CircuitRules() {
    // Short aliases keep each rule on one or two lines: X is Axis, L is Allied, and E, W and P are
    // the European, wide and Pacific shapes.
    const Army X = Army::Axis, L = Army::Allied;
    const CircuitShape& E = europeanShape;
    const CircuitShape& W = wideShape;
    const CircuitShape& P = pacificShape;
    // Both Normandy maps are given by fixed name; they share the Axis circuit of map 213 but have
    // an Allied rule of their own.
    const MapName normandyMarch("Normandy March (Brit Base)"), normandyJanuary("Normandy January (Brit Base)");
    // CircuitFaults compares each rule's line count with the number of entries its altitude text
    // expands to, e.g. Axis 203 gives 1 + 5 + 1 = 7 and Allied 208 gives 1 + 1 + 5 + 1 + 1 = 9,
    // both matching their counts.
    return {
        // The European maps, Axis.
        Rule(X, {203}, 0, 0, 7, "500/300, 5 x 1200/400, 600/350", {54873.94, 87576.16, 51535.09, 73700.53}, E),
        Rule(X, {204}, 0, 0, 10, "500/300, 8 x 1500/450, 600/300", {44213.73, 81511.11, 91817.17, 122866.03}, E),
        Rule(X, {207}, 0, 0, 8, "500/350, 6 x 1500/400, 600/300", {12195.37, 66830.44, 73584.03, 94088.81}, E),
        Rule(X, {208}, 0, 0, 9, "800/350, 7 x 1500/450, 800/300", {3730.41, 62443.83, 136324.39, 192361.64}, E),
        Rule(X, {211, 210}, 0, 0, 9,
         "500/280, 1000/280, 2500/280, attack 2500/280, 3 x 2500/280, 1000/280, 500/280",
         {69657.46, 119840.21, 24020.03, 75940.84}, E),
        Rule(X, {224, 225}, 0, 0, 10, "2000/300, 8 x 2300/300, 500/300", {2324.74, 55380.79, 24667.81, 38118.07}, E),
        Rule(X, {213, normandyMarch, normandyJanuary}, 0, 0, 12, "500/350, 1000/450, 8 x 1500/450, 1000/350, 500/300",
         {40640.20, 75846.83, 22419.22, 82587.34}, E),
        Rule(X, {215}, 0, 0, 9, "800/350, 7 x 1200/400, 800/300", {29024.63, 49085.92, 9643.15, 44862.85}, E),
        Rule(X, {214}, 0, 0, 6, "5 x 1500/400, 500/350", {10385.25, 36497.05, 10845.65, 33410.78}, E),
        Rule(X, {220, 221}, 0, 0, 9, "800/350, 6 x 2500/400, 1500/400, 800/300",
         {6726.90, 70924.88, 102029.18, 162724.15}, E),
        Rule(X, {219}, 0, 0, 7, "500/350, 5 x 2000/380, 1000/350", {54041.97, 117312.49, 93787.27, 156373.05}, E),
        Rule(X, {205}, 0, 0, 8, "500/350, 6 x 1200/400, 500/300", {4885.32, 44215.47, 1439.23, 27859.45}, E),
        // The European maps, Allied.
        Rule(L, {203}, 0, 0, 8, "500/350, 6 x 1200/400, 600/300", {11079.51, 43571.88, 4795.96, 26573.27}, E),
        Rule(L, {204}, 0, 157, 10, "10 x 200/300", {41051.50, 79937.89, 17535.96, 75128.73}, E),
        Rule(L, {204}, 0, -1, 10, "300/300, 8 x 600/400, 200/300", {41051.50, 79937.89, 17535.96, 75128.73}, E),
        Rule(L, {207}, 0, 0, 11, "500/300, 9 x 1300/400, 500/300", {26493.28, 80276.17, 17628.84, 63443.89}, E),
        Rule(L, {208}, 0, 0, 9, "800/300, 1400/400, 5 x 2000/400, 800/300, 1400/250",
         {44438.62, 115665.64, 97012.16, 163785.51}, E),
        Rule(L, {211, 210}, 0, 0, 6, "500/300, 1200/350, attack 1800/350, 1800/350, 800/350, 500/280",
         {30810.76, 73680.76, 71277.35, 100042.82}, E),
        Rule(L, {224, 225}, 0, 0, 8, "500/300, 1200/300, 500/300, 4 x 1200/300, 500/300",
         {1581.86, 55075.87, 1420.69, 21412.37}, E),
        Rule(L, {213}, 0, 0, 12, "500/350, 9 x 1200/450, 800/350, 500/300", {1565.02, 44925.19, 36208.99, 98525.19}, E),
        Rule(L, {normandyMarch, normandyJanuary}, 0, 0, 10, "500/350, 6 x 1200/450, 1200/350, 2 x 1200/300",
         {18801.52, 104352.52, 74534.71, 94009.61}, E),
        Rule(L, {215}, 0, 0, 9, "800/350, 7 x 1500/400, 800/300", {771.08, 23286.75, 7505.22, 47704.42}, E),
        Rule(L, {220, 221}, 0, 0, 9, "7 x 1650/400, 800/350, 500/300", {34565.85, 119059.30, 65560.53, 136859.53}, E),
        Rule(L, {219}, 0, 0, 7, "500/350, 5 x 1600/350, 800/350", {74560.99, 125024.51, 65458.40, 142652.46}, E),
        Rule(L, {205}, 0, 0, 7, "500/350, 5 x 1500/350, 500/300", {463.67, 41021.06, 25549.63, 48020.25}, E),
        Rule(L, {214}, 0, 0, 5, "5 x 1350/350", {16398.39, 41330.12, 22361.45, 40713.25}, E),
        // The Pacific maps: Pacific per side, the single bases and the variable bases for both sides.
        Rule(X, {216, 217}, 0, 0, 7, "500/300, 6 x 1000/300", {22223.13, 47308.99, 30600.57, 46506.31}, P),
        Rule(L, {216, 217}, 0, 0, 5, "500/300, 4 x 1000/300", {9746.50, 27672.33, 2571.83, 24111.42}, P),
        Rule(X, {223}, 0, 0, 13, "500/300, 12 x 1200/350", {-133216.02, 196406.46, -157595.83, 158011.91}, P),
        Rule(X, {218}, 0, 0, 8, "1000/300, 2000/300, 500/295, 2000/300, 500/295, 2 x 2000/300, 300/300",
         {-134951.28, 258793.96, -87302.65, 236515.57}, P),
        Rule(X, {209}, 0, 0, 8, "8 x 1200/350", {-51952.79, 276870.61, 11895.86, 207143.13}, P),
        Rule(X, {222}, 0, 0, 10, "8 x 2000/350, 2 x 500/300", {-252857.31, 380460.42, -195842.02, 289069.14}, P),
        Rule(X, {206}, 0, 0, 13, "13 x 1200/350", {11635.78, 155824.34, 3604.71, 88020.44}, P),
        Rule(X, {212}, 1, 0, 8, "1000/350, 2000/350, 4 x 2600/350, 2000/350, 1000/350",
         {15911.72, 128126.55, 136473.73, 215376.27}, P),
        Rule(X, {212}, 2, 0, 12, "6 x 1500/350, 4 x 2700/350, 2500/350, 800/350",
         {54305.85, 257172.55, 124288.91, 236957.95}, P),
        Rule(X, {"Okinawa"}, 1, 0, 8, "8 x 500/300", {2689.26, 145399.77, 9218.82, 78198.66}, P),
        Rule(X, {"Okinawa"}, 2, 0, 7, "7 x 500/300", {16605.36, 183486.53, 47033.67, 133397.44}, P),
        Rule(X, {"Kyushu"}, 1, 0, 8, "2 x 2500/300, 500/300, 2 x 2500/300, 500/300, 2500/300, 500/300",
         {53929.79, 251447.31, 17838.67, 184237.49}, P),
        Rule(X, {"Kyushu"}, 2, 0, 10, "8 x 2000/300, 1000/300, 500/300", {10065.15, 271639.49, 201012.55, 327530.93}, P),
        Rule(X, {"The Slot 1944"}, 1, 0, 7, "1500/300, 6 x 2000/300", {112518.56, 382284.19, 185378.37, 357766.41}, P),
        Rule(X, {"The Slot 1944"}, 2, 0, 5, "5 x 1500/300", {85603.43, 374269.94, 174029.54, 387560.04}, P),
        Rule(X, {"Sakishima"}, 1, 0, 7, "1000/300, 4 x 2000/350, 1500/300, 1000/300",
         {35863.66, 236020.89, 119529.80, 264529.27}, P),
        Rule(X, {"Sakishima"}, 2, 0, 7, "1000/350, 4 x 1500/350, 1000/300, 500/300",
         {37892.18, 277499.61, 79799.99, 234269.47}, P),
        // The 1946 and mod maps, Axis.
        Rule(X, {"Burma"}, 0, 0, 6, "3 x 1500/350, 500/350, 1200/350, 500/350", {5171.08, 93619.10, 53413.59, 90472.29},
         W, " &0"),
        Rule(X, {"Italy (Fiction)"}, 0, 0, 10, "4 x 1200/350, 1800/350, 5 x 1200/350",
         {4819.99, 142971.29, 9961.26, 130440.53}, W),
        Rule(X, {"Norway Winter", "Norway"}, 0, 0, 6, "5 x 2500/350, 1500/350", {10320.81, 90897.61, 75631.75, 132742.32}, W),
        Rule(X, {"Desert Online"}, 0, 0, 8, "7 x 1500/350, 1000/350", {46571.68, 80626.20, 11811.45, 62467.55}, W),
        Rule(X, {"M.T.O"}, 0, 0, 11, "500/300, 1500/350, 7 x 2000/350, 1000/350, 500/300",
         {723.73, 133769.80, 88498.73, 173537.23}, W),
        Rule(X, {"Kiev"}, 0, 0, 5, "5 x 2000/350", {30466.71, 135249.41, 25629.80, 149774.52}, W),
        Rule(X, {"Manchuria"}, 0, 0, 6, "5 x 2500/350, 1000/350", {98442.40, 243403.13, 47292.15, 163980.40}, W),
        Rule(X, {"Slovakia Winter", "Slovakia"}, 0, 0, 8, "1000/300, 4 x 2000/300, 3000/300, 2000/300, 1000/300",
         {30088.84, 122905.25, 40631.06, 121857.67}, W),
        Rule(X, {"Bessarabia"}, 0, 0, 6, "2 x 1500/350, 2 x 2500/350, 2 x 1000/350",
         {18739.56, 205416.40, 61415.99, 204372.97}, W),
        Rule(X, {"Murmansk Summer", "Murmansk Winter"}, 0, 0, 5, "5 x 1200/350",
         {122140.11, 284991.31, 28684.02, 236566.04}, W),
        Rule(X, {"Singapore"}, 0, 0, 7, "7 x 2000/350", {66201.52, 377466.69, 72183.12, 219986.34}, W),
        Rule(X, {"Channel - kt"}, 0, 0, 7, "500/300, 2 x 1500/350, 3 x 2000/350, 1000/350",
         {1030.23, 50786.59, 12079.28, 49452.36}, W),
        Rule(X, {"Malta"}, 0, 0, 8, "8 x 1500/350", {3014.90, 143045.05, 43198.40, 197741.61}, W),
        Rule(X, {"Malvinas/Falklands"}, 0, 0, 8, "1000/350, 1500/350, 1000/350, 4 x 1500/350, 1000/300",
         {21335.58, 216716.53, 122228.10, 235714.11}, W),
        Rule(X, {"Sardegna"}, 0, 0, 10, "2000/300, 9 x 2000/350", {17171.83, 81187.12, 5364.12, 96915.85}, W),
        Rule(X, {"Darwin"}, 0, 0, 6, "5 x 2000/350, 1500/350", {2925.01, 72047.65, 33953.05, 77285.21}, W),
        // The 1946 and mod maps, Allied.
        Rule(L, {"Burma"}, 0, 0, 8, "4 x 2000/350, 2 x 500/350, 2 x 2000/350", {11602.35, 128578.31, 20085.18, 77523.72}, W),
        Rule(L, {"Italy (Fiction)"}, 0, 0, 6, "6 x 1800/350", {10121.14, 97670.52, 2570.26, 78232.19}, W),
        Rule(L, {"Norway Winter", "Norway"}, 0, 0, 4, "4 x 500/350", {4383.57, 76619.96, 27285.67, 89909.39}, W),
        Rule(L, {"Desert Online"}, 0, 0, 6, "5 x 2000/350, 1000/350", {5876.53, 44443.27, 18962.90, 61956.73}, W),
        Rule(L, {"M.T.O"}, 0, 0, 9, "1000/300, 1500/350, 5 x 2000/350, 1000/350, 500/300",
         {6805.26, 164577.25, 112236.49, 202286.29}, W),
        Rule(L, {"Kiev"}, 0, 0, 9, "9 x 1500/350", {63058.88, 207856.99, 11677.76, 190206.98}, W),
        Rule(L, {"Manchuria"}, 0, 0, 7, "6 x 1500/350, 800/350", {17994.34, 184287.94, 5911.52, 115917.18}, W),
        Rule(L, {"Slovakia Winter", "Slovakia"}, 0, 0, 7, "1500/300, 2500/300, 3000/300, 2500/300, 2 x 3000/300, 1000/300",
         {18486.49, 109557.10, 6362.43, 84808.73}, W),
        Rule(L, {"Bessarabia"}, 0, 0, 7, "1800/350, 5 x 2800/350, 1000/350", {95947.64, 250904.28, 64393.81, 240541.10}, W),
        Rule(L, {"Murmansk Summer", "Murmansk Winter"}, 0, 0, 4, "4 x 2500/350",
         {48541.82, 206377.17, 79052.15, 239620.86}, W),
        Rule(L, {"Singapore"}, 0, 0, 11, "9 x 2500/350, 2 x 1500/350", {97137.08, 396796.21, 5195.52, 128707.35}, W),
        Rule(L, {"Channel - kt"}, 0, 0, 7, "1000/350, 6 x 1500/350", {5913.34, 49090.35, 2672.86, 46985.10}, W),
        Rule(L, {"Malta"}, 0, 0, 11, "1000/300, 4 x 2500/350, 2 x 1000/350, 3 x 2500/350, 1000/350",
         {2368.76, 138624.37, 25972.44, 200630.31}, W),
        Rule(L, {"Malvinas/Falklands"}, 0, 0, 10, "1000/350, 8 x 2500/350, 1000/350",
         {8996.35, 179469.64, 67019.84, 243752.63}, W),
        Rule(L, {"Sardegna"}, 0, 0, 12, "1500/300, 11 x 3000/350", {16664.17, 68595.55, 3808.95, 99067.17}, W),
        Rule(L, {"Darwin"}, 0, 0, 6, "6 x 1500/350", {2128.06, 83880.17, 4449.58, 75840.61}, W),
    };
}

}  // namespace sortiva::rules
