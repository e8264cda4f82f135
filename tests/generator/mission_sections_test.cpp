// The sections that the assembly writes itself: the main section, the wing list, the chiefs section's
// header and fleet lines, the stationary and closing sections and the template variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "data/pacific_airbase_sv.h"
#include "generator/quick_mis_sv.h"
#include "naval/escort_roads.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/language.h"
#include "support/mission_program.h"
#include "targets/fmAddOptions.h"

namespace sortiva {
namespace {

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
    pacificAirbaseSV().MVBBase1Props = "0|0|0|0|0|0|0|0|0|0|0|0|1|1";
    pacificAirbaseSV().MVBBase2Props = "0|0|0|0|0|0|0|0|0|0|0|0|1|2";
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
        {"a vehicle attack", "Kiev", [](fmQuickMis& w, fmAddOptions&) { w.optGroundAttack.setValue(true); },
         true},
        {"a shipping attack", "Kiev", [](fmQuickMis& w, fmAddOptions&) { w.optAntiShip.setValue(true); },
         true},
        {"anchored shipping", "Kiev", [](fmQuickMis& w, fmAddOptions&) { w.chkShipping.setValue(1); }, true},
        {"vehicles at a variable base", "Okinawa",
         [](fmQuickMis&, fmAddOptions&) {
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
    fleets.lstAlliedNavalProp.addItem("USSCVGeneric 400 400 1");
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
        const Lines closing(std::find(store.begin(), store.end(), "[NStationary]"), store.end());
        Lines expected{"[NStationary]", "[Buildings]"};
        if (c.header) expected.push_back("[StaticCamera]");
        expected.insert(expected.end(), {"[Bridge]", "[House]"});
        EXPECT_EQ(closing, expected) << c.what;
    }
}

TEST(MissionClosingSections, WithATemplateTheMissionEndsWithTheStationaryObjectsHeader) {
    for (bool creating : {true, false}) {
        Mission mission;
        fmQuickMis& w = mission.window();
        w.chkUseTemplate.setEnabled(true);
        w.chkUseTemplate.setValue(1);
        w.chkAirbase.setValue(1);
        quickMisSV().QuickMisCreating = creating;
        const Lines store = mission.assemble();
        EXPECT_EQ(store.back(), "[NStationary]") << creating;
        EXPECT_EQ(std::count(store.begin(), store.end(), "[NStationary]"), 1) << creating;
        EXPECT_FALSE(Holds(store, "[Buildings]")) << creating;
        EXPECT_EQ(quickMisSV().QuickMisCreating, creating) << "the assembly only reads the flag";
    }
}

}  // namespace
}  // namespace sortiva
