#pragma once

// The rules that the other bases of the two-base Pacific maps keep (base 2 of New Guinea, both bases of
// Sakishima, Okinawa and Kyushu), checked on the lines the program's own procedures append: the frame of
// the base and of each group with both ends of each range reached, each group's headings, one place per
// slot in every truck set and for both gun classes, each searchlight beside its gun and the places quoted
// for the base. The rules every Pacific base keeps (line grammar, ids, army digit, places apart) are
// those of pacific_airbase_rules.h.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/pacific_airbase_rules.h"
#include "data/stationary_data_rules.h"
#include "targets/airbase_population_format.h"

namespace sortiva::rules {

// x from, x to, y from, y to.
using Frame = std::array<double, 4>;

// The headings of a group: `exact` gives each slot's text; otherwise each heading is one of `counted`
// (which stand exactly so many times), one of `allowed`, or lies from `low` to `high` with one of
// `endings` (".10", ".100", ".00"), both ends standing in the group.
struct HeadingRule {
    std::vector<std::string> exact;
    std::map<std::string, int> counted;
    std::vector<std::string> allowed;
    std::string low, high;
    std::vector<std::string> endings;
};

struct GroupRule {
    const char* name;
    Frame frame;
    // Both ends of the x and of the y range stand in the group.
    bool reach;
    HeadingRule headings;
};

struct TwoBaseRules {
    PacificBaseRules base;  // base2 set for a base of slot 2
    Frame whole;
    // Plane groups 1 to 3, the trucks, the guns and the searchlights, in the order written.
    std::array<GroupRule, 6> groups;
    // The siren's place as the line carries it.
    std::string siren;
    // Searchlights 1 to 4: the gun (1 to 6) each stands beside and how near.
    std::array<std::pair<int, double>, 4> beside;
    // Places quoted for the base, by id: "x y heading" as the line carries them.
    std::map<int, std::string> quoted;
};

std::vector<TwoBaseRules> TwoBasesUnderTest();

// A base's lines for one owner with every option on: the runs of every truck set (PacificRuns) and one
// with the heavy guns.
PacificBaseRuns TwoBaseRuns(const TwoBaseRules& base, const std::string& owner);

// The rules: "base frame", "group frame", "range ends", "headings", "one place per slot", "beside its gun",
// "quoted place".
Violations CheckTwoBase(const TwoBaseRules& rules, const PacificBaseRuns& runs);

}  // namespace sortiva::rules
