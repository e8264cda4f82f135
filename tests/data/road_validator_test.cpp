// The road validator on a small table of its own: it passes the good table and names the rule that each
// broken copy breaks.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/road_validator.h"
#include "support/test_app.h"

namespace sortiva::testing::roads {
namespace {

RoadRules tinyRules() {
    return readRoadRules(SORTIVA_SOURCE_DIR "/tests/fixtures/roads/tiny.rules");
}

std::vector<std::string> tinyTable() {
    return {
        "[20_Chief_Road]",
        "  1000.50 1000.25 120.00 0 3 2.6388890743255615",
        "  1100.00 1100.00 20.00",
        "  1300.40 1300.60 120.00 0 5 2.6388890743255615",
        "  1500.00 1500.00 120.00",
        "  1700.00 1700.00 -21.00",
        "  1900.00 1700.00 -21.00",
        "  2050.20 1750.30 120.00",
        "[21_Chief_Road]",
        "  900.30 900.70 120.00 0 3 2.3611111640930176",
        "  1100.00 1100.00 20.00",
        "  1300.10 1300.90 120.00 0 5 2.3611111640930176",
        "  1500.00 1500.00 120.00",
        "  1700.00 1700.00 -21.00",
        "  1900.00 1700.00 -21.00",
        "  2000.10 1700.40 120.00",
    };
}

std::string describe(const std::vector<Fault>& faults) {
    std::string text;
    for (const Fault& f : faults) text += f.rule + ": " + f.text + "\n";
    return text;
}

// The validator finds each map's picture area through the map names of the running application.
class RoadValidatorTest : public ::testing::Test {
protected:
    TestApp test;
};

TEST_F(RoadValidatorTest, PassesATableThatKeepsEveryRule) {
    const RoadRules rules = tinyRules();
    const std::vector<std::string> lines = tinyTable();
    const std::vector<Fault> faults = RoadValidator(rules, lines).check();
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

TEST_F(RoadValidatorTest, NamesTheRuleThatABrokenTableBreaks) {
    struct Case {
        const char* rule;
        const char* broken;
        std::function<void(std::vector<std::string>&)> edit;
    };
    const Case cases[] = {
        {"n", "a key line with a wrong n",
         [](auto& l) { l[1] = "  1000.50 1000.25 120.00 0 4 2.6388890743255615"; }},
        {"pairs", "a negative pair split by a plain line",
         [](auto& l) { l[6] = "  1900.00 1700.00 20.00"; }},
        {"grid", "a plain line off the grid", [](auto& l) { l[2] = "  1100.00 1150.00 20.00"; }},
        {"speed", "a speed text that is not the one of the stated km/h",
         [](auto& l) { l[3] = "  1300.40 1300.60 120.00 0 5 2.638889"; }},
        {"grammar", "a trailing blank", [](auto& l) { l[2] += " "; }},
        {"quote", "a quoted line moved from its place", [](auto& l) { std::swap(l[2], l[4]); }},
        {"bounds", "a point beyond the stated x range", [](auto& l) { l[15] = "  2060.20 1700.40 120.00"; }},
        {"legs", "a leg between grid points neither along x, y nor at 45 degrees",
         [](auto& l) { l[5] = "  1700.00 1900.00 -21.00"; }},
        {"key-first-last", "a section ending in a key line",
         [](auto& l) { l[7] = "  2050.20 1750.30 120.00 0 2 2.6388890743255615"; }},
        {"z", "a key line without 120.00", [](auto& l) { l[3] = "  1300.40 1300.60 20.00 0 5 2.6388890743255615"; }},
        {"counts", "a section one line short", [](auto& l) { l.erase(l.begin() + 2); }},
        {"common", "a column leaving the shared road", [](auto& l) { l[10] = "  1100.00 900.00 20.00"; }},
        {"starts", "the rear column starting in front", [](auto& l) {
             l[9] = "  1150.30 1150.70 120.00 0 3 2.3611111640930176";
         }},
        {"pair-spacing", "a pair 600 m long", [](auto& l) {
             l[5] = "  1700.00 1500.00 -21.00";
             l[6] = "  2300.00 1500.00 -21.00";
         }},
    };
    const RoadRules rules = tinyRules();
    for (const Case& c : cases) {
        std::vector<std::string> lines = tinyTable();
        c.edit(lines);
        const std::vector<Fault> faults = RoadValidator(rules, lines).check();
        bool named = false;
        for (const Fault& f : faults) named = named || f.rule == c.rule;
        EXPECT_TRUE(named) << c.broken << " is not refused by rule " << c.rule << "; faults:\n" << describe(faults);
    }
}

TEST_F(RoadValidatorTest, RefusesAPointOutsideTheMapPicture) {
    const RoadRules rules = tinyRules();
    const std::vector<std::string> lines = tinyTable();
    RoadValidator validator(rules, lines);
    ASSERT_TRUE(validator.check().empty());
    EXPECT_TRUE(checkInsideMapArea(validator.sections(), {0, 3000, 0, 3000}).empty());
    const std::vector<Fault> outside = checkInsideMapArea(validator.sections(), {0, 2010, 0, 3000});
    ASSERT_EQ(outside.size(), 1u);  // only the end of column 20 lies beyond x 2010
    EXPECT_EQ(outside[0].rule, "map-area");
}

TEST_F(RoadValidatorTest, RefusesAPointBeyondTheAreaOfTheMapsPicture) {
    // Berlin's picture reaches down to y 170 m (its origin row plus the y offset).
    RoadRules rules = tinyRules();
    std::vector<std::string> lines = tinyTable();
    lines[15] = "  2050.20 171.00 120.00";
    const auto ruleNames = [&] {
        std::set<std::string> names;
        for (const Fault& f : RoadValidator(rules, lines).check()) names.insert(f.rule);
        return names;
    };
    rules.map = "Berlin";
    EXPECT_FALSE(ruleNames().contains("map-area"));
    lines[15] = "  2050.20 169.00 120.00";
    EXPECT_TRUE(ruleNames().contains("map-area"));
    rules.map = "No Such Map";
    EXPECT_FALSE(ruleNames().contains("map-area"));
}

TEST_F(RoadValidatorTest, ChecksTheTurnsOfTablesThatAskForThem) {
    RoadRules rules = tinyRules();
    rules.turns45 = true;
    std::vector<std::string> lines = tinyTable();
    // One segment over plain lines: the road turns by 63 degrees at 1300,1100, not by 45.
    lines[3] = "  1300.00 1100.00 20.00";
    lines[11] = "  1300.00 1100.00 20.00";
    rules.keys.erase({20, 3});
    rules.keys.erase({21, 3});
    rules.keys[{20, 1}].n = 7;
    rules.keys[{21, 1}].n = 7;
    lines[1] = "  1000.50 1000.25 120.00 0 7 2.6388890743255615";
    lines[9] = "  900.30 900.70 120.00 0 7 2.3611111640930176";
    std::set<std::string> names;
    for (const Fault& f : RoadValidator(rules, lines).check()) names.insert(f.rule);
    EXPECT_TRUE(names.contains("turns")) << "faults: " << names.size();
    rules.turns45 = false;
    names.clear();
    for (const Fault& f : RoadValidator(rules, lines).check()) names.insert(f.rule);
    EXPECT_FALSE(names.contains("turns"));
}

}  // namespace
}  // namespace sortiva::testing::roads
