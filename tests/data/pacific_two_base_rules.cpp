/*
 * Builds, for nine Pacific bases, the tables of places and headings their generated static lines
 * must match, and checks parsed runs against them. TwoBasesUnderTest hands out the tables,
 * TwoBaseRuns gathers the text runs for one owner, and CheckTwoBase parses each run, hands it to
 * CheckRun, then compares every run with the first one slot by slot. CheckRun cuts a run into six
 * groups by fixed counts and checks frames, range ends, the siren, searchlight distances and
 * quoted places. CheckHeadings applies each group's heading rule. Every finding is appended to one
 * shared Violations list, tagged with its rule's name, and checking goes on after it.
 */
#include "data/pacific_two_base_rules.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "data/mod_map_airbase_tables.h"
#include "data/pacific_airbase_tables.h"
#include "support/airbase_runs.h"

namespace sortiva::rules {
namespace {

// Builds a run of identical slots, e.g. Same("630.00", 5) gives the headings of guns 2 to 6.
std::vector<std::string> Same(const std::string& heading, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), heading);
}

// Concatenates the parts in order, so an exact list reads slot by slot as the lines are written.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Fills only `exact`, so CheckHeadings judges each heading by its position alone and never reaches
// the counted, allowed or range tests.
HeadingRule Exact(std::vector<std::string> headings) {
    return {std::move(headings), {}, {}, {}, {}, {}};
}

// Leaves `exact` and `allowed` empty. Counted headings are tested before the range, so they may
// lie outside it or carry other decimals.
HeadingRule Range(const char* low, const char* high, std::vector<std::string> endings,
                  std::map<std::string, int> counted = {}) {
    return {{}, std::move(counted), {}, low, high, std::move(endings)};
}

// Guns: gun 1 "360.00", guns 2 to 6 "630.00"; searchlights "360.00".
const HeadingRule gunHeadings = Exact(Join({{"360.00"}, Same("630.00", 5)}));
const HeadingRule lightHeadings = Exact(Same("360.00", 4));

// Bounds are inclusive, so a line exactly on a frame edge is inside; the range-ends check relies
// on this.
bool Inside(const Frame& frame, double x, double y) {
    return frame[0] <= x && x <= frame[1] && frame[2] <= y && y <= frame[3];
}

// The decimals of a heading text as written: ".10", ".100", ".00".
bool EndsAs(const std::string& heading, const std::string& ending) {
    // The ending runs from the first point to the end of the text, so "309.100" ends in ".100" and
    // not ".10". A heading with no point fits no ending.
    const std::size_t point = heading.find('.');
    return point != std::string::npos && heading.substr(point) == ending;
}

void CheckHeadings(const GroupRule& group, const std::vector<StaticLine>& lines, const std::string& where,
                   Violations& found) {
    const HeadingRule& rule = group.headings;
    std::map<std::string, int> counted;
    std::set<std::string> present;
    // The tests run in a fixed order: exact, counted, allowed, range. The first one that applies
    // decides. A heading that none applies to is reported.
    for (std::size_t at = 0; at < lines.size(); ++at) {
        const std::string& heading = lines[at].heading;
        present.insert(heading);
        bool fits = false;
        if (!rule.exact.empty()) {
            // Under an exact rule each slot has its own text, and any line past the end of the
            // list fails.
            fits = at < rule.exact.size() && heading == rule.exact[at];
        } else if (rule.counted.contains(heading)) {
            fits = true;
            ++counted[heading];
        } else if (std::find(rule.allowed.begin(), rule.allowed.end(), heading) != rule.allowed.end()) {
            fits = true;
        } else if (!rule.low.empty()) {
            // The range compares numbers but also needs a written ending. For example, "254.10"
            // lies between "219.10" and "489.10" and ends in ".10", so it fits; "254.100" would
            // fail on its ending.
            const double value = std::stod(heading);
            fits = std::stod(rule.low) <= value && value <= std::stod(rule.high) &&
                   std::any_of(rule.endings.begin(), rule.endings.end(),
                               [&](const std::string& ending) { return EndsAs(heading, ending); });
        }
        if (!fits) found.push_back({"headings", where + " " + group.name + ": " + lines[at].text});
    }
    // Map equality asks that each counted heading stands exactly its number of times. Sakishima
    // base 2 trucks need exactly eight "545.00", so seven or nine are reported. A counted heading
    // missing altogether also breaks equality.
    if (counted != rule.counted && rule.exact.empty())
        found.push_back({"headings", where + " " + group.name + ": the counted headings are not all there"});
    // The two ends are matched as text, so the low end "219.10" is only reached by a heading
    // written exactly that way, not by "219.100".
    if (!rule.low.empty() && !(present.contains(rule.low) && present.contains(rule.high)))
        found.push_back({"headings", where + " " + group.name + ": the headings do not reach " + rule.low +
                                         " and " + rule.high});
}

void CheckRun(const TwoBaseRules& rules, const std::vector<StaticLine>& run, const std::string& where,
              Violations& found) {
    // Base 2 runs carry 18 truck lines and base 1 runs carry 19; every later index depends on this
    // count.
    const std::size_t trucks = rules.base.base2 ? 18 : 19;
    const std::array<std::size_t, 6> sizes{10, 10, 10, trucks, 6, 4};
    // The expected length is 30 plane lines, the trucks, 6 guns, the siren and 4 searchlights: 58
    // or 59. Any other length ends this run's checks, because the slices below would fall in the
    // wrong places.
    if (run.size() != 30 + trucks + 11) {
        found.push_back({"group frame", where + ": " + std::to_string(run.size()) + " lines"});
        return;
    }
    for (const StaticLine& line : run)
        if (!Inside(rules.whole, line.fx(), line.fy()))
            found.push_back({"base frame", where + ": " + line.text});
    // The siren sits after the guns, at 30 + trucks + 6, e.g. index 54 when there are 18 trucks.
    // It is compared as the text "x y heading".
    if (run[30 + trucks + 6].x + " " + run[30 + trucks + 6].y + " " + run[30 + trucks + 6].heading !=
        rules.siren)
        found.push_back({"quoted place", where + ": the siren " + run[30 + trucks + 6].text});

    std::array<std::vector<StaticLine>, 6> groups;
    std::size_t at = 0;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        // The siren is skipped before the searchlights. With 18 trucks the slices are planes 0–29,
        // trucks 30–47, guns 48–53 and searchlights 55–58.
        if (g == 5) ++at;  // the siren
        groups[g].assign(run.begin() + static_cast<std::ptrdiff_t>(at),
                         run.begin() + static_cast<std::ptrdiff_t>(at + sizes[g]));
        at += sizes[g];
    }
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GroupRule& group = rules.groups[g];
        std::vector<double> xs, ys;
        for (const StaticLine& line : groups[g]) {
            if (!Inside(group.frame, line.fx(), line.fy()))
                found.push_back({"group frame", where + " " + group.name + ": " + line.text});
            xs.push_back(line.fx());
            ys.push_back(line.fy());
        }
        // With `reach` set, the smallest and largest x and y must equal the frame bounds exactly,
        // so both ends of each range are occupied. Every group holds at least four lines, so the
        // min and max always exist.
        if (group.reach && (*std::min_element(xs.begin(), xs.end()) != group.frame[0] ||
                            *std::max_element(xs.begin(), xs.end()) != group.frame[1] ||
                            *std::min_element(ys.begin(), ys.end()) != group.frame[2] ||
                            *std::max_element(ys.begin(), ys.end()) != group.frame[3]))
            found.push_back({"range ends", where + " " + group.name});
        CheckHeadings(group, groups[g], where, found);
    }
    // Gun numbers in `beside` count from 1, hence gun - 1. For Sakishima base 2, searchlight 1
    // must stand within 200 of gun 5.
    for (std::size_t light = 0; light < 4; ++light) {
        const auto [gun, near] = rules.beside[light];
        if (Distance(groups[5][light], groups[4][static_cast<std::size_t>(gun - 1)]) > near)
            found.push_back({"beside its gun", where + ": " + groups[5][light].text});
    }
    // Quoted places are keyed by the line's id, not its position, so the check holds wherever that
    // id appears in the run.
    for (const StaticLine& line : run) {
        const auto quoted = rules.quoted.find(line.id);
        if (quoted != rules.quoted.end() && line.x + " " + line.y + " " + line.heading != quoted->second)
            found.push_back({"quoted place", where + ": " + line.text});
    }
}

// `reach` defaults on. Bases whose group frames are the whole base, or a loose frame, switch it
// off.
GroupRule Group(const char* name, Frame frame, HeadingRule headings, bool reach = true) {
    return {name, frame, reach, std::move(headings)};
}

TwoBaseRules NewGuineaBase2() {
    // Only the frame of the whole base is given; the groups take it too.
    const Frame whole{154918.00, 157411.75, 230672.02, 232268.37};
    // With every group given the whole frame and `reach` off, the group frame checks repeat the
    // base frame check, and only the headings and quoted places pin the groups down.
    return {{"New Guinea base 2", PopulateNewGuineaBase2, false, 10, {}, true},
            whole,
            {Group("plane group 1", whole,
                   Exact(Join({{"290.00", "340.00"}, Same("309.100", 6), {"315.00", "309.100"}})), false),
             Group("plane group 2", whole, Exact(Join({Same("490.00", 5), Same("310.00", 5)})), false),
             Group("plane group 3", whole, Exact(Join({Same("310.00", 6), Same("490.00", 3), {"310.00"}})),
                   false),
             Group("trucks", whole, Range("430.00", "680.00", {".00"}), false),
             Group("guns", whole, gunHeadings, false), Group("searchlights", whole, lightHeadings, false)},
            "156581.69 231095.53 360.00",
            {{{6, 12.0}, {4, 12.0}, {1, 12.0}, {3, 12.0}}},
            {{10, "155483.88 231756.82 290.00"},
             {11, "155416.65 231821.57 340.00"},
             {12, "155702.81 231619.61 309.100"},
             {33, "155077.04 231896.62 630.00"},
             {34, "155438.32 231789.03 505.00"},
             {50, "155066.49 231937.21 450.00"},
             {51, "154918.00 232268.37 360.00"},
             {58, "155839.97 231263.05 360.00"}}};
}

// Plane group 3 counts "285.00" once and "430.00" three times. Its ".100" range would otherwise
// reject those headings, which end in ".00".
TwoBaseRules SakishimaBase1() {
    return {
        {"Sakishima base 1", PopulateSakishimaBase1, true, 10, {}, false},
        {102641.12, 104291.09, 141642.16, 143805.89},
        {Group("plane group 1", {104147.99, 104239.54, 143199.43, 143272.64},
               Range("219.10", "489.10", {".10"})),
         Group("plane group 2", {103377.17, 104169.28, 142703.65, 143305.36},
               Range("189.100", "514.100", {".100"})),
         Group("plane group 3", {103600.74, 103803.93, 143066.93, 143323.59},
               Range("214.100", "519.100", {".100"}, {{"285.00", 1}, {"430.00", 3}})),
         Group("trucks", {103609.83, 104249.39, 142992.40, 143314.63}, Range("390.00", "660.00", {".00"})),
         Group("guns", {102641.65, 104281.53, 141642.16, 143805.89}, gunHeadings),
         Group("searchlights", {102641.12, 104291.09, 141767.46, 143804.39}, lightHeadings)},
        "103455.63 142191.46 360.00",
        {{{6, 20.0}, {4, 20.0}, {1, 20.0}, {3, 20.0}}},
        {{210, "104228.32 143239.56 219.10"},
         {211, "104239.54 143259.79 489.10"},
         {212, "104182.91 143227.03 254.10"},
         {281, "104281.53 143061.82 360.00"}}};
}

TwoBaseRules SakishimaBase2() {
    // Group 3 has no range, so each of its ten headings must be "364.100", standing exactly twice,
    // or one of the three allowed texts.
    HeadingRule group3;
    group3.counted = {{"364.100", 2}};
    group3.allowed = {"365.00", "370.00", "520.00"};
    return {{"Sakishima base 2", PopulateSakishimaBase2, false, 10, {}, true},
            {211058.33, 213594.68, 185470.43, 187451.54},
            {Group("plane group 1", {211821.55, 213064.11, 186366.32, 187415.20},
                   Range("219.10", "505.00", {".10", ".100", ".00"})),
             Group("plane group 2", {211819.66, 213117.04, 186303.38, 187005.90},
                   Range("184.100", "520.00", {".10", ".100", ".00"})),
             Group("plane group 3", {211696.43, 211790.60, 186260.03, 186698.24}, group3),
             Group("trucks", {211689.19, 212108.14, 186204.66, 186478.68},
                   Range("395.00", "690.00", {".00"}, {{"545.00", 8}})),
             Group("guns", {211058.33, 213586.20, 185470.43, 187451.54}, gunHeadings),
             Group("searchlights", {211068.71, 213594.68, 185470.62, 187450.48}, lightHeadings)},
            "213196.18 186400.54 360.00",
            {{{5, 200.0}, {4, 200.0}, {1, 200.0}, {6, 200.0}}},
            {{10, "212985.06 186487.67 505.00"},
             {11, "213064.11 186542.57 504.100"},
             {12, "211821.55 187008.73 364.10"},
             {51, "213586.20 186383.31 360.00"}}};
}

// The quoted ids 210 to 212 carry the first three headings of plane group 1's exact list, tying
// those slots to fixed places as well.
TwoBaseRules OkinawaBase1() {
    return {{"Okinawa base 1", PopulateOkinawaBase1, true, 10, {}, false},
            {100928.64, 102084.96, 24998.66, 26461.48},
            {Group("plane group 1", {100947.83, 101516.11, 25343.98, 25721.84},
                   Exact(Join({{"330.00", "300.00", "290.00"}, Same("400.00", 7)}))),
             Group("plane group 2", {101911.67, 102084.96, 25201.10, 25542.59},
                   Exact(Join({{"400.00", "490.00", "485.00"}, Same("444.100", 6), {"355.00"}}))),
             Group("plane group 3", {101419.58, 101542.74, 25692.77, 25887.48}, Exact(Same("220.00", 10))),
             Group("trucks", {101064.17, 102001.26, 25490.41, 25890.01}, Range("380.00", "710.00", {".00"})),
             Group("guns", {100928.64, 102075.02, 24998.66, 26411.05}, gunHeadings),
             Group("searchlights", {101281.44, 102059.25, 25013.41, 26389.93}, lightHeadings)},
            "101874.51 26461.48 360.00",
            {{{1, 60.0}, {2, 60.0}, {3, 60.0}, {4, 60.0}}},
            {{210, "101412.37 25420.14 330.00"},
             {211, "101479.48 25366.64 300.00"},
             {212, "101516.11 25343.98 290.00"}}};
}

// The quoted ids 10 to 12 are the three "345.00" slots that open plane group 1, given at stepped
// places.
TwoBaseRules OkinawaBase2() {
    return {{"Okinawa base 2", PopulateOkinawaBase2, false, 10, {}, true},
            {111294.26, 112461.96, 80157.79, 81617.14},
            {Group("plane group 1", {111358.42, 111541.81, 80898.39, 81051.38},
                   Exact(Join({Same("345.00", 3), Same("434.100", 3), {"430.00"}, Same("524.100", 3)}))),
             Group("plane group 2", {112009.55, 112204.03, 80375.12, 80602.61},
                   Exact(Join({{"449.100", "480.00", "500.00", "504.100", "454.100"}, Same("210.00", 5)}))),
             Group("plane group 3", {111336.20, 111739.37, 81417.01, 81617.14},
                   Exact(Join({Same("434.100", 5), Same("345.00", 2), Same("524.100", 2), {"495.00"}}))),
             Group("trucks", {111338.86, 112233.56, 80394.17, 81606.42}, Range("385.00", "635.00", {".00"})),
             Group("guns", {111303.36, 112461.96, 80168.66, 81389.12}, gunHeadings),
             Group("searchlights", {111294.26, 112437.07, 80157.79, 81383.14}, lightHeadings)},
            "112230.83 81474.44 360.00",
            {{{1, 60.0}, {2, 60.0}, {3, 60.0}, {4, 60.0}}},
            {{10, "111358.42 81022.48 345.00"},
             {11, "111363.29 80994.22 345.00"},
             {12, "111368.25 80966.66 345.00"}}};
}

// Here the guns, searchlights and siren all face "495.00", so this base uses its own exact rules
// instead of the shared gun and searchlight tables.
TwoBaseRules KyushuBase1() {
    return {
        {"Kyushu base 1", PopulateKyushuBase1, true, 10, {}, false},
        {108567.93, 110271.82, 90837.10, 91933.83},
        {Group(
             "plane group 1", {109379.73, 109618.76, 91051.47, 91308.38},
             Exact(Join({Same("405.00", 4), {"315.00", "495.00", "315.00", "315.00", "220.00", "230.00"}}))),
         Group("plane group 2", {109961.44, 110064.75, 91308.82, 91399.83},
               Exact(Join({Same("495.00", 4), {"500.00"}, Same("495.00", 3), {"490.00", "315.00"}}))),
         Group("plane group 3", {109761.43, 110059.93, 91720.31, 91898.34},
               Exact(Join({Same("449.100", 3), Same("539.100", 3), Same("360.00", 2), Same("449.100", 2)}))),
         Group("trucks", {109374.14, 110050.73, 91022.92, 91880.65}, Range("375.00", "690.00", {".00"})),
         Group("guns", {108567.93, 110271.82, 90908.83, 91933.83}, Exact(Same("495.00", 6))),
         Group("searchlights", {108568.60, 110263.50, 90905.08, 91906.32}, Exact(Same("495.00", 4)))},
        "109960.67 90837.100 495.00",
        {{{4, 60.0}, {3, 60.0}, {1, 60.0}, {2, 60.0}}},
        {{210, "109434.41 91308.38 405.00"},
         {211, "109417.97 91291.56 405.00"},
         {212, "109398.78 91272.23 405.00"},
         {252, "109865.81 91735.03 690.00"},
         {281, "109452.09 91933.83 495.00"},
         {298, "109271.50 90905.08 495.00"}}};
}

// As for Kyushu base 1, but every gun, searchlight and the siren face "395.00".
TwoBaseRules KyushuBase2() {
    return {
        {"Kyushu base 2", PopulateKyushuBase2, false, 10, {}, true},
        {111886.27, 113540.22, 291988.75, 293393.01},
        {Group("plane group 1", {111999.30, 112163.47, 292689.36, 292831.37},
               Exact(Join({Same("390.00", 3), Same("210.00", 3), Same("300.00", 3), {"390.00"}}))),
         Group("plane group 2", {112888.63, 113018.36, 292230.82, 292323.25}, Exact(Same("300.00", 10))),
         Group("plane group 3", {112896.28, 113161.03, 293160.89, 293330.79},
               Exact(Join({Same("345.00", 3), Same("524.100", 3), Same("255.00", 3), {"195.00"}}))),
         Group("trucks", {112149.26, 113093.61, 292179.96, 293243.50}, Range("370.00", "700.00", {".00"})),
         Group("guns", {111895.80, 113540.22, 291988.75, 293386.16}, Exact(Same("395.00", 6))),
         Group("searchlights", {111886.27, 113529.84, 292003.37, 293393.01}, Exact(Same("395.00", 4)))},
        "113143.68 292356.17 395.00",
        {{{1, 60.0}, {2, 60.0}, {3, 60.0}, {4, 60.0}}},
        {{10, "112028.68 292831.37 390.00"},
         {11, "112014.61 292807.44 390.00"},
         {12, "111999.30 292781.33 390.00"},
         {33, "112891.54 293237.81 440.00"},
         {51, "112875.31 291988.75 395.00"},
         {58, "112893.23 292003.37 395.00"}}};
}

}  // namespace

// The Slot 1944: each run scattered over a frame about its given first and last object.
TwoBaseRules SlotBase1() {
    // The whole frame is given in round numbers. The groups have their own frames but `reach` off,
    // so their lines only need to fall inside.
    const Frame whole{330800.00, 332500.00, 204300.00, 205900.00};
    // Plane group 1 accepts three endings, and both "219.89" and "460.00" must stand in it exactly
    // as written for the range-ends heading check.
    return {{"The Slot 1944 base 1", PopulateSlotBase1, true, 10, {}, false},
            whole,
            {Group("plane group 1", {331973.57, 332345.50, 205446.81, 205668.69},
                   Range("219.89", "460.00", {".00", ".91", ".89"}), false),
             Group("plane group 2", {330962.85, 331979.33, 204740.26, 204980.75}, Range("229.83", "499.83", {".83"}),
                   false),
             Group("plane group 3", {331655.42, 331910.43, 204437.02, 205212.64}, Range("229.83", "484.83", {".83"}),
                   false),
             Group("trucks", {331391.50, 332056.75, 204542.59, 204967.07}, Range("365.00", "715.00", {".00"}),
                   false),
             Group("guns", whole, gunHeadings, false), Group("searchlights", whole, lightHeadings, false)},
            "332140.33 205001.18 360.00",
            {{{6, 60.0}, {2, 60.0}, {4, 60.0}, {3, 60.0}}},
            {{210, "332063.57 205536.81 460.00"},
             {219, "332255.50 205578.69 409.91"},
             {220, "331042.85 204900.75 324.83"},
             {229, "331899.33 204820.26 259.83"},
             {230, "331735.42 205132.64 439.83"},
             {239, "331830.43 204517.02 394.83"},
             {252, "331996.75 204602.59 525.00"},
             {270, "331451.50 204907.07 625.00"},
             {281, "332187.60 205327.40 360.00"},
             {286, "331035.30 205085.75 630.00"},
             {298, "331001.35 205089.02 360.00"},
             {301, "331912.55 205742.81 360.00"}}};
}

TwoBaseRules SlotBase2() {
    // Every plane group range here ends in ".83", so a ".100" or ".10" heading fails even inside
    // the numeric range.
    const Frame whole{188900.00, 191000.00, 340100.00, 342000.00};
    return {{"The Slot 1944 base 2", PopulateSlotBase2, false, 10, {}, true},
            whole,
            {Group("plane group 1", {190071.60, 190804.01, 341380.04, 341846.95}, Range("214.83", "444.83", {".83"}),
                   false),
             Group("plane group 2", {190530.93, 190763.69, 340959.41, 341315.21}, Range("194.83", "504.83", {".83"}),
                   false),
             Group("plane group 3", {189115.60, 189647.07, 340588.05, 341128.52}, Range("199.83", "499.83", {".83"}),
                   false),
             Group("trucks", {189339.76, 189528.84, 340447.16, 340634.78}, Range("400.00", "655.00", {".00"}),
                   false),
             Group("guns", whole, gunHeadings, false), Group("searchlights", whole, lightHeadings, false)},
            "189565.56 340477.85 360.00",
            {{{6, 60.0}, {2, 60.0}, {4, 60.0}, {3, 60.0}}},
            {{10, "190724.01 341766.95 444.83"},
             {19, "190151.60 341460.04 394.83"},
             {20, "190610.93 341235.21 504.83"},
             {29, "190683.69 341039.41 234.83"},
             {100, "189175.60 340648.05 364.83"},
             {109, "189587.07 341068.52 244.83"},
             {33, "189429.76 340537.16 410.00"},
             {50, "189438.84 340544.78 410.00"},
             {51, "189991.84 341158.45 360.00"},
             {56, "189901.11 340534.35 630.00"},
             {58, "189881.26 340522.29 360.00"},
             {61, "189185.94 340353.79 360.00"}}};
}

// Nine bases in a fixed order; each call builds fresh tables.
std::vector<TwoBaseRules> TwoBasesUnderTest() {
    return {NewGuineaBase2(), SakishimaBase1(), SakishimaBase2(), OkinawaBase1(), OkinawaBase2(),
            KyushuBase1(),    KyushuBase2(),    SlotBase1(),      SlotBase2()};
}

// Starts from the truck-set runs that PacificRuns returns and appends one more run, so run 0 stays
// the first of PacificRuns' runs.
PacificBaseRuns TwoBaseRuns(const TwoBaseRules& base, const std::string& owner) {
    PacificBaseRuns runs = PacificRuns(base.base, owner);
    AirbasePopulationOptions heavy = testing::EveryPacificOption(owner);
    heavy.base1Options = heavy.base2Options = "1|1|1|1|0|1|1|1|1|1|1|1";
    // The extra run is written for "Italy" when the owner is "Axis" and for "RAAF" for any other
    // owner, with the options set just above.
    runs.runs.push_back(
        testing::AirbaseLinesWritten(base.base.procedure, owner == "Axis" ? "Italy" : "RAAF", heavy));
    return runs;
}

Violations CheckTwoBase(const TwoBaseRules& rules, const PacificBaseRuns& input) {
    Violations found;
    std::vector<std::vector<StaticLine>> runs;
    // Parse faults go into the same list as the rule findings, and the parsed lines still go on to
    // the checks.
    for (const std::vector<std::string>& texts : input.runs)
        runs.push_back(ParseAll(texts, found));
    // Each run is labelled with the base name, owner and run index, so a finding points to the run
    // that broke it.
    for (std::size_t r = 0; r < runs.size(); ++r)
        CheckRun(rules, runs[r], rules.base.name + " (" + input.owner + ", run " + std::to_string(r) + ")",
                 found);
    // Every truck set and both gun classes put each slot at one place.
    for (std::size_t r = 1; r < runs.size(); ++r)
        for (std::size_t at = 0; at < std::min(runs[0].size(), runs[r].size()); ++at)
            if (runs[0][at].x != runs[r][at].x || runs[0][at].y != runs[r][at].y ||
                runs[0][at].heading != runs[r][at].heading)
                found.push_back({"one place per slot",
                                 rules.base.name + ": " + runs[0][at].text + " but " + runs[r][at].text});
    // Run 0 is the reference for the slot comparison. Comparing only up to the shorter length
    // leaves a wrong run length to CheckRun's "group frame" finding.
    return found;
}

}  // namespace sortiva::rules
