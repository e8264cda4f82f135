// The Pacific airbase tables: one frame over the six bases. The gates after the trucks, the line counts,
// the id plan of each owner in every branch, and the classes and truck set chosen by owner, nation and
// plane list in both interface languages.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/pacific_airbase_tables.h"
#include "shell/language.h"
#include "support/airbase_runs.h"
#include "support/test_app.h"
#include "targets/pacific_airbase_format.h"

namespace sortiva {
namespace {

using testing::AirbaseLinesWritten;
using testing::ClassOf;
using testing::IdOf;
using testing::IdRange;
using testing::IdsOf;
using testing::JoinIds;

// Scans the lines in order and returns the first whose id matches, or nullptr when none does; the
// pointer points into the caller's vector, so it holds only while that vector lives unchanged.
const std::string* LineWithId(const std::vector<std::string>& lines, int id) {
    for (const std::string& line : lines)
        if (IdOf(line) == id) return &line;
    return nullptr;
}

// Sets only the owner of base 1 and the plane list. Every box and option else keeps its
// AirbasePopulationOptions default, which the gate test's "every box clear" case takes as is.
AirbasePopulationOptions Owned(const char* owner, const char* planeList = "All") {
    AirbasePopulationOptions options;
    options.owners.base1 = owner;
    options.planeList = planeList;
    return options;
}

// One row per Pacific table. The name labels failures, and the id plan test also uses it to single
// out Wake Island.
struct Base {
    const char* name;
    AirbaseTable table;
    // Counted as 21 for Wake Island, 20 for the other one-base maps and 30 for base 1 of New
    // Guinea. The id plan adds the 19 trucks to it, and a count of 30 is what selects New Guinea's
    // plan.
    int planes;  // the lines before the trucks
};
// The tables are called through AirbaseTable, so one loop in the id plan test covers all six.
const Base bases[] = {
    {"Wake Island", PopulateWakeIslandBase, 21},  {"Palau", PopulatePalauBase, 20},
    {"Midway", PopulateMidwayBase, 20},           {"Tarawa", PopulateTarawaBase, 20},
    {"Guadalcanal", PopulateGuadalcanalBase, 20}, {"New Guinea base 1", PopulateNewGuineaBase1, 30},
};

// Which lines follow the trucks on Wake Island, owned by either side, for the boxes of the additional
// options: the blue and the red column count together.
TEST(PacificAirbase, OptionBoxesGateWhatFollowsTheTrucks) {
    testing::TestApp test;
    using Set = std::function<void(AirbasePopulationOptions&)>;
    struct Case {
        const char* what;
        Set set;
        std::vector<int> after;
        const char* gunClass = "";  // on an Allied-owned base, plane list All
    };
    // Red fire with every red gun box ticked, but neither light nor heavy. On its own it writes no
    // gun, as the third case shows, so the light and heavy cases build on it.
    auto gunsAndBoxes = [](AirbasePopulationOptions& o) {
        o.allied.antiAircraft = true;
        o.allied.guns.fill(true);
    };
    const Case cases[] = {
        {"every box clear", [](AirbasePopulationOptions&) {}, {}},
        {"Union Waypoints with every box ticked",
         [](AirbasePopulationOptions& o) {
             o = testing::EveryPacificOption(o.owners.base1.c_str());
             o.unionWaypoints = true;
         },
         {}},
        {"anti-aircraft fire with neither light nor heavy", gunsAndBoxes, {}},
        {"light and heavy: light guns",
         [&](AirbasePopulationOptions& o) {
             gunsAndBoxes(o);
             // Blue light and red heavy together: the two columns count as one and all six guns
             // appear. The class is the light gun's, so light wins over heavy.
             o.axis.light = o.allied.heavy = true;
         },
         IdRange(51, 56), "_50calMG_water_US"},
        {"gun boxes without anti-aircraft fire",
         [](AirbasePopulationOptions& o) {
             // Boxes and light ticked on both sides but no anti-aircraft fire on either, so no gun
             // is written.
             o.allied.guns.fill(true);
             o.allied.light = o.axis.light = true;
         },
         {}},
        {"red fire, blue light, red gun 2",
         [](AirbasePopulationOptions& o) { o.allied.antiAircraft = o.axis.light = o.allied.guns[1] = true; },
         {52},
         "_50calMG_water_US"},
        {"blue fire and heavy, red gun 4, blue gun 5",
         [](AirbasePopulationOptions& o) {
             // A gun box maps to id 51 plus its index, from either column: red guns[3] gives 54
             // and blue guns[4] gives 55. Heavy without light gives the heavy class.
             o.axis.antiAircraft = o.axis.heavy = o.allied.guns[3] = o.axis.guns[4] = true;
         },
         {54, 55},
         "Bofors_40mm_US"},
        {"a bomb point 2: the siren", [](AirbasePopulationOptions& o) { o.bombPoint2 = true; }, {320}},
        {"blue searchlights", [](AirbasePopulationOptions& o) { o.axis.searchLights = true; },
         IdRange(58, 61)},
        {"red searchlights", [](AirbasePopulationOptions& o) { o.allied.searchLights = true; },
         IdRange(58, 61)},
        {"the options of base 1 change nothing here",
         [](AirbasePopulationOptions& o) { o.base1Options = "1|1|1|1|1|1|1|1|1|1|1|1"; },
         {}},
    };
    // Each case runs under both owners, and the ids after the trucks are expected to be the same
    // for either.
    for (const char* owner : {"Allied", "Axis"})
        for (const Case& c : cases) {
            AirbasePopulationOptions options = Owned(owner);
            c.set(options);
            // The nation stays USA, since these cases vary only the gates.
            const auto lines = AirbaseLinesWritten(PopulateWakeIslandBase, "USA", options);
            // Wake Island writes 21 planes and 19 trucks, 40 lines, before any gated line.
            ASSERT_GE(lines.size(), 40u) << c.what;
            const std::vector<std::string> after(lines.begin() + 40, lines.end());
            EXPECT_EQ(IdsOf(after), c.after) << owner << ": " << c.what;
            // The gun classes in the cases are those of an Allied-owned base. An Axis-owned base
            // takes other classes, as the heavy gun test shows, so only its ids are checked.
            if (std::string(owner) != "Allied") continue;
            for (const std::string& line : after) {
                if (IdOf(line) >= 51 && IdOf(line) <= 56) {
                    EXPECT_EQ(ClassOf(line), c.gunClass) << c.what;
                }
            }
        }
}

// Base 1 of New Guinea takes its gates from fields 3 to 12 of its options, each on only at the number 1;
// the siren follows the bomb points.
TEST(PacificAirbase, Base1OptionsGateNewGuineasGunsAndSearchlights) {
    testing::TestApp test;
    struct Case {
        const char* fields;
        bool bombPoint2;
        std::vector<int> after;
        const char* gunClass = "";
    };
    // Traced from the rows: field 3 turns on searchlights 298 to 301, field 4 is the fire, fields
    // 5 and 6 are light and heavy, and fields 7 to 12 are guns 281 to 286. In
    // "0|0|0|1|0|1|1|0|1|0|0|1", fire and heavy are on and fields 7, 9 and 12 give 281, 283 and
    // 286 as Bofors. A field reading as the number 1 ("1.0", " 1", "01") turns on; "2" and "x" do
    // not, and missing fields stay off.
    const Case cases[] = {
        {"", false, {}},
        {"1|1|1|1|1|1|1|1|1|1|1|1", false, JoinIds({IdRange(281, 286), IdRange(298, 301)}),
         "_50calMG_water_US"},
        {"0|0|0|1|0|1|1|0|1|0|0|1", false, {281, 283, 286}, "Bofors_40mm_US"},
        {"0|0|0|0|1|1|1|1|1|1|1|1", false, {}},
        {"0|0|0|1|0|0|1|1|1|1|1|1", false, {}},
        {"0|0|1.0|2|1|0|1", true, JoinIds({{320}, IdRange(298, 301)})},
        {"0|0|x|1|1|0| 1|01|1", false, {281, 282, 283}, "_50calMG_water_US"},
        {"0|0|1|1|1", false, IdRange(298, 301)},
    };
    for (const Case& c : cases) {
        AirbasePopulationOptions options = Owned("Allied");
        options.base1Options = c.fields;
        options.bombPoint2 = c.bombPoint2;
        // The boxes of the additional options play no part.
        options.allied = options.axis = testing::EveryAirbaseBoxTicked(true).allied;
        const auto lines = AirbaseLinesWritten(PopulateNewGuineaBase1, "USA", options);
        // Base 1 of New Guinea writes 30 planes and 19 trucks before the gated lines.
        ASSERT_GE(lines.size(), 49u) << c.fields;
        const std::vector<std::string> after(lines.begin() + 49, lines.end());
        EXPECT_EQ(IdsOf(after), c.after) << c.fields;
        for (const std::string& line : after) {
            if (IdOf(line) >= 281 && IdOf(line) <= 286) {
                EXPECT_EQ(ClassOf(line), c.gunClass) << c.fields;
            }
        }
    }
}

// The id plan of each owner, whatever the nation, the plane list and the options: on a one-base map the
// four objects the flight groups bomb carry 15, 25, 105 and 45 on an Axis-owned base and 215, 225, 235
// and 260 on an Allied-owned one; base 1 of New Guinea keeps one block.
TEST(PacificAirbase, IdPlanOfEachOwnerInEveryBranch) {
    testing::TestApp test;
    // Builds a one-base plan. Fighters run 10 to 14, then 15 (215 when Allied), then 16 to 18 (to
    // 19 on Wake Island), then 25 or 225: 11 fighters on Wake Island, 10 elsewhere. Ten bombers,
    // 19 trucks, six guns, siren 320 and searchlights 58 to 61 follow.
    const auto oneBase = [](bool axis, bool nineteen) {
        const std::vector<int> fighters =
            JoinIds({IdRange(10, 14), {axis ? 15 : 215}, IdRange(16, nineteen ? 19 : 18), {axis ? 25 : 225}});
        // The ninth truck is 45 on an Axis-owned base and 260 on an Allied-owned one. The other 18
        // trucks keep 252 to 259 and 261 to 270 for both owners.
        const std::vector<int> trucks = JoinIds({IdRange(252, 259), {axis ? 45 : 260}, IdRange(261, 270)});
        return JoinIds({fighters,
                        IdRange(100, 104),
                        {axis ? 105 : 235},
                        IdRange(106, 109),
                        trucks,
                        IdRange(51, 56),
                        {320},
                        IdRange(58, 61)});
    };
    // Base 1 of New Guinea uses the same block for both owners: 210 to 239 for its 30 planes, then
    // the trucks, guns, siren and searchlights, 60 ids in all.
    const std::vector<int> newGuinea =
        JoinIds({IdRange(210, 239), IdRange(252, 270), IdRange(281, 286), {320}, IdRange(298, 301)});
    for (const Base& base : bases)
        for (const char* owner : {"Axis", "Allied"}) {
            const bool axis = std::string(owner) == "Axis";
            const std::vector<int> plan =
                base.planes == 30 ? newGuinea : oneBase(axis, std::string(base.name) == "Wake Island");
            // Union waypoints stop the list after the planes and trucks: 21 + 19 = 40 ids on Wake
            // Island and 49 on New Guinea.
            const std::size_t unionCount = static_cast<std::size_t>(base.planes) + 19;
            // The plan must not move with the nation, even one no table lists such as "Nobody",
            // nor with the plane list.
            for (const char* army : {"USA", "Russia", "RAAF", "Japan", "Germany", "Romania", "Nobody"})
                for (const char* list : {"All", "Ace Expansion", "Pacific Fighters", "Mods"})
                    for (bool unionWaypoints : {false, true}) {
                        AirbasePopulationOptions options = testing::EveryPacificOption(owner, list);
                        options.unionWaypoints = unionWaypoints;
                        const auto lines = AirbaseLinesWritten(base.table, army, options);
                        const std::vector<int> wanted(
                            plan.begin(), unionWaypoints ? plan.begin() + unionCount : plan.end());
                        EXPECT_EQ(IdsOf(lines), wanted) << base.name << ", " << owner << ", " << army << ", "
                                                        << list << (unionWaypoints ? ", union" : "");
                        // Axis-owned lines carry army 2 and Allied-owned ones army 1. The search
                        // starts 8 characters on, just past "_Static ", so the id before it cannot
                        // match.
                        const std::string armyText = axis ? " 2 " : " 1 ";
                        for (const std::string& line : lines)
                            EXPECT_NE(line.find(armyText, line.find("_Static ") + 8), std::string::npos)
                                << line;
                    }
            // Wake Island 40 and 51 lines, the others of its kind 39 and 50, New Guinea 49 and 60.
            EXPECT_EQ(plan.size(), unionCount + 11) << base.name;
        }
}

// The classes of the planes, their country code, the truck set and the gun class, by owner, nation and
// plane list, in either interface language; a nation its owner does not list takes the owner's first row.
TEST(PacificAirbase, ClassesAndTrucksByOwnerNationAndPlaneList) {
    testing::TestApp test;
    struct Case {
        AirbaseTable table;
        const char* owner;
        const char* army;
        const char* list;
        bool french;
        // Fighter 10 (210), bomber 100 (230), the second fighter 220 where there is one; the code.
        const char* fighter;
        const char* bomber;
        const char* code;
        // Trucks 252, the ninth, 268 and the light gun.
        const char* firstTruck;
        const char* ninthTruck;
        const char* truck268;
        const char* lightGun;
        const char* secondFighter = "";
    };
    const Case cases[] = {
        {PopulateWakeIslandBase, "Allied", "USA", "All", false, "F4F4", "B_17F", "us", "DiamondT_US",
         "DiamondT_US", "WillisMBt_US", "_50calMG_water_US"},
        {PopulateWakeIslandBase, "Allied", "USA", "Ace Expansion", false, "P_40M", "B_17F", "us",
         "DiamondT_US", "DiamondT_US", "WillisMBt_US", "Zenit25mm_1940"},
        {PopulateWakeIslandBase, "Allied", "Russie", "Tous", true, "LA_5FN", "IL_4_IL4", "",
         "StudebeckerTruck", "ZIS6_fuel", "GAZ67t", "_50calMG_water_US"},
        {PopulateWakeIslandBase, "Allied", "France", "Pacific Fighters", false, "SEAFIRE3", "C_47", "fr",
         "DiamondT_US", "DiamondT_US", "WillisMBt_US", "_50calMG_water_US"},
        {PopulateWakeIslandBase, "Axis", "Japan", "Ace Expansion", false, "A6M5", "IL_4_IL4", "ja", "ZIS5_PC",
         "ZIS5_medic", "ZIS5_PC", "Flak30_20mm"},
        {PopulateWakeIslandBase, "Axis", "Japon", "Tous", true, "A6M5", "G4M1_11", "ja", "Kurogane",
         "Truck_Type94", "Kurogane", "Type98_20mm_JA"},
        {PopulateWakeIslandBase, "Axis", "Germany", "All", false, "FW_190A4", "HE_111H6", "",
         "OpelBlitz6700A", "OpelBlitz6700A_medic", "OpelBlitz6700A", "Type98_20mm_JA"},
        {PopulateWakeIslandBase, "Axis", "Italy", "Mods", false, "MC_202", "JU_52_3MG4E", "it",
         "OpelBlitz6700A", "OpelBlitz6700A_medic", "OpelBlitz6700A", "Flak30_20mm"},
        {PopulateWakeIslandBase, "Axis", "Romania", "Pacific Fighters", false, "A6M2", "G4M1_11", "ro",
         "OpelBlitz6700A", "OpelBlitz6700A_medic", "OpelBlitz6700A", "Type98_20mm_JA"},
        // A nation the owner does not list: the owner's first row; the trucks follow the owner.
        {PopulateWakeIslandBase, "Allied", "Japan", "All", false, "F4F4", "B_17F", "us", "DiamondT_US",
         "DiamondT_US", "WillisMBt_US", "_50calMG_water_US"},
        {PopulateWakeIslandBase, "Axis", "USA", "All", false, "A6M5", "G4M1_11", "ja", "OpelBlitz6700A",
         "OpelBlitz6700A_medic", "OpelBlitz6700A", "Type98_20mm_JA"},
        // The English names under the French interface are no nations, and "All" is another list.
        {PopulateWakeIslandBase, "Allied", "Russia", "All", true, "F4F4", "B_17F", "us", "DiamondT_US",
         "DiamondT_US", "WillisMBt_US", "Zenit25mm_1940"},
        {PopulatePalauBase, "Allied", "Great Britain", "Ace Expansion", false, "SPITFIRE9C", "BLENHEIM4",
         "gb", "DiamondT_US", "DiamondT_US", "WillisMBt_US", "Zenit25mm_1940"},
        {PopulatePalauBase, "Allied", "Russia", "All", false, "LA_5FN", "IL_4_IL4", "", "StudebeckerTruck",
         "ZIS5_medic", "GAZ67t", "_50calMG_water_US"},
        {PopulatePalauBase, "Axis", "Japan", "All", false, "N1K1J", "G4M1_11", "ja", "Kurogane",
         "Truck_Type94", "Kurogane", "Type98_20mm_JA"},
        {PopulateMidwayBase, "Axis", "Japan", "All", false, "KI_61_IOTSU", "G4M1_11", "ja", "Kurogane",
         "Truck_Type94", "Kurogane", "Type98_20mm_JA"},
        {PopulateMidwayBase, "Allied", "RNZAF", "All", false, "F4UCORSAIR1", "C_47", "rz", "DiamondT_US",
         "DiamondT_US", "WillisMBt_US", "_50calMG_water_US"},
        {PopulateTarawaBase, "Axis", "Japan", "Pacific Fighters", false, "KI_84_IB", "G4M1_11", "ja",
         "Kurogane", "Truck_Type94", "ZIS5_PC", "Type98_20mm_JA"},
        {PopulateTarawaBase, "Allied", "USA", "Mods", false, "F4UCORSAIR4", "A_20G", "us", "DiamondT_US",
         "DiamondT_US", "WillisMBt_US", "Zenit25mm_1940"},
        {PopulateGuadalcanalBase, "Allied", "RAAF", "All", false, "P_40M", "C_47", "gb", "DiamondT_US",
         "DiamondT_US", "WillisMBt_US", "_50calMG_water_US"},
        {PopulateGuadalcanalBase, "Axis", "Japan", "Ace Expansion", false, "A6M5", "IL_4_IL4", "ja",
         "ZIS5_PC", "ZIS5_medic", "ZIS5_PC", "Flak30_20mm"},
        {PopulateNewGuineaBase1, "Allied", "USA", "Pacific Fighters", false, "P_51B", "B_17G", "us",
         "DiamondT_US", "DiamondT_US", "WillisMBt_US", "_50calMG_water_US", "P_38J"},
        {PopulateNewGuineaBase1, "Allied", "USA", "Ace Expansion", false, "P_40E", "B_17G", "us",
         "DiamondT_US", "DiamondT_US", "WillisMBt_US", "Zenit25mm_1940", "P_40E"},
        {PopulateNewGuineaBase1, "Allied", "RNZAF", "Ace Expansion", false, "F4UCORSAIR1", "C_47", "rz",
         "DiamondT_US", "DiamondT_US", "WillisMBt_US", "Zenit25mm_1940", "P_40M"},
        {PopulateNewGuineaBase1, "Axis", "Japan", "Mods", false, "A6M5", "IL_4_IL4", "ja", "Truck_Type94",
         "Truck_Type94", "ZIS5_PC", "Flak30_20mm", "A6M5"},
        {PopulateNewGuineaBase1, "Axis", "Allemagne", "Pacific Fighters", true, "A6M2", "G4M1_11", "",
         "OpelBlitz6700A", "OpelBlitz6700A_medic", "OpelBlitz6700A", "Type98_20mm_JA", "A6M2"},
    };
    for (const Case& c : cases) {
        // Each case sets the language offset itself, 5000 for French and 0 for English, so no case
        // inherits the language of the one before it.
        modVar().LanguageOffset = c.french ? 5000 : 0;
        const auto lines = AirbaseLinesWritten(c.table, c.army, testing::EveryPacificOption(c.owner, c.list));
        const bool newGuinea = c.table == PopulateNewGuineaBase1;
        const bool axis = std::string(c.owner) == "Axis";
        const std::string where = std::string(c.owner) + ", " + c.army + ", " + c.list;
        // The country code follows " 0.0 " at the end of a plane line. An empty code leaves " 0.0
        // " alone, as in the German Wake Island lines of the last test.
        const std::string code = std::string(" 0.0 ") + c.code;
        // The planes in the order written: the fighters, the second fighters, then ten bombers.
        std::vector<std::string> planes;
        // Plane lines are told apart by "Plane$" in their class; truck, gun and light lines lack
        // it.
        for (const std::string& line : lines)
            if (line.find("Plane$") != std::string::npos) planes.push_back(line);
        std::set<std::string> fighters, secondFighters, bombers, codes;
        // The last ten planes are bombers, and on New Guinea indices 10 to 19 are second fighters.
        // Wake Island's 21 planes split as fighters 0 to 10 and bombers 11 to 20. New Guinea's 30
        // split as 0 to 9, 10 to 19 and 20 to 29, which are ids 210, 220 and 230 onward.
        for (std::size_t at = 0; at < planes.size(); ++at) {
            (at + 10 >= planes.size()  ? bombers
             : (newGuinea && at >= 10) ? secondFighters
                                       : fighters)
                .insert(ClassOf(planes[at]));
            // Takes the text from the last " 0.0 " to the end, so each plane's code is compared
            // together with the marker.
            codes.insert(planes[at].substr(planes[at].rfind(" 0.0 ")));
        }
        // Each set is compared with a set of one, so every fighter of the base must share one
        // class; the bombers and codes likewise.
        EXPECT_EQ(fighters, std::set<std::string>{c.fighter}) << where;
        EXPECT_EQ(bombers, std::set<std::string>{c.bomber}) << where;
        EXPECT_EQ(secondFighters,
                  newGuinea ? std::set<std::string>{c.secondFighter} : std::set<std::string>{})
            << where;
        EXPECT_EQ(codes, std::set<std::string>{code}) << where;
        // The ninth truck's id follows the id plan: 45 only on an Axis-owned one-base map.
        const int ninth = newGuinea || !axis ? 260 : 45;
        for (const auto& [id, truck] :
             {std::pair{252, c.firstTruck}, {ninth, c.ninthTruck}, {268, c.truck268}}) {
            const std::string* line = LineWithId(lines, id);
            ASSERT_NE(line, nullptr) << where << ": " << id;
            EXPECT_EQ(ClassOf(*line), truck) << where << ": " << id;
        }
        // The first light gun is 281 on New Guinea and 51 elsewhere. The test expects
        // EveryPacificOption to write it in every case here.
        const std::string* gun = LineWithId(lines, newGuinea ? 281 : 51);
        ASSERT_NE(gun, nullptr) << where;
        EXPECT_EQ(ClassOf(*gun), c.lightGun) << where;
    }
}

// The heavy gun of each owner and plane list.
TEST(PacificAirbase, HeavyGunsFollowOwnerAndPlaneList) {
    testing::TestApp test;
    const struct {
        const char* owner;
        const char* list;
        const char* heavy;
    } cases[] = {
        {"Allied", "All", "Bofors_40mm_US"},
        {"Allied", "Pacific Fighters", "Bofors_40mm_US"},
        {"Allied", "Ace Expansion", "Zenit85mm_1939"},
        {"Allied", "Mods", "Zenit85mm_1939"},
        {"Axis", "All", "Type88_75mm_JA"},
        {"Axis", "Pacific Fighters", "Type88_75mm_JA"},
        {"Axis", "Ace Expansion", "Flak18_88mm"},
        {"Axis", "Mods", "Flak18_88mm"},
    };
    for (const auto& c : cases) {
        AirbasePopulationOptions options = Owned(c.owner, c.list);
        // Blue fire with red heavy and only red gun box 1 ticked. The columns count together, so
        // gun 51 alone follows the trucks, and it takes the heavy class since light is off.
        options.axis.antiAircraft = options.allied.heavy = options.allied.guns[0] = true;
        const auto lines = AirbaseLinesWritten(PopulateGuadalcanalBase, "Italy", options);
        ASSERT_EQ(lines.size(), 40u) << c.owner << " " << c.list;
        EXPECT_EQ(ClassOf(lines.back()), c.heavy) << c.owner << " " << c.list;
    }
}

// Places stand as their texts: three decimals, headings above 360, the Japanese set's own text of truck
// 269 on New Guinea, and Midway's guns 54 and 56 at one point.
TEST(PacificAirbase, PlacesAreWrittenAsTheyStand) {
    testing::TestApp test;
    const auto wake =
        AirbaseLinesWritten(PopulateWakeIslandBase, "Germany", testing::EveryPacificOption("Axis"));
    // Fighter 10 of an Axis-owned Wake Island with Germany: army 2, two-decimal numbers, and
    // nothing after " 0.0 " since that nation has no code here.
    EXPECT_EQ(wake[0], "  10_Static vehicles.planes.Plane$FW_190A4 2 8280.92 4148.29 295.00 0.0 ");
    // "469.100" stands as written: a heading above 360 with three decimals, neither reduced nor
    // rounded.
    EXPECT_EQ(*LineWithId(wake, 13),
              "  13_Static vehicles.planes.Plane$FW_190A4 2 8583.34 4174.06 469.100 0.0 ");
    EXPECT_EQ(*LineWithId(wake, 108),
              "  108_Static vehicles.planes.Plane$HE_111H6 2 8313.100 4270.22 464.100 0.0 ");
    // Searchlight and siren lines end at "0.0" with no trailing space or code, unlike plane lines.
    EXPECT_EQ(*LineWithId(wake, 58),
              "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 8322.89 4097.27 360.00 0.0");
    EXPECT_EQ(*LineWithId(wake, 320),
              "  320_Static vehicles.stationary.Siren$SirenCity 2 8691.88 4142.04 360.00 0.0");

    // Truck 269's x reads "22256.10" with Japan and Mods, the Japanese truck set. It reads
    // "22256.100" with Japan and Ace Expansion or Germany and All. The set brings its own place
    // text.
    for (const auto& [army, list, x] : {std::tuple{"Japan", "Mods", "22256.10"},
                                        {"Japan", "Ace Expansion", "22256.100"},
                                        {"Germany", "All", "22256.100"}}) {
        const auto lines =
            AirbaseLinesWritten(PopulateNewGuineaBase1, army, testing::EveryPacificOption("Axis", list));
        const std::string* truck = LineWithId(lines, 269);
        ASSERT_NE(truck, nullptr);
        EXPECT_NE(truck->find(std::string(" 2 ") + x + " 149611.86 465.00 0.0"), std::string::npos) << *truck;
    }
    const auto midway = AirbaseLinesWritten(PopulateMidwayBase, "USA", testing::EveryPacificOption("Allied"));
    // Guns 54 and 56 of Midway share one place, so both lines end with the same text from the army
    // onward.
    for (int gun : {54, 56})
        EXPECT_EQ(LineWithId(midway, gun)->substr(LineWithId(midway, gun)->find(" 1 ")),
                  " 1 123643.76 35528.78 630.00 0.0");
    const auto guadalcanal =
        AirbaseLinesWritten(PopulateGuadalcanalBase, "USA", testing::EveryPacificOption("Allied"));
    // Bomber 106 of an Allied-owned Guadalcanal with USA: B_25C25, "62944.100" kept as written,
    // and the code "us" after " 0.0 ".
    EXPECT_EQ(*LineWithId(guadalcanal, 106),
              "  106_Static vehicles.planes.Plane$B_25C25 1 63385.17 62944.100 200.00 0.0 us");
}

}  // namespace
}  // namespace sortiva
