// The airbase vehicle columns of the maps with two variable bases as the assembly writes them: each base
// by its owner and field 1 of its options, outside Union Waypoints; the chief lines of the Axis writer
// first, the roads of base 1's owner first.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "data/pacific_airbase_sv.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

struct Columns {
    Lines chiefs;             // "n/army digit" of the airbase columns' chief lines, in order
    std::vector<int> roads;   // the chief numbers of their road headers, in order
};

// The airbase columns of an assembled mission: chiefs 0 to 15 (the target columns start at 20).
Columns AirbaseColumns(const Lines& mission) {
    static const std::regex chief(R"(  ([0-9]+)_Chief Vehicles\.[^ ]+ ([12]))");
    static const std::regex road(R"(\[([0-9]+)_Chief_Road\])");
    Columns columns;
    std::smatch match;
    for (const std::string& line : mission) {
        if (std::regex_match(line, match, chief) && std::stoi(match[1]) < 20)
            columns.chiefs.push_back(match[1].str() + "/" + match[2].str());
        if (std::regex_match(line, match, road) && std::stoi(match[1]) < 20) columns.roads.push_back(std::stoi(match[1]));
    }
    return columns;
}

Lines Numbered(std::vector<int> chiefs, const char* digit) {
    Lines lines;
    for (int chief : chiefs) lines.push_back(std::to_string(chief) + "/" + digit);
    return lines;
}

template <typename T>
std::vector<T> Joined(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(AirbaseColumnGates, EachBaseByItsOwnerAndOptionInTheWaypointMode) {
    const char* on = "1|0|0|1";
    const std::vector<int> six1{10, 11, 12, 13, 14, 15}, six2{0, 1, 2, 3, 4, 5};
    const std::vector<int> five1{10, 11, 12, 13, 14}, five2{0, 1, 2, 3, 4};
    const struct {
        const char* what;
        const char* map;
        const char *owner1, *options1, *owner2, *options2;
        bool unionMode;
        Lines chiefs;
        std::vector<int> roads;
    } cases[] = {
        {"base 1 Axis, base 2 Allied", "Okinawa", "Axis", on, "Allied", on, false,
         Joined(Numbered(six1, "2"), Numbered(six2, "1")), Joined(six1, six2)},
        {"base 1 Allied, base 2 Axis", "Okinawa", "Allied", on, "Axis", on, false,
         Joined(Numbered(six2, "2"), Numbered(six1, "1")), Joined(six1, six2)},
        {"Union Waypoints", "Okinawa", "Axis", on, "Allied", on, true, {}, {}},
        {"both bases Allied", "Kyushu", "Allied", on, "Allied", on, false, Numbered(Joined(six1, six2), "1"),
         Joined(six1, six2)},
        {"both bases Axis, where the Axis have no columns", "Kyushu", "Axis", on, "Axis", on, false, {}, {}},
        {"both bases Axis, base 2's chief 5 without a road", "The Slot 1944", "Axis", on, "Axis", on, false,
         Numbered(Joined(five1, five2), "2"), {10, 11, 12, 13, 14, 0, 3, 1, 2, 4}},
        {"base 1's option off", "New Guinea", "Allied", "0|1|1", "Axis", on, false, Numbered(five2, "2"), five2},
        {"no options confirmed", "Sakishima", "Allied", "", "Axis", "", false, {}, {}},
    };
    for (const auto& c : cases) {
        testing::MissionProgram program;
        program.chooseMap(c.map);
        fmQuickMis& w = program.window();
        w.chkMatchLeadFlight.setValue(0);
        w.cboPlyrPlane1.setText("P_51D20NA");
        w.cboAIPlane1.setText("A6M2_21");
        program.layRoute(Side::Player, {"110000 30000", "112000 40000", "114000 50000"});
        program.layRoute(Side::AI, {"112000 80000", "110000 60000", "108000 50000"});
        (c.unionMode ? w.optUnion : w.optIndividual).setValue(true);
        quickMisSV().MultiVariableBaseMap = true;
        mainSV().CurBase1 = c.owner1;
        mainSV().CurBase2 = c.owner2;
        pacificAirbaseSV().MVBBase1Props = c.options1;
        pacificAirbaseSV().MVBBase2Props = c.options2;
        const Columns columns = AirbaseColumns(program.assemble());
        EXPECT_EQ(columns.chiefs, c.chiefs) << c.what;
        EXPECT_EQ(columns.roads, c.roads) << c.what;
    }
}

}  // namespace
}  // namespace sortiva
