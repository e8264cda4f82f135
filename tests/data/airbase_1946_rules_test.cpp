// The airbase tables of the 1946 maps keep every rule of their lines as the program writes them; the
// rules refuse a broken fixture each; and every class the tables write is one the simulator knows.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <regex>
#include <set>

#include "data/airbase_1946_rules.h"
#include "support/airbase_runs.h"
#include "support/simulator_reference.h"
#include "support/test_app.h"

namespace sortiva::rules {
namespace {

TEST(Airbase1946Rules, EveryTableKeepsEveryRule) {
    testing::TestApp test;
    const auto bases = Bases1946UnderTest();
    ASSERT_EQ(bases.size(), 12u);
    for (const Base1946Rules& base : bases) {
        const Violations found = CheckBase1946(base, Runs1946(base));
        EXPECT_TRUE(found.empty()) << Describe(found);
    }
}

Base1946Rules Named(const std::string& name) {
    for (const Base1946Rules& base : Bases1946UnderTest())
        if (base.name == name) return base;
    ADD_FAILURE() << "no table " << name;
    return {};
}

std::string& LineOf(std::vector<std::string>& lines, int id) {
    for (std::string& line : lines)
        if (testing::IdOf(line) == id) return line;
    ADD_FAILURE() << "no line " << id;
    return lines.front();
}

// The line of `id` with the first `from` replaced by `to`.
void Replace(std::vector<std::string>& lines, int id, const std::string& from, const std::string& to) {
    std::string& line = LineOf(lines, id);
    const std::size_t at = line.find(from);
    ASSERT_NE(at, std::string::npos) << line;
    line.replace(at, from.size(), to);
}

// A line's x and y (fields 1 and 2 of its position).
const std::regex position(R"(^(  [0-9]+_Static +\S+ +[12] +)(\S+)( +)(\S+)(.*)$)");

std::pair<std::string, std::string> PositionOf(const std::string& line) {
    std::smatch m;
    EXPECT_TRUE(std::regex_match(line, m, position)) << line;
    return {m[2], m[4]};
}

void SetPosition(std::vector<std::string>& lines, int id, const std::pair<std::string, std::string>& xy) {
    std::string& line = LineOf(lines, id);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(line, m, position)) << line;
    line = m[1].str() + xy.first + m[3].str() + xy.second + m[5].str();
}

// The line of `id` moved by a centimetre along x (a table of two-decimal numbers).
void Nudge(std::vector<std::string>& lines, int id) {
    auto [x, y] = PositionOf(LineOf(lines, id));
    char moved[32];
    std::snprintf(moved, sizeof moved, "%.2f", std::stod(x) + 0.01);
    SetPosition(lines, id, {moved, y});
}

TEST(Airbase1946Rules, EachRuleRefusesItsFixture) {
    testing::TestApp test;
    using Break = std::function<void(Base1946Runs&)>;
    const struct {
        const char* rule;
        const char* table;
        Break breakIt;
    } fixtures[] = {
        {"line grammar", "Allied Norway", [](auto& r) { Replace(r.firstSet, 260, " 1 ", " 3 "); }},
        {"line grammar", "Axis Kiev", [](auto& r) { Replace(r.secondSet, 40, "Stationary$", "Vehicle$"); }},
        // Three blanks where one or two stand, one where three stand, and two after "_Static".
        {"blanks", "Allied Burma", [](auto& r) { Replace(r.firstSet, 252, "  435", "   435"); }},
        {"blanks", "Axis Italy (Fiction)", [](auto& r) { Replace(r.secondSet, 51, "   0.0", " 0.0"); }},
        {"blanks", "Allied M.T.O", [](auto& r) { Replace(r.firstSet, 212, "_Static ", "_Static  "); }},
        {"blanks", "Allied Kiev", [](auto& r) { Replace(r.secondSet, 252, "Truck  1", "Truck 1"); }},
        {"last field", "Allied M.T.O",
         [](auto& r) { r.firstSet.back() = r.firstSet.back().substr(0, r.firstSet.back().size() - 4); }},
        {"last field", "Axis Norway", [](auto& r) { Replace(r.secondSet, 55, "450.00", "450.00 0.0"); }},
        {"number form", "Allied Burma", [](auto& r) { Replace(r.firstSet, 252, "48433.7 ", "48433.70 "); }},
        {"number form", "Allied Norway", [](auto& r) { Replace(r.firstSet, 252, "14897.03", "14897.3"); }},
        {"extent", "Axis Desert Online", [](auto& r) { Replace(r.firstSet, 100, "70010.11", "71829.11"); }},
        {"heading range", "Allied Italy (Fiction)",
         [](auto& r) { Replace(r.firstSet, 210, " 524.1 ", " 640 "); }},
        {"defence heading", "Allied Norway", [](auto& r) { Replace(r.secondSet, 281, "675.00", "674.00"); }},
        {"siren 320 at the Allied base", "Axis Burma",
         [](auto& r) { Replace(r.firstSet, 320, "49042.95", "59042.95"); }},
        {"quoted lines", "Allied Kiev",
         [](auto& r) {
             for (auto* run : {&r.secondSet, &r.firstSet})
                 Replace(*run, 298, "166426.48", "166426.47");
         }},
        {"quoted lines", "Axis M.T.O", [](auto& r) { Replace(r.firstSet, 100, "366.14", "366.15"); }},
        {"one place per truck", "Axis M.T.O", [](auto& r) { Nudge(r.firstSet, 44); }},
        {"one place per gun", "Allied Desert Online", [](auto& r) { Nudge(r.secondSet, 286); }},
        {"objects apart", "Axis Kiev",
         [](auto& r) { SetPosition(r.secondSet, 60, PositionOf(r.secondSet[0])); }},
        {"target ids", "Allied Burma", [](auto& r) { Replace(r.firstSet, 260, "260_Static", "270_Static"); }},
    };
    for (const auto& fixture : fixtures) {
        const Base1946Rules base = Named(fixture.table);
        Base1946Runs runs = Runs1946(base);
        ASSERT_TRUE(CheckBase1946(base, runs).empty()) << fixture.table;
        fixture.breakIt(runs);
        const Violations found = CheckBase1946(base, runs);
        EXPECT_TRUE(Breaks(found, fixture.rule)) << fixture.rule << " / " << fixture.table << ":\n"
                                                 << Describe(found);
    }
}

// Every class the twelve tables write for every nation, and with light and heavy guns, is in the
// simulator's list of stationary objects, the parked planes' classes included.
TEST(Airbase1946Rules, EveryClassWrittenIsOneTheSimulatorKnows) {
    const auto folder = testing::SimulatorReferenceFolder();
    if (!folder) GTEST_SKIP() << "the simulator's class lists are not on this machine";
    const std::set<std::string> known = testing::SimulatorStationaryClassPaths(*folder);
    ASSERT_FALSE(known.empty());

    testing::TestApp test;
    std::set<std::string> paths;
    for (const Base1946Rules& base : Bases1946UnderTest())
        for (const char* army : {"USA", "Great Britain", "France", "Russia", "RNZAF", "RAAF", "Japan",
                                 "Italy", "Germany", "Romania", "no nation"})
            for (bool light : {true, false})
                for (const std::string& line : testing::AirbaseLinesWritten(
                         base.procedure, army, testing::EveryAirbaseBoxTicked(light))) {
                    const std::size_t start = line.find_first_not_of(' ', line.find("_Static") + 7);
                    paths.insert(line.substr(start, line.find(' ', start) - start));
                }
    for (const std::string& path : paths)
        EXPECT_TRUE(known.contains(path)) << path;
    // Every kind was read: the planes of each side, both truck sets, both gun classes, sirens, searchlights.
    for (const char* path :
         {"vehicles.planes.Plane$TEMPEST5", "vehicles.planes.Plane$BF_109G6Late",
          "vehicles.stationary.Stationary$WillisMBtc_US", "vehicles.stationary.Stationary$ZIS5_radio",
          "vehicles.artillery.Artillery$Flak18_88mm", "vehicles.artillery.Artillery$Zenit25mm_1940",
          "vehicles.stationary.Siren$SirenCity", "vehicles.lights.Searchlight$SL_ManualBlue"})
        EXPECT_TRUE(paths.contains(path)) << path;
}

}  // namespace
}  // namespace sortiva::rules
