// The road validator on a small table of its own: it passes the good table and names the rule that each
// broken copy breaks.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "data/road_validator.h"
#include "data/target_column_roads.h"
#include "ui/text_list.h"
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
        {"along", "a column whose first pair lies farther along its road",
         [](auto& l) { l[2] = "  1100.00 1300.00 20.00"; }},
        {"between", "the end of one column moved away from the other's",
         [](auto& l) { l[15] = "  2001.10 1650.40 120.00"; }},
        {"grid", "a plain 120.00 line inside a section off the grid",
         [](auto& l) { l[4] = "  1500.00 1550.00 120.00"; }},
        {"interior", "a plain 120.00 line inside a section where none is stated",
         [](auto& l) { l[2] = "  1100.00 1100.00 120.00"; }},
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
    // Its next line, the 120.00 line at 1500,1500, is no plain point: the rule does not look at the turn
    // beside it.
    EXPECT_FALSE(brokenRules(rules, lines).contains("turns"));
    for (const int chief : {20, 21}) {
        rules.interior.erase({chief, 4});
        rules.quotes.erase({chief, 4});
    }
    lines[4] = lines[12] = "  1500.00 1500.00 20.00";
    EXPECT_TRUE(brokenRules(rules, lines).contains("turns"));
    rules.turns45 = false;
    EXPECT_FALSE(brokenRules(rules, lines).contains("turns"));
}

// The rules of the tables whose roads turn at every point: where each column reaches the shared road,
// how far apart the columns end, straight negative runs and the range of a grid leg's steps.
TEST_F(RoadValidatorTest, ChecksApproachesEndsRunsAndSteps) {
    struct Case {
        const char* what;
        const char* rule;
        std::function<void(RoadRules&, std::vector<std::string>&)> edit;
        bool broken;
    };
    const Case cases[] = {
        // Column 20 reaches the shared road at 1100,1100 after 141.24 m, column 21 after 282.14 m.
        {"both approaches as stated", "approach",
         [](auto& r, auto&) { r.approaches = {{20, 2, 141}, {21, 2, 282}}; }, false},
        {"an approach a metre longer", "approach", [](auto& r, auto&) { r.approaches = {{21, 2, 283}}; }, true},
        {"an approach within its stated tolerance", "approach",
         [](auto& r, auto&) { r.approaches = {{21, 2, 300, 20}}; }, false},
        {"the shared road reached at a later line", "approach",
         [](auto& r, auto&) { r.approaches = {{20, 3, 141}}; }, true},
        // The last lines lie 70.7 m apart.
        {"the ends as far apart as stated", "ends", [](auto& r, auto&) { r.endsApart = {71, 71}; }, false},
        {"the ends nearer than stated", "ends", [](auto& r, auto&) { r.endsApart = {72, 80}; }, true},
        {"the grid legs within the step range", "steps", [](auto& r, auto&) { r.steps = {{200, 400}}; }, false},
        {"a grid leg shorter than the step range", "steps", [](auto& r, auto&) { r.steps = {{400, 800}}; }, true},
        // The road enters the run at 1700,1700 along the diagonal and runs through it along x.
        {"a run entered at a bend", "runs", [](auto& r, auto&) { r.runsStraight = true; }, true},
        {"a run on a straight stretch, left nearly straight to an end line off the grid", "runs",
         [](auto& r, auto& l) {
             r.runsStraight = true;
             for (std::size_t k : {5u, 13u}) {
                 l[k] = "  1700.00 1500.00 -21.00";
                 l[k + 1] = "  1900.00 1500.00 -21.00";
                 l[k + 2] = "  2100.30 1500.40 120.00";
             }
         },
         false},
    };
    for (const Case& c : cases) {
        RoadRules rules = tinyRules();
        std::vector<std::string> lines = tinyTable();
        c.edit(rules, lines);
        EXPECT_EQ(brokenRules(rules, lines).contains(c.rule), c.broken) << c.what;
    }
}

TEST_F(RoadValidatorTest, LetsAKeyLineStandForTheGridPointItLiesBeside) {
    RoadRules rules = tinyRules();
    std::vector<std::string> lines = tinyTable();
    // Column 21's middle key line beside the grid point 1300,1100: as that point, the road would turn off
    // the 45 degree steps between 1100,1100 and 1500,1500.
    lines[11] = "  1300.10 1100.90 120.00 0 5 2.3611111640930176";
    rules.common.reset();
    EXPECT_FALSE(brokenRules(rules, lines).contains("legs"));
    rules.keysStandIn = 1.0;
    EXPECT_TRUE(brokenRules(rules, lines).contains("legs"));
    rules.keysStandIn = 0.5;
    EXPECT_FALSE(brokenRules(rules, lines).contains("legs"));
}

TEST_F(RoadValidatorTest, PlacesTheMarkersWhereTheRouteMapDrawsThem) {
    // Berlin's calibration: 10.009 m a twip, y counted up from row 8295 and moved by 170 m; the icon's
    // centre lies 700 and 155 twips from the marker's point.
    EXPECT_EQ(markerCentre("Berlin", {true, 300, 7080}), (XY{1000900, 1077954}));
    EXPECT_FALSE(markerCentre("No Such Map", {true, 300, 7080}));
    RoadRules rules = tinyRules();
    rules.map = "Berlin";
    rules.markers.push_back({true, 0, 8295 - 155});  // the icon's centre at 7006 m, 170 m
    EXPECT_TRUE(brokenRules(rules, tinyTable()).contains("markers"));
    rules.markers.back().x = -700 + 300;  // 3002 m, 170 m: 3.0 km from the start of column 21
    EXPECT_FALSE(brokenRules(rules, tinyTable()).contains("markers"));
}

TEST_F(RoadValidatorTest, MeasuresCrossingsAndClearancesOfTwoRoads) {
    const RoadRules rules = tinyRules();
    const std::vector<std::string> lines = tinyTable();
    RoadValidator validator(rules, lines);
    ASSERT_TRUE(validator.check().empty());
    const std::vector<RoadLine>& road = validator.sections().at(20);
    const auto line = [](std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        return std::vector<RoadLine>{{1, {}, {x1, y1}}, {2, {}, {x2, y2}}};
    };
    EXPECT_EQ(crossingsBetween(line(100000, 200000, 200000, 100000), road), 1);   // across the diagonal
    EXPECT_EQ(crossingsBetween(line(100000, 120000, 190000, 210000), road), 0);  // beside it
    EXPECT_EQ(crossingsBetween(line(150000, 150000, 150000, 100000), road), 1);  // from one of its points
    EXPECT_NEAR(metresToRoad({100000, 120000}, road), 141.42, 0.01);
    EXPECT_NEAR(metresToRoad({300000, 175030}, road), 949.80, 0.01);  // beyond its end
}

TEST_F(RoadValidatorTest, KeepsTheOtherSeriesOfTheMapAsFarAwayAsStated) {
    RoadRules rules = tinyRules();
    std::vector<std::string> other = tinyTable();
    for (std::string& l : other)
        if (!l.starts_with('[')) l = "  " + std::to_string(std::stoi(l.substr(2)) + 5000) + l.substr(l.find('.'));
    const RoadRules otherRules = tinyRules();
    const Sections otherSections = [&] {
        RoadValidator v(otherRules, other);
        v.check();
        return v.sections();
    }();
    rules.aparts.push_back({"Other", "3.9", std::string("4.0"), std::nullopt, std::nullopt});
    const auto names = [&](const std::vector<std::string>& lines) {
        std::set<std::string> found;
        for (const Fault& f : RoadValidator(rules, lines).check({{"Other", otherSections}})) found.insert(f.rule);
        return found;
    };
    // 5 km further along x: the nearest points (column 20's end and the other column 21's start) lie 3.94 km
    // apart.
    EXPECT_FALSE(names(tinyTable()).contains("apart"));
    rules.aparts.back().lo = "4.0";
    EXPECT_TRUE(names(tinyTable()).contains("apart"));
    rules.aparts.back().lo = "1.0";
    std::vector<std::string> meeting = tinyTable();
    meeting[7] = "  6000.00 1000.00 120.00";  // column 20 ends across the other table's roads
    EXPECT_TRUE(names(meeting).contains("apart"));
    EXPECT_TRUE(RoadValidator(rules, tinyTable()).check().size() > 0);  // without the other table
}

// Darwin's road turns at lattice corners: each broken copy of its table is refused by the rule it breaks.
TEST_F(RoadValidatorTest, ChecksTheCornersKeyCopiesAndTurnsOfDarwinsRoad) {
    const RoadRules rules = readRoadRules(SORTIVA_SOURCE_DIR "/tools/roads/darwin30.rules");
    ui::TextList store("lstQuickMisFile");
    AddChiefRoads30Darwin(store);
    const std::vector<std::string> table = store.items();
    ASSERT_TRUE(brokenRules(rules, table).empty());
    const auto lineOf = [&](const char* header, std::size_t line) {
        return std::size_t(std::find(table.begin(), table.end(), header) - table.begin()) + line;
    };
    const std::string speed = " 2.6388890743255615";
    const struct {
        const char* what;
        const char* rule;
        std::size_t index;
        std::string line;
    } cases[] = {
        {"the single key line of a 45-degree corner 2.8 m from it", "corners", lineOf("[30_Chief_Road]", 35),
         "  55102.21 17102.11 120.00 0 18" + speed},
        {"the first key line of a right angle 9 m before its corner", "corners", lineOf("[30_Chief_Road]", 19),
         "  64106.36 11106.36 120.00 0 2" + speed},
        {"the step after a corner one lattice step further on", "corners", lineOf("[30_Chief_Road]", 21),
         "  63700.00 11300.00 20.00"},
        {"one copy of a shared key line a metre from the others", "key-copies", lineOf("[33_Chief_Road]", 54),
         "  50500.99 21899.00 120.00 0 13" + speed},
        {"a right angle at the plain point beside the first key line", "turns", lineOf("[30_Chief_Road]", 2),
         "  79500.00 13500.00 20.00"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> lines = table;
        ASSERT_NE(lines.at(c.index), c.line) << c.what;
        lines.at(c.index) = c.line;
        EXPECT_TRUE(brokenRules(rules, lines).contains(c.rule)) << c.what;
    }
}

// A road that keeps clear of itself: no two of its legs meet, and no line comes near a leg more than the
// stated lines away. In column 20 of the small table line 5 lies 848 m from the leg from line 1, four lines
// back; the lines more than four apart lie at least 1 km from each other's legs.
TEST_F(RoadValidatorTest, KeepsARoadClearOfItself) {
    RoadRules rules = tinyRules();
    std::vector<std::string> lines = tinyTable();
    rules.selfClearance = SelfClearance{3, 800};
    EXPECT_FALSE(brokenRules(rules, lines).contains("self-clearance"));
    rules.selfClearance = SelfClearance{3, 850};
    EXPECT_TRUE(brokenRules(rules, lines).contains("self-clearance"));
    rules.selfClearance = SelfClearance{4, 850};
    EXPECT_FALSE(brokenRules(rules, lines).contains("self-clearance"));
    // Column 20 ends back across its own road.
    rules.selfClearance = SelfClearance{10, 0};
    lines[7] = "  1300.20 1500.30 120.00";
    EXPECT_TRUE(brokenRules(rules, lines).contains("self-clearance"));
}

}  // namespace
}  // namespace sortiva::testing::roads
