#pragma once

// The rules that the airbase tables of the 1946 maps (Burma, Italy (Fiction), Norway, Desert Online, M.T.O,
// Kiev) must keep, checked on the lines the program's own procedures append: each table's extent and
// heading range, its number form and the blanks of each kind of line, the lines quoted for it, one place
// per truck and per gun whatever the set or class, objects apart, siren 320 at the Allied base, and the
// objects the flight groups bomb.

#include <array>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "data/stationary_data_rules.h"
#include "targets/airbase_population_format.h"

namespace sortiva::rules {

// How a table writes x, y and the heading: exactly two decimals ("14839.59", "375.00"), or up to two
// without trailing zeros ("48319", "48345.1", "524.1").
enum class NumberForm { TwoDecimals, UpToTwoDecimals };

// How one kind of line is written: the blanks after "_Static" and after the class, the blanks between
// the fields from the army digit on, one character a gap ('1', '2' or '3' exactly that many, '*' one or
// two; four gaps when a last field follows the heading, three when the line ends at it), and that last
// field ("0" or "0.0").
struct LineForm {
    int afterStatic = 1;
    int afterClass = 1;
    std::string gaps = "111";
    std::string last;
};

struct Base1946Rules {
    std::string name;
    Side side;
    AirbaseTable procedure;
    NumberForm numbers;
    // x from, x to, y from, y to in whole metres.
    std::array<int, 4> extent;
    // Axis tables: the extent of the map's Allied base, where siren 320 stands.
    std::array<int, 4> alliedExtent{};
    std::string lowestHeading, highestHeading;
    // The one heading of every gun and searchlight, where the table has one.
    std::string defenceHeading;
    // By kind ("plane", "truck", "gun", "siren", "light"), or by kind and set ("truck first", "truck
    // second", "gun light", "gun heavy"); single lines by that key and their id.
    std::map<std::string, LineForm> forms;
    std::map<std::pair<std::string, int>, LineForm> special;
    // The position text of the first plane, and lines that stand as quoted.
    std::string firstSlot;
    std::vector<std::string> quoted{};
    // Where the searchlights face another heading than the guns, and the one heading of the sirens.
    std::string lightHeading{}, sirenHeading{};
    // Values written with three decimals by a table that otherwise writes two ("49985.100").
    std::set<std::string> threeDecimals{};
};

std::vector<Base1946Rules> Bases1946UnderTest();

// A table's lines with every box ticked: one run with the nation of the second truck set (Russia,
// Japan) and light guns, one with another nation (USA, Germany) and heavy guns.
struct Base1946Runs {
    std::vector<std::string> secondSet;
    std::vector<std::string> firstSet;
};

Base1946Runs Runs1946(const Base1946Rules& base);

// The rules: "line grammar", "blanks", "last field", "number form", "extent", "heading range",
// "defence heading" (guns, searchlights and sirens), "siren 320 at the Allied base", "quoted lines", "one place per truck", "one place
// per gun", "objects apart", "target ids".
Violations CheckBase1946(const Base1946Rules& rules, const Base1946Runs& runs);

}  // namespace sortiva::rules
