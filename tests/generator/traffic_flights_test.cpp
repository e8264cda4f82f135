// The airbase traffic flights: their ids by nation, base and map kind, the values of their wing sections,
// the take-off and landing lines around their circuits with the exceptions, the second flight, and the
// flights left out where they could not be written whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "catalogues/airbase_type_lists.h"
#include "data/base_flights.h"
#include "data/pacific_airbase_sv.h"
#include "generator/mission/mission_sections.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/main_sv.h"
#include "support/mission_program.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::MissionProgram;
using Lines = std::vector<std::string>;

// A program on `map` whose traffic lists hold `type` and four planes.
struct Traffic : MissionProgram {
    explicit Traffic(const std::string& map, const char* type = "BF_109G6", const char* alliedType = "P_51D20NA",
                     const char* settings = nullptr)
        : MissionProgram(settings) {
        chooseMap(map);
        fmAddOptions& options = app().form<fmAddOptions>();
        PopulateBlueTypeList(options.cboBlueType);
        PopulateRedTypeList(options.cboRedType);
        options.cboBlueType.setText(type);
        options.cboRedType.setText(alliedType);
        options.cboBluePlaneQty.setText("4");
        options.cboRedPlaneQty.setText("3");
        options.cboBlueGrpQty.setText("1");
        options.cboRedGrpQty.setText("1");
    }

    // What one call appends to an empty Mission Line Store.
    Lines flights(Army army, const std::string& nation, std::int16_t group = 0) {
        ui::LineStore& store = window().lstQuickMisFile;
        store.clear();
        if (army == Army::Axis)
            AddAxisBaseFlights(nation, group);
        else
            AddAlliedBaseFlights(nation, group);
        return testing::Entries(store);
    }
};

// The lines of one flight's waypoint section.
Lines Route(const Lines& lines, const std::string& id) {
    const auto start = std::find(lines.begin(), lines.end(), "[" + id + "_Way]");
    if (start == lines.end()) return {};
    const auto end = std::find_if(start + 1, lines.end(), [](const std::string& l) { return l.starts_with("["); });
    return Lines(start + 1, end);
}

// The variable bases of Okinawa: base 1 Allied, base 2 Axis, with traffic options.
void OkinawaBases(const char* base1Options, const char* base2Options) {
    quickMisSV().MultiVariableBaseMap = true;
    mainSV().CurBase1 = "Allied";
    mainSV().CurBase2 = "Axis";
    pacificAirbaseSV().MVBBase1Props = base1Options;
    pacificAirbaseSV().MVBBase2Props = base2Options;
}

TEST(TrafficFlights, TheIdsFollowTheNationTheBaseAndTheFlights) {
    struct IdCase {
        Army army;
        const char* nation;
        std::int16_t group;
        Lines ids;
    };
    const IdCase oneBase[] = {
        {Army::Axis, "Japan", 0, {"ja0110", "ja0111"}},       {Army::Axis, "Italy", 0, {"i0110", "i0111"}},
        {Army::Axis, "Germany", 0, {"g0110", "g0111"}},       {Army::Axis, "Romania", 0, {"ro0110", "ro0111"}},
        {Army::Allied, "USA", 0, {"usa0110", "usa0111"}},     {Army::Allied, "Great Britain", 0, {"gb0110", "gb0111"}},
        {Army::Allied, "France", 0, {"fr0110", "fr0111"}},    {Army::Allied, "Russia", 0, {"r0110", "r0111"}},
        {Army::Allied, "RAAF", 0, {"RA_NN10", "RA_NN11"}},    {Army::Allied, "RNZAF", 0, {"RZ_NN10", "RZ_NN11"}},
        // A nation of the other side, or a base number on a map with one base per side: nothing.
        {Army::Axis, "USA", 0, {}},                           {Army::Allied, "Germany", 0, {}},
        {Army::Axis, "Germany", 1, {}},
    };
    Traffic program("Berlin");
    app().form<fmAddOptions>().cboBlueGrpQty.setText("2");
    app().form<fmAddOptions>().cboRedGrpQty.setText("2");
    for (const IdCase& c : oneBase)
        EXPECT_EQ(PlanTrafficFlights(c.army, c.nation, c.group).ids, c.ids) << c.nation << " " << c.group;

    program.chooseMap("Okinawa");
    OkinawaBases("0|0|0|0|0|0|0|0|0|0|0|0|1|2|4|P_40M|default|0", "0|0|0|0|0|0|0|0|0|0|0|0|1|2|4|A6M2|default|0");
    const IdCase variableBases[] = {
        {Army::Allied, "USA", 1, {"usa0110", "usa0111"}},
        {Army::Axis, "Japan", 2, {"ja0112", "ja0113"}},
        // The group must name a base.
        {Army::Axis, "Japan", 0, {}},
        {Army::Axis, "Japan", 3, {}},
    };
    for (const IdCase& c : variableBases)
        EXPECT_EQ(PlanTrafficFlights(c.army, c.nation, c.group).ids, c.ids) << c.nation << " " << c.group;
}

TEST(TrafficFlights, OneFlightOnBerlinIsItsWingSectionTheTakeOffTheCircuitAndTheLanding) {
    Traffic program("Berlin");
    app().form<fmAddOptions>().cboBlueWeapons.setText("default");
    const Lines lines = program.flights(Army::Axis, "Germany");
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 8),
              (Lines{"[g0110]", "  Planes 4", "  Skill 1", "  Class air.BF_109G6", "  Fuel 100", "  weapons default",
                     "[g0110_Way]", "  TAKEOFF 65095.68 72689.70 0 0"}));
    EXPECT_EQ(lines.back(), "  LANDING 66670.13 73111.57 0 0");
    EXPECT_EQ(lines.size(), 8u + 7u + 1u) << "seven circuit lines";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[g0111]"), 0);
}

TEST(TrafficFlights, TheSecondFlightIsDecidedByTheGroupCountOfTheMapKind) {
    Traffic program("Berlin");
    fmAddOptions& options = app().form<fmAddOptions>();
    options.cboBlueGrpQty.setText("2");
    pacificAirbaseSV().MVBBase1Props = "0|0|0|0|0|0|0|0|0|0|0|0|1|1|4|A6M2|default|0";
    Lines lines = program.flights(Army::Axis, "Germany");
    EXPECT_EQ(Route(lines, "g0111"), Route(lines, "g0110")) << "the same route again";
    EXPECT_EQ(lines.size(), 2 * 16u);

    // The Allied second flight carries the default loadout; the first the list's.
    options.cboRedGrpQty.setText("2");
    options.cboRedWeapons.setListIndex(options.cboRedWeapons.listCount() - 1);
    const std::string chosen = options.cboRedWeapons.text();
    ASSERT_NE(chosen, "default");
    lines = program.flights(Army::Allied, "USA");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  weapons " + chosen), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "  weapons default"), 1);
    EXPECT_EQ(lines[std::size_t(std::find(lines.begin(), lines.end(), "[usa0111]") - lines.begin()) + 5],
              "  weapons default");

    // On a map with variable bases field 14 counts, as a number, and the lists of the additional options
    // do not.
    program.chooseMap("Okinawa");
    for (const auto& [count, flights] : {std::pair{"1", 1u}, {"2", 2u}, {"2.0", 2u}, {"", 1u}}) {
        OkinawaBases("", (std::string("0|0|0|0|0|0|0|0|0|0|0|0|1|") + count + "|3|A6M2|default|0").c_str());
        options.cboBlueGrpQty.setText(flights == 1 ? "2" : "1");
        EXPECT_EQ(PlanTrafficFlights(Army::Axis, "Japan", 2).ids.size(), flights) << count;
    }
    lines = program.flights(Army::Axis, "Japan", 2);
    EXPECT_EQ(Lines(lines.begin(), lines.begin() + 6),
              (Lines{"[ja0112]", "  Planes 3", "  Skill 1", "  Class air.A6M2", "  Fuel 100", "  weapons default"}));
}

// While plans are held, each base's flights are planned once: the wing list's ids and the written flights
// come from the same plan, another base or nation gets its own, and once none is held the options count again.
TEST(TrafficFlights, HeldPlansAreMadeOnceForEachBase) {
    Traffic program("Berlin");
    fmAddOptions& options = app().form<fmAddOptions>();
    {
        HeldTrafficPlans held;
        EXPECT_EQ(PlanTrafficFlights(Army::Axis, "Germany", 0).ids, Lines{"g0110"});
        options.cboBlueGrpQty.setText("2");
        options.cboBluePlaneQty.setText("2");
        EXPECT_EQ(PlanTrafficFlights(Army::Axis, "Germany", 0).ids, Lines{"g0110"});
        const Lines lines = program.flights(Army::Axis, "Germany");
        EXPECT_EQ(lines[1], "  Planes 4");
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "[g0111]"), 0);
        EXPECT_EQ(PlanTrafficFlights(Army::Allied, "USA", 0).ids, Lines{"usa0110"});
        EXPECT_TRUE(PlanTrafficFlights(Army::Axis, "Germany", 1).ids.empty());
        {
            HeldTrafficPlans inner;
            EXPECT_EQ(PlanTrafficFlights(Army::Axis, "Germany", 0).ids, (Lines{"g0110", "g0111"}));
        }
        EXPECT_EQ(PlanTrafficFlights(Army::Axis, "Germany", 0).ids, Lines{"g0110"});
    }
    const Lines lines = program.flights(Army::Axis, "Germany");
    EXPECT_EQ(lines[1], "  Planes 2");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "[g0111]"), 1);
}

// The first and last line of each flight's route: the base's lines of the take-off table, or the fixed
// lines that stand in their place.
TEST(TrafficFlights, TheTakeOffAndLandingLinesWithTheirExceptions) {
    struct RouteCase {
        const char* map;
        Army army;
        const char* nation;
        std::int16_t group;
        bool secondFlight;
        const char *first, *last;
    };
    const RouteCase cases[] = {
        {"Moscow Summer", Army::Axis, "Germany", 0, false, "  TAKEOFF 120811.63 75094.65 0 0",
         "  LANDING 122390.92 74671.48 0 0"},
        {"Moscow Winter", Army::Allied, "Russia", 0, true, "  TAKEOFF 33449.29 72227.48 0 0",
         "  LANDING 32634.28 73639.11 0 0"},
        {"Normandy March (Brit Base)", Army::Axis, "Germany", 0, false, "  TAKEOFF 74611.62 62643.96 0 0",
         "  LANDING 74052.41 61107.57 0 0"},
        {"Pacific", Army::Axis, "Japan", 0, false, "  TAKEOFF 37085.30 43846.32 0 0", "  LANDING 35448.44 43847.73 0 0"},
        {"Pacific (Reduced Palms)", Army::Axis, "Japan", 0, true, "  NORMFLY 42087.20 43443.41 500.00 300.00",
         "  LANDING 35448.44 43847.73 0 0"},
        {"Pacific", Army::Allied, "USA", 0, true, "  TAKEOFF 10667.87 11728.06 0 0", "  LANDING 11090.16 10146.60 0 0"},
        {"Slovakia", Army::Axis, "Germany", 0, false, "  TAKEOFF 83401.84 116326.34 0 0", nullptr},
        {"Slovakia Winter", Army::Axis, "Germany", 0, true, "  TAKEOFF 83500.44 116313.63 0 0", nullptr},
        {"Slovakia", Army::Allied, "Russia", 0, true, "  TAKEOFF 13936.49 50447.96 0 0",
         "  LANDING 13936.49 50447.96 0 0"},
        {"Sardegna", Army::Allied, "USA", 0, true, "  TAKEOFF 56182.08 81948.36 0 0", "  LANDING 56001.14 82899.66 0 0"},
        {"Okinawa", Army::Axis, "Japan", 2, true, "  TAKEOFF 112322.90 81749.80 0 0", "  LANDING 111514.67 80112.72 0 0"},
        {"Okinawa", Army::Allied, "USA", 1, false, "  TAKEOFF 100974.07 25330.67 0 0",
         "  LANDING 101965.91 26509.01 0 0"},
    };
    for (const RouteCase& c : cases) {
        Traffic program(c.map, c.nation == std::string("Japan") ? "A6M2" : "BF_109G6");
        fmAddOptions& options = app().form<fmAddOptions>();
        options.cboBlueGrpQty.setText("2");
        options.cboRedGrpQty.setText("2");
        quickMisSV().MultiVariableBaseMap = c.group != 0;
        if (c.group) {
            OkinawaBases("0|0|0|0|0|0|0|0|0|0|0|0|1|2|4|P_40M|default|0",
                         "0|0|0|0|0|0|0|0|0|0|0|0|1|2|4|A6M2|default|0");
        }
        const TrafficFlights plan = PlanTrafficFlights(c.army, c.nation, c.group);
        ASSERT_EQ(plan.ids.size(), 2u) << c.map;
        const Lines route = Route(program.flights(c.army, c.nation, c.group), plan.ids[c.secondFlight ? 1 : 0]);
        ASSERT_GE(route.size(), 3u) << c.map;
        EXPECT_EQ(route.front(), c.first) << c.map << (c.secondFlight ? ", second flight" : "");
        if (c.last) {
            EXPECT_EQ(route.back(), c.last) << c.map << (c.secondFlight ? ", second flight" : "");
        }
    }
}

TEST(TrafficFlights, TheCircuitFollowsTheMapTheSideAndOnCrimeaTheAlliedNation) {
    Traffic program("Crimea");
    const Lines russia = Route(program.flights(Army::Allied, "Russia"), "r0110");
    const Lines usa = Route(program.flights(Army::Allied, "USA"), "usa0110");
    ASSERT_EQ(russia.size(), 12u);
    ASSERT_EQ(usa.size(), 12u);
    EXPECT_NE(russia, usa);
    EXPECT_EQ(russia[1].substr(0, 26), usa[1].substr(0, 26)) << "the same points";
    EXPECT_TRUE(russia[1].ends_with(" 200.00 300.00"));
    EXPECT_TRUE(usa[1].ends_with(" 300.00 300.00"));

    // The maps of a pair fly one circuit; the Axis flies one on all three Normandy maps.
    for (const auto& [a, b] : {std::pair{"Moscow Summer", "Moscow Winter"}, {"Norway", "Norway Winter"},
                               {"Normandy", "Normandy January (Brit Base)"}, {"Ardennes Summer", "Ardennes Winter"}}) {
        program.chooseMap(a);
        const Lines first = Route(program.flights(Army::Axis, "Germany"), "g0110");
        program.chooseMap(b);
        const Lines second = Route(program.flights(Army::Axis, "Germany"), "g0110");
        ASSERT_GT(first.size(), 2u) << a;
        EXPECT_EQ(Lines(first.begin() + 1, first.end() - 1), Lines(second.begin() + 1, second.end() - 1)) << a;
    }
    // On the single-base maps both sides fly the same route.
    program.chooseMap("Midway");
    EXPECT_EQ(Route(program.flights(Army::Axis, "Japan"), "ja0110"), Route(program.flights(Army::Allied, "USA"), "usa0110"));
}

// A flight is written whole or not at all: no waypoints, no planes, no aircraft or no loadout, and it is
// neither written nor named in the wing list.
TEST(TrafficFlights, AFlightThatCannotBeWrittenWholeIsLeftOut) {
    Traffic program("Berlin");
    fmAddOptions& options = app().form<fmAddOptions>();
    fmQuickMis& w = program.window();
    w.cboPlyrPlane1.setText("BF_109G6");
    w.cboAIPlane1.setText("P_51D20NA");
    w.optIndividual.setValue(true);
    w.chkAirbase.setValue(1);
    options.chkTakeOffBlue.setValue(1);
    options.cboBlueType.setText("BF_109G6");
    ASSERT_FALSE(program.flights(Army::Axis, "Germany").empty());
    ASSERT_EQ(BaseFlightIds(w), Lines{"  g0110"});

    for (const char* map : {"Balaton", "Kursk", "Online Island 6", "Online Mountains"}) {
        program.chooseMap(map);
        EXPECT_TRUE(program.flights(Army::Axis, "Germany").empty()) << map;
        EXPECT_TRUE(BaseFlightIds(w).empty()) << map;
    }
    program.chooseMap("Berlin");
    options.cboBlueWeapons.clear();
    EXPECT_TRUE(program.flights(Army::Axis, "Germany").empty()) << "no loadout";
    EXPECT_TRUE(BaseFlightIds(w).empty());
    options.cboBlueType.setText("BF_109G6");
    options.cboBluePlaneQty.setListIndex(-1);
    EXPECT_TRUE(program.flights(Army::Axis, "Germany").empty()) << "no planes";

    program.chooseMap("Okinawa");
    OkinawaBases("", "0|0|0|0|0|0|0|0|0|0|0|0|1|1|4||default|0");
    EXPECT_TRUE(program.flights(Army::Axis, "Japan", 2).empty()) << "no aircraft in the base's options";
    OkinawaBases("", "0|0|0|0|0|0|0|0|0|0|0|0|1|1");
    EXPECT_TRUE(program.flights(Army::Axis, "Japan", 2).empty()) << "a short options string";
}

// A display name of the type lists is written as the simulator's class.
TEST(TrafficFlights, TheClassIsTheTypesClassName) {
    Traffic program("Kiev");
    fmAddOptions& options = app().form<fmAddOptions>();
    options.cboRedType.addItem("I_250 (MiG-13)");
    options.cboRedType.setText("I_250 (MiG-13)");
    const Lines lines = program.flights(Army::Allied, "Russia");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  Class air.I_250"), lines.end());
}

// The French interface knows the string-table maps by their French names, the summer Ardennes map too.
TEST(TrafficFlights, TheFrenchMapNamesFindTheirCircuits) {
    const char* french =
        "IL2ListRange|All\r\nIconSize|Small\r\nLanguage|1\r\nKestrixLocation|\r\nCloseKestrix|0\r\nAllowModContent|1\r\n";
    for (const char* map : {"Pacifique", "Ardennes en Eté", "Crimée"}) {
        Traffic program(map, "BF_109G6", "P_51D20NA", french);
        EXPECT_GT(Route(program.flights(Army::Axis, "Allemagne"), "g0110").size(), 2u) << map;
    }
    Traffic program("Ardennes Summer", "BF_109G6", "P_51D20NA", french);
    EXPECT_TRUE(program.flights(Army::Axis, "Allemagne").empty()) << "the English name is no map in French";
}

}  // namespace
}  // namespace sortiva
