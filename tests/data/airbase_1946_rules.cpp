/*
 * Checks the lines that each 1946 table's populate procedure writes against rules for that table.
 * Bases1946UnderTest builds the rules, Runs1946 runs a procedure once per country pair, and
 * CheckBase1946 parses every line with Parse and finds its expected blank layout through FormOf.
 * It then tests extents, headings, quoted lines, places and spacing across both runs. Each broken
 * rule adds one violation naming the rule and the table, and checking goes on.
 */
#include "data/airbase_1946_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <regex>
#include <set>

#include "data/mod_map_airbase_tables.h"
#include "support/airbase_runs.h"

namespace sortiva::rules {
namespace {

// Two objects of a table nearer than this stand at one place.
constexpr double OnePlace = 8.0;

// One line as written, with the blanks between its fields.
struct WrittenLine {
    std::string text;
    int id = 0;
    std::string kind;  // "plane", "truck", "gun", "siren", "light"
    // These are the counts of blanks after "_Static" and after the class path, taken from the
    // lengths of the regex groups.
    int afterStatic = 0, afterClass = 0;
    // Number fields stay as written text, so the format checks and place comparisons see the exact
    // digits. fx, fy and fh convert them only for arithmetic.
    std::string classPath, army, x, y, heading, last;
    std::string gaps;  // the blanks between the fields from the army digit on, one digit a gap
    // True when one blank follows the last field. CheckBase1946 requires it on plane lines and
    // rejects it on every other kind.
    bool closingBlank = false;
    std::string countryCode;
    double fx() const { return std::stod(x); }
    double fy() const { return std::stod(y); }
    double fh() const { return std::stod(heading); }
};

// Matches a whole line against the grammar and splits it into fields. Returns nullopt when the
// grammar fails or when the class path starts with none of the five known prefixes.
std::optional<WrittenLine> Parse(const std::string& text) {
    // The groups are: 1 id, 2 blanks after _Static, 3 class, 4 blanks after the class, 5 army,
    // then gaps 6, 8, 10 and 12 before x, y, heading and the optional last field, 14 the closing
    // blank, 15 the country code.
    static const std::regex grammar(
        R"(^  (0|[1-9][0-9]*)_Static( +)(\S+)( +)([12])( +)(\S+)( +)(\S+)( +)(\S+)(?:( +)(0\.0|0))?( ?)([a-z]{0,2})$)");
    std::smatch m;
    if (!std::regex_match(text, m, grammar)) return std::nullopt;
    WrittenLine line;
    line.text = text;
    line.id = std::stoi(m[1]);
    line.afterStatic = int(m[2].length());
    line.classPath = m[3];
    line.afterClass = int(m[4].length());
    line.army = m[5];
    line.x = m[7];
    line.y = m[9];
    line.heading = m[11];
    line.last = m[13];
    // Each gap's length is appended as digits. For " 1 48326.52  28562.27  330 0 " the gaps after
    // the army are 1, 2, 2 and 1, which gives "1221". A line without the last field yields three
    // digits.
    for (int group : {6, 8, 10, 12})
        if (m[group].matched) line.gaps += std::to_string(m[group].length());
    line.closingBlank = m[14].length() == 1;
    line.countryCode = m[15];
    static const std::pair<const char*, const char*> kinds[] = {
        {"vehicles.planes.Plane$", "plane"},
        {"vehicles.stationary.Stationary$", "truck"},
        {"vehicles.artillery.Artillery$", "gun"},
        {"vehicles.stationary.Siren$SirenCity", "siren"},
        {"vehicles.lights.Searchlight$SL_ManualBlue", "light"},
    };
    // The prefixes do not overlap, so at most one of them sets the kind. An unknown class leaves
    // the kind empty and the line is rejected.
    for (const auto& [path, kind] : kinds)
        if (line.classPath.starts_with(path)) line.kind = kind;
    if (line.kind.empty()) return std::nullopt;
    return line;
}

// Compares the gap digits in order. A digit in wanted must match exactly, and '*' accepts a gap of
// one or two blanks. "1221" fits "****" but not "1111", and a different number of gaps never fits.
bool GapsFit(const std::string& gaps, const std::string& wanted) {
    if (gaps.size() != wanted.size()) return false;
    for (std::size_t at = 0; at < gaps.size(); ++at)
        if (wanted[at] == '*' ? !(gaps[at] == '1' || gaps[at] == '2') : gaps[at] != wanted[at]) return false;
    return true;
}

// TwoDecimals demands exactly two decimals, as in "180.00". The other form takes a whole number,
// or one or two decimals ending in a non-zero digit: "449.1" and "330" pass, while "330.0" and
// "12.50" fail.
bool NumberFits(NumberForm form, const std::string& number) {
    static const std::regex two(R"(^[0-9]+\.[0-9]{2}$)");
    static const std::regex upToTwo(R"(^[0-9]+(\.[0-9]?[1-9])?$)");
    return std::regex_match(number, form == NumberForm::TwoDecimals ? two : upToTwo);
}

// Looks up the special forms keyed by id first, then the forms keyed by kind. Each stage tries the
// set-qualified key, such as "truck second" or "gun heavy", before the bare kind. So an id entry
// overrides any kind form, and nullptr means the rules hold no form for the line.
const LineForm* FormOf(const Base1946Rules& rules, const WrittenLine& line, const std::string& set) {
    for (const std::string& key : {line.kind + " " + set, line.kind}) {
        if (auto special = rules.special.find({key, line.id}); special != rules.special.end())
            return &special->second;
    }
    for (const std::string& key : {line.kind + " " + set, line.kind})
        if (auto form = rules.forms.find(key); form != rules.forms.end()) return &form->second;
    return nullptr;
}

// Joins the coordinate and heading texts, so two lines share a place only when these fields are
// written identically.
std::string PlaceOf(const WrittenLine& line) {
    return line.x + " " + line.y + " " + line.heading;
}

// The position text of a plane line: from the blank after its class to its closing blank.
std::string PositionText(const std::string& plane) {
    // Starts at the first blank after "Plane$" and cuts after the last blank, which keeps the
    // closing blank and drops any country code. Allied Burma's first plane gives " 1 48326.52
    // 28562.27  330 0 ".
    const std::size_t start = plane.find(' ', plane.find("Plane$"));
    const std::string tail = plane.substr(start);
    return tail.substr(0, tail.rfind(' ') + 1);
}

// Returns the floored min x, max x, min y and max y. Starting from the int limits, an empty list
// would come back as {max, min, max, min}.
std::array<int, 4> ExtentOf(const std::vector<const WrittenLine*>& lines) {
    constexpr int most = std::numeric_limits<int>::max(), least = std::numeric_limits<int>::min();
    std::array<int, 4> extent{most, least, most, least};
    for (const WrittenLine* line : lines) {
        const int x = int(std::floor(line->fx())), y = int(std::floor(line->fy()));
        extent = {std::min(extent[0], x), std::max(extent[1], x), std::min(extent[2], y),
                  std::max(extent[3], y)};
    }
    return extent;
}

std::string ExtentText(const std::array<int, 4>& extent) {
    return std::to_string(extent[0]) + "-" + std::to_string(extent[1]) + ", " + std::to_string(extent[2]) +
           "-" + std::to_string(extent[3]);
}

}  // namespace

std::vector<Base1946Rules> Bases1946UnderTest() {
    const LineForm plainPlane{1, 1, "1111", "0.0"};
    const LineForm endsAtHeading{1, 1, "111", ""};
    const LineForm endsInZero{1, 1, "1111", "0.0"};
    // A '*' gap takes one or two blanks, so the Burma and Italy forms admit doubled blanks such as
    // those in "48326.52  28562.27".
    const LineForm looseWhole{1, 1, "****", "0.0"};
    const LineForm loosePlane{1, 1, "****", "0"};
    const LineForm kievPlane{2, 1, "1111", "0.0"};
    const LineForm kievAtHeading{2, 1, "111", ""};
    const LineForm kievInZero{2, 1, "1111", "0.0"};
    // Norway and Desert Online: single blanks, lines stored whole end at their heading; the Russian set's
    // two Studebakers hold two blanks before the army digit.
    const std::map<std::string, LineForm> norwayForms{{"plane", plainPlane},
                                                      {"truck", endsAtHeading},
                                                      {"gun", endsAtHeading},
                                                      {"siren", endsAtHeading},
                                                      {"light", endsAtHeading}};
    const std::map<std::pair<std::string, int>, LineForm> studebakers{
        {{"truck second", 252}, {1, 2, "111", ""}}, {{"truck second", 253}, {1, 2, "111", ""}}};
    const std::map<std::string, LineForm> burmaForms{{"plane", loosePlane},
                                                     {"truck", looseWhole},
                                                     {"gun", looseWhole},
                                                     {"siren", looseWhole},
                                                     {"light", looseWhole}};
    const std::map<std::string, LineForm> mtoForms{{"plane", plainPlane},
                                                   {"truck", endsInZero},
                                                   {"gun", endsAtHeading},
                                                   {"siren", endsInZero},
                                                   {"light", endsInZero}};

    // This map is Allied Italy's special-form table, so planes 221 to 232 take two blanks after
    // _Static in both runs.
    std::map<std::pair<std::string, int>, LineForm> italyGroupB;
    for (int plane = 221; plane <= 232; ++plane)
        italyGroupB[{"plane", plane}] = {2, 1, "****", "0"};
    // Each copy of the Burma forms changes one entry. Allied Italy's first-set trucks take two
    // blanks after _Static, and Axis Italy's trucks need exactly two blanks before their last
    // field.
    std::map<std::string, LineForm> italyAllied = burmaForms;
    italyAllied["truck first"] = {2, 1, "****", "0.0"};
    std::map<std::string, LineForm> italyAxis = burmaForms;
    italyAxis["truck"] = {1, 1, "***2", "0.0"};

    // For Axis Burma, siren 320 at 49042.95, 27342.92 floors inside this Allied extent of
    // 48287-49470, 27312-29173.
    const std::array<int, 4> burmaAllied{48287, 49470, 27312, 29173};
    const std::array<int, 4> italyAlliedExtent{21758, 23453, 15205, 17354};
    const std::array<int, 4> norwayAllied{14624, 15529, 12610, 15506};
    const std::array<int, 4> desertOnlineAllied{11828, 13680, 47863, 48921};
    const std::array<int, 4> mtoAllied{84268, 85908, 195741, 197219};
    const std::array<int, 4> kievAllied{165965, 167947, 86535, 87920};
    using N = NumberForm;
    return {
        {"Allied Burma",
         Side::Allied,
         PopulateAlliedBurmaBase,
         N::UpToTwoDecimals,
         burmaAllied,
         {},
         "330",
         "630",
         "",
         burmaForms,
         {},
         " 1 48326.52  28562.27  330 0 ",
         {"  252_Static vehicles.stationary.Stationary$DiamondT_US 1 48433.7 28155.38  435 0.0",
          "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 48287.38  29173.39  390 0.0",
          "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 48647.65  27373.49  390 0.0"}},
        {"Axis Burma",
         Side::Axis,
         PopulateAxisBurmaBase,
         N::UpToTwoDecimals,
         {17019, 18843, 67413, 69333},
         burmaAllied,
         "195",
         "690",
         "",
         burmaForms,
         {},
         " 2 18397.95  68062.9 449.1 0 ",
         {"  57_Static vehicles.stationary.Siren$SirenCity 2 17143.41  69006.35  480 0.0",
          "  320_Static vehicles.stationary.Siren$SirenCity 1 49042.95  27342.92  390 0.0"}},
        {"Allied Italy (Fiction)",
         Side::Allied,
         PopulateAlliedItalyFictionBase,
         N::UpToTwoDecimals,
         italyAlliedExtent,
         {},
         "180",
         "630",
         "",
         italyAllied,
         italyGroupB,
         " 1 22888.08  16982.86  524.1 0 ",
         {"  252_Static  vehicles.stationary.Stationary$DiamondT_US 1 22102.96  15933.41  360 0.0",
          "  252_Static vehicles.stationary.Stationary$StudebeckerTruck 1 22102.96  15933.41  360 0.0"}},
        {"Axis Italy (Fiction)",
         Side::Axis,
         PopulateAxisItalyFictionBase,
         N::UpToTwoDecimals,
         {53903, 55043, 101552, 103630},
         italyAlliedExtent,
         "194.61",
         "719.84",
         "",
         italyAxis,
         {{{"plane", 100}, {2, 1, "****", "0"}},
          {{"gun light", 51}, {1, 1, "***3", "0.0"}},
          {{"gun heavy", 51}, {1, 2, "***3", "0.0"}},
          {{"siren", 320}, {2, 1, "****", "0.0"}}},
         " 2 54536.64  101981.51 539.85  0 ",
         {"  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 54572.23  102305.04 449.84  0.0",
          "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 53919.32  101552.93 584.84   0.0",
          "  57_Static vehicles.stationary.Siren$SirenCity 2 54202.23  103301.18 584.84 0.0",
          "  320_Static  vehicles.stationary.Siren$SirenCity 1 22701.22 15593.56 630 0.0"}},
        {"Allied Norway",
         Side::Allied,
         PopulateAlliedNorwayBase,
         N::TwoDecimals,
         norwayAllied,
         {},
         "180.00",
         "690.00",
         "675.00",
         norwayForms,
         studebakers,
         " 1 14839.59 14643.72 375.00 0.0 ",
         {"  252_Static vehicles.stationary.Stationary$DiamondT_US 1 14897.03 14703.83 555.00",
          "  252_Static vehicles.stationary.Stationary$StudebeckerTruck  1 14897.03 14703.83 555.00",
          "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 14638.16 15506.83 675.00"}},
        {"Axis Norway",
         Side::Axis,
         PopulateAxisNorwayBase,
         N::TwoDecimals,
         {65862, 68153, 134112, 135074},
         norwayAllied,
         "180.00",
         "675.00",
         "450.00",
         norwayForms,
         {},
         " 2 66180.09 135074.90 270.00 0.0 ",
         {"  57_Static vehicles.stationary.Siren$SirenCity 2 67452.84 134302.85 450.00"}},
        {"Allied Desert Online",
         Side::Allied,
         PopulateAlliedDesertOnlineBase,
         N::TwoDecimals,
         desertOnlineAllied,
         {},
         "180.00",
         "675.00",
         "495.00",
         norwayForms,
         studebakers,
         " 1 12209.38 48622.75 360.00 0.0 ",
         {"  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 11828.70 48533.87 495.00"}},
        {"Axis Desert Online",
         Side::Axis,
         PopulateAxisDesertOnlineBase,
         N::TwoDecimals,
         {69664, 71826, 34800, 35929},
         desertOnlineAllied,
         "180.00",
         "630.00",
         "420.00",
         norwayForms,
         {},
         " 2 70010.11 35268.81 285.00 0.0 ",
         {}},
        {"Allied M.T.O",
         Side::Allied,
         PopulateAlliedMTOBase,
         N::TwoDecimals,
         mtoAllied,
         {},
         "225.77",
         "690.00",
         "",
         mtoForms,
         {},
         " 1 84670.57 196346.49 405.77 0.0 ",
         {"  252_Static vehicles.stationary.Stationary$DiamondT_US 1 84639.28 196328.56 660.00 0.0",
          "  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 85907.16 196716.64 495.00"}},
        {"Axis M.T.O",
         Side::Axis,
         PopulateAxisMTOBase,
         N::TwoDecimals,
         {16727, 19883, 93873, 95978},
         mtoAllied,
         "210.46",
         "660.00",
         "",
         mtoForms,
         {},
         " 2 17332.99 94279.42 366.14 0.0 ",
         {"  320_Static vehicles.stationary.Siren$SirenCity 1 85731.03 196806.10 495.00 0.0"}},
        {"Allied Kiev",
         Side::Allied,
         PopulateAlliedKievBase,
         N::TwoDecimals,
         kievAllied,
         {},
         "194.10",
         "614.10",
         "",
         {{"plane", kievPlane}, {"truck", kievAtHeading}, {"gun", kievInZero}, {"light", endsInZero}},
         {{{"truck second", 252}, {2, 2, "111", ""}}, {{"truck second", 253}, {2, 2, "111", ""}}},
         " 1 167291.15 86848.14 405.00 0.0 ",
         {"  252_Static  vehicles.stationary.Stationary$DiamondT_US 1 167459.74 86879.92 569.10",
          "  252_Static  vehicles.stationary.Stationary$StudebeckerTruck  1 167459.74 86879.92 569.10",
          "  281_Static  vehicles.artillery.Artillery$Zenit25mm_1940 1 165965.88 87436.96 569.10 0.0",
          "  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 166426.48 87885.91 569.10 0.0"}},
        {"Axis Kiev",
         Side::Axis,
         PopulateAxisKievBase,
         N::TwoDecimals,
         {36743, 38986, 83070, 84183},
         kievAllied,
         "180.00",
         "705.00",
         "",
         {{"plane", kievPlane},
          {"truck", kievAtHeading},
          {"gun", kievInZero},
          {"siren", kievAtHeading},
          {"light", kievAtHeading}},
         {},
         " 2 36983.42 83266.41 180.00 0.0 ",
         {"  58_Static  vehicles.lights.Searchlight$SL_ManualBlue 2 36851.11 83146.45 375.00"}},
    };
}

// Runs the procedure twice, with the countries chosen by side: Japan then Germany for Axis, Russia
// then USA for Allied. The first call passes EveryAirbaseBoxTicked(true) and the second passes
// false.
Base1946Runs Runs1946(const Base1946Rules& base) {
    const bool axis = base.side == Side::Axis;
    return {testing::AirbaseLinesWritten(base.procedure, axis ? "Japan" : "Russia",
                                         testing::EveryAirbaseBoxTicked(true)),
            testing::AirbaseLinesWritten(base.procedure, axis ? "Germany" : "USA",
                                         testing::EveryAirbaseBoxTicked(false))};
}

// First checks each line's grammar, blanks, last field and number form. Then it checks the
// table-wide rules: extent, heading range, defence heading, siren 320, quoted lines, first slot,
// one place per truck and gun, spacing and target ids.
Violations CheckBase1946(const Base1946Rules& rules, const Base1946Runs& input) {
    Violations found;
    auto fail = [&](const std::string& rule, const std::string& detail) {
        found.push_back({rule, rules.name + ": " + detail});
    };
    const bool axis = rules.side == Side::Axis;
    std::vector<WrittenLine> second, first;
    // A line that fails Parse is reported and dropped, so it takes part in no later rule.
    for (auto [texts, lines] : {std::pair{&input.secondSet, &second}, std::pair{&input.firstSet, &first}})
        for (const std::string& text : *texts) {
            if (auto line = Parse(text))
                lines->push_back(*line);
            else
                fail("line grammar", "\"" + text + "\"");
        }

    // all and own point into second and first, which are not changed after this, so the pointers
    // stay valid. own leaves out id 320, so that siren does not widen the extent.
    std::vector<const WrittenLine*> all, own;
    for (auto [lines, set] : {std::pair{&second, "second"}, std::pair{&first, "first"}})
        for (const WrittenLine& line : *lines) {
            all.push_back(&line);
            if (line.id != 320) own.push_back(&line);
            const bool plane = line.kind == "plane";
            // Plane lines must end with a closing blank and other lines must not. Only plane lines
            // may carry a country code.
            if (plane != line.closingBlank || (!plane && !line.countryCode.empty()))
                fail("line grammar", "\"" + line.text + "\"");
            // Guns are looked up under "light" in the second set and "heavy" in the first, so
            // their keys read "gun light" or "gun heavy".
            const std::string gunSet = std::string(set) == "second" ? "light" : "heavy";
            const LineForm* form = FormOf(rules, line, line.kind == "gun" ? gunSet : set);
            // Without a form, the blank, last-field and number checks are skipped, but the line
            // still counts in all and own.
            if (!form) {
                fail("line grammar", "no form for \"" + line.text + "\"");
                continue;
            }
            if (line.afterStatic != form->afterStatic || line.afterClass != form->afterClass ||
                !GapsFit(line.gaps, form->gaps))
                fail("blanks", "\"" + line.text + "\"");
            if (line.last != form->last) fail("last field", "\"" + line.text + "\"");
            if (!NumberFits(rules.numbers, line.x) || !NumberFits(rules.numbers, line.y) ||
                !NumberFits(rules.numbers, line.heading))
                fail("number form", "\"" + line.text + "\"");
        }
    // Every later rule needs at least one object, and returning here also keeps minmax_element off
    // an empty range.
    if (own.empty()) return found;

    if (const auto extent = ExtentOf(own); extent != rules.extent)
        fail("extent", "the objects span " + ExtentText(extent) + ", not " + ExtentText(rules.extent));

    // The headings of all lines, siren 320 included, are compared as numbers, so "330" meets a
    // rule of "330.00".
    const auto [lowest, highest] = std::minmax_element(
        all.begin(), all.end(), [](const WrittenLine* a, const WrittenLine* b) { return a->fh() < b->fh(); });
    if ((*lowest)->fh() != std::stod(rules.lowestHeading) ||
        (*highest)->fh() != std::stod(rules.highestHeading))
        fail("heading range", "headings from " + (*lowest)->heading + " to " + (*highest)->heading);
    // An empty defenceHeading turns this rule off. Otherwise every gun and light must write the
    // heading text exactly.
    if (!rules.defenceHeading.empty())
        for (const WrittenLine* line : all)
            if ((line->kind == "gun" || line->kind == "light") && line->heading != rules.defenceHeading)
                fail("defence heading", "\"" + line->text + "\"");

    // Siren 320 may appear only in an Axis table, and its floored x and y must lie inside the
    // Allied extent.
    for (const WrittenLine* line : all)
        if (line->id == 320) {
            const auto extent = ExtentOf({line});
            const auto& allied = rules.alliedExtent;
            if (!axis || extent[0] < allied[0] || extent[0] > allied[1] || extent[2] < allied[2] ||
                extent[2] > allied[3])
                fail("siren 320 at the Allied base", "\"" + line->text + "\"");
        }

    // Each quoted line must be written verbatim by one of the two runs.
    for (const std::string& quoted : rules.quoted)
        if (std::none_of(all.begin(), all.end(),
                         [&](const WrittenLine* line) { return line->text == quoted; }))
            fail("quoted lines", "\"" + quoted + "\" is not written");
    // The first line of each non-empty run must hold firstSlot as its position text.
    for (const auto* run : {&second, &first})
        if (!run->empty() && PositionText(run->front().text) != rules.firstSlot)
            fail("quoted lines", "the first plane stands at \"" + PositionText(run->front().text) + "\"");

    // Each truck and each gun stands at one place, whatever the set or the class.
    for (const char* kind : {"truck", "gun"}) {
        // places keeps the first place seen for each id, and seen counts the lines for each id
        // across both runs.
        std::map<int, std::string> places;
        std::multiset<int> seen;
        for (const auto* run : {&second, &first})
            for (const WrittenLine& line : *run) {
                if (line.kind != kind) continue;
                seen.insert(line.id);
                if (auto [known, added] = places.emplace(line.id, PlaceOf(line));
                    !added && known->second != PlaceOf(line))
                    fail(std::string("one place per ") + kind,
                         "\"" + line.text + "\" stands at " + known->second);
            }
        // Each truck or gun id must appear in exactly two lines over both runs. An id written
        // once, or three times, is reported.
        for (const auto& [id, place] : places)
            if (seen.count(id) != 2)
                fail(std::string("one place per ") + kind,
                     std::to_string(id) + " is not written by both runs");
    }

    for (const auto* run : {&second, &first}) {
        // Every pair within one run, except pairs involving siren 320, must stand at least
        // OnePlace apart. Pairs taken from different runs are not compared.
        for (std::size_t i = 0; i < run->size(); ++i)
            for (std::size_t j = i + 1; j < run->size(); ++j) {
                const WrittenLine &a = (*run)[i], &b = (*run)[j];
                if (a.id != 320 && b.id != 320 && std::hypot(a.fx() - b.fx(), a.fy() - b.fy()) < OnePlace)
                    fail("objects apart", "\"" + a.text + "\" and \"" + b.text + "\"");
            }
        // The ids among each run's first 51 lines must include the four target ids for that side.
        std::set<int> beforeTheUnionStop;
        for (std::size_t at = 0; at < run->size() && at < 51; ++at)
            beforeTheUnionStop.insert((*run)[at].id);
        for (int target : axis ? std::vector<int>{105, 15, 25, 45} : std::vector<int>{215, 225, 235, 260})
            if (!beforeTheUnionStop.contains(target))
                fail("target ids", std::to_string(target) + " is not among the planes and trucks");
    }
    return found;
}

}  // namespace sortiva::rules
