/*
 * Checks the built-in loadout catalogue, which SelectLoadoutList reads: a class code is looked up
 * in LoadoutSelectionTable, and a code with no row gets BareLoadoutList. The tests compare lists
 * by the address data() returns, so two codes share a list exactly when their data() values are
 * equal. expectedGroups records every key with the list it shares and that list's length. From it
 * the tests check that the table holds exactly those keys, the catalogue's totals, the shape every
 * list keeps, some lists item by item, and the codes that fall back to the bare list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "catalogues/loadout_lists.h"
#include "shell/ace_variants.h"
#include "shell/aircraft_names.h"

namespace sortiva {
namespace {

// Copies the items into a vector, so EXPECT_EQ can compare whole lists and print them when they
// differ.
std::vector<std::string_view> itemsOf(LoadoutList list) {
    return {list.begin(), list.end()};
}

// A linear scan of AceVariants that compares whole codes exactly; letter case or spaces make no
// match.
bool isAceVariant(std::string_view code) {
    return std::any_of(AceVariants.begin(), AceVariants.end(),
                       [code](const AceVariant& ace) { return ace.code == code; });
}

// Every list of the catalogue once: the bare list and each list the table selects.
std::vector<LoadoutList> allLists() {
    // The bare list goes in first, so a row that pointed at it would not add it a second time.
    // Lists are told apart by data(), not by their items, so two tables with equal items would
    // still count as two. Lists keep the order in which they are first met.
    std::vector<LoadoutList> lists{BareLoadoutList()};
    for (const LoadoutSelection& row : LoadoutSelectionTable()) {
        const bool known = std::any_of(lists.begin(), lists.end(), [&](LoadoutList list) {
            return list.data() == row.loadouts().data();
        });
        if (!known) lists.push_back(row.loadouts());
    }
    return lists;
}

// The first code of a group fetches the list. Every other code in the group must give the same
// data(), and length is the number of items expected in it.
struct ListGroup {
    std::vector<std::string_view> codes;  // the codes that share one list
    std::size_t length;
};

// clang-format off
const std::vector<ListGroup> expectedGroups = {
    {{"A_20C"}, 20},
    {{"A_20G"}, 17},
    {{"BEAU21"}, 6},
    {{"BEAU10"}, 15},
    {{"CR_42"}, 6},
    {{"DXXI_DK"}, 3},
    {{"F2A_B339"}, 3},
    {{"F4F3", "F4F4", "F4F_FM2"}, 5},
    {{"F4U1A", "F4UCORSAIR1", "F4UCORSAIR2"}, 10},
    {{"F4U1C"}, 42},
    {{"F4U1D", "F4UCORSAIR4"}, 46},
    {{"F6F3", "F6F5"}, 31},
    {{"HurricaneMkIIb"}, 4},
    {{"HurricaneMkIId"}, 3},
    {{"I_153_M62", "I_153P"}, 9},
    {{"I_15BIS", "I_15BIS_SKIS"}, 6},
    {{"I_16TYPE5", "I_16TYPE5_SKIS"}, 5},
    {{"I_16TYPE5_SPB"}, 3},
    {{"I_16TYPE6", "I_16TYPE6_SKIS"}, 6},
    {{"I_16TYPE18"}, 5},
    {{"I_16TYPE24"}, 7},
    {{"I_16TYPE24DRONE"}, 3},
    {{"I_185M82A"}, 5},
    {{"IL_10"}, 15},
    {{"IL_2_1940Early"}, 10},
    {{"IL_2_1940Late"}, 17},
    {{"IL_2_1941Early"}, 22},
    {{"IL_2_1941Late"}, 18},
    {{"IL_2MEarly"}, 29},
    {{"IL_2MLate"}, 33},
    {{"IL_2T"}, 3},
    {{"IL_2Type3"}, 25},
    {{"IL_2Type3M"}, 22},
    {{"LAGG_3SERIES4"}, 5},
    {{"LAGG_3SERIES29"}, 6},
    {{"LAGG_3SERIES35"}, 5},
    {{"LAGG_3SERIES66"}, 4},
    {{"LA_5", "LA_5F", "LA_5FN", "LA_7", "LA_7B20", "LA_7R", ace::LA_7KOJEDUB}, 5},
    {{"MIG_3EARLY", "MIG_3UD", ace::MIG_3POKRYSHKIN}, 7},
    {{"MIG_3UB"}, 3},
    {{"MOSQUITO6"}, 7},
    {{"MOSQUITO4"}, 4},
    {{"MOSQUITO16"}, 24},
    {{"P_11C"}, 3},
    {{"P_38J"}, 10},
    {{"P_38L", "P_38LLate"}, 10},
    {{"P_39D1"}, 4},
    {{"P_39D2"}, 5},
    {{"P_39N"}, 4},
    {{"P_39Q1", "P_39Q10", ace::P_39NPOKRYSHKIN, ace::P_39Q15RECHKALOV}, 3},
    {{"P_40E", "P_40M"}, 5},
    {{"P_40C", "TomahawkMkIIb"}, 5},
    {{"P_40EM105"}, 4},
    {{"P_47D10"}, 8},
    {{"P_47D22", "P_47D27", "P_47D"}, 14},
    {{"P_51B", "P_51C", "P_51CM", "P_51D5NT", "P_51D20NA"}, 6},
    {{"P_63C"}, 31},
    {{"SBD3", "SBD5"}, 10},
    {{"SEAFIRE245", "SEAFIRE250", "SPITFIRE5C2FB", "SPITFIRE5C2LF", "SPITFIRE5C2LFCLP", "SPITFIRE8CLPFB",
      "SPITFIRE8FB"}, 11},
    {{"SPITFIRE9C", "SPITFIRE9CCLP", "SPITFIRE9E", "SPITFIRE9ECLP", "SPITFIRE9EHF", "SPITFIRE925LBS"}, 11},
    {{"SPITFIRE12", "SPITFIRE14C", "SPITFIRELF14E"}, 7},
    {{"TB_3_4M_17", "TB_3_4M_34R"}, 19},
    {{"TB_3_4M_34R_SPB"}, 6},
    {{"YAK_1", "YAK_1B"}, 4},
    {{"YAK_7A", "YAK_7B", "YAK_7BPF"}, 3},
    {{"YAK_9B"}, 7},
    {{"YAK_9M"}, 3},
    {{"A6M2", "A6M2_21", "A6M3", "A6M5", "A6M5A"}, 5},
    {{"A6M2N", "J2M5"}, 3},
    {{"A6M5B"}, 6},
    {{"A6M5C", "A6M7_62", "A6M7_63"}, 6},
    {{"AR_234B2"}, 9},
    {{"AVIA_B534"}, 4},
    {{"B5N2"}, 9},
    {{"B6N2"}, 9},
    {{"BF_109E4B"}, 4},
    {{"BF_109E7"}, 5},
    {{"BF_109G2"}, 7},
    {{"BF_109G6", "BF_109G6Late", "BF_109G6AS", ace::BF_109G6GRAF, ace::BF_109G6HARTMANN, ace::BF_109G6HEPPES,
      ace::BF_109G6KOVACS, ace::BF_109G6MOLNAR}, 11},
    {{"BF_109G10", ace::BF_109G10FABIAN}, 4},
    {{"BF_109G14"}, 7},
    {{"BF_109K4", "BF_109K4C3"}, 7},
    {{"BF_109Z"}, 5},
    {{"DO_335A0", "DO_335V13"}, 10},
    {{"DXXI_SARJA3_EARLY", "DXXI_SARJA3_LATE"}, 3},
    {{"FW_190A3"}, 11},
    {{"FW_190A4"}, 16},
    {{"FW_190A5", "FW_190A5165ATA", "FW_190A6"}, 19},
    {{"FW_190A8", "FW_190A9"}, 7},
    {{"FW_190F8"}, 10},
    {{"HE_111H2"}, 4},
    {{"HE_111H6"}, 5},
    {{"HE_LERCHE3"}, 3},
    {{"IAR_81A", "IAR_81C"}, 4},
    {{"KI_100_IKO", "KI_43_II", "KI_43_IIKAI", "KI_61_IKO", "KI_61_IHEI", "KI_61_IOTSU"}, 3},
    {{"JU_87B2"}, 9},
    {{"JU_87D3"}, 7},
    {{"JU_87D5"}, 16},
    {{"KI_27_KO", "KI_27_OTSU"}, 3},
    {{"KI_84_IA", "KI_84_IB", "KI_84_IC"}, 5},
    {{"ME_262A1A", "ME_262HGII", ace::ME_262A1ANOWOTNY}, 3},
    {{"ME_262A2A"}, 4},
    {{"ME_410A"}, 17},
    {{"ME_410B"}, 37},
    {{"ME_410D"}, 56},
    {{"SM79i"}, 9},
    {{"TA_152C"}, 4},
    {{"TA_183"}, 4},
    {{"A5M4"}, 3},
    {{"B_17D"}, 5},
    {{"B_17E", "B_17F", "B_17G"}, 4},
    {{"B_24J100"}, 3},
    {{"B_25C25"}, 9},
    {{"B_25G1", "B_25H1"}, 17},
    {{"B_25J1"}, 13},
    {{"B_29"}, 20},
    {{"C_47"}, 4},
    {{"D3A1"}, 5},
    {{"IL_4_IL4"}, 14},
    {{"IL_4_DB3B", "IL_4_DB3M", "IL_4_DB3F"}, 13},
    {{"IL_4_DB3T"}, 3},
    {{"LetovS_328"}, 14},
    {{"L2D"}, 3},
    {{"LI_2"}, 4},
    {{"MBR_2AM34"}, 7},
    {{"PBN1"}, 4},
    {{"PE_2SERIES1", "PE_2SERIES84", "PE_2SERIES110", "PE_2SERIES359"}, 9},
    {{"PE_3SERIES1"}, 4},
    {{"PE_3BIS"}, 5},
    {{"PE_8"}, 9},
    {{"R_10"}, 3},
    {{"SB_2M100A"}, 5},
    {{"SB_2M103"}, 7},
    {{"SU_2"}, 8},
    {{"TBF1"}, 11},
    {{"TBM3", "TBF1C", "TBM3AVENGER3"}, 19},
    {{"TEMPEST5"}, 5},
    {{"TU_2S"}, 29},
    {{"U_2VS"}, 8},
    {{"AR_196A3"}, 3},
    {{"BF_110C4B"}, 4},
    {{"BF_110G2"}, 36},
    {{"BLENHEIM1", "BLENHEIM4"}, 4},
    {{"FW_189A2"}, 3},
    {{"FW_200C3U4"}, 23},
    {{"G4M1_11"}, 15},
    {{"H8K1"}, 5},
    {{"HS_129B2"}, 8},
    {{"JU_52_3MG4E", "JU_52_3MG5E"}, 3},
    {{"JU_88A4"}, 9},
    {{"KI_21_I"}, 7},
    {{"KI_21_II"}, 7},
    {{"MC_200_7FB"}, 4},
    {{"ME_210CA1"}, 7},
    {{"ME_323"}, 3},
    {{"N1K1J", "N1K1JA"}, 5},
    {{"N1K2JA"}, 8},
    {{"RE_2000"}, 4},
};
// clang-format on

TEST(LoadoutListsTest, EachCodeSelectsTheListItSharesWithItsGroup) {
    // A set of data() addresses: if an insert finds its address already there, two groups resolve
    // to one list. A failed insert means a group was written down as separate from another group
    // when they really share a list.
    std::set<const char*> listsSeen;
    std::vector<std::string_view> expectedKeys;
    for (const ListGroup& group : expectedGroups) {
        const LoadoutList list = SelectLoadoutList(group.codes.front());
        EXPECT_EQ(list.size(), group.length) << group.codes.front();
        EXPECT_TRUE(listsSeen.insert(list.data()).second)
            << group.codes.front() << " shares another group's list";
        for (std::string_view code : group.codes) {
            EXPECT_EQ(SelectLoadoutList(code).data(), list.data()) << code;
            expectedKeys.push_back(code);
        }
    }
    // No table key falls through to the bare list; the codes that do are listed in the last test.
    EXPECT_FALSE(listsSeen.contains(BareLoadoutList().data()));

    // The table holds these keys and no other, each once.
    std::vector<std::string_view> keys;
    // Both key lists are sorted and then compared whole, so the test fails on a missing key, on an
    // extra key and on a key the table holds twice.
    for (const LoadoutSelection& row : LoadoutSelectionTable())
        keys.push_back(row.classCode);
    std::sort(keys.begin(), keys.end());
    std::sort(expectedKeys.begin(), expectedKeys.end());
    EXPECT_EQ(keys, expectedKeys);
}

// A catalogue of 159 lists with 1514 items in all. The length histogram adds up to the same 159:
// 124 lists of 2 to 11 items, 23 of 13 to 23, and 12 of 24 to 56. Its single 2-item list is the
// bare list.
TEST(LoadoutListsTest, CatalogueTotals) {
    const std::vector<LoadoutList> lists = allLists();
    EXPECT_EQ(lists.size(), 159u);
    std::size_t items = 0;
    std::map<std::size_t, int> listsByLength;
    for (LoadoutList list : lists) {
        items += list.size();
        ++listsByLength[list.size()];
    }
    EXPECT_EQ(items, 1514u);
    const std::map<std::size_t, int> expectedByLength = {
        {2, 1},  {3, 26}, {4, 24}, {5, 22}, {6, 9},  {7, 15}, {8, 5},  {9, 10}, {10, 7}, {11, 5},
        {13, 2}, {14, 3}, {15, 3}, {16, 2}, {17, 4}, {18, 1}, {19, 3}, {20, 2}, {22, 2}, {23, 1},
        {24, 1}, {25, 1}, {29, 2}, {31, 2}, {33, 1}, {36, 1}, {37, 1}, {42, 1}, {46, 1}, {56, 1},
    };
    EXPECT_EQ(listsByLength, expectedByLength);

    const auto table = LoadoutSelectionTable();
    // 251 rows: the 11 ace-variant codes plus the 240 ordinary codes.
    EXPECT_EQ(table.size(), 251u);
    const auto aces = std::count_if(table.begin(), table.end(),
                                    [](const LoadoutSelection& row) { return isAceVariant(row.classCode); });
    EXPECT_EQ(aces, 11);
    EXPECT_EQ(table.size() - aces, 240u);
    // Rows per list, keyed by data(). The upper bound of 8 is reached by the BF_109G6 group: three
    // class codes plus five ace variants.
    std::map<const char*, int> codesPerList;
    for (const LoadoutSelection& row : table)
        ++codesPerList[row.loadouts().data()];
    for (const auto& [list, codes] : codesPerList) {
        EXPECT_GE(codes, 1);
        EXPECT_LE(codes, 8) << *list;
    }
}

// N1K2JA's list ends in "empty" rather than "none". ME_410B's list is allowed exactly one repeated
// item; every other list must have none.
TEST(LoadoutListsTest, EveryListRunsFromDefaultToNoneWithoutRepeats) {
    const LoadoutList n1k2ja = SelectLoadoutList("N1K2JA");
    // The simulator registers "M5" twice for ME_410B, and the list keeps it as the simulator has it.
    const LoadoutList me410b = SelectLoadoutList("ME_410B");
    for (LoadoutList list : allLists()) {
        // At least two items, so front(), back() and the items[size - 2] used in the failure
        // message all exist.
        ASSERT_GE(list.size(), 2u);
        const std::vector<std::string_view> items = itemsOf(list);
        const std::string_view last = list.data() == n1k2ja.data() ? "empty" : "none";
        EXPECT_EQ(items.front(), "default") << items.back();
        EXPECT_EQ(items.back(), last) << items.front() << "... of " << items.size();
        const std::size_t repeats = list.data() == me410b.data() ? 1 : 0;
        // A set drops duplicates, so its size plus the allowed repeats must equal the item count.
        // For ME_410B, 36 distinct items plus 1 gives its 37.
        EXPECT_EQ(std::set<std::string_view>(items.begin(), items.end()).size() + repeats, items.size())
            << "an item stands twice in the list ending " << items[items.size() - 2];
        // "none" appears only once, at the end; N1K2JA's list holds it nowhere.
        EXPECT_EQ(std::count(items.begin(), items.end(), "none"), last == "none" ? 1 : 0);
        for (std::string_view item : items)
            EXPECT_TRUE(!item.empty() && item.front() != ' ' && item.back() != ' ') << '"' << item << '"';
    }
}

// Each case sets out the whole list in order, so one changed, missing or moved item fails the
// case.
TEST(LoadoutListsTest, ListsKnownItemByItem) {
    // The lists as missions name them, letter case and mixed conventions included; "" is any code without
    // a list of its own.
    // clang-format off
    const std::pair<std::string_view, std::vector<std::string_view>> cases[] = {
        {"", {"default", "none"}},
        {"N1K2JA", {"default", "1x400dt", "2x60", "4x60", "2x100", "4x100", "2x250", "empty"}},
        {"BF_109G6", {"default", "U3-MK108", "R1-SC250", "R1-SC500", "R2-SC50", "R3-DROPTANK", "R5-MK108",
                      "R6-MG151-20", "U3R6-MG151-20", "R3R6-MG151-20", "none"}},
        {"BF_109G2", {"default", "R1-SC250", "R1-SC500", "R2-SC50", "R3-DROPTANK", "R6-MG151-20", "none"}},
        {"BF_109G14", {"default", "R1-SC250", "R1-SC50", "R3-DROPTANK", "R5-MK108", "R6-151-20", "none"}},
        {"LA_5", {"default", "2xFAB50", "2xFAB100", "2xDROPTANK", "none"}},
        {"SEAFIRE245", {"default", "1x500", "2x250", "2x250_1x500", "2x250dt30", "2x250dt45", "2x250dt90",
                        "1x30dt", "1x45dt", "1x90dt", "none"}},
        {"SPITFIRE9C", {"default", "30gal", "45gal", "90gal", "250lb", "250lb30gal", "250lb45gal",
                        "250lb90gal", "500lb", "500lb250lb", "none"}},
        {"P_51B", {"default", "2x250", "2x500", "2x1000", "2xTank", "none"}},
        {"KI_100_IKO", {"default", "2x250", "none"}},
        {"A6M2", {"default", "1xdt", "1x250", "2x60", "none"}},
        {"FW_190A5", {"default", "u22tank", "u21sc2502tank", "u3", "u31sc250", "u31ab250", "u31sc500",
                      "u31ab500", "u31sc2504sc50", "u31ab2504sc50", "u82tank", "u81sc5002tank",
                      "u81ab5002tank", "u171sc5004sc50", "r11tank", "r11sc500", "r11ab500", "r6wfrgr21",
                      "none"}},
        {"B_17E", {"default", "16x500", "8x1000", "none"}},
        {"B_29", {"default", "1x1600", "6x300", "20x100", "4x500", "2x1000", "1x2000", "4x1000", "2x2000",
                  "16x300", "10x500", "20x250", "6x1600", "20x500", "12x1000", "6x2000", "12x1600", "20x1000",
                  "10x2000", "none"}},
        {"ME_410B", {"default", "U2", "U4", "R2", "R3", "R4", "R5", "R4U2", "U4R4", "R2R4", "R3R4", "R4R5", "M5",
                     "M5", "U4M5", "R2M5", "R3M5", "R5M5", "U2R4M5", "U4R4M5", "R2R4M5", "R3R4M5", "R34x50SC",
                     "8x50SC", "1x250SC", "2x250SC", "1x500SC", "2x500SC", "1x250AB", "2x250AB", "1x500AB",
                     "2x500AB", "12x50SC", "2X250SC4x50SC", "1X500SC4x50SC", "TORPEDO", "none"}},
        {"ME_410D", {"default", "U2", "U4", "U5", "U6", "R2", "R3", "R4", "R5", "R11", "R12", "R13", "R4U2",
                     "U4R4", "U5R12", "U6R13", "R2R4", "R3R4", "R4R5", "M5", "U2M5", "U4M5", "R2M5", "R3M5",
                     "R5M5", "U2R4M5", "U4R4M5", "R2R4M5", "R3R4M5", "X4", "U4X4", "U6R10", "U6R10R13",
                     "R3X4", "R5X4", "X4R12", "R34x50SC", "R124x50", "8x50SC", "8x50SC2x250SC", "1x250SC",
                     "2x250SC", "4x250SC", "1x500SC", "2x500SC", "2x500SC2x250SC", "1x250AB", "2x250AB",
                     "1x500AB", "2x500AB", "12x50SC", "2X250SC4x50SC", "1X500SC4x50SC", "TORPEDO",
                     "U6TORPEDO", "none"}},
        {"LetovS_328", {"default", "8*10kg", "4*20kg", "6*20kg", "2*20kg+6*10kg", "2*50kgCZ", "1*100kgCZ",
                        "2*50kg", "1*100kg", "1*ParaFlare", "2*ParaFlare", "1*ParaFlare+2*20kg",
                        "2*ParaFlare+6*10kg", "none"}},
        {"AVIA_B534", {"default", "6*10kg", "4*20kg", "none"}},
        {"MOSQUITO16", {"default", "TiRedND", "TiGreenND", "TiBlueND", "TiYellowND", "TiOrangeND", "TiPinkND",
                        "TiRed", "TiGreen", "TiBlue", "TiYellow", "TiOrang", "TiPink", "4x250ND", "6x250ND",
                        "4x500ND", "6x500ND", "1xhc4000ND", "4x250", "6x250", "4x500", "6x500", "1xhc4000",
                        "none"}},
        {"PBN1", {"default", "4500", "41000", "none"}},
        {"RE_2000", {"default", "2x100_Kg_Bombs", "4xCassette", "none"}},
        {"DXXI_DK", {"default", "madsen", "none"}},
        {"DXXI_SARJA3_EARLY", {"default", "AlternativeTracers", "none"}},
        {"HurricaneMkIId", {"default", "VickersS40mmHE", "none"}},
        {"C_47", {"default", "28xPara", "5xCargoA", "none"}},
        {"IL_2T", {"default", "1x45-12", "none"}},
        {"P_40C", {"default", "1x75dt", "1x100", "1x250", "none"}},
        {"A6M2N", {"default", "2x60", "none"}},
    };
    // clang-format on
    for (const auto& [code, items] : cases)
        EXPECT_EQ(itemsOf(SelectLoadoutList(code)), items) << code;

    // The IL_4_IL4 list (14 items) and the IL_4_DB3B list (13 items) differ by "torp1". It stands
    // second to last in the first list and nowhere in the second.
    const std::vector<std::string_view> il4 = itemsOf(SelectLoadoutList("IL_4_IL4"));
    EXPECT_EQ(il4[il4.size() - 2], "torp1");
    const std::vector<std::string_view> db3 = itemsOf(SelectLoadoutList("IL_4_DB3B"));
    EXPECT_EQ(std::count(db3.begin(), db3.end(), "torp1"), 0);
    EXPECT_EQ(db3.size(), il4.size() - 1);
}

// Besides the class codes with no row of their own, the list holds the ace variants with no list,
// case changes, padded codes, a trailing CR and the empty code. All must resolve to the bare list
// itself, compared by data(), not merely to a list with equal items.
TEST(LoadoutListsTest, CodesWithoutAListOfTheirOwnGetTheBareList) {
    // clang-format off
    std::vector<std::string_view> codes = {
        "BI_1", "BI_6", "DXXI_DU", "GLADIATOR1", "GLADIATOR2", "GLADIATOR1J8A", "GO_229A1", "HurricaneMkIa",
        "HurricaneMkIIc", "HurricaneMkIIbMod", "I_185M71", "IL_2I", "LAGG_3RD", "LAGG_3IT", "MIG_3SHVAK",
        "MIG_3AM38", "MIG_3U", "MIG_9_I_300", "MIG_9FS", "I_250 (MiG-13)", "P_400", "P_40B", "Hawk81A-2",
        "P_80A", "SEAFIRE3", "SEAFIRE3F", "SPITFIRE1", "SPITFIRE5B", "SPITFIRE5BCLP", "SPITFIRE5BLF",
        "SPITFIRE5BLFCLP", "SPITFIRE5C2", "SPITFIRE5C4", "SPITFIRE8", "SPITFIRE8CLP", "TomahawkMkIIa",
        "YAK_3", "YAK_3P", "YAK_3R", "YAK_3VK107", "YAK_9", "YAK_9D", "YAK_9K", "YAK_9T", "YAK_9U", "YAK_9UT",
        "YAK_15", "F2A_B239", "BF_109E4", "BF_109E7NZ", "BF_109F2", "BF_109F4", "DXXI_SARJA4", "FW_190D9",
        "FW_190D9LATE", "IAR_80", "JU_87G1", "KI_43_IA", "KI_43_IB", "KI_43_IC", "KI_46_OTSU",
        "KI_46_OTSUHEI", "KI_46_RECCE", "MC_200_3", "MC_202_3", "MC_202_7", "MC_202_12", "MC_205_1",
        "MC_205_3", "ME_163B1A", "ME_262A1AU4", "TA_152H1", "CW_21", "F2A2", "G_11", "P_36A3", "P_36A4",
        "BF_110C4", "FI_156", "G4M2E", "G50", "G_55", "G_55_Late", "HE_111Z", "HE_162A2", "HE_162D",
        "HE_162C", "HS_129B3Wa", "J2M3", "MC_202", "MC_200_1", "MC_200_7", "ME_210CA1ZSTR", "ME_321", "MS406",
        "MS410", "MSMORKO", "MXY_7",
        ace::YAK_9TALBERT, ace::I_16TYPE24SAFONOV, ace::JU_87G2RUDEL,
        // Keys compare whole and exactly.
        "a_20c", "A_20c", " A_20C", "A_20C ", "", "SPITFIRE9E\r",
    };
    // clang-format on
    // The simulator's classes behind the display names are not keys: the display names are.
    for (const DisplayNamePair& pair : DisplayNamePairs())
        codes.push_back(pair.classCode);
    // Each code, including the class codes added from DisplayNamePairs, must give the bare list's
    // own data().
    for (std::string_view code : codes)
        EXPECT_EQ(SelectLoadoutList(code).data(), BareLoadoutList().data()) << '"' << code << '"';
    // The bare list is just "default" then "none", which matches the first case of the
    // item-by-item test.
    EXPECT_EQ(itemsOf(BareLoadoutList()), (std::vector<std::string_view>{"default", "none"}));
}

}  // namespace
}  // namespace sortiva
