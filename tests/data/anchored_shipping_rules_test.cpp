// The anchored-shipping table keeps every rule of its lines, for every owner of the variable bases.
#include <gtest/gtest.h>

#include "data/stationary_tables_checked.h"
#include "support/test_app.h"

namespace sortiva::rules {
namespace {

// An empty owner text names no side.
struct Owners {
    std::string base1, base2;
};

// The owner pairs that matter for a row: none for fixed maps; for the variable bases each side and a text
// that names no side.
std::vector<Owners> OwnerCases(ShippingKind kind) {
    // A fixed row gets one case only; the owner texts are passed on, but the groups expected for a
    // fixed row are taken from the row as they stand.
    if (kind == ShippingKind::Fixed) return {{"Axis", "Axis"}};
    // A one-base row is tried with each side and with "Neutral", always with base 2 empty.
    if (kind == ShippingKind::OneBase) return {{"Axis", ""}, {"Allied", ""}, {"Neutral", ""}};
    // A two-base row is tried with every pair from Axis, Allied and empty, which gives 3 × 3 = 9
    // cases.
    std::vector<Owners> cases;
    for (const char* base1 : {"Axis", "Allied", ""})
        for (const char* base2 : {"Axis", "Allied", ""})
            cases.push_back({base1, base2});
    return cases;
}

TEST(AnchoredShippingRules, EveryRowKeepsEveryRuleForEveryOwner) {
    testing::TestApp test;
    std::map<std::string, std::vector<std::string>> anchorages;
    for (const ShippingRowRules& row : ShippingRowsUnderTest())
        for (const std::string& map : row.maps)
            for (const Owners& owners : OwnerCases(row.kind)) {
                const auto lines = Ships(map, owners.base1, owners.base2);
                std::vector<WantedGroup> wanted;
                std::vector<std::string> places;
                if (row.kind == ShippingKind::Fixed) {
                    for (const ShippingGroupRule& group : row.groups) {
                        wanted.push_back(group.group);
                        places.push_back(group.anchorage);
                    }
                } else {
                    // The first group belongs to base 1 and every later group to base 2, because
                    // the pointer moves on after the first group.
                    const std::string* owner = &owners.base1;
                    for (const ShippingGroupRule& group : row.groups) {
                        // On a two-base row, a group is expected only when its owner is Axis or
                        // Allied; with an empty owner its lines are not expected at all.
                        const bool written =
                            row.kind == ShippingKind::OneBase || *owner == "Axis" || *owner == "Allied";
                        if (written) {
                            wanted.push_back(OwnedGroup(row, group, *owner));
                            places.push_back(group.anchorage);
                        }
                        owner = &owners.base2;
                    }
                }
                Violations found = CheckShipLines({map, owners.base1, owners.base2, lines}, wanted);
                for (std::size_t group = 0; group < places.size() && found.empty(); ++group) {
                    const auto shared =
                        CheckSharedAnchorage(anchorages, places[group], Places(lines, group * 4), map);
                    found.insert(found.end(), shared.begin(), shared.end());
                }
                EXPECT_TRUE(found.empty()) << Describe(found);
            }
    // The anchorages gathered over all maps and owner cases are checked for being far enough
    // apart.
    const Violations apart = CheckAnchoragesApart(anchorages);
    EXPECT_TRUE(apart.empty()) << Describe(apart);
}

TEST(AnchoredShippingRules, QuotedLinesStandWhereGiven) {
    testing::TestApp test;
    EXPECT_EQ(Ships("Pacific", "", "").at(0), "  70_Static ships.Ship$Tramp 2 39224.97 39204.42 680.00 0.0");
    EXPECT_EQ(Ships("Darwin", "", "").at(0),
              "  70_Static ships.Ship$Tramp 2 12060.26 69625.33 690.00 0.0 0 2 1.0");
    EXPECT_EQ(Ships("Malvinas/Falklands", "", "").at(4),
              "  70_Static ships.Ship$Tramp 2 19386.79 189159.38 540.00 0.0 0");
    EXPECT_EQ(Ships("New Guinea", "Axis", "").at(0),
              "  310_Static ships.Ship$Tramp 2 19072.16 143754.90 620.00 0.0 0 2 1.0");
    // This matches the Axis line above except for the army field, which reads 1 instead of 2 when
    // base 1 is Allied.
    EXPECT_EQ(Ships("New Guinea", "Allied", "").at(0),
              "  310_Static ships.Ship$Tramp 1 19072.16 143754.90 620.00 0.0 0 2 1.0");
}

}  // namespace
}  // namespace sortiva::rules
