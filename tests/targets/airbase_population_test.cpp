// One airbase table run for one nation: the id plan of its blocks, the classes and country codes of the
// nations, the truck sets, and the options that switch the blocks after the Union stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "data/earlier_airbase_tables.h"
#include "shell/language.h"
#include "support/airbase_runs.h"
#include "support/test_app.h"

namespace sortiva {
namespace {

using testing::AirbaseLinesWritten;
using testing::ClassOf;
using testing::EveryAirbaseBoxTicked;
using testing::IdOf;
using testing::IdRange;
using testing::IdsOf;
using testing::JoinIds;

// Keeps, in written order, the lines whose class path starts with the given text.
// "vehicles.stationary.Stationary$" selects the trucks but not sirens (Siren$) or searchlights
// (vehicles.lights.).
std::vector<std::string> WithPrefix(const std::vector<std::string>& lines, const std::string& classPath) {
    std::vector<std::string> kind;
    for (const std::string& line : lines)
        if (line.find("_Static " + classPath) != std::string::npos) kind.push_back(line);
    return kind;
}

// Checks the full order of the id blocks for the Berlin tables, the plane counts of the Desert
// tables and the army of every line.
TEST(AirbasePopulation, IdPlanOfBothSidesWithEveryBoxTicked) {
    testing::TestApp test;
    const auto axis = AirbaseLinesWritten(PopulateAxisBerlinBase, "Germany", EveryAirbaseBoxTicked(true));
    // 22 + 11 planes, 18 trucks, 6 guns, sirens 57 then 320, and 4 searchlights make 63 lines.
    EXPECT_EQ(IdsOf(axis), JoinIds({IdRange(10, 31),
                                    IdRange(100, 110),
                                    IdRange(33, 50),
                                    IdRange(51, 56),
                                    {57, 320},
                                    IdRange(58, 61)}));
    const auto allied = AirbaseLinesWritten(PopulateAlliedBerlinBase, "USA", EveryAirbaseBoxTicked(true));
    // 33 planes, 19 trucks, 6 guns and 4 searchlights make 62 lines. The Allied table writes no
    // siren.
    EXPECT_EQ(IdsOf(allied),
              JoinIds({IdRange(210, 242), IdRange(252, 270), IdRange(281, 286), IdRange(298, 301)}));
    EXPECT_EQ(axis.size(), 63u);
    EXPECT_EQ(allied.size(), 62u);

    // The Desert bases hold 23 planes each.
    const auto desertAxis =
        AirbaseLinesWritten(PopulateAxisDesertBase, "Germany", EveryAirbaseBoxTicked(true));
    // The Desert Axis base writes its 100 run before 10-21. 23 + 18 + 6 + 2 + 4 = 53 lines.
    EXPECT_EQ(IdsOf(WithPrefix(desertAxis, "vehicles.planes.")),
              JoinIds({IdRange(100, 110), IdRange(10, 21)}));
    EXPECT_EQ(desertAxis.size(), 53u);
    const auto desertAllied =
        AirbaseLinesWritten(PopulateAlliedDesertBase, "USA", EveryAirbaseBoxTicked(true));
    // 23 planes + 19 trucks + 6 + 4 = 52 lines.
    EXPECT_EQ(IdsOf(WithPrefix(desertAllied, "vehicles.planes.")), IdRange(210, 232));
    EXPECT_EQ(desertAllied.size(), 52u);

    // Every line carries its side's army; siren 320 stands at the Allied base with army 1.
    for (const std::string& line : axis)
        EXPECT_EQ(line.substr(line.find(' ', line.find("_Static ") + 8), 3),
                  IdOf(line) == 320 ? " 1 " : " 2 ")
            << line;
    for (const std::string& line : allied)
        EXPECT_EQ(line.substr(line.find(' ', line.find("_Static ") + 8), 3), " 1 ") << line;
}

// Every nation of the Berlin tables is run, and each of its 33 plane lines must end in that
// nation's code.
TEST(AirbasePopulation, CountryCodeOfEachNationEndsItsPlaneLines) {
    testing::TestApp test;
    struct Case {
        AirbaseTable table;
        const char* army;
        const char* ending;
    };
    const Case cases[] = {
        {PopulateAxisBerlinBase, "Japan", " 0.0 ja"},
        {PopulateAxisBerlinBase, "Italy", " 0.0 it"},
        {PopulateAxisBerlinBase, "Germany", " 0.0 "},
        {PopulateAxisBerlinBase, "Romania", " 0.0 ro"},
        {PopulateAlliedBerlinBase, "USA", " 0.0 us"},
        {PopulateAlliedBerlinBase, "Great Britain", " 0.0 gb"},
        {PopulateAlliedBerlinBase, "France", " 0.0 fr"},
        {PopulateAlliedBerlinBase, "Russia", " 0.0 "},
        {PopulateAlliedBerlinBase, "RNZAF", " 0.0 rz"},
        {PopulateAlliedBerlinBase, "RAAF", " 0.0 gb"},
    };
    for (const Case& c : cases) {
        const auto planes = WithPrefix(AirbaseLinesWritten(c.table, c.army), "vehicles.planes.");
        ASSERT_EQ(planes.size(), 33u) << c.army;
        const std::string ending = c.ending;
        for (const std::string& plane : planes)
            EXPECT_EQ(plane.substr(plane.size() - ending.size()), ending) << c.army << ": " << plane;
    }
}

// Each plane line must carry the class of its run, for nations whose runs start at ids other than
// 10, 20 and 100.
TEST(AirbasePopulation, GroupsTakeTheirNationsClasses) {
    testing::TestApp test;
    using Classes = std::vector<std::pair<int, std::string>>;  // first id of a run and its class
    struct Case {
        AirbaseTable table;
        const char* army;
        Classes runs;
    };
    const Case cases[] = {
        // Kuban: group B is 100-110 and 10, then group A, then group C.
        {PopulateAxisKubanBase,
         "Germany",
         {{100, "BF_109G2"}, {10, "BF_109G2"}, {11, "JU_87D3"}, {21, "JU_88A4"}}},
        {PopulateAxisBerlinBase, "Italy", {{10, "MC_202"}, {20, "G50"}, {100, "JU_52_3MG4E"}}},
        {PopulateAxisDesertBase, "Romania", {{100, "SB_2M103"}, {10, "IAR_80"}}},
        {PopulateAlliedKubanBase, "USA", {{210, "B_17G"}, {221, "P_47D27"}, {231, "P_51D20NA"}}},
        {PopulateAlliedKubanBase, "France", {{210, "BLENHEIM1"}, {221, "HurricaneMkIa"}, {231, "MS410"}}},
        {PopulateAlliedGulfOfFinlandBase,
         "France",
         {{210, "BLENHEIM1"}, {221, "HurricaneMkIa"}, {233, "MS410"}}},
        {PopulateAlliedSmolenskBase, "France", {{210, "BLENHEIM1"}, {221, "MS410"}, {233, "HurricaneMkIa"}}},
        {PopulateAlliedMoscowBase, "Russia", {{210, "SB_2M103"}, {221, "MIG_3AM38"}, {233, "LAGG_3SERIES4"}}},
        {PopulateAlliedNormandyBritBase,
         "Great Britain",
         {{210, "C_47"}, {221, "HurricaneMkIIb"}, {233, "BLENHEIM4"}}},
        {PopulateAlliedDesertBase, "RAAF", {{210, "C_47"}, {221, "P_40M"}}},
    };
    for (const Case& c : cases) {
        const auto planes = WithPrefix(AirbaseLinesWritten(c.table, c.army), "vehicles.planes.");
        // Each plane takes the class of the run it belongs to: the last run that starts at or before it in
        // the order written.
        std::string expected;
        // The expected class only changes at a run's first id. Every case therefore starts its
        // list with the id written first, or the first planes would be checked against an empty
        // class.
        for (const std::string& plane : planes) {
            for (const auto& [first, code] : c.runs)
                if (IdOf(plane) == first) expected = code;
            EXPECT_EQ(ClassOf(plane), expected) << c.army << ": " << plane;
        }
    }
}

// The first truck class depends on the nation. Japan takes ZIS6_fuel on the Pacific table but
// ZIS5_PC on Berlin, and Russia takes StudebeckerTruck on Moscow but ZIS6_fuel on Pacific.
TEST(AirbasePopulation, TruckSetsByNation) {
    testing::TestApp test;
    struct Case {
        AirbaseTable table;
        const char* army;
        const char* firstTruck;
    };
    const Case cases[] = {
        {PopulateAxisPacificBase, "Japan", "ZIS6_fuel"},
        {PopulateAxisPacificBase, "Romania", "OpelBlitz6700A_medic"},
        {PopulateAxisBerlinBase, "Italy", "OpelBlitz6700A"},
        {PopulateAxisBerlinBase, "Japan", "ZIS5_PC"},
        {PopulateAxisKubanBase, "Germany", "OpelBlitz6700A_medic"},
        {PopulateAlliedMoscowBase, "Russia", "StudebeckerTruck"},
        {PopulateAlliedPacificBase, "Russia", "ZIS6_fuel"},
        {PopulateAlliedPacificBase, "RNZAF", "DiamondT_US"},
        {PopulateAlliedCrimeaBase, "Great Britain", "DiamondT_US"},
    };
    for (const Case& c : cases) {
        const auto trucks =
            WithPrefix(AirbaseLinesWritten(c.table, c.army), "vehicles.stationary.Stationary$");
        ASSERT_FALSE(trucks.empty()) << c.army;
        EXPECT_EQ(ClassOf(trucks.front()), c.firstTruck) << c.army;
    }
    // The Moscow base writes its trucks in the order 252, 253, 257 to 270, 255, 254, 256.
    const auto moscow = WithPrefix(AirbaseLinesWritten(PopulateAlliedMoscowBase, "Russia"),
                                   "vehicles.stationary.Stationary$");
    // The stationary filter keeps written order, so this checks the order the table writes as well
    // as the set of ids.
    EXPECT_EQ(IdsOf(moscow), JoinIds({{252, 253}, IdRange(257, 270), {255, 254, 256}}));
    EXPECT_EQ(ClassOf(moscow.back()), "ZIS5_PC");
}

// Traced examples of a full run.
TEST(AirbasePopulation, WorkedExamples) {
    testing::TestApp test;
    // The Kuban base for Germany with no box ticked: 33 planes and the Opel set.
    const auto kuban = AirbaseLinesWritten(PopulateAxisKubanBase, "Germany");
    // 33 planes and 18 trucks, with no options. Index 33 is the first truck, so kuban[37] is id
    // 37.
    ASSERT_EQ(kuban.size(), 51u);
    EXPECT_EQ(IdsOf(kuban), JoinIds({IdRange(100, 110), {10}, IdRange(11, 31), IdRange(33, 50)}));
    EXPECT_EQ(ClassOf(kuban[33]), "OpelBlitz6700A_medic");
    EXPECT_EQ(ClassOf(kuban[37]), "OpelBlitz6700A");
    EXPECT_EQ(ClassOf(kuban[43]), "OpelBlitz6700A_fuel");
    EXPECT_EQ(ClassOf(kuban[50]), "OpelBlitz6700A_radio");

    // The Moscow base for Russia with heavy guns 1 and 6 and no searchlights.
    AirbasePopulationOptions options;
    options.allied.antiAircraft = true;
    // The Allied boxes only; the Axis searchlight box is set to show it is ignored.
    options.allied.guns[0] = options.allied.guns[5] = true;
    options.allied.light = false;
    options.axis.searchLights = true;  // the Axis box: not this base's
    const auto moscow = AirbaseLinesWritten(PopulateAlliedMoscowBase, "Russia", options);
    // 33 planes + 19 trucks + 2 guns. Gun 1 is written as 281 and gun 6 as 286, in that order.
    ASSERT_EQ(moscow.size(), 54u);
    EXPECT_EQ(IdOf(moscow[52]), 281);
    EXPECT_EQ(IdOf(moscow[53]), 286);
    EXPECT_EQ(ClassOf(moscow[52]), "Zenit85mm_1939");
    EXPECT_EQ(ClassOf(moscow[53]), "Zenit85mm_1939");
}

// Checks how the option boxes switch the blocks written after the trucks on the Ardennes tables.
TEST(AirbasePopulation, OptionsSwitchTheBlocksAfterTheUnionStop) {
    testing::TestApp test;
    const auto planesAndTrucks = AirbaseLinesWritten(PopulateAxisArdennesBase, "Germany");
    AirbasePopulationOptions everything = EveryAirbaseBoxTicked(true);
    everything.unionWaypoints = true;
    // With Union Waypoints every box is ignored, so the lines equal a run with no option.
    EXPECT_EQ(AirbaseLinesWritten(PopulateAxisArdennesBase, "Germany", everything), planesAndTrucks);

    // Guns 2 and 5 of the heavy class.
    AirbasePopulationOptions guns;
    guns.axis.antiAircraft = true;
    guns.axis.guns[1] = guns.axis.guns[4] = true;
    // Light is left unset, and the two guns take the heavy class under ids 52 and 55.
    const auto heavy = AirbaseLinesWritten(PopulateAxisArdennesBase, "Germany", guns);
    ASSERT_EQ(heavy.size(), planesAndTrucks.size() + 2);
    EXPECT_EQ(IdOf(heavy[heavy.size() - 2]), 52);
    EXPECT_EQ(IdOf(heavy.back()), 55);
    EXPECT_EQ(ClassOf(heavy.back()), "Flak18_88mm");

    // Gun boxes without the anti-aircraft box: no gun.
    guns.axis.antiAircraft = false;
    // The gun boxes are still ticked, yet nothing is added.
    EXPECT_EQ(AirbaseLinesWritten(PopulateAxisArdennesBase, "Germany", guns), planesAndTrucks);

    // A bomb point 2 gives the Axis table both sirens and the Allied table none.
    AirbasePopulationOptions bombs;
    bombs.bombPoint2 = true;
    const auto sirens = AirbaseLinesWritten(PopulateAxisArdennesBase, "Germany", bombs);
    ASSERT_EQ(sirens.size(), planesAndTrucks.size() + 2);
    EXPECT_EQ(IdOf(sirens[sirens.size() - 2]), 57);
    EXPECT_EQ(IdOf(sirens.back()), 320);
    // An Allied table lists no sirens, so a bomb point 2 changes nothing.
    EXPECT_EQ(AirbaseLinesWritten(PopulateAlliedArdennesBase, "USA", bombs),
              AirbaseLinesWritten(PopulateAlliedArdennesBase, "USA"));

    // Searchlights alone, on the Allied side.
    AirbasePopulationOptions lights;
    lights.allied.searchLights = true;
    const auto alliedLights = AirbaseLinesWritten(PopulateAlliedArdennesBase, "USA", lights);
    // With no gun and no bomb point, the searchlights are the last four lines.
    EXPECT_EQ(IdsOf(std::vector<std::string>(alliedLights.end() - 4, alliedLights.end())), IdRange(298, 301));
}

// Names are compared exactly: a lower-case name, a foreign word or an empty text matches no row.
TEST(AirbasePopulation, ANationNoRowNamesFallsBackToTheSidesFirstRow) {
    testing::TestApp test;
    for (const char* army : {"germany", "Deutschland", ""}) {
        // The Pacific Axis table's first row is Japan's, so its planes are written with "ja" even
        // though no name matched.
        const auto lines = AirbaseLinesWritten(PopulateAxisPacificBase, army);
        EXPECT_EQ(lines.front(),
                  "  10_Static vehicles.planes.Plane$KI_84_IA 2 36641.80 43551.66 270.00 0.0 ja")
            << army;
        // Only the name of Japan chooses the Japanese trucks.
        EXPECT_EQ(ClassOf(lines[33]), "OpelBlitz6700A_medic") << army;
    }
    // Lower-case "russia" falls back to the USA row and the DiamondT_US trucks.
    const auto allied = AirbaseLinesWritten(PopulateAlliedPacificBase, "russia");
    EXPECT_EQ(allied.front(), "  210_Static vehicles.planes.Plane$B_17G 1 10895.73 11334.76 519.10 0.0 us");
    EXPECT_EQ(ClassOf(allied[33]), "DiamondT_US");
}

// Under the French offset the French names select the same rows and trucks as their English names
// do.
TEST(AirbasePopulation, NationsCompareInTheInterfaceLanguage) {
    testing::TestApp test;
    // Changes the language for the rest of this test.
    modVar().LanguageOffset = 5000;
    // The first plane line of the Germany row, checked up to the space after the class.
    EXPECT_EQ(AirbaseLinesWritten(PopulateAxisBerlinBase, "Allemagne").front().substr(0, 43),
              "  10_Static vehicles.planes.Plane$BF_109K4 ");
    EXPECT_EQ(ClassOf(AirbaseLinesWritten(PopulateAxisBerlinBase, "Japon")[33]), "ZIS5_PC");
    EXPECT_EQ(ClassOf(AirbaseLinesWritten(PopulateAlliedBerlinBase, "Russie")[33]), "StudebeckerTruck");
    const auto romania = AirbaseLinesWritten(PopulateAxisBerlinBase, "Roumanie").front();
    EXPECT_EQ(romania.substr(romania.size() - 3), " ro");
    // The English name of Russia is no nation under the French interface.
    EXPECT_EQ(ClassOf(AirbaseLinesWritten(PopulateAlliedBerlinBase, "Russia")[33]), "DiamondT_US");
}

// A constant table's plane lines are laid out once for each nation and kept; a table that lies anywhere
// else is laid out again at each run, so that changed texts at the same place are written as they now are.
TEST(AirbasePopulation, PlaneLinesFollowTheNationAndTheTableAtEveryRun) {
    // Japan runs again after Italy, so a layout kept from the previous nation would show up as
    // MC_202.
    testing::TestApp test;
    for (const char* army : {"Japan", "Italy", "Japan"})
        EXPECT_EQ(ClassOf(AirbaseLinesWritten(PopulateAxisBerlinBase, army).front()),
                  std::string(army) == "Japan" ? "KI_84_IA" : "MC_202")
            << army;

    // Each plane line joins its prefix, the nation's class for its group, the suffix and the
    // country code. Group A with "A1" gives "...Plane$A1 2 1.00 2 0 0.0 xx".
    std::array<StaticPlaneLine, 2> planes = {{{PlaneGroup::A, "  1_Static vehicles.planes.Plane$", " 2 1.00 2 0 0.0 "},
                                              {PlaneGroup::B, "  2_Static vehicles.planes.Plane$", " 2 3.00 4 0 0.0 "}}};
    // A single row whose classes A1, B1 and C1 stand for groups A, B and C, with code "xx".
    const NationRow nations[] = {{0, {"A1", "B1", "C1"}, "xx"}};
    // Copies the current array into a fresh AirbaseLines and store on every call, so a change to
    // planes between calls reaches the table.
    const auto run = [&] {
        ui::TextList store("lstQuickMisFile");
        AirbaseLines lines;
        lines.planes = planes;
        AppendAirbaseTable(store, Army::Axis, nations, lines, "Germany", AirbasePopulationOptions{});
        return testing::Entries(store);
    };
    EXPECT_EQ(run(), (std::vector<std::string>{"  1_Static vehicles.planes.Plane$A1 2 1.00 2 0 0.0 xx",
                                               "  2_Static vehicles.planes.Plane$B1 2 3.00 4 0 0.0 xx"}));
    // The second line moves to group C with a new prefix and suffix. The next run writes C1 under
    // id 9, not the earlier B1 line.
    planes[1] = {PlaneGroup::C, "  9_Static vehicles.planes.Plane$", " 2 5.00 6 0 0.0 "};
    EXPECT_EQ(run(), (std::vector<std::string>{"  1_Static vehicles.planes.Plane$A1 2 1.00 2 0 0.0 xx",
                                               "  9_Static vehicles.planes.Plane$C1 2 5.00 6 0 0.0 xx"}));
}

}  // namespace
}  // namespace sortiva
