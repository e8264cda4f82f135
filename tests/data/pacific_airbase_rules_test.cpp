// The airbase tables of the Pacific maps whose bases change sides keep every rule of their lines, as the
// program writes them; the rules refuse a broken fixture each; the lines quoted for these bases stand
// verbatim; and every class they write is one the simulator knows.
#include <gtest/gtest.h>

#include <functional>

#include "data/pacific_airbase_rules.h"
#include "data/pacific_airbase_tables.h"
#include "support/airbase_runs.h"
#include "support/simulator_reference.h"
#include "support/test_app.h"

namespace sortiva::rules {
namespace {

// Six bases times two owners gives twelve checks, each of which must come back empty.
TEST(PacificAirbaseRules, EveryBaseKeepsEveryRuleForEitherOwner) {
    testing::TestApp test;
    const auto bases = PacificBasesUnderTest();
    // Pins the list at six bases.
    ASSERT_EQ(bases.size(), 6u);
    for (const PacificBaseRules& base : bases)
        for (const char* owner : {"Axis", "Allied"}) {
            const Violations found = CheckPacificBase(base, PacificRuns(base, owner));
            EXPECT_TRUE(found.empty()) << Describe(found);
        }
}

// A run's line `at` with its fields from `field` on (0 the id, 1 the class path, 2 the army, 3 x, 4 y,
// 5 the heading) replaced by `fields`.
std::string Refield(const std::string& line, std::size_t field, const std::string& fields) {
    // Starts at index 2, past the two leading spaces; each skip moves past one more space. Field 3
    // on "  10_Static vehicles.planes.Plane$F4F4 1 8280.92 4148.29 295.00 0.0 us" lands on x.
    // Everything up to " 0.0" is replaced, so fields holds x, y and heading, and field 2 also
    // takes the army.
    std::size_t at = 2;
    for (std::size_t skipped = 0; skipped < field; ++skipped)
        at = line.find(' ', at) + 1;
    // The line must still hold " 0.0" after the chosen field.
    const std::size_t end = line.find(" 0.0", at);
    return line.substr(0, at) + fields + line.substr(end);
}

TEST(PacificAirbaseRules, EachRuleRefusesItsFixture) {
    testing::TestApp test;
    const auto bases = PacificBasesUnderTest();
    // Taken by position in PacificBasesUnderTest.
    const PacificBaseRules& wake = bases[0];
    const PacificBaseRules& midway = bases[2];
    using Break = std::function<void(std::vector<std::vector<std::string>>&)>;
    const struct {
        const char* rule;
        const PacificBaseRules& base;
        Break breakIt;
    } fixtures[] = {
        {"line grammar", wake, [](auto& runs) { runs[0][3].insert(runs[0][3].find(" 1 "), " "); }},
        {"id plan", wake, [](auto& runs) { std::swap(runs[1][5], runs[1][6]); }},
        {"id plan", wake, [](auto& runs) { runs[0].pop_back(); }},
        {"army digit", wake,
         [](auto& runs) { runs[0][30] = Refield(runs[0][30], 2, "2 8555.90 4314.35 680.00"); }},
        {"kinds", wake,
         [](auto& runs) { runs[0][21].replace(runs[0][21].find("Stationary$"), 11, "Siren$"); }},
        {"kinds", wake, [](auto& runs) { runs[0][0] += "s"; }},
        {"kinds", wake, [](auto& runs) { runs[1][42].replace(runs[1][42].find("_50calMG"), 8, "_40calMG"); }},
        {"number form", wake,
         [](auto& runs) { runs[0][2] = Refield(runs[0][2], 3, "8174.4 4179.82 290.00"); }},
        {"number form", wake,
         [](auto& runs) { runs[0][2] = Refield(runs[0][2], 3, "8174.38 4179.82 720.00"); }},
        {"near the base", wake,
         [](auto& runs) { runs[0][45] = Refield(runs[0][45], 3, "2466.04 7333.38 360.00"); }},
        {"places apart", wake,
         [](auto& runs) { runs[0][22] = Refield(runs[0][22], 3, "8713.24 4408.36 390.00"); }},
        {"places apart", midway,
         [](auto& runs) { runs[0][45] = Refield(runs[0][45], 3, "123643.76 35528.79 630.00"); }},
        {"one place per object", wake,
         [](auto& runs) { runs[1][26] = Refield(runs[1][26], 3, "8720.91 4464.67 680.00"); }},
        {"one place per object", midway,
         [](auto& runs) { runs[1][0] = Refield(runs[1][0], 3, "124843.70 36089.23 519.11"); }},
    };
    // Every fixture uses the Allied runs: USA at index 0, Russia at index 1.
    for (const auto& fixture : fixtures) {
        PacificBaseRuns runs = PacificRuns(fixture.base, "Allied");
        // The untouched runs must pass, so the later violation comes from the fixture.
        ASSERT_TRUE(CheckPacificBase(fixture.base, runs).empty()) << fixture.rule;
        fixture.breakIt(runs.runs);
        const Violations found = CheckPacificBase(fixture.base, runs);
        // The named rule must be among the violations found.
        EXPECT_TRUE(Breaks(found, fixture.rule)) << fixture.rule << ":\n" << Describe(found);
    }
}

// The lines quoted for these bases, each from a table run for a nation, a plane list and an owner.
TEST(PacificAirbaseRules, QuotedLinesStandVerbatim) {
    testing::TestApp test;
    // Each entry writes one table for an army, a plane list and an owner. Every listed line must
    // appear in the output exactly as given.
    const struct {
        AirbaseTable table;
        const char* owner;
        const char* army;
        const char* list;
        bool unionWaypoints;
        std::vector<std::string> lines;
    } quoted[] = {
        {PopulateWakeIslandBase,
         "Allied",
         "USA",
         "All",
         false,
         {"  10_Static vehicles.planes.Plane$F4F4 1 8280.92 4148.29 295.00 0.0 us",
          "  252_Static vehicles.stationary.Stationary$DiamondT_US 1 8713.24 4408.36 390.00 0.0",
          "  51_Static vehicles.artillery.Artillery$_50calMG_water_US 1 7708.00 4264.80 630.00 0.0"}},
        {PopulateWakeIslandBase,
         "Axis",
         "Germany",
         "All",
         false,
         {"  10_Static vehicles.planes.Plane$FW_190A4 2 8280.92 4148.29 295.00 0.0 ",
          "  58_Static vehicles.lights.Searchlight$SL_ManualBlue 2 8322.89 4097.27 360.00 0.0"}},
        // A nation its owner does not list takes the owner's first row.
        {PopulateWakeIslandBase,
         "Allied",
         "Japan",
         "All",
         true,
         {"  10_Static vehicles.planes.Plane$F4F4 1 8280.92 4148.29 295.00 0.0 us"}},
        {PopulatePalauBase,
         "Allied",
         "Russia",
         "All",
         false,
         {"  260_Static vehicles.stationary.Stationary$ZIS5_medic 1 34125.79 16121.42 625.00 0.0",
          "  61_Static vehicles.lights.Searchlight$SL_ManualBlue 1 34000.90 16014.47 360.00 0.0"}},
        {PopulateMidwayBase,
         "Axis",
         "Japan",
         "Pacific Fighters",
         false,
         {"  10_Static vehicles.planes.Plane$N1K1J 2 124843.70 36089.23 519.100 0.0 ja"}},
        {PopulateMidwayBase,
         "Allied",
         "USA",
         "All",
         false,
         {"  61_Static vehicles.lights.Searchlight$SL_ManualBlue 1 124754.11 36363.66 360.00 0.0"}},
        {PopulateTarawaBase,
         "Axis",
         "Japan",
         "Pacific Fighters",
         false,
         {"  10_Static vehicles.planes.Plane$KI_84_IB 2 30983.26 29643.09 444.100 0.0 ja",
          "  268_Static vehicles.stationary.Stationary$ZIS5_PC 2 31333.20 29633.88 715.00 0.0"}},
        {PopulateTarawaBase,
         "Allied",
         "USA",
         "All",
         false,
         {"  61_Static vehicles.lights.Searchlight$SL_ManualBlue 1 32385.09 29561.36 360.00 0.0"}},
        {PopulateGuadalcanalBase,
         "Allied",
         "USA",
         "All",
         true,
         {"  10_Static vehicles.planes.Plane$P_39D2 1 62835.64 63331.54 425.00 0.0 us"}},
        {PopulateNewGuineaBase1,
         "Allied",
         "USA",
         "All",
         false,
         {"  210_Static vehicles.planes.Plane$P_51B 1 21537.50 150744.91 509.10 0.0 us"}},
        {PopulateNewGuineaBase1,
         "Axis",
         "Italy",
         "All",
         false,
         {"  252_Static vehicles.stationary.Stationary$OpelBlitz6700A 2 21049.52 150074.67 645.00 0.0"}},
    };
    for (const auto& q : quoted) {
        AirbasePopulationOptions options = testing::EveryPacificOption(q.owner, q.list);
        // Overrides the value EveryPacificOption sets, per entry.
        options.unionWaypoints = q.unionWaypoints;
        const auto written = testing::AirbaseLinesWritten(q.table, q.army, options);
        // The label with owner and army appears in any violation message.
        const Violations found = CheckQuotedLines(written, q.lines, std::string(q.owner) + " " + q.army);
        EXPECT_TRUE(found.empty()) << Describe(found);
    }
}

// Every class the six tables write, for either owner, every nation and plane list, is in the simulator's
// lists: its aircraft list for the parked planes, its list of stationary objects for the others.
TEST(PacificAirbaseRules, EveryClassWrittenIsOneTheSimulatorKnows) {
    // Without the simulator's lists the test is skipped rather than failed.
    const auto folder = testing::SimulatorReferenceFolder();
    if (!folder) GTEST_SKIP() << "the simulator's class lists are not on this machine";
    const std::set<std::string> stationary = testing::SimulatorStationaryClassPaths(*folder);
    const std::set<std::string> aircraft = testing::SimulatorAircraftClasses(*folder);
    // Stops before the loops if either list reads empty.
    ASSERT_FALSE(stationary.empty());
    ASSERT_FALSE(aircraft.empty());

    testing::TestApp test;
    std::set<std::string> written;
    // 6 bases × 2 owners × 10 armies × 4 plane lists × 2 light settings = 960 writes; their class
    // paths are pooled into one set.
    for (const PacificBaseRules& base : PacificBasesUnderTest())
        for (const char* owner : {"Axis", "Allied"})
            for (const char* army : {"USA", "Great Britain", "Russia", "France", "RNZAF", "RAAF", "Japan",
                                     "Germany", "Italy", "Romania"})
                for (const char* list : {"All", "Ace Expansion", "Pacific Fighters", "Mods"})
                    for (bool light : {true, false}) {
                        AirbasePopulationOptions options = testing::EveryPacificOption(owner, list);
                        options.axis.light = options.allied.light = light;
                        // With the searchlights off, base1Options is also replaced by this fixed
                        // string.
                        if (!light) options.base1Options = "1|1|1|1|0|1|1|1|1|1|1|1";
                        for (const std::string& text :
                             testing::AirbaseLinesWritten(base.procedure, army, options))
                            if (const auto line = ParseLine(text)) written.insert(line->classPath);
                    }
    std::size_t planes = 0;
    for (const std::string& path : written) {
        if (path.starts_with("vehicles.planes.Plane$")) {
            ++planes;
            // substr(22) drops the 22 characters of "vehicles.planes.Plane$", leaving the aircraft
            // class code.
            EXPECT_TRUE(aircraft.contains(path.substr(22))) << path;
        } else {
            EXPECT_TRUE(stationary.contains(path)) << path;
        }
    }
    // The lines of every kind were read: planes, the trucks of each set, the heavy guns of each owner and
    // plane list, the siren and the searchlights.
    EXPECT_GT(planes, 30u);
    // Each listed path must be among those written, which shows the loops reached every kind.
    for (const char* path :
         {"vehicles.stationary.Stationary$Truck_Type94", "vehicles.stationary.Stationary$GAZ67t",
          "vehicles.stationary.Stationary$WillisMBt_US",
          "vehicles.stationary.Stationary$OpelBlitz6700A_radio",
          "vehicles.artillery.Artillery$Bofors_40mm_US", "vehicles.artillery.Artillery$Zenit85mm_1939",
          "vehicles.artillery.Artillery$Type88_75mm_JA", "vehicles.artillery.Artillery$Flak18_88mm",
          "vehicles.stationary.Siren$SirenCity", "vehicles.lights.Searchlight$SL_ManualBlue"})
        EXPECT_TRUE(written.contains(path)) << path;
}

}  // namespace
}  // namespace sortiva::rules
