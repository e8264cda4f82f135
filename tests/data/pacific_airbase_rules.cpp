/*
 * Checks the Pacific airbase tables against the lines their procedures write. PacificRuns writes
 * one run per truck set of an owner. CheckPacificBase parses each run, applies CheckRun to each,
 * then compares every later run with the first, object by object. CheckRun holds the ids against
 * PacificIdPlan and the class paths against Kinds, both in the same writing order: planes, trucks,
 * six guns, one siren, four searchlights.
 */
#include "data/pacific_airbase_rules.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "data/pacific_airbase_tables.h"
#include "support/airbase_runs.h"

namespace sortiva::rules {
namespace {

// Every object of a base stands within this distance of the middle of its parked fighters.
constexpr double BaseRadius = 5000.0;
// Two objects closer than this stand at one place.
constexpr double OnePlace = 1.0;

// Digits, a point, then two or three digits; "8174.4", "-1.00" and "1e3" all fail.
bool NumberForm(const std::string& number) {
    static const std::regex form(R"(^[0-9]+\.[0-9]{2,3}$)");
    return std::regex_match(number, form);
}

// Exact equality of the parsed numbers, stricter than the 1 m OnePlace distance.
bool SamePlace(const StaticLine& a, const StaticLine& b) {
    return a.fx() == b.fx() && a.fy() == b.fy() && a.fh() == b.fh();
}

// The class path each line of a base must carry, by its place in the writing order; a path ending in "$"
// is followed by a class code.
std::vector<std::string> Kinds(const PacificBaseRules& base) {
    // Wake Island, with 11 fighters, gets 21 planes, 19 trucks, 6 guns, the siren and 4
    // searchlights: 51 entries, as many as its id plan.
    const std::size_t planes = base.base1 || base.base2 ? 30 : static_cast<std::size_t>(base.fighters) + 10;
    std::vector<std::string> kinds(planes, "vehicles.planes.Plane$");
    kinds.insert(kinds.end(), base.base2 ? 18 : 19, "vehicles.stationary.Stationary$");
    kinds.insert(kinds.end(), 6, "vehicles.artillery.Artillery$");
    kinds.push_back("vehicles.stationary.Siren$SirenCity");
    kinds.insert(kinds.end(), 4, "vehicles.lights.Searchlight$SL_ManualBlue");
    return kinds;
}

void CheckRun(const PacificBaseRules& base, const std::string& owner, const std::vector<StaticLine>& run,
              Violations& found) {
    const std::string where = base.name + " (" + owner + ")";
    std::vector<int> ids;
    for (const StaticLine& line : run)
        ids.push_back(line.id);
    // Both order and count must match the plan.
    if (ids != PacificIdPlan(base, owner))
        found.push_back({"id plan", where + ": the ids are not the plan's"});

    // Army digit 2 for an Axis owner, 1 otherwise.
    const std::string digit = owner == "Axis" ? "2" : "1";
    const std::vector<std::string> kinds = Kinds(base);
    // A plane's rest must be a space and up to two lowercase letters, as " us" or " ". Every other
    // kind must have an empty rest.
    static const std::regex countryCode(R"(^ [a-z]{0,2}$)");
    std::set<std::string> gunClasses;
    for (std::size_t at = 0; at < run.size(); ++at) {
        const StaticLine& line = run[at];
        if (line.army != digit) found.push_back({"army digit", where + ": " + line.text});
        if (!NumberForm(line.x) || !NumberForm(line.y) || !NumberForm(line.heading) || line.fh() >= 720.0)
            found.push_back({"number form", where + ": " + line.text});
        // Lines beyond the layout get only the checks above; the id plan already reports the
        // surplus.
        if (at >= kinds.size()) continue;
        const std::string& kind = kinds[at];
        const bool withCode = kind.ends_with("$");
        const bool plane = kind == "vehicles.planes.Plane$";
        // A kind ending in "$" needs a non-empty class code after it. The siren and searchlight
        // kinds must match in full.
        const bool kindFits = withCode
                                  ? line.classPath.size() > kind.size() && line.classPath.starts_with(kind)
                                  : line.classPath == kind;
        const bool restFits = plane ? std::regex_match(line.rest, countryCode) : line.rest.empty();
        if (!kindFits || !restFits) found.push_back({"kinds", where + ": " + line.text});
        if (kind == "vehicles.artillery.Artillery$") gunClasses.insert(line.classPath);
    }
    // All six guns of one run must share one class.
    if (gunClasses.size() > 1) found.push_back({"kinds", where + ": the guns are of several classes"});

    // The middle of the parked fighters.
    const std::size_t fighters =
        std::min<std::size_t>(run.size(), base.base1 || base.base2 ? 10 : base.fighters);
    // Mean position of the first 10 planes on a two-base map, or of the fighters on a one-base
    // map, capped by the run's length.
    double mx = 0, my = 0;
    for (std::size_t at = 0; at < fighters; ++at) {
        mx += run[at].fx() / double(fighters);
        my += run[at].fy() / double(fighters);
    }
    for (const StaticLine& line : run)
        if (std::hypot(line.fx() - mx, line.fy() - my) > BaseRadius)
            found.push_back({"near the base", where + ": " + line.text});

    // A listed pair counts in either order.
    auto shared = [&](int a, int b) {
        return std::find(base.sharedPlaces.begin(), base.sharedPlaces.end(), std::pair{a, b}) !=
               base.sharedPlaces.end();
    };
    for (std::size_t i = 0; i < run.size(); ++i)
        for (std::size_t j = i + 1; j < run.size(); ++j) {
            const bool together = Distance(run[i], run[j]) < OnePlace;
            const bool pair = shared(run[i].id, run[j].id) || shared(run[j].id, run[i].id);
            // Objects under 1 m apart are allowed only as a listed pair at exactly one place. A
            // listed pair must be at exactly one place even when far apart. Midway's 54 and 56 are
            // such a pair.
            if (together && !(pair && SamePlace(run[i], run[j])))
                found.push_back({"places apart", where + ": " + run[i].text + " and " + run[j].text});
            if (pair && !SamePlace(run[i], run[j]))
                found.push_back({"places apart", where + ": " + run[i].text + " and " + run[j].text +
                                                     " stand apart but share one place"});
        }
}

}  // namespace

// The order matters: the tests take index 0 as Wake Island and index 2 as Midway.
std::vector<PacificBaseRules> PacificBasesUnderTest() {
    return {
        {"Wake Island", PopulateWakeIslandBase, false, 11, {}},
        {"Palau", PopulatePalauBase, false, 10, {}},
        {"Midway", PopulateMidwayBase, false, 10, {{54, 56}}},
        {"Tarawa", PopulateTarawaBase, false, 10, {}},
        {"Guadalcanal", PopulateGuadalcanalBase, false, 10, {}},
        {"New Guinea base 1", PopulateNewGuineaBase1, true, 10, {}},
    };
}

// An Axis owner gets three runs (Germany, Japan, Japan with "Ace Expansion"); an Allied owner gets
// two (USA, Russia).
PacificBaseRuns PacificRuns(const PacificBaseRules& base, const std::string& owner) {
    const std::vector<std::pair<const char*, const char*>> nations =
        owner == "Axis" ? std::vector<std::pair<const char*, const char*>>{{"Germany", "All"},
                                                                           {"Japan", "All"},
                                                                           {"Japan", "Ace Expansion"}}
                        : std::vector<std::pair<const char*, const char*>>{{"USA", "All"}, {"Russia", "All"}};
    PacificBaseRuns runs{owner, {}};
    for (const auto& [army, list] : nations)
        runs.runs.push_back(
            testing::AirbaseLinesWritten(base.procedure, army, testing::EveryPacificOption(owner, list)));
    return runs;
}

std::vector<int> PacificIdPlan(const PacificBaseRules& base, const std::string& owner) {
    // base1 is tested before base2, so a base flagged as both takes base 1's plan.
    if (base.base1)
        return testing::JoinIds({Ids(210, 239), Ids(252, 270), Ids(281, 286), {320}, Ids(298, 301)});
    if (base.base2)
        return testing::JoinIds({Ids(10, 29), Ids(100, 109), Ids(33, 50), Ids(51, 56), {57}, Ids(58, 61)});
    // Fighters 10 to 14, 15, 16 on to the last but one, 25; ten bombers; 19 trucks; the defences.
    const bool axis = owner == "Axis";
    // The Allied plan differs in four ids: 215, 225, 235 and 260 stand where the Axis plan has 15,
    // 25, 105 and 45. With 10 fighters, the middle block is 16 to 18.
    return testing::JoinIds({Ids(10, 14),
                             {axis ? 15 : 215},
                             Ids(16, 8 + base.fighters),
                             {axis ? 25 : 225},
                             Ids(100, 104),
                             {axis ? 105 : 235},
                             Ids(106, 109),
                             Ids(252, 259),
                             {axis ? 45 : 260},
                             Ids(261, 270),
                             Ids(51, 56),
                             {320},
                             Ids(58, 61)});
}

// Parse errors from ParseAll and rule violations land in one list.
Violations CheckPacificBase(const PacificBaseRules& rules, const PacificBaseRuns& input) {
    Violations found;
    std::vector<std::vector<StaticLine>> runs;
    for (const std::vector<std::string>& texts : input.runs)
        runs.push_back(ParseAll(texts, found));
    for (const std::vector<StaticLine>& run : runs)
        CheckRun(rules, input.owner, run, found);
    // Whatever the truck set and the classes, each object stands at one place.
    for (std::size_t r = 1; r < runs.size(); ++r)
        for (std::size_t at = 0; at < std::min(runs[0].size(), runs[r].size()); ++at)
            if (!SamePlace(runs[0][at], runs[r][at]))
                found.push_back({"one place per object",
                                 rules.name + ": " + runs[0][at].text + " but " + runs[r][at].text});
    return found;
}

}  // namespace sortiva::rules
