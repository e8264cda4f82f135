#pragma once

// The rules that the airbase tables of the Pacific maps whose bases change sides must keep (Wake Island,
// Palau, Midway, Tarawa, Guadalcanal, base 1 of New Guinea), checked on the lines the program's own
// procedures append, one run for each truck set of an owner.

#include <string>
#include <utility>
#include <vector>

#include "data/stationary_data_rules.h"
#include "targets/airbase_population_format.h"

namespace sortiva::rules {

struct PacificBaseRules {
    std::string name;
    AirbaseTable procedure;
    // Base 1 of a map with two bases: one block of ids whoever owns it. Otherwise the ids of a one-base
    // map, whose four target objects change with the owner.
    bool base1 = false;
    // The parked fighters of a one-base map.
    int fighters = 10;
    // Ids of two objects that stand at one place.
    std::vector<std::pair<int, int>> sharedPlaces;
    // Base 2 of a map with two bases: the other block, with 18 trucks and siren 57.
    bool base2 = false;
};

std::vector<PacificBaseRules> PacificBasesUnderTest();

// A base's lines for one owner ("Axis" or "Allied") with every option on, one run per truck set: USA and
// Russia on an Allied-owned base; Germany, Japan and Japan with the plane list "Ace Expansion" on an
// Axis-owned one.
struct PacificBaseRuns {
    std::string owner;
    std::vector<std::vector<std::string>> runs;
};

PacificBaseRuns PacificRuns(const PacificBaseRules& base, const std::string& owner);

// The ids of a base in writing order for its owner, every option on.
std::vector<int> PacificIdPlan(const PacificBaseRules& base, const std::string& owner);

// The rules: "line grammar", "id plan", "army digit", "kinds", "one place per object", "places apart",
// "number form", "near the base".
Violations CheckPacificBase(const PacificBaseRules& rules, const PacificBaseRuns& runs);

}  // namespace sortiva::rules
