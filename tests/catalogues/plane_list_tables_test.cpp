// The plane lists' tables against what the program is to offer: their sizes, their order and the names
// that stand in more than one of them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalogues/plane_list_ace_expansion_data.h"
#include "catalogues/plane_list_ace_variants.h"
#include "catalogues/plane_list_all_data.h"
#include "catalogues/plane_list_pacific_data.h"
#include "catalogues/plane_lists.h"
#include "plane_list_test_support.h"
#include "shell/aircraft_names.h"

namespace sortiva {
namespace {

using testing::IndexOf;
using testing::Names;

// Copies each row's name, in table order, into strings, so that tables of row structs can be
// compared with the plain lists that Names converts.
template <class Row>
std::vector<std::string> tableNames(std::span<const Row> table) {
    std::vector<std::string> names;
    for (const Row& row : table)
        names.emplace_back(row.name);
    return names;
}

// One list under test: a label for failure messages, its names in order and the count it must
// have.
struct ListCase {
    const char* list;
    std::vector<std::string> names;
    std::size_t count;
};

// Each list of the All catalogue, the ace variants and the two fixed catalogues must have exactly
// its count, no repeated name and no empty name.
TEST(PlaneListTables, EveryListHasItsSizeAndNoNameTwice) {
    const ListCase cases[] = {
        {"All: allied flyable", tableNames(AlliedFlyableTable()), 156},
        {"All: axis flyable", tableNames(AxisFlyableTable()), 97},
        {"All: allied AI-only", tableNames(AlliedAIOnlyTable()), 47},
        {"All: axis AI-only", tableNames(AxisAIOnlyTable()), 37},
        {"ace variants", Names(PlaneListAceVariants), 14},
        {"Ace Expansion flyable", Names(AceExpansionFlyableList()), 151},
        {"Ace Expansion AI-only", Names(AceExpansionAIOnlyList()), 67},
        {"Ace Expansion plane combo", Names(AceExpansionPlaneComboList()), 215},
        {"Pacific Fighters flyable", Names(PacificFlyableList()), 72},
        {"Pacific Fighters AI-only", Names(PacificAIOnlyList()), 28},
        {"Pacific Fighters plane combo", Names(PacificPlaneComboList()), 103},
    };
    for (const ListCase& c : cases) {
        EXPECT_EQ(c.names.size(), c.count) << c.list;
        // A set drops repeats, so its size equals the vector's only when all names differ; 156
        // names with one repeated give a set of 155.
        EXPECT_EQ(std::set<std::string>(c.names.begin(), c.names.end()).size(), c.names.size())
            << c.list << " holds a name twice";
        for (const std::string& name : c.names)
            EXPECT_FALSE(name.empty()) << c.list;
    }
}

// Over the five tables of the All catalogue together, a name may stand only once, and the
// composite aircraft stands in none of them.
TEST(PlaneListTables, AllTablesShareNoNameAndMarkTheModContent) {
    std::set<std::string> seen;
    // insert() reports false in .second when the name is already in seen, so the second table to
    // hold a name fails with that name.
    auto collect = [&](const std::vector<std::string>& names) {
        for (const std::string& name : names)
            EXPECT_TRUE(seen.insert(name).second) << name << " stands in two tables";
    };
    collect(tableNames(AlliedFlyableTable()));
    collect(tableNames(AxisFlyableTable()));
    collect(tableNames(AlliedAIOnlyTable()));
    collect(tableNames(AxisAIOnlyTable()));
    collect(Names(PlaneListAceVariants));
    EXPECT_FALSE(seen.contains(std::string(CompositeAircraft)));

    // The allied names flagged as mod content only; each allied row's flag must equal membership
    // here, so a missing flag and an extra one both fail.
    const std::set<std::string_view> alliedModContent = {
        "BEAU10",      "HurricaneMkIId", "MOSQUITO16",    "SEAFIRE245",       "SEAFIRE250",
        "SPITFIRE1",   "SPITFIRE5C2FB",  "SPITFIRE5C2LF", "SPITFIRE5C2LFCLP", "SPITFIRE8CLPFB",
        "SPITFIRE8FB", "SPITFIRE12",     "SPITFIRE14C",   "SPITFIRELF14E"};
    for (const FlyableTableName& row : AlliedFlyableTable())
        EXPECT_EQ(row.modContentOnly, alliedModContent.contains(row.name)) << row.name;
    // On the axis side FW_190A3 is the only row with the flag.
    for (const FlyableTableName& row : AxisFlyableTable())
        EXPECT_EQ(row.modContentOnly, row.name == "FW_190A3") << row.name;

    // The drone is offered whatever the flyable lists hold; DXXI_SARJA4 only by the whole catalogue.
    for (const auto table : {AlliedAIOnlyTable(), AxisAIOnlyTable()})
        for (const AIOnlyTableName& row : table) {
            // Across both AI-only tables exactly one row, the drone, may carry addedAlways, and
            // exactly one, DXXI_SARJA4, catalogueOnly.
            EXPECT_EQ(row.addedAlways, row.name == "I_16TYPE24DRONE") << row.name;
            EXPECT_EQ(row.catalogueOnly, row.name == "DXXI_SARJA4") << row.name;
        }
    // The flag checks above would also pass if the two names were absent, so each is also required
    // in its own table; IndexOf gives -1 for a missing name.
    EXPECT_GE(IndexOf(tableNames(AlliedAIOnlyTable()), "I_16TYPE24DRONE"), 0);
    EXPECT_GE(IndexOf(tableNames(AxisAIOnlyTable()), "DXXI_SARJA4"), 0);
}

// Each ace variant must map to its base class, the PlaneListAceVariants copy must have as many
// distinct names as AceVariants, and only the two Ace Expansion lists that end with the variants
// may hold them.
TEST(PlaneListTables, AceVariantsStandInTheirOrderAtTheEndOfEveryAceList) {
    // By the class each is a variant of; the five of BF_109G6 in the alphabetical order of their codes.
    const char* const bases[] = {"YAK_9T",   "I_16TYPE24", "MIG_3",     "P_39N",    "P_39Q10",
                                 "LA_7",     "BF_109G6",   "BF_109G6",  "JU_87G1",  "BF_109G6",
                                 "BF_109G6", "BF_109G6",   "BF_109G10", "ME_262A1A"};
    std::vector<std::string> bf109g6;
    // bases has 14 entries, matching the 14 the first test requires of PlaneListAceVariants;
    // entries 6, 7, 9, 10 and 11 map to BF_109G6 and are gathered here.
    for (std::size_t i = 0; i < PlaneListAceVariants.size(); ++i) {
        EXPECT_EQ(AceToBaseClass(PlaneListAceVariants[i]), bases[i]) << PlaneListAceVariants[i];
        if (bases[i] == std::string_view("BF_109G6")) bf109g6.emplace_back(PlaneListAceVariants[i]);
    }
    EXPECT_TRUE(std::ranges::is_sorted(bf109g6));
    EXPECT_EQ(std::set<std::string_view>(PlaneListAceVariants.begin(), PlaneListAceVariants.end()).size(),
              AceVariants.size());

    const auto aces = Names(PlaneListAceVariants);
    // last(14) takes the final 14 names, which must equal the variants in their own order.
    for (const auto list : {AceExpansionAIOnlyList(), AceExpansionPlaneComboList()})
        EXPECT_EQ(Names(list.last(14)), aces);
    // These four lists must hold no ace variant anywhere.
    for (const auto list :
         {AceExpansionFlyableList(), PacificFlyableList(), PacificAIOnlyList(), PacificPlaneComboList()})
        for (std::string_view ace : PlaneListAceVariants)
            EXPECT_EQ(IndexOf(Names(list), ace), -1) << ace;
}

// The fixed lists are checked at fixed places and in orders that sorting would change, so
// refilling them sorted would fail here.
TEST(PlaneListTables, FixedListsKeepTheirOwnOrder) {
    const auto aceFlyable = Names(AceExpansionFlyableList());
    const auto aceCombo = Names(AceExpansionPlaneComboList());
    const auto pacificFlyable = Names(PacificFlyableList());
    const auto pacificCombo = Names(PacificPlaneComboList());

    // Allied first, then axis.
    EXPECT_EQ(aceFlyable.front(), "B_25J1");
    // The allied part of the Ace Expansion flyable list takes places 0 to 93, 94 names, and the
    // axis part runs from 94 to the last of 151.
    EXPECT_EQ(aceFlyable[93], "YAK_9UT");
    EXPECT_EQ(aceFlyable[94], "A6M2");
    EXPECT_EQ(aceFlyable.back(), "TA_152H1");
    EXPECT_EQ(pacificFlyable.front(), "A_20G");
    // In the Pacific flyable list the allied names take places 0 to 48 and the axis ones 49 to 71.
    EXPECT_EQ(pacificFlyable[48], "TomahawkMkIIb");
    EXPECT_EQ(pacificFlyable[49], "A6M2");
    EXPECT_EQ(pacificFlyable.back(), "KI_100_IKO");

    // Not alphabetical.
    EXPECT_EQ(IndexOf(aceFlyable, "LAGG_3IT"), IndexOf(aceFlyable, "LAGG_3SERIES66") + 1);
    EXPECT_LT(IndexOf(aceFlyable, "CR_42"), IndexOf(aceFlyable, "BF_109E4"));
    // Sorted order would put P_47D before P_47D22 and P_47D27; here it stands between them.
    EXPECT_EQ(IndexOf(pacificFlyable, "P_47D"), IndexOf(pacificFlyable, "P_47D22") + 1);
    EXPECT_EQ(IndexOf(pacificFlyable, "P_47D27"), IndexOf(pacificFlyable, "P_47D") + 1);

    // The Ace Expansion combo: the flyable list whole, then its own order of the AI-only aircraft, where
    // the three that are also flyable are not repeated.
    EXPECT_TRUE(std::equal(aceFlyable.begin(), aceFlyable.end(), aceCombo.begin()));
    std::set<std::string> aiOnly;
    for (const std::string& name : Names(AceExpansionAIOnlyList()))
        aiOnly.insert(name);
    // erase returns 1 only if the name was in the AI-only list, and a place below 151 lies in the
    // flyable part of the combo.
    for (const char* both : {"HE_162A2", "IAR_80", "IAR_81A"}) {
        EXPECT_EQ(aiOnly.erase(both), 1u) << both;
        EXPECT_LT(IndexOf(aceCombo, both), 151) << both;
    }
    // After the three are removed, 67 - 3 = 64 AI-only names remain, the same number as the
    // combo's tail of 215 - 151; as a set, the comparison checks content, not order.
    EXPECT_EQ(std::set<std::string>(aceCombo.begin() + 151, aceCombo.end()), aiOnly);
    // MBR_2AM34 is followed directly by the three Morane names, and MC_202 directly follows
    // MC_200_7FB.
    const int mbr2 = IndexOf(aceCombo, "MBR_2AM34");
    EXPECT_EQ(IndexOf(aceCombo, "MS406"), mbr2 + 1);
    EXPECT_EQ(IndexOf(aceCombo, "MS410"), mbr2 + 2);
    EXPECT_EQ(IndexOf(aceCombo, "MSMORKO"), mbr2 + 3);
    EXPECT_EQ(IndexOf(aceCombo, "MC_202"), IndexOf(aceCombo, "MC_200_7FB") + 1);
    // The name held by AceExpansionCompositeFollows must stand somewhere in the combo.
    EXPECT_GE(IndexOf(aceCombo, std::string(AceExpansionCompositeFollows)), 0);

    // The Pacific Fighters combo: the flyable list up to KI_43_IC, then the rest among the AI-only ones,
    // with three aircraft of neither list.
    EXPECT_TRUE(std::equal(pacificFlyable.begin(), pacificFlyable.begin() + 65, pacificCombo.begin()));
    EXPECT_EQ(pacificCombo[64], "KI_43_IC");
    // KI_61_IKO must directly follow KI_46_RECCE in the combo.
    EXPECT_EQ(IndexOf(pacificCombo, "KI_61_IKO"), IndexOf(pacificCombo, "KI_46_RECCE") + 1);
    // Every flyable name, every AI-only name and the three of neither list must stand in the
    // combo; 72 + 28 + 3 = 103, the combo's whole size.
    for (const std::string& name : pacificFlyable)
        EXPECT_GE(IndexOf(pacificCombo, name), 0) << name;
    for (const std::string& name : Names(PacificAIOnlyList()))
        EXPECT_GE(IndexOf(pacificCombo, name), 0) << name;
    for (const char* neither : {"B_24J100", "P_36A3", "P_36A4"}) {
        EXPECT_GE(IndexOf(pacificCombo, neither), 0) << neither;
        EXPECT_EQ(IndexOf(pacificFlyable, neither), -1) << neither;
        EXPECT_EQ(IndexOf(Names(PacificAIOnlyList()), neither), -1) << neither;
    }
}

}  // namespace
}  // namespace sortiva
