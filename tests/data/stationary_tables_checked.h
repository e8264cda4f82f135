#pragma once

// The airbase tables of the earlier maps and the rows of the anchored-shipping table, with what the rules
// want of each, and the lines the program's procedures write for them.

#include <string>
#include <utility>
#include <vector>

#include "data/earlier_airbase_tables.h"
#include "data/stationary_data_rules.h"
#include "generator/flight_groups/takeoff_landing_table.h"
#include "shell/maps.h"
#include "support/airbase_runs.h"
#include "support/list_entries.h"
#include "targets/anchored_shipping.h"
#include "ui/text_list.h"

namespace sortiva::rules {

struct AirbaseUnderTest {
    AirbaseRules rules;
    AirbaseTable procedure;
    // The Allied table of the map, beside whose planes an Axis table's siren 320 stands.
    AirbaseTable alliedOfMap;
    // A map the table populates (English name).
    std::string map;
};

// The side's take-off point on a map (English name) from the take-off and landing table.
std::pair<double, double> TakeOffPoint(Side side, const std::string& map);

std::vector<AirbaseUnderTest> AirbaseTablesUnderTest();

using testing::AirbaseLinesWritten;
using testing::EveryAirbaseBoxTicked;

// The lines of one kind: the class path each kind's lines carry.
std::vector<std::string> OfKind(const std::vector<std::string>& lines, const std::string& classPath);

// A table's lines by block, from its runs with the nations the rules name.
AirbaseOutput Collect(const AirbaseUnderTest& table);

// ---- Anchored shipping ----

enum class ShippingKind { Fixed, OneBase, TwoBases };

// A group of a row: its ids and army (for a group whose army follows an owner, the army of an Allied
// owner), its suffix and the anchorage it lies at.
struct ShippingGroupRule {
    WantedGroup group;
    std::string anchorage;
};

struct ShippingRowRules {
    std::vector<std::string> maps;
    ShippingKind kind;
    // Fixed maps: the groups in line order. One base: the one group's anchorage and suffix. Two bases:
    // base 1, then base 2.
    std::vector<ShippingGroupRule> groups;
};

std::vector<ShippingRowRules> ShippingRowsUnderTest();

std::vector<std::string> Ships(const std::string& map, const std::string& base1,
                               const std::string& base2);

// The group of a base for its owner: on a one-base map an Axis owner gives the Axis ids with army 2 and
// any other owner the Allied ids with army 1; on a two-base map the ids are the base's and the army is
// the owner's.
WantedGroup OwnedGroup(const ShippingRowRules& row, const ShippingGroupRule& rule,
                       const std::string& owner);

}  // namespace sortiva::rules
