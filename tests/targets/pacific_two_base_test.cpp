// The other bases of the two-base Pacific maps (base 2 of New Guinea, both bases of Sakishima, Okinawa and
// Kyushu): what each writes by its owner, nation, plane list, Union Waypoints, its own options and the bomb
// points; the ids of its slot in every branch; and the order of the bases in the dispatch.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/pacific_airbase_tables.h"
#include "shell/language.h"
#include "support/airbase_runs.h"
#include "support/test_app.h"
#include "targets/airbase_population_dispatch.h"

namespace sortiva {
namespace {

using testing::AirbaseLinesWritten;
using testing::ClassOf;
using testing::IdOf;
using testing::IdRange;
using testing::IdsOf;
using testing::JoinIds;

// Pairs a base's populate procedure with its slot, because the slot, and not the map, decides
// which id series, owner field and options field that procedure reads.
struct TwoBaseTable {
    AirbaseTable table;
    // 1 or 2; picks the id plan in SlotPlan, the first plane id (210 or 10), the owners and
    // options fields set by OwnOptions, and the planes-and-trucks count (49 or 48).
    int slot;
    // The place of the first plane, as quoted for the base.
    const char* firstPlace;
};
// A std::map, so the tests that loop over it visit the bases in key order; tables.at throws
// std::out_of_range on a name not listed here.
const std::map<std::string, TwoBaseTable> tables = {
    {"New Guinea 2", {PopulateNewGuineaBase2, 2, "155483.88 231756.82 290.00"}},
    {"Sakishima 1", {PopulateSakishimaBase1, 1, "104228.32 143239.56 219.10"}},
    {"Sakishima 2", {PopulateSakishimaBase2, 2, "212985.06 186487.67 505.00"}},
    {"Okinawa 1", {PopulateOkinawaBase1, 1, "101412.37 25420.14 330.00"}},
    {"Okinawa 2", {PopulateOkinawaBase2, 2, "111358.42 81022.48 345.00"}},
    {"Kyushu 1", {PopulateKyushuBase1, 1, "109434.41 91308.38 405.00"}},
    {"Kyushu 2", {PopulateKyushuBase2, 2, "112028.68 292831.37 390.00"}},
};

// Every id a base slot writes, in order, with every option on.
std::vector<int> SlotPlan(int slot) {
    // IdRange reads inclusively: 30 planes (210-239) and 19 trucks (252-270) make the 49 lines
    // before the options, then 6 option ids, the siren 320 and 4 more, 60 in all.
    if (slot == 1)
        return JoinIds({IdRange(210, 239), IdRange(252, 270), IdRange(281, 286), {320}, IdRange(298, 301)});
    // Base 2's 30 planes are split: ids 10-29 for the first twenty and 100-109 for the last ten;
    // 18 trucks (33-50) give 48, and the options, 57 and 58-61 bring it to 59.
    return JoinIds(
        {IdRange(10, 29), IdRange(100, 109), IdRange(33, 50), IdRange(51, 56), {57}, IdRange(58, 61)});
}

// The options of a table's own base set to `fields` and its owner to `owner`; the other base has the other
// owner and every option on, and every box of the additional options is ticked: none of that plays a part.
AirbasePopulationOptions OwnOptions(int slot, const std::string& owner, const std::string& list,
                                    const std::string& fields) {
    // Starting from every box ticked means the additional options cannot be what switches a line
    // off in these tests.
    AirbasePopulationOptions options = testing::EveryAirbaseBoxTicked(true);
    options.axis.heavy = options.allied.heavy = true;
    // Off by default; each test sets bomb point 2 itself after building the options.
    options.bombPoint2 = false;
    options.planeList = list;
    // Any owner other than "Axis", even an unknown string, gives the other base to the Axis.
    const std::string other = owner == "Axis" ? "Allied" : "Axis";
    // Only the tested base gets `owner` and `fields`; the other base stays fully on, so its
    // settings cannot hide a fault at this one.
    options.owners.base1 = slot == 1 ? owner : other;
    options.owners.base2 = slot == 2 ? owner : other;
    options.base1Options = slot == 1 ? fields : "1|1|1|1|1|1|1|1|1|1|1|1";
    options.base2Options = slot == 2 ? fields : "1|1|1|1|1|1|1|1|1|1|1|1";
    return options;
}

// Twelve fields, each the number 1, so every option the base reads is on.
constexpr const char* allOn = "1|1|1|1|1|1|1|1|1|1|1|1";

// Each case runs one base with one owner, nation and list, then checks the line count, the first
// line in full, the plane groups, the first truck and the set of gun classes.
TEST(PacificTwoBases, EachTableWritesByOwnerNationPlaneListAndOptions) {
    testing::TestApp test;
    struct Case {
        const char* table;
        const char* owner;
        const char* army;
        const char* list;
        bool unionWaypoints;
        const char* fields;
        bool bombPoint2;
        // The exact count: 49 or 48 planes and trucks plus the option lines, e.g. New Guinea 2
        // with allOn and bomb point 2 gives 48 + 6 + 1 + 4 = 59.
        std::size_t lines;
        // Plane groups 1, 2 and 3, the country code, the first truck and the guns ("" for none).
        const char* group1;
        const char* group2;
        const char* group3;
        const char* code;
        const char* truck;
        const char* gun;
        // Sets the interface to the 5000 string offset, under which the nation and list names are
        // matched in their French forms.
        bool french = false;
    };
    const Case cases[] = {
        // New Guinea base 2.
        {"New Guinea 2", "Axis", "Japan", "Pacific Fighters", false, allOn, true, 59, "KI_84_IB", "KI_84_IB",
         "G4M1_11", "ja", "Truck_Type94", "Type98_20mm_JA"},
        {"New Guinea 2", "Axis", "Japan", "All", true, allOn, true, 48, "A6M5", "KI_61_IOTSU", "G4M1_11",
         "ja", "Truck_Type94", ""},
        {"New Guinea 2", "Axis", "Japan", "Ace Expansion", false, "0|0|0|1|1|0|0|0|1|0|0|0", false, 49,
         "A6M5", "A6M5", "IL_4_IL4", "ja", "OpelBlitz6700A", "Flak30_20mm"},
        {"New Guinea 2", "Axis", "Germany", "Mods", false, "0|0|0|1|0|0|1|1|1|1|1|1", false, 48, "FW_190A4",
         "FW_190A4", "HE_111H6", "", "OpelBlitz6700A", ""},
        {"New Guinea 2", "Allied", "USA", "Mods", false, "0|0|1|1|1|1|1|1|1|1|1|1", true, 59, "F4F_FM2",
         "P_38J", "B_17G", "us", "DiamondT_US", "Zenit25mm_1940"},
        {"New Guinea 2", "Allied", "Great Britain", "Ace Expansion", false, "", true, 49, "SPITFIRE9C",
         "SPITFIRE9C", "BLENHEIM4", "gb", "DiamondT_US", ""},
        {"New Guinea 2", "Allied", "Russia", "Pacific Fighters", false, "0|0|1", false, 52, "SEAFIRE3",
         "SEAFIRE3", "C_47", "", "StudebeckerTruck", ""},
        // Sakishima.
        {"Sakishima 1", "Axis", "Japan", "All", false, "0|0|0|1|0|1|0|0|0|1|0|0", false, 50, "KI_84_IB",
         "A6M5A", "G4M1_11", "ja", "Truck_Type94", "Type88_75mm_JA"},
        {"Sakishima 1", "Axis", "Japan", "Mods", false, allOn, false, 59, "KI_84_IB", "A6M5A", "G4M1_11",
         "ja", "Truck_Type94", "Flak30_20mm"},
        {"Sakishima 1", "Axis", "Japan", "Ace Expansion", true, allOn, true, 49, "KI_84_IB", "A6M5A",
         "G4M1_11", "ja", "ZIS5_PC", ""},
        {"Sakishima 2", "Axis", "Japan", "Ace Expansion", true, allOn, true, 48, "A6M5", "A6M5", "IL_4_IL4",
         "ja", "OpelBlitz6700A", ""},
        {"Sakishima 2", "Axis", "Japan", "All", false, allOn, false, 58, "A6M5", "KI_61_IOTSU", "G4M1_11",
         "ja", "Truck_Type94", "Type98_20mm_JA"},
        {"Sakishima 2", "Axis", "Germany", "Mods", false, "", false, 48, "BF_109G10", "FW_190A4", "HE_111H6",
         "", "OpelBlitz6700A", ""},
        {"Sakishima 1", "Allied", "USA", "All", false, allOn, true, 60, "P_51D20NA", "P_38J", "B_17G", "us",
         "DiamondT_US", "_50calMG_water_US"},
        {"Sakishima 2", "Allied", "USA", "Pacific Fighters", false, "", true, 49, "F4F_FM2", "P_38J", "B_17G",
         "us", "DiamondT_US", ""},
        {"Sakishima 2", "Allied", "RNZAF", "Ace Expansion", false, "", false, 48, "F4UCORSAIR1", "P_40M",
         "C_47", "rz", "DiamondT_US", ""},
        // Okinawa.
        {"Okinawa 1", "Allied", "USA", "Ace Expansion", false, allOn, false, 59, "P_40E", "P_40E", "B_17G",
         "us", "DiamondT_US", "Zenit25mm_1940"},
        {"Okinawa 1", "Allied", "USA", "All", false, "", false, 49, "F4F_FM2", "P_38J", "B_25J1", "us",
         "DiamondT_US", ""},
        {"Okinawa 2", "Allied", "USA", "All", false, "", false, 48, "F4F_FM2", "P_38J", "B_17G", "us",
         "DiamondT_US", ""},
        {"Okinawa 2", "Allied", "RNZAF", "Ace Expansion", false, "", false, 48, "P_40M", "P_40M", "C_47",
         "rz", "DiamondT_US", ""},
        {"Okinawa 1", "Allied", "RNZAF", "Mods", false, "", false, 49, "F4UCORSAIR1", "P_40M", "C_47", "rz",
         "DiamondT_US", ""},
        {"Okinawa 1", "Axis", "Japan", "All", false, "", false, 49, "KI_84_IB", "KI_84_IB", "G4M1_11", "ja",
         "Kurogane", ""},
        {"Okinawa 2", "Axis", "Japan", "All", false, "", false, 48, "A6M5", "KI_84_IA", "G4M1_11", "ja",
         "Kurogane", ""},
        {"Okinawa 2", "Axis", "Japan", "Ace Expansion", false, "", false, 48, "A6M5", "A6M5", "IL_4_IL4",
         "ja", "ZIS5_PC", ""},
        {"Okinawa 1", "Axis", "Romania", "Pacific Fighters", false, "", false, 49, "A6M2", "A6M2", "G4M1_11",
         "ro", "OpelBlitz6700A", ""},
        // Kyushu.
        {"Kyushu 1", "Axis", "Japan", "All", false, "", false, 49, "N1K2JA", "KI_100_IKO", "G4M1_11", "ja",
         "Kurogane", ""},
        {"Kyushu 2", "Axis", "Japon", "Tous", false, "", false, 48, "N1K1J", "KI_100_IKO", "G4M1_11", "ja",
         "Kurogane", "", true},
        {"Kyushu 2", "Axis", "Italy", "All", false, "", false, 48, "MC_205_3", "MC_205_3", "JU_52_3MG4E",
         "it", "OpelBlitz6700A", ""},
        {"Kyushu 1", "Allied", "Great Britain", "Ace Expansion", false, "", false, 49, "SPITFIRE9C",
         "SPITFIRE9C", "C_47", "gb", "DiamondT_US", ""},
        {"Kyushu 2", "Allied", "Great Britain", "Ace Expansion", false, "", false, 48, "SPITFIRE9C",
         "SPITFIRE9C", "BLENHEIM4", "gb", "DiamondT_US", ""},
        {"Kyushu 1", "Allied", "RNZAF", "All", false, "", false, 49, "F4U1D", "P_40M", "C_47", "rz",
         "DiamondT_US", ""},
        {"Kyushu 2", "Allied", "RNZAF", "All", false, "", false, 48, "F4UCORSAIR1", "P_40M", "C_47", "rz",
         "DiamondT_US", ""},
        {"Kyushu 1", "Allied", "RAAF", "Pacific Fighters", false, "", false, 49, "P_40M", "F4U1D", "C_47",
         "gb", "DiamondT_US", ""},
        {"Kyushu 2", "Allied", "RAAF", "Pacific Fighters", false, "", false, 48, "P_40M", "P_40M", "C_47",
         "gb", "DiamondT_US", ""},
        {"Kyushu 1", "Allied", "Russie", "Pacific Fighters", false, "0|0|1|1|1|1|1", false, 54, "SEAFIRE3",
         "SEAFIRE3", "C_47", "", "StudebeckerTruck", "_50calMG_water_US", true},
        {"Kyushu 2", "Allied", "USA", "All", false, "", false, 48, "P_51D20NA", "F4U1D", "B_29", "us",
         "DiamondT_US", ""},
        // A nation the owner does not list takes the owner's first row, never class-less planes; its trucks
        // are the owner's other set.
        {"Kyushu 1", "Allied", "Japan", "All", false, "", false, 49, "P_51D20NA", "F4U1D", "B_29", "us",
         "DiamondT_US", ""},
        {"Sakishima 2", "Axis", "Nobody", "Mods", false, "", false, 48, "A6M5", "A6M5", "IL_4_IL4", "ja",
         "OpelBlitz6700A", ""},
        // The English name under the French interface is no nation there.
        {"Okinawa 2", "Allied", "Russia", "All", false, "", false, 48, "F4F_FM2", "P_38J", "B_17G", "us",
         "DiamondT_US", "", true},
    };
    for (const Case& c : cases) {
        // Set on every case, so a French case cannot carry its language into the next one.
        modVar().LanguageOffset = c.french ? 5000 : 0;
        const TwoBaseTable& table = tables.at(c.table);
        AirbasePopulationOptions options = OwnOptions(table.slot, c.owner, c.list, c.fields);
        options.unionWaypoints = c.unionWaypoints;
        options.bombPoint2 = c.bombPoint2;
        // The nation name is passed as given, so names the owner does not list exercise the
        // owner's fallback row.
        const auto lines = AirbaseLinesWritten(table.table, c.army, options);
        const std::string where = std::string(c.table) + ", " + c.owner + ", " + c.army + ", " + c.list +
                                  ", " + c.fields + (c.unionWaypoints ? ", union" : "");
        // ASSERT and not EXPECT: the checks below index up to lines[30], and a short result must
        // end the test before that.
        ASSERT_EQ(lines.size(), c.lines) << where;
        // Every line carries the army number between spaces: 2 for an Axis owner and 1 for an
        // Allied one, whatever the nation.
        const std::string army = std::string(c.owner) == "Axis" ? " 2 " : " 1 ";
        // The first line is checked whole: slot id, plane class of group 1, army, the quoted
        // place, then " 0.0 " and the country code; an empty code leaves the line ending in " 0.0
        // ".
        EXPECT_EQ(lines[0], "  " + std::to_string(table.slot == 1 ? 210 : 10) +
                                "_Static vehicles.planes.Plane$" + c.group1 + army + table.firstPlace +
                                " 0.0 " + c.code)
            << where;
        for (std::size_t at = 0; at < 30; ++at) {
            EXPECT_EQ(ClassOf(lines[at]), at < 10   ? c.group1
                                          : at < 20 ? c.group2
                                                    : c.group3)
                << where << " " << at;
            EXPECT_TRUE(lines[at].ends_with(std::string(" 0.0 ") + c.code)) << lines[at];
        }
        EXPECT_EQ(ClassOf(lines[30]), c.truck) << where;
        std::set<std::string> guns;
        for (const std::string& line : lines) {
            EXPECT_NE(line.find(army), std::string::npos) << line;
            // Guns are gathered from every line, so a gun class that is not expected, written
            // anywhere, fails the set comparison.
            if (line.find("Artillery$") != std::string::npos) guns.insert(ClassOf(line));
        }
        // An empty `gun` string means the base must write no Artillery line at all.
        EXPECT_EQ(guns, *c.gun ? std::set<std::string>{c.gun} : std::set<std::string>{}) << where;
    }
}

// What follows the trucks, by the base's own options (fields 3 to 12, each on only at the number 1) and the
// bomb points, read alike at base 1 and base 2.
TEST(PacificTwoBases, OwnOptionsAndBombPointsGateWhatFollowsTheTrucks) {
    // Only what is written after the planes and trucks is compared, so this test checks the gating
    // apart from the nations.
    testing::TestApp test;
    const struct {
        const char* fields;
        bool bombPoint2;
        std::vector<int> base1, base2;
    } cases[] = {
        {"", false, {}, {}},
        {"", true, {320}, {57}},
        {allOn, true, JoinIds({IdRange(281, 286), {320}, IdRange(298, 301)}),
         JoinIds({IdRange(51, 56), {57}, IdRange(58, 61)})},
        {"0|0|0|1|0|0|1|1|1|1|1|1", false, {}, {}},
        {"0|0|0|0|1|1|1|1|1|1|1|1", false, {}, {}},
        {"0|0|0|1|1|0|0|0|1|0|0|0", false, {283}, {53}},
        {"0|0|0|1|0|1|0|0|0|1|0|0", false, {284}, {54}},
        {"0|0|1.0|2|1|0|1", false, IdRange(298, 301), IdRange(58, 61)},
        {"0|0|x|1|1|0| 1|01|1", false, {281, 282, 283}, {51, 52, 53}},
    };
    // Every case is run for both owners and all seven bases, with the list and nation fixed: the
    // gating must be the same in every branch.
    for (const auto& c : cases)
        for (const char* owner : {"Axis", "Allied"})
            for (const auto& [name, table] : tables) {
                AirbasePopulationOptions options = OwnOptions(table.slot, owner, "All", c.fields);
                options.bombPoint2 = c.bombPoint2;
                const auto lines = AirbaseLinesWritten(table.table, "USA", options);
                // 30 planes plus 19 trucks at base 1 and 18 at base 2, matching SlotPlan.
                const std::size_t planesAndTrucks = table.slot == 1 ? 49 : 48;
                // Guards the iterator arithmetic below against a result shorter than the planes
                // and trucks.
                ASSERT_GE(lines.size(), planesAndTrucks) << name;
                const std::vector<std::string> after(
                    lines.begin() + static_cast<std::ptrdiff_t>(planesAndTrucks), lines.end());
                // With empty fields and bomb point 2 on, base 1 writes only 320 and base 2 only
                // 57, so the bomb point does not depend on the base's own options.
                EXPECT_EQ(IdsOf(after), table.slot == 1 ? c.base1 : c.base2)
                    << name << ", " << owner << ": " << c.fields;
            }
}

// Each base keeps its slot's ids whoever owns it, whatever the nation, the plane list and Union Waypoints:
// the objects the flight groups bomb stand in every branch.
TEST(PacificTwoBases, IdsFollowTheBaseSlotInEveryBranch) {
    testing::TestApp test;
    for (const auto& [name, table] : tables) {
        const std::vector<int> plan = SlotPlan(table.slot);
        // Four ids per slot that must be written whatever the branch: one in each plane group and
        // one among the trucks (e.g. 215, 225, 235 and 260 at base 1; 15, 25, 105 and 45 at base
        // 2).
        const std::set<int> targets =
            table.slot == 1 ? std::set<int>{215, 225, 235, 260} : std::set<int>{15, 25, 105, 45};
        // 2 owners × 7 nations × 4 lists × 2 Union Waypoints settings make 112 runs for each base.
        for (const char* owner : {"Axis", "Allied"})
            for (const char* army : {"USA", "Russia", "RAAF", "Japan", "Germany", "Romania", "Nobody"})
                for (const char* list : {"All", "Ace Expansion", "Pacific Fighters", "Mods"})
                    for (bool unionWaypoints : {false, true}) {
                        // All options and bomb point 2 are on, so without Union Waypoints the
                        // whole plan (60 or 59 ids) is expected.
                        AirbasePopulationOptions options = OwnOptions(table.slot, owner, list, allOn);
                        options.bombPoint2 = true;
                        options.unionWaypoints = unionWaypoints;
                        const std::vector<int> ids = IdsOf(AirbaseLinesWritten(table.table, army, options));
                        // With Union Waypoints on, only the planes and trucks are written: the
                        // first 49 or 48 ids of the plan.
                        const std::size_t count = unionWaypoints ? (table.slot == 1 ? 49 : 48) : plan.size();
                        // Comparing with a prefix of the plan checks the order of the ids, and not
                        // only which ids are written.
                        EXPECT_EQ(ids, std::vector<int>(plan.begin(),
                                                        plan.begin() + static_cast<std::ptrdiff_t>(count)))
                            << name << ", " << owner << ", " << army << ", " << list;
                        for (int target : targets)
                            EXPECT_NE(std::find(ids.begin(), ids.end(), target), ids.end())
                                << name << " " << target;
                    }
    }
}

// The dispatch writes the Axis-owned base first and base 1 before base 2 within a side; when one side owns
// both bases no id stands twice.
TEST(PacificTwoBases, DispatchOrdersTheBasesAndNoIdStandsTwice) {
    testing::TestApp test;
    for (const char* map : {"New Guinea", "Sakishima", "Okinawa", "Kyushu"})
        for (const auto& [base1, base2] :
             {std::pair{"Axis", "Allied"}, {"Allied", "Axis"}, {"Axis", "Axis"}, {"Allied", "Allied"}}) {
            AirbasePopulationOptions options = testing::EveryPacificOption("Axis");
            ui::TextList store("lstQuickMisFile");
            const BaseOwners owners{base1, base2};
            // Both calls append to one store, so the ids of both bases are checked together; the
            // Axis call runs first and writes the Axis-owned bases.
            PopulateAxisAirBase(store, map, "Japan", owners, options);
            PopulateAlliedAirBase(store, map, "USA", owners, options);
            const std::vector<int> ids = IdsOf(testing::Entries(store));
            const std::string where = std::string(map) + ": " + base1 + ", " + base2;
            // 60 ids for base 1 and 59 for base 2 with every option on: each base is written
            // exactly once, whichever side owns it.
            ASSERT_EQ(ids.size(), 60u + 59u) << where;
            // A duplicate id would shrink the set below the vector's size.
            EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size()) << where;
            // Base 1 (siren 320) first unless the Axis owns base 2 only.
            const bool base2First = std::string(base1) == "Allied" && std::string(base2) == "Axis";
            // E.g. Allied/Axis: the Axis call writes base 2 first (id 10); in Allied/Allied the
            // Axis call writes nothing and the Allied call starts with base 1 (id 210).
            EXPECT_EQ(ids.front(), base2First ? 10 : 210) << where;
            const auto lines = testing::Entries(store);
            // The first line carries the army of whichever side owns the base written first.
            EXPECT_NE(
                lines.front().find(std::string(base2First || std::string(base1) == "Axis" ? " 2 " : " 1 ")),
                std::string::npos)
                << where;
        }
}

}  // namespace
}  // namespace sortiva
