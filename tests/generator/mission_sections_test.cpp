// The sections that the assembly writes itself: the main section, the wing list, the chiefs section's
// header and fleet lines, the stationary and closing sections and the template variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

#include "data/earlier_airbase_tables.h"
#include "data/pacific_airbase_sv.h"
#include "generator/route_map/route_map.h"
#include "generator/quick_mission_window/quick_mis_sv.h"
#include "naval/escort_roads.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "support/mission_program.h"
#include "support/route_map_peer.h"
#include "targets/target_ships.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

using testing::EditingState;
using testing::MissionProgram;
using Lines = std::vector<std::string>;

// The section that starts with `header`: the header and its lines up to the next header.
Lines Section(const Lines& store, const std::string& header) {
    const auto start = std::find(store.begin(), store.end(), header);
    if (start == store.end()) return {};
    const auto next =
        std::find_if(start + 1, store.end(), [](const std::string& line) { return line.starts_with("["); });
    return Lines(start, next);
}

bool Holds(const Lines& store, const std::string& line) {
    return std::find(store.begin(), store.end(), line) != store.end();
}

// A program with one group on each side, the player American and the AI German, and both routes laid
// out.
struct Mission : MissionProgram {
    explicit Mission(const char* map = "Kiev", const char* settings = nullptr) : MissionProgram(settings) {
        chooseMap(map);
        fmQuickMis& w = window();
        w.chkMatchLeadFlight.setValue(0);
        w.cboPlyrPlane1.setText("P_51D20NA");
        w.cboAIPlane1.setText("BF_109G6");
        layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        layRoute(Side::AI, {"40000 50000", "35000 45000", "30000 40000"});
    }
};

// ---- Main section ----

TEST(MissionMainSection, TheTimeIsTheHourFollowedByTheMinutesAsAFractionOfTheHour) {
    Mission mission;
    fmQuickMis& w = mission.window();
    const struct {
        const char *hour, *minutes, *line;
    } cases[] = {
        {"12", "00", "  TIME 12.0"},  {"01", "05", "  TIME 1.0833"},  {"06", "10", "  TIME 6.1667"},
        {"09", "15", "  TIME 9.25"},  {"20", "20", "  TIME 20.3333"}, {"07", "25", "  TIME 7.4167"},
        {"10", "30", "  TIME 10.5"},  {"11", "35", "  TIME 11.5833"}, {"13", "40", "  TIME 13.6667"},
        {"14", "45", "  TIME 14.75"}, {"15", "50", "  TIME 15.8333"}, {"24", "55", "  TIME 24.9167"},
    };
    for (const auto& c : cases) {
        w.cboHour.setText(c.hour);
        w.cboMins.setText(c.minutes);
        EXPECT_EQ(mission.assemble().at(2), c.line) << c.hour << ":" << c.minutes;
    }
}

TEST(MissionMainSection, TheWeatherIsItsPlaceInTheListInEitherLanguage) {
    for (const char* settings : {"Language|0\r\n", "Language|1\r\n"}) {
        Mission mission("Kiev", settings);
        fmQuickMis& w = mission.window();
        for (int weather = 0; weather < 7; ++weather) {
            w.cboWeather.setText(UIString(32 + weather));
            EXPECT_EQ(mission.assemble().at(3), "  CloudType " + std::to_string(weather))
                << settings << weather;
        }
    }
    // A clear sky leaves the cloud height unused, but it is written.
    Mission mission;
    fmQuickMis& w = mission.window();
    w.cboCloudHeight.setText("1200.0");
    w.cboWeather.setText("Clear");
    ASSERT_FALSE(w.cboCloudHeight.enabled());
    EXPECT_EQ(mission.assemble().at(4), "  CloudHeight 1200.0");
}

TEST(MissionMainSection, TheArmyIsOneForTheAlliedNationsAndTwoForTheAxis) {
    Mission mission;
    fmQuickMis& w = mission.window();
    for (const char* army : {"USA", "Great Britain", "Russia", "RAAF", "RNZAF"}) {
        w.cboPlyrArmy.setText(army);
        EXPECT_EQ(Section(mission.assemble(), "[MAIN]").at(6), "  army 1") << army;
    }
    for (const char* army : {"Germany", "Italy", "Japan", "Romania"}) {
        w.cboPlyrArmy.setText(army);
        EXPECT_EQ(Section(mission.assemble(), "[MAIN]").at(6), "  army 2") << army;
    }
}

TEST(MissionMainSection, ThePlayerLineNamesTheGroupThePlayerFlies) {
    Mission mission("Crimea");
    fmQuickMis& w = mission.window();
    w.cboPlyrPlane1.setText("BF_109G6");
    w.cboAIPlane1.setText("P_51D20NA");
    w.optPlyr3.setValue(true);  // group 3 has no planes; the line names it all the same
    EXPECT_EQ(Section(mission.assemble(), "[MAIN]"),
              (Lines{"[MAIN]", "  MAP Crimea/load.ini", "  TIME 12.0", "  CloudType 0",
                     "  CloudHeight 1000.0", "  player g0102", "  army 2", "  playerNum 0"}));

    w.optPlyr3.setValue(false);
    EXPECT_EQ(Section(mission.assemble(), "[MAIN]"),
              (Lines{"[MAIN]", "  MAP Crimea/load.ini", "  TIME 12.0", "  CloudType 0",
                     "  CloudHeight 1000.0", "  army 2", "  playerNum 0"}));
}

TEST(MissionMainSection, AMapWithoutALoadFileLeavesAnEmptyMapLine) {
    Mission mission("Atlantis");
    const Lines store = mission.assemble();
    EXPECT_EQ(store.at(0), "[MAIN]");
    EXPECT_EQ(store.at(1), "");
    EXPECT_EQ(store.at(2), "  TIME 12.0");
    EXPECT_EQ(store.back(), "[House]");
}

// ---- Wing list ----

TEST(MissionWingList, NamesTheGroupsWithPlanesPlayerFirst) {
    Mission mission;
    fmQuickMis& w = mission.window();
    w.cboPlyrPlaneNum1.setText("2");
    w.cboPlyrPlaneNum3.setText("1");
    w.cboAIPlaneNum4.setText("4");
    EXPECT_EQ(Section(mission.assemble(), "[Wing]"),
              (Lines{"[Wing]", "  usa0100", "  usa0102", "  g0100", "  g0103"}));
}

TEST(MissionWingList, TrafficFlightsOfAMapWithOneAirbasePerSide) {
    Mission mission;
    fmQuickMis& w = mission.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    w.optIndividual.setValue(true);
    w.chkAirbase.setValue(1);
    options.chkTakeOffBlue.setValue(1);
    options.chkTakeOffRed.setValue(1);
    options.cboBlueGrpQty.setText("2");
    // The Axis airbase's flights first, whichever side the player is on.
    const Lines expected{"[Wing]", "  usa0100", "  g0100", "  g0110", "  g0111", "  usa0110"};
    EXPECT_EQ(Section(mission.assemble(), "[Wing]"), expected);
    w.cboPlyrPlane1.setText("BF_109G6");
    w.cboAIPlane1.setText("P_51D20NA");
    EXPECT_EQ(Section(mission.assemble(), "[Wing]"),
              (Lines{"[Wing]", "  g0100", "  usa0100", "  g0110", "  g0111", "  usa0110"}));

    for (const char* army : {"RAAF", "RNZAF"}) {
        w.cboPlyrArmy.setText(army);
        EXPECT_TRUE(Holds(mission.assemble(), std::string("  ") + (army[1] == 'A' ? "RA" : "RZ") + "_NN10"))
            << army;
    }

    // Neither in Union Waypoints nor without populated airbases.
    w.optUnion.setValue(true);
    EXPECT_EQ(Section(mission.assemble(), "[Wing]").size(), 3u);
    w.optIndividual.setValue(true);
    w.chkAirbase.setValue(0);
    EXPECT_EQ(Section(mission.assemble(), "[Wing]").size(), 3u);
}

TEST(MissionWingList, TrafficFlightsOfAMapWithVariableBasesBase2First) {
    Mission mission("Okinawa");
    fmQuickMis& w = mission.window();
    w.optIndividual.setValue(true);
    w.chkAirbase.setValue(1);
    w.cboAIArmy.setText("Japan");
    quickMisSV().MultiVariableBaseMap = true;
    mainSV().CurBase1 = "Allied";
    mainSV().CurBase2 = "Axis";
    // Field 13: traffic flights; field 14: how many.
    // Fields 15 to 17: the planes, the aircraft and the loadout.
    pacificAirbaseSV().MVBBase1Props = "0|0|0|0|0|0|0|0|0|0|0|0|1|1|4|A6M2|default";
    pacificAirbaseSV().MVBBase2Props = "0|0|0|0|0|0|0|0|0|0|0|0|1|2.0|4|A6M2|default";
    // The boxes of a map with one airbase per side are not asked.
    app().form<fmAddOptions>().chkTakeOffBlue.setValue(1);
    app().form<fmAddOptions>().chkTakeOffRed.setValue(1);
    EXPECT_EQ(Section(mission.assemble(), "[Wing]"),
              (Lines{"[Wing]", "  usa0100", "  ja0100", "  ja0112", "  ja0113", "  usa0110"}));

    // Both bases Axis: both bases' flights carry the Axis side's prefix.
    mainSV().CurBase1 = "Axis";
    EXPECT_EQ(Section(mission.assemble(), "[Wing]"),
              (Lines{"[Wing]", "  usa0100", "  ja0100", "  ja0112", "  ja0113", "  ja0110"}));
    // A base of neither side, or without traffic, adds nothing.
    mainSV().CurBase2 = "";
    pacificAirbaseSV().MVBBase1Props = "0|0|0|0|0|0|0|0|0|0|0|0|0|2";
    EXPECT_EQ(Section(mission.assemble(), "[Wing]").size(), 3u);
}

TEST(MissionWingList, TheCarriedGroupIsListedAndWrittenOnlyWhenThePlayerFliesTheCompositeAircraft) {
    Mission mission;
    fmQuickMis& w = mission.window();
    w.cboPlyrPlane1.setText("FW_190A8MSTL");
    w.chkAirbase.setValue(1);
    Lines store = mission.assemble();
    EXPECT_EQ(Section(store, "[Wing]").back(), "  g0120");
    EXPECT_TRUE(Holds(store, "[g0120]"));

    // Flown by the AI, the composite aircraft carries no group: neither listed nor written.
    w.optPlyr2.setValue(true);
    store = mission.assemble();
    EXPECT_FALSE(Holds(store, "  g0120"));
    EXPECT_FALSE(Holds(store, "[g0120]"));
}

// ---- Chiefs ----

TEST(MissionChiefs, TheHeaderStandsWhenAnyMovingUnitMayBeNeeded) {
    const struct {
        const char* what;
        const char* map;
        std::function<void(fmQuickMis&, fmAddOptions&)> set;
        bool header;
    } cases[] = {
        {"nothing", "Kiev", [](fmQuickMis&, fmAddOptions&) {}, false},
        {"a map with target ships", "Crimea", [](fmQuickMis&, fmAddOptions&) {}, true},
        {"... in Multiple Waypoints", "Crimea",
         [](fmQuickMis& w, fmAddOptions&) { w.optMultiple.setValue(true); }, false},
        {"Axis airbase vehicles", "Kiev", [](fmQuickMis&, fmAddOptions& o) { o.chkVehiclesBlue.setValue(1); },
         false},
        {"... at populated airbases", "Kiev",
         [](fmQuickMis& w, fmAddOptions& o) {
             o.chkVehiclesBlue.setValue(1);
             w.chkAirbase.setValue(1);
         },
         true},
        {"Allied airbase vehicles", "Kiev",
         [](fmQuickMis&, fmAddOptions& o) { o.chkVehiclesRed.setValue(1); }, true},
        {"a player fleet route", "Kiev",
         [](fmQuickMis& w, fmAddOptions&) {
             w.lstNavalPnts.addItem("1 2");
             w.lstNavalPnts.addItem("3 4");
         },
         true},
        {"an AI fleet route", "Kiev",
         [](fmQuickMis& w, fmAddOptions&) {
             w.lstNavalPntsAI.addItem("1 2");
             w.lstNavalPntsAI.addItem("3 4");
         },
         true},
        {"a fleet of one point", "Kiev", [](fmQuickMis& w, fmAddOptions&) { w.lstNavalPnts.addItem("1 2"); },
         false},
        // A map without target column roads: the vehicle attack writes no chief line.
        {"a vehicle attack", "Malta", [](fmQuickMis& w, fmAddOptions&) { w.optGroundAttack.setValue(true); },
         true},
        // Every target ship slot empty: no ship line, the header still stands.
        {"a shipping attack", "Kiev",
         [](fmQuickMis& w, fmAddOptions&) {
             w.optAntiShip.setValue(true);
             targetShipsSV().AxisShips.fill("None");
             targetShipsSV().AlliedShips.fill("None");
         },
         true},
        {"anchored shipping", "Kiev", [](fmQuickMis& w, fmAddOptions&) { w.chkShipping.setValue(1); }, true},
        {"vehicles at a variable base", "Okinawa",
         [](fmQuickMis& w, fmAddOptions&) {
             // Without the map's default fleets, which have chief lines of their own.
             for (ui::TextList* track : {&w.lstNavalX, &w.lstNavalXAI}) track->clear();
             quickMisSV().MultiVariableBaseMap = true;
             pacificAirbaseSV().MVBBase2Props = "1|0";
         },
         true},
    };
    for (const auto& c : cases) {
        Mission mission(c.map);
        c.set(mission.window(), app().form<fmAddOptions>());
        const Lines store = mission.assemble();
        EXPECT_EQ(Holds(store, "[Chiefs]"), c.header) << c.what;
        // No chief line of this writers: the header stands alone before the stationary objects.
        if (c.header) {
            EXPECT_EQ(Section(store, "[Chiefs]").size(), 1u) << c.what;
        }
    }
}

TEST(MissionChiefs, EachFleetShipHasAChiefLineNumberedByItsSlot) {
    Mission mission;
    fmQuickMis& w = mission.window();
    FleetClasses& fleets = fleetClasses();
    fleets.AlliedFleetClasses = {"USSCVGeneric", "USSFletcherDD445", "USSFletcherDD445", "", "DestroyerRN"};
    fleets.AxisFleetClasses = {"IJNCVGeneric"};
    mainSV().PlyrFleetROF = 33;
    mainSV().AIFleetROF = 66;
    for (ui::TextList* route : {&w.lstNavalX, &w.lstNavalXAI, &w.lstNavalPnts, &w.lstNavalPntsAI}) {
        route->addItem("100");
        route->addItem("200");
    }
    // The player's fleet first: the Allied fleet for an American player.
    const Lines allied{
        "  100_Chief Ships.USSCVGeneric 1 0 1 33", "  101_Chief Ships.USSFletcherDD445 1 0 1 33",
        "  102_Chief Ships.USSFletcherDD445 1 0 1 33", "  104_Chief Ships.DestroyerRN 1 0 1 33"};
    Lines expected{"[Chiefs]"};
    expected.insert(expected.end(), allied.begin(), allied.end());
    expected.push_back("  110_Chief Ships.IJNCVGeneric 2 0 1 66");
    EXPECT_EQ(Section(mission.assemble(), "[Chiefs]"), expected);

    // A German player's fleet is the Axis one, with the player's rate of fire.
    w.cboPlyrPlane1.setText("BF_109G6");
    w.cboAIPlane1.setText("P_51D20NA");
    EXPECT_EQ(
        Section(mission.assemble(), "[Chiefs]"),
        (Lines{"[Chiefs]", "  110_Chief Ships.IJNCVGeneric 2 0 1 33",
               "  100_Chief Ships.USSCVGeneric 1 0 1 66", "  101_Chief Ships.USSFletcherDD445 1 0 1 66",
               "  102_Chief Ships.USSFletcherDD445 1 0 1 66", "  104_Chief Ships.DestroyerRN 1 0 1 66"}));

    // A fleet whose route has one point does not sail.
    w.lstNavalX.removeItem(1);
    w.lstNavalPnts.removeItem(1);
    EXPECT_EQ(Section(mission.assemble(), "[Chiefs]").size(), 5u);
}

TEST(MissionChiefs, EachEscortIsPlacedAheadOrBehindAndRightOrLeftOfItsLeadShip) {
    const struct {
        const char* escort;
        float fwd, rear, rightHand, leftHand;
    } cases[] = {
        {"USSFletcherDD445 300 200 1", 25, -1, 50, -1},
        {"USSFletcherDD445 300 600 1", 25, -1, -1, 50},
        {"USSFletcherDD445 600 200 1", -1, 50, 50, -1},
        {"USSFletcherDD445 600 600 1", -1, 50, -1, 50},
        // Level with the lead ship along one axis: the nearest placement, ahead or on the right-hand side.
        {"USSFletcherDD445 400 520 1", 0, -1, -1, 30},
        {"USSFletcherDD445 380 400 1", 5, -1, 0, -1},
    };
    for (const auto& c : cases) {
        Mission mission;
        fmQuickMis& w = mission.window();
        fmNavalProperties& fleets = app().form<fmNavalProperties>();
        fleets.lstAlliedNavalProp.clear();
        fleets.lstAlliedNavalProp.addItem("USSCVGeneric 400 400 1");
        fleets.lstAlliedNavalProp.addItem(c.escort);
        w.lstNavalX.addItem("100");
        w.lstNavalX.addItem("200");
        EscortShip& e = escortShip();
        e.EscortFwdDist = e.EscortRearDist = e.EscortRHDist = e.EscortLHDist = -1;
        mission.assemble();
        EXPECT_EQ(e.EscortTeam, Side::Player) << c.escort;
        EXPECT_EQ(e.EscortIndex, 1) << c.escort;
        EXPECT_EQ(e.EscortFwdDist, c.fwd) << c.escort;
        EXPECT_EQ(e.EscortRearDist, c.rear) << c.escort;
        EXPECT_EQ(e.EscortRHDist, c.rightHand) << c.escort;
        EXPECT_EQ(e.EscortLHDist, c.leftHand) << c.escort;
    }

    // The AI's fleet of an American player is the Axis one.
    Mission mission;
    fmQuickMis& w = mission.window();
    fmNavalProperties& fleets = app().form<fmNavalProperties>();
    fleets.lstAxisNavalProp.clear();
    for (const char* ship : {"IJNCVGeneric 400 400 1", "X 800 400 1", "Y 0 0 1"})
        fleets.lstAxisNavalProp.addItem(ship);
    w.lstNavalXAI.addItem("100");
    w.lstNavalXAI.addItem("200");
    mission.assemble();
    const EscortShip& e = escortShip();
    EXPECT_EQ(e.EscortTeam, Side::AI);
    EXPECT_EQ(e.EscortIndex, 2);
    EXPECT_EQ(e.EscortRearDist, 100);
    EXPECT_EQ(e.EscortFwdDist, 100);
}

// ---- Stationary objects and closing sections ----

TEST(MissionClosingSections, TheStaticCameraHeaderFollowsTheCameraChoices) {
    const struct {
        const char* what;
        std::function<void(fmQuickMis&, fmAddOptions&)> set;
        bool header;
    } cases[] = {
        {"no camera", [](fmQuickMis&, fmAddOptions&) {}, false},
        {"the Allied camera", [](fmQuickMis&, fmAddOptions& o) { o.chkCameraRed.setValue(1); }, true},
        {"the Axis camera", [](fmQuickMis&, fmAddOptions& o) { o.chkCameraBlue.setValue(1); }, false},
        {"... at populated airbases",
         [](fmQuickMis& w, fmAddOptions& o) {
             o.chkCameraBlue.setValue(1);
             w.chkAirbase.setValue(1);
         },
         true},
        {"populated airbases alone", [](fmQuickMis& w, fmAddOptions&) { w.chkAirbase.setValue(1); }, false},
        {"a camera at a variable base",
         [](fmQuickMis&, fmAddOptions&) {
             quickMisSV().MultiVariableBaseMap = true;
             pacificAirbaseSV().MVBBase1Props = "0|1";
         },
         true},
        {"a variable base map without cameras",
         [](fmQuickMis&, fmAddOptions& o) {
             quickMisSV().MultiVariableBaseMap = true;
             o.chkCameraRed.setValue(1);
         },
         false},
    };
    for (const auto& c : cases) {
        Mission mission;
        c.set(mission.window(), app().form<fmAddOptions>());
        const Lines store = mission.assemble();
        // The section headers from the stationary objects on: their lines are the subject of the tests
        // below.
        Lines closing;
        std::copy_if(std::find(store.begin(), store.end(), "[NStationary]"), store.end(), std::back_inserter(closing),
                     [](const std::string& line) { return line.starts_with("["); });
        Lines expected{"[NStationary]", "[Buildings]"};
        if (c.header) expected.push_back("[StaticCamera]");
        expected.insert(expected.end(), {"[Bridge]", "[House]"});
        EXPECT_EQ(closing, expected) << c.what;
    }
}

// The defences at both attack points come from the window's bomb boxes, the mission hour and the
// additional options' ground objects; each side's objects belong to its enemy.
TEST(MissionStationaryObjects, TheAttackPointsCarryTheDefencesTheOptionsAskFor) {
    Mission mission;
    fmQuickMis& w = mission.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    w.optIndividual.setValue(true);
    ASSERT_EQ(w.cboPlyrArmy.text(), "USA");
    ASSERT_EQ(w.cboAIArmy.text(), "Germany");
    mission.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000.67 30000.5"});
    w.cboHour.setText("20");
    w.chkPlyrBomb.setValue(1);
    options.chkForceGAttack.setEnabled(true);
    options.chkForceGAttack.setValue(1);
    options.chkPlyrSearchLights.setValue(1);
    options.chkPlyrAntiAircraft.setValue(1);
    options.chkAIAntiAircraft.setValue(1);
    // The anti-aircraft fire offers light guns first; the AI's are made heavy as a user would.
    ASSERT_TRUE(options.chkPlyrLightAA.ticked());
    options.chkAIHeavyAA.userMouseDown(ui::LeftButton, 0, 5, 5);
    options.chkAIHeavyAA.userMouseUp(ui::LeftButton, 0, 5, 5, true);
    ASSERT_FALSE(options.chkAILightAA.ticked());

    const std::string usaEnemy = " 2 ", germanyEnemy = " 1 ";
    const Lines expected{
        "[NStationary]",
        // The player's point 2, defended by the Axis.
        "  0_Static vehicles.stationary.Stationary$Flak30_20mm" + usaEnemy + "20000.67 30000.5 360.00 0.0",
        "  1_Static vehicles.lights.Searchlight$SL_ManualBlue" + usaEnemy + "20200.67 30300.5 360.00 0.0",
        "  2_Static vehicles.lights.Searchlight$SL_ManualBlue" + usaEnemy + "20300.67 29800.5 360.00 0.0",
        "  3_Static vehicles.lights.Searchlight$SL_ManualBlue" + usaEnemy + "19700.67 30200.5 360.00 0.0",
        "  4_Static vehicles.lights.Searchlight$SL_ManualBlue" + usaEnemy + "19800.67 29700.5 360.00 0.0",
        "  5_Static vehicles.artillery.Artillery$Flak30_20mm" + usaEnemy + "20210.67 30305.5 360.00 0.0",
        "  6_Static vehicles.artillery.Artillery$Flak30_20mm" + usaEnemy + "20310.67 29785.5 360.00 0.0",
        "  7_Static vehicles.artillery.Artillery$Flak30_20mm" + usaEnemy + "19690.67 30205.5 360.00 0.0",
        "  8_Static vehicles.artillery.Artillery$Flak30_20mm" + usaEnemy + "19795.67 29685.5 360.00 0.0",
        // The AI's point 2, without a bomb box (no flak target) and without search lights, defended by the
        // Allies with heavy guns.
        "  5_Static vehicles.artillery.Artillery$Zenit85mm_1939" + germanyEnemy + "30310 40210 360.00 0.0",
        "  6_Static vehicles.artillery.Artillery$Zenit85mm_1939" + germanyEnemy + "30210 39685 360.00 0.0",
        "  7_Static vehicles.artillery.Artillery$Zenit85mm_1939" + germanyEnemy + "29695 40215 360.00 0.0",
        "  8_Static vehicles.artillery.Artillery$Zenit85mm_1939" + germanyEnemy + "29795 39690 360.00 0.0",
    };
    EXPECT_EQ(Section(mission.assemble(), "[NStationary]"), expected);

    // The hour decides on the search lights: by day none, in the early hours only at a bomb point.
    const struct {
        const char* hour;
        bool bomb, lights;
    } hours[] = {{"12", true, false}, {"17", true, false}, {"18", false, true}, {"03", true, true},
                 {"03", false, false}, {"05", true, false}};
    options.chkForceGAttack.setValue(0);
    for (const auto& h : hours) {
        w.cboHour.setText(h.hour);
        w.chkPlyrBomb.setValue(h.bomb ? 1 : 0);
        const Lines section = Section(mission.assemble(), "[NStationary]");
        const bool lights = std::any_of(section.begin(), section.end(), [](const std::string& line) {
            return line.starts_with("  1_Static vehicles.lights.");
        });
        EXPECT_EQ(lights, h.lights) << h.hour << " bomb " << h.bomb;
    }
}

// In Multiple Waypoints each side's objects stand at its chosen attack point; a side without one gets
// none, whatever its boxes say.
TEST(MissionStationaryObjects, MultipleWaypointsPlaceTheDefencesAtTheChosenAttackPoint) {
    Mission mission;
    fmQuickMis& w = mission.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    w.optMultiple.setValue(true);
    mission.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    mission.layRoute(Side::AI, {"40000 50000", "35000 45000", "30000 40000"});
    options.fraGroundObjs.setEnabled(true);
    options.chkPlyrAntiAircraft.setValue(1);
    options.chkAIAntiAircraft.setValue(1);
    EditingState(*w.routeMap).PlyrAttackIndex = 1;
    EditingState(*w.routeMap).AIAttackIndex = -1;
    const Lines section = Section(mission.assemble(), "[NStationary]");
    ASSERT_EQ(section.size(), 5u);
    EXPECT_EQ(section[1], "  5_Static vehicles.artillery.Artillery$Flak30_20mm 2 15210 25305 360.00 0.0");

    EditingState(*w.routeMap).AIAttackIndex = 0;
    const Lines both = Section(mission.assemble(), "[NStationary]");
    ASSERT_EQ(both.size(), 9u);
    EXPECT_EQ(both[5], "  5_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 40310 50210 360.00 0.0");
}

// The anchored ships follow the defences, on a map with fixed groups and on one whose bases change sides
// (by the owners the airbases hold when the mission is built); the box alone decides, not the mode.
TEST(MissionStationaryObjects, AnchoredShippingFollowsTheMapAndTheOwnersOfItsBases) {
    const struct {
        const char* map;
        const char *base1, *base2;
        std::vector<std::string> firstShips;  // the first line of each group, in order
    } cases[] = {
        {"Pacific", "", "",
         {"  70_Static ships.Ship$Tramp 2 39224.97 39204.42 680.00 0.0", "  310_Static ships.Ship$Tramp 1 "}},
        {"New Guinea", "Axis", "Axis",
         {"  310_Static ships.Ship$Tramp 2 19072.16 143754.90 620.00 0.0 0 2 1.0",
          "  70_Static ships.Ship$Tramp 2 "}},
        {"New Guinea", "Allied", "", {"  310_Static ships.Ship$Tramp 1 19072.16 143754.90 620.00 0.0 0 2 1.0"}},
        {"Berlin", "", "", {}},
    };
    for (const auto& c : cases) {
        Mission mission(c.map);
        fmQuickMis& w = mission.window();
        mainSV().CurBase1 = c.base1;
        mainSV().CurBase2 = c.base2;
        w.optUnion.setValue(true);
        w.chkShipping.setValue(1);
        const Lines section = Section(mission.assemble(), "[NStationary]");
        ASSERT_EQ(section.size(), 1 + 4 * c.firstShips.size()) << c.map << " " << c.base1 << " " << c.base2;
        for (std::size_t group = 0; group < c.firstShips.size(); ++group)
            EXPECT_TRUE(section[1 + 4 * group].starts_with(c.firstShips[group]))
                << c.map << " group " << group << ": " << section[1 + 4 * group];

        w.chkShipping.setValue(0);
        EXPECT_EQ(Section(mission.assemble(), "[NStationary]"), Lines{"[NStationary]"}) << c.map;
    }
}

// "Populate Airbases" appends the Axis airbase and then the Allied one behind the section's own lines,
// each with its side's nation and the Blue (Axis) and Red (Allied) airbase options.
TEST(MissionStationaryObjects, PopulatedAirbasesComeWithTheirSidesNationsAndOptions) {
    Mission mission("Crimea");
    fmQuickMis& w = mission.window();
    fmAddOptions& options = app().form<fmAddOptions>();
    w.optIndividual.setValue(true);
    w.chkAirbase.setValue(1);
    w.chkShipping.setValue(1);
    w.chkAIBomb.setValue(1);
    options.chkAABlue.setValue(1);
    options.chkAAHeavyBlue.setValue(1);
    options.chkAALightBlue.setValue(0);
    options.chkBlueGun2.setValue(1);
    options.chkBlueGun5.setValue(1);
    options.chkSearchLightRed.setValue(1);

    AirbasePopulationOptions asked;
    asked.bombPoint2 = true;
    asked.axis.antiAircraft = true;
    asked.axis.guns = {false, true, false, false, true, false};
    asked.allied.searchLights = true;

    const struct {
        const char *playerPlane, *aiPlane, *axisArmy, *alliedArmy;
    } sides[] = {{"P_51D20NA", "BF_109G6", "Germany", "USA"}, {"BF_109G6", "P_51D20NA", "Germany", "USA"},
                 {"YAK_3", "BF_109G6", "Germany", "Russia"}};
    for (const auto& s : sides) {
        w.cboPlyrPlane1.setText(s.playerPlane);
        w.cboAIPlane1.setText(s.aiPlane);
        const Lines section = Section(mission.assemble(), "[NStationary]");
        ui::TextList expected{"expected"};
        PopulateAxisCrimeaBase(expected, s.axisArmy, asked);
        PopulateAlliedCrimeaBase(expected, s.alliedArmy, asked);
        const Lines bases = testing::Entries(expected);
        // Crimea has anchored ships: they stand before the airbases.
        ASSERT_GT(section.size(), bases.size() + 8) << s.playerPlane;
        EXPECT_TRUE(section[1].starts_with("  70_Static ships.Ship$Tramp ")) << s.playerPlane;
        EXPECT_EQ(Lines(section.end() - std::ptrdiff_t(bases.size()), section.end()), bases) << s.playerPlane;
    }
    // What the options asked for: heavy guns 2 and 5 at the Axis base, its sirens for the bomb point, the
    // Allied search lights and no Allied guns.
    const Lines section = Section(mission.assemble(), "[NStationary]");
    auto count = [&](const std::string& start) {
        return std::count_if(section.begin(), section.end(),
                             [&](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_EQ(count("  52_Static vehicles.artillery.Artillery$Flak18_88mm 2 "), 1);
    EXPECT_EQ(count("  55_Static vehicles.artillery.Artillery$Flak18_88mm 2 "), 1);
    EXPECT_EQ(count("  51_Static"), 0);
    EXPECT_EQ(count("  57_Static vehicles.stationary.Siren$SirenCity 2 "), 1);
    EXPECT_EQ(count("  320_Static vehicles.stationary.Siren$SirenCity 1 "), 1);
    EXPECT_EQ(count("  298_Static vehicles.lights.Searchlight$SL_ManualBlue 1 "), 1);
    EXPECT_EQ(count("  281_Static"), 0);

    // Union Waypoints: planes and trucks only.
    w.optUnion.setValue(true);
    const Lines union_ = Section(mission.assemble(), "[NStationary]");
    EXPECT_TRUE(std::none_of(union_.begin(), union_.end(), [](const std::string& line) {
        return line.find("Artillery$") != std::string::npos || line.find("Siren$") != std::string::npos ||
               line.find("Searchlight$") != std::string::npos;
    }));
    EXPECT_GT(union_.size(), 50u);
}

// The camera lines follow the header only at populated airbases: one beside each base whose camera is
// asked for.
TEST(MissionClosingSections, TheStaticCamerasStandBesideTheAirbasesAskedFor) {
    const struct {
        const char* map;
        bool blue, red, populated, twoBases;
        const char *base1Props, *base2Props;
        Lines cameras;  // the [StaticCamera] section
    } cases[] = {
        {"Online 3", true, true, true, false, "", "", {"[StaticCamera]", "  15588 15521 30", "  31224 42718 30"}},
        {"Desert", true, false, true, false, "", "", {"[StaticCamera]", "  42783 14820 30"}},
        {"Desert", false, true, false, false, "", "", {"[StaticCamera]"}},
        {"New Guinea", true, true, true, true, "0|0", "0|1", {"[StaticCamera]", "  156072 231470 30"}},
        {"New Guinea", true, true, true, true, "0|0", "", {}},
        {"Kyushu", false, false, true, true, "1|1", "1|1",
         {"[StaticCamera]", "  109610 91433 30", "  112454 292744 30"}},
    };
    for (const auto& c : cases) {
        Mission mission(c.map);
        fmAddOptions& options = app().form<fmAddOptions>();
        mission.window().chkAirbase.setValue(c.populated ? 1 : 0);
        options.chkCameraBlue.setValue(c.blue ? 1 : 0);
        options.chkCameraRed.setValue(c.red ? 1 : 0);
        quickMisSV().MultiVariableBaseMap = c.twoBases;
        pacificAirbaseSV().MVBBase1Props = c.base1Props;
        pacificAirbaseSV().MVBBase2Props = c.base2Props;
        EXPECT_EQ(Section(mission.assemble(), "[StaticCamera]"), c.cameras) << c.map;
    }
}

// The banner houses of Desert Online fill its buildings section whether or not its airbases are populated;
// another map, or a name that differs in case or blanks, leaves the section empty; with a template the
// mission has no buildings section at all.
TEST(MissionClosingSections, DesertOnlinesBuildingsHoldItsBannerHouses) {
    const struct {
        const char* map;
        bool populated;
        bool banners;
    } cases[] = {
        {"Desert Online", false, true}, {"Desert Online", true, true},   {"Kiev", true, false},
        {"desert online", false, false}, {"Desert  Online", false, false}, {"Desert Online ", false, false},
    };
    for (const auto& c : cases) {
        Mission mission(c.map);
        mission.window().chkAirbase.setValue(c.populated);
        const Lines store = mission.assemble();
        const Lines buildings = Section(store, "[Buildings]");
        ASSERT_FALSE(buildings.empty()) << c.map;
        EXPECT_EQ(Section(store, "[NStationary]").size(), c.populated ? 1u + 51u + 51u : 1u) << c.map;
        if (!c.banners) {
            EXPECT_EQ(buildings, Lines{"[Buildings]"}) << c.map;
            continue;
        }
        ASSERT_EQ(buildings.size(), 1u + 88u) << c.populated;
        EXPECT_EQ(buildings[1], "  1000_bld House$BannerLW 1 12173.12 48791.54 360.00");
        EXPECT_EQ(buildings.back(), "  1087_bld House$BannerLW 1 71454.06 35080.08 375.00");
        for (std::size_t banner = 0; banner < 88; ++banner)
            EXPECT_TRUE(buildings[1 + banner].starts_with("  " + std::to_string(1000 + banner) + "_bld "))
                << buildings[1 + banner];
    }
    Mission mission("Desert Online");
    fmQuickMis& w = mission.window();
    w.chkUseTemplate.setEnabled(true);
    w.chkUseTemplate.setValue(1);
    quickMisSV().QuickMisCreating = true;
    const Lines store = mission.assemble();
    EXPECT_FALSE(Holds(store, "[Buildings]"));
    EXPECT_TRUE(std::none_of(store.begin(), store.end(),
                             [](const std::string& line) { return line.find("_bld") != std::string::npos; }));
}

// With a template the mission ends with its stationary objects: while Create Mission runs, the header and
// the populated airbases of both sides (Kiev's, planes and trucks in the Union mode) alone.
TEST(MissionClosingSections, WithATemplateTheMissionEndsWithTheStationaryObjectsSection) {
    for (bool creating : {true, false}) {
        Mission mission;
        fmQuickMis& w = mission.window();
        w.chkUseTemplate.setEnabled(true);
        w.chkUseTemplate.setValue(1);
        w.chkAirbase.setValue(1);
        quickMisSV().QuickMisCreating = creating;
        const Lines store = mission.assemble();
        EXPECT_EQ(std::count(store.begin(), store.end(), "[NStationary]"), 1) << creating;
        const auto header = std::find(store.begin(), store.end(), "[NStationary]");
        ASSERT_NE(header, store.end()) << creating;
        EXPECT_TRUE(std::all_of(header + 1, store.end(),
                                [](const std::string& line) { return line.find("_Static") != std::string::npos; }))
            << creating;
        if (creating) {
            ASSERT_EQ(store.end() - header, 1 + 51 + 51);
            EXPECT_TRUE(header[1].starts_with("  100_Static")) << header[1];
        }
        EXPECT_TRUE(store.back().starts_with("  256_Static")) << creating << ": " << store.back();
        EXPECT_FALSE(Holds(store, "[Buildings]")) << creating;
        EXPECT_EQ(quickMisSV().QuickMisCreating, creating) << "the assembly only reads the flag";
    }
}

}  // namespace
}  // namespace sortiva
