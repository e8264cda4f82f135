// The other bases of the two-base Pacific maps keep every rule of their lines, as the program writes them,
// for either owner; each rule refuses a broken fixture; the lines quoted for these bases stand verbatim;
// and every class they write is one the simulator knows.
#include <gtest/gtest.h>

#include <functional>

#include "data/pacific_airbase_tables.h"
#include "data/pacific_two_base_rules.h"
#include "support/airbase_runs.h"
#include "support/simulator_reference.h"
#include "support/test_app.h"

namespace sortiva::rules {
namespace {

TEST(PacificTwoBaseRules, EveryBaseKeepsEveryRuleForEitherOwner) {
    testing::TestApp test;
    const auto bases = TwoBasesUnderTest();
    ASSERT_EQ(bases.size(), 9u);
    for (const TwoBaseRules& base : bases)
        for (const char* owner : {"Axis", "Allied"}) {
            const PacificBaseRuns runs = TwoBaseRuns(base, owner);
            // The rules of every Pacific base, Kyushu's "no two objects at one place" among them.
            Violations found = CheckPacificBase(base.base, runs);
            const Violations own = CheckTwoBase(base, runs);
            found.insert(found.end(), own.begin(), own.end());
            EXPECT_TRUE(found.empty()) << Describe(found);
        }
}

// A line with x, y and the heading replaced by `place`.
std::string Replaced(const std::string& line, const std::string& place) {
    std::size_t at = 2;
    for (int skipped = 0; skipped < 3; ++skipped)
        at = line.find(' ', at) + 1;
    return line.substr(0, at) + place + line.substr(line.find(" 0.0", at));
}

// "x y heading" of a line.
std::string PlaceOf(const std::string& line) {
    const auto parsed = ParseLine(line);
    return parsed->x + " " + parsed->y + " " + parsed->heading;
}

TEST(PacificTwoBaseRules, EachRuleRefusesItsFixture) {
    testing::TestApp test;
    const auto bases = TwoBasesUnderTest();
    const TwoBaseRules& newGuinea = bases[0];
    const TwoBaseRules& sakishima1 = bases[1];
    const TwoBaseRules& sakishima2 = bases[2];
    const TwoBaseRules& kyushu1 = bases[5];
    using Break = std::function<void(std::vector<std::vector<std::string>>&)>;
    // Lines of Sakishima base 1: planes 0 to 29, trucks 30 to 48, guns 49 to 54, siren 55, lights 56 to 59;
    // of a base 2: trucks 30 to 47, guns 48 to 53, siren 54, lights 55 to 58.
    const struct {
        const char* rule;
        const TwoBaseRules& base;
        Break breakIt;
    } fixtures[] = {
        {"base frame", newGuinea,
         [](auto& runs) { runs[0][52] = Replaced(runs[0][52], "157411.76 231000.00 630.00"); }},
        {"group frame", sakishima1,
         [](auto& runs) { runs[0][5] = Replaced(runs[0][5], "104147.98 143250.00 300.10"); }},
        {"range ends", sakishima1,
         [](auto& runs) {
             for (auto& run : runs)
                 run[1] = Replaced(run[1], "104239.53 143259.79 489.10");
         }},
        {"headings", sakishima1,
         [](auto& runs) { runs[0][4] = Replaced(runs[0][4], "104154.81 143204.85 450.100"); }},
        {"headings", sakishima2,
         [](auto& runs) {
             for (auto& run : runs)
                 for (std::size_t at = 30; at < 48; ++at)
                     if (run[at].find(" 545.00 ") != std::string::npos) {
                         run[at].replace(run[at].find(" 545.00 "), 8, " 550.00 ");
                         break;
                     }
         }},
        {"headings", kyushu1,
         [](auto& runs) { runs[0][50].replace(runs[0][50].find(" 495.00 "), 8, " 395.00 "); }},
        {"one place per slot", sakishima2,
         [](auto& runs) { runs[1][35] = Replaced(runs[1][35], PlaceOf(runs[0][36])); }},
        {"beside its gun", newGuinea,
         [](auto& runs) {
             for (auto& run : runs)
                 run[57] = Replaced(run[57], "154931.00 232268.37 360.00");
         }},
        {"quoted place", kyushu1, [](auto& runs) { runs[0][56].insert(runs[0][56].find(" 0.0"), "0"); }},
        {"quoted place", newGuinea,
         [](auto& runs) {
             for (auto& run : runs)
                 run[54] = Replaced(run[54], "156581.69 231095.53 370.00");
         }},
    };
    for (const auto& fixture : fixtures) {
        PacificBaseRuns runs = TwoBaseRuns(fixture.base, "Allied");
        ASSERT_TRUE(CheckTwoBase(fixture.base, runs).empty()) << fixture.rule;
        fixture.breakIt(runs.runs);
        const Violations found = CheckTwoBase(fixture.base, runs);
        EXPECT_TRUE(Breaks(found, fixture.rule)) << fixture.rule << ":\n" << Describe(found);
    }
}

// The first lines quoted for these bases, each from a table run for an owner, a nation and a plane list.
TEST(PacificTwoBaseRules, QuotedLinesStandVerbatim) {
    testing::TestApp test;
    const struct {
        AirbaseTable table;
        const char* owner;
        const char* army;
        const char* list;
        std::string line;
    } quoted[] = {
        {PopulateNewGuineaBase2, "Axis", "Japan", "Pacific Fighters",
         "  10_Static vehicles.planes.Plane$KI_84_IB 2 155483.88 231756.82 290.00 0.0 ja"},
        {PopulateSakishimaBase1, "Axis", "Japan", "All",
         "  210_Static vehicles.planes.Plane$KI_84_IB 2 104228.32 143239.56 219.10 0.0 ja"},
        {PopulateOkinawaBase1, "Allied", "USA", "Ace Expansion",
         "  210_Static vehicles.planes.Plane$P_40E 1 101412.37 25420.14 330.00 0.0 us"},
        {PopulateKyushuBase1, "Allied", "USA", "All",
         "  210_Static vehicles.planes.Plane$P_51D20NA 1 109434.41 91308.38 405.00 0.0 us"},
        {PopulateKyushuBase1, "Axis", "Germany", "All",
         "  210_Static vehicles.planes.Plane$FW_190A4 2 109434.41 91308.38 405.00 0.0 "},
    };
    for (const auto& q : quoted) {
        const auto written =
            testing::AirbaseLinesWritten(q.table, q.army, testing::EveryPacificOption(q.owner, q.list));
        ASSERT_FALSE(written.empty());
        EXPECT_EQ(written.front(), q.line);
    }
}

// Every class the seven tables write, for either owner, every nation and plane list and both gun classes,
// is in the simulator's lists.
TEST(PacificTwoBaseRules, EveryClassWrittenIsOneTheSimulatorKnows) {
    const auto folder = testing::SimulatorReferenceFolder();
    if (!folder) GTEST_SKIP() << "the simulator's class lists are not on this machine";
    const std::set<std::string> stationary = testing::SimulatorStationaryClassPaths(*folder);
    const std::set<std::string> aircraft = testing::SimulatorAircraftClasses(*folder);
    ASSERT_FALSE(stationary.empty());
    ASSERT_FALSE(aircraft.empty());

    testing::TestApp test;
    std::set<std::string> written;
    for (const TwoBaseRules& base : TwoBasesUnderTest())
        for (const char* owner : {"Axis", "Allied"})
            for (const char* army : {"USA", "Great Britain", "Russia", "France", "RNZAF", "RAAF", "Japan",
                                     "Germany", "Italy", "Romania"})
                for (const char* list : {"All", "Ace Expansion", "Pacific Fighters", "Mods"})
                    for (const char* fields : {"1|1|1|1|1|1|1|1|1|1|1|1", "1|1|1|1|0|1|1|1|1|1|1|1"}) {
                        AirbasePopulationOptions options = testing::EveryPacificOption(owner, list);
                        options.base1Options = options.base2Options = fields;
                        for (const std::string& text :
                             testing::AirbaseLinesWritten(base.base.procedure, army, options))
                            if (const auto line = ParseLine(text)) written.insert(line->classPath);
                    }
    for (const std::string& path : written) {
        if (path.starts_with("vehicles.planes.Plane$"))
            EXPECT_TRUE(aircraft.contains(path.substr(22))) << path;
        else
            EXPECT_TRUE(stationary.contains(path)) << path;
    }
    for (const char* path :
         {"vehicles.planes.Plane$B_29", "vehicles.planes.Plane$N1K2JA",
          "vehicles.stationary.Stationary$Kurogane", "vehicles.artillery.Artillery$Flak18_88mm",
          "vehicles.artillery.Artillery$Zenit25mm_1940", "vehicles.stationary.Siren$SirenCity"})
        EXPECT_TRUE(written.contains(path)) << path;
}

}  // namespace
}  // namespace sortiva::rules
