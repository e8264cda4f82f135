// The airbase tables of the earlier maps keep every rule of their lines, as the program writes them.
#include <gtest/gtest.h>

#include "data/stationary_tables_checked.h"
#include "support/test_app.h"
#include "targets/target_static_ids.h"

namespace sortiva::rules {
namespace {

// Each table's written output is checked against that table's own rules, and every violation is
// reported at once through Describe.
TEST(AirbaseTableRules, EveryTableKeepsEveryRule) {
    testing::TestApp test;
    const auto tables = AirbaseTablesUnderTest();
    // The count of 27 is fixed, so adding or dropping a table fails here until this figure is
    // changed too; the ASSERT stops the test before the loop runs.
    ASSERT_EQ(tables.size(), 27u);
    for (const AirbaseUnderTest& table : tables) {
        const Violations found = CheckAirbase(table.rules, Collect(table));
        EXPECT_TRUE(found.empty()) << Describe(found);
    }
}

// Single lines are pinned exactly as the program must write them, for a chosen table, army and
// option set.
TEST(AirbaseTableRules, QuotedLinesStandAsGiven) {
    testing::TestApp test;
    const AirbasePopulationOptions light = EveryAirbaseBoxTicked(true), heavy = EveryAirbaseBoxTicked(false);
    struct Quoted {
        AirbaseTable table;
        const char* army;
        AirbasePopulationOptions options;
        // Only the listed lines are checked against what is written; any other line of the output
        // is left to the rule test above.
        std::vector<std::string> lines;
    };
    const Quoted quoted[] = {
        {PopulateAxisPacificBase,
         "Japan",
         light,
         {"  10_Static vehicles.planes.Plane$KI_84_IA 2 36641.80 43551.66 270.00 0.0 ja"}},
        {PopulateAxisPacificBase,
         "Germany",
         light,
         {"  10_Static vehicles.planes.Plane$FW_190A4 2 36641.80 43551.66 270.00 0.0 ",
          "  33_Static vehicles.stationary.Stationary$OpelBlitz6700A_medic 2 35637.72 43657.45 535.00 0.0",
          "  51_Static vehicles.artillery.Artillery$Flak30_20mm 2 36309.85 44523.47 630.00 0.0",
          "  57_Static vehicles.stationary.Siren$SirenCity 2 35579.11 43883.56 360.00 0.0",
          "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 35878.25 43672.62 360.00 0.0"}},
        {PopulateAlliedPacificBase,
         "USA",
         heavy,
         {"  210_Static vehicles.planes.Plane$B_17G 1 10895.73 11334.76 519.10 0.0 us",
          "  282_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 10934.16 11210.39 360.00 0.0"}},
        {PopulateAlliedArdennesBase,
         "USA",
         light,
         {"  281_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 8064.67 2706.89 360.00 0.0 0"}},
        {PopulateAlliedArdennesBase,
         "USA",
         heavy,
         {"  281_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 8064.67 2706.89 360.00 0.0 0"}},
    };
    for (const Quoted& q : quoted) {
        const auto written = AirbaseLinesWritten(q.table, q.army, q.options);
        const Violations found = CheckQuotedLines(written, q.lines, q.army);
        EXPECT_TRUE(found.empty()) << Describe(found);
    }
    // The quoted lines open their bases.
    EXPECT_EQ(AirbaseLinesWritten(PopulateAxisPacificBase, "Japan", {}).front(),
              "  10_Static vehicles.planes.Plane$KI_84_IA 2 36641.80 43551.66 270.00 0.0 ja");
    // With default-constructed options the opening line is still the quoted one, so that line is
    // the first the base writes.
    EXPECT_EQ(AirbaseLinesWritten(PopulateAlliedPacificBase, "USA", {}).front(),
              "  210_Static vehicles.planes.Plane$B_17G 1 10895.73 11334.76 519.10 0.0 us");
}

// The planes, trucks, guns, sirens and searchlights of every table are pooled into one list and
// checked together, so the spread of values is judged across all tables rather than one table at a
// time.
TEST(AirbaseTableRules, ThreeDecimalValuesStandAndHeadingsSpanTheirRange) {
    testing::TestApp test;
    std::vector<std::string> written;
    for (const AirbaseUnderTest& table : AirbaseTablesUnderTest()) {
        const AirbaseOutput output = Collect(table);
        // Any block left out of this list would not be checked for its number spread.
        for (const auto* block : {&output.planes, &output.nationTrucks, &output.otherTrucks,
                                  &output.lightGuns, &output.heavyGuns, &output.sirens, &output.searchLights})
            written.insert(written.end(), block->begin(), block->end());
    }
    const Violations found = CheckNumberSpread(written);
    EXPECT_TRUE(found.empty()) << Describe(found);
}

// Whatever the nation, a table places the airbase objects the flight groups bomb before its Union stop,
// the Desert tables the planes that stand in for the ones they lack.
TEST(AirbaseTableRules, TargetIdsStandBeforeTheUnionStop) {
    testing::TestApp test;
    AirbasePopulationOptions unionOnly = EveryAirbaseBoxTicked(true);
    // The Union waypoints are switched on over the light option set, so the Union stop is written
    // and the target lines can be checked against where it stands.
    unionOnly.unionWaypoints = true;
    for (const AirbaseUnderTest& table : AirbaseTablesUnderTest()) {
        const bool axis = table.rules.side == Side::Axis;
        const bool desert = table.map == "Desert";
        // Axis tables use 15, 25, 105 and 45, with Desert using 20 in place of 25. Allied tables
        // use 215, 225, 235, 260 and 255, with Desert using 230 in place of 235.
        std::vector<int> targets = axis ? std::vector<int>{15, desert ? 20 : 25, 105, 45}
                                        : std::vector<int>{215, 225, desert ? 230 : 235, 260, 255};
        // One more id per flight group, 1 to 4, is added from AirbaseTargetStatic for the table's
        // side and map.
        for (int group = 1; group <= 4; ++group)
            targets.push_back(
                AirbaseTargetStatic(group, axis ? Army::Axis : Army::Allied, table.map));
        // Each table is checked for four nations of its side, so no nation can move a target after
        // the stop.
        for (const char* army : axis ? std::vector<const char*>{"Japan", "Germany", "Italy", "Romania"}
                                     : std::vector<const char*>{"Russia", "USA", "France", "RAAF"}) {
            const Violations found = CheckTargetIds(AirbaseLinesWritten(table.procedure, army, unionOnly),
                                                    targets, table.rules.name + " for " + army);
            EXPECT_TRUE(found.empty()) << Describe(found);
        }
    }
}

}  // namespace
}  // namespace sortiva::rules
