// The stationary-objects section as the quick mission opens it: the defences of the two attack points, the
// night rule of their searchlights, and the anchored ships behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/language.h"
#include "support/list_entries.h"
#include "support/test_app.h"
#include "targets/stationary_objects.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using testing::Entries;

// Choices for one side with its army and attack point set and all four defence flags on; tests
// switch single flags off from here.
AttackPointChoices EverythingAt(const std::string& army, const std::string& point) {
    AttackPointChoices side;
    side.army = army;
    side.attackPoint = point;
    side.bombPoint = true;
    side.searchLights = true;
    side.antiAircraft = true;
    side.lightAntiAircraft = true;
    return side;
}

// The whole section, heading included, as AddStationaryObjects writes it for both sides.
std::vector<std::string> Section(const StationaryObjectChoices& choices) {
    ui::TextList store("lstQuickMisFile");
    AddStationaryObjects(store, choices);
    return Entries(store);
}

// One side's objects alone, with no heading; forceGroundAttack and hour are passed on unchanged.
std::vector<std::string> Defences(const AttackPointChoices& side, bool forceGroundAttack, int hour) {
    ui::TextList store("lstQuickMisFile");
    AppendAttackPointDefences(store, side, forceGroundAttack, hour);
    return Entries(store);
}

TEST(AttackPointDefences, BothSidesInTheirOrderWithTheirEnemysPattern) {
    testing::TestApp test;
    StationaryObjectChoices choices;
    choices.player = EverythingAt("Germany", "1000.67 2000.5");
    choices.ai = EverythingAt("USA", "-50 300");
    // With light anti-aircraft off, the American side's four guns are Flak18_88mm, while the
    // German side, with it on, gets Zenit25mm.
    choices.ai.lightAntiAircraft = false;
    choices.forceGroundAttack = true;
    // Hour 20 is a night hour, so both sides get searchlights; forced attack with the bomb points
    // on adds the Flak30_20mm at each point.
    choices.hour = 20;
    // Numbering restarts at 0 for each side, and the army digit is the enemy's: 1 around the
    // German point, 2 around the American. The offsets follow the defenders' pattern: around
    // 1000.67 2000.5 the first light is at +300,+200 (1300.67 2200.5) and the first gun at
    // +310,+210, while around -50 300 they are at +200,+300 (150 600) and +210,+305 (160 605).
    const std::vector<std::string> expected{
        "[NStationary]",
        // Around the German player's point: Allied objects.
        "  0_Static vehicles.stationary.Stationary$Flak30_20mm 1 1000.67 2000.5 360.00 0.0",
        "  1_Static vehicles.lights.Searchlight$SL_ManualBlue 1 1300.67 2200.5 360.00 0.0",
        "  2_Static vehicles.lights.Searchlight$SL_ManualBlue 1 1200.67 1700.5 360.00 0.0",
        "  3_Static vehicles.lights.Searchlight$SL_ManualBlue 1 700.67 2200.5 360.00 0.0",
        "  4_Static vehicles.lights.Searchlight$SL_ManualBlue 1 800.67 1700.5 360.00 0.0",
        "  5_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 1310.67 2210.5 360.00 0.0",
        "  6_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 1210.67 1685.5 360.00 0.0",
        "  7_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 695.67 2215.5 360.00 0.0",
        "  8_Static vehicles.artillery.Artillery$Zenit25mm_1940 1 795.67 1690.5 360.00 0.0",
        // Around the American AI's point: Axis objects, heavy guns.
        "  0_Static vehicles.stationary.Stationary$Flak30_20mm 2 -50 300 360.00 0.0",
        "  1_Static vehicles.lights.Searchlight$SL_ManualBlue 2 150 600 360.00 0.0",
        "  2_Static vehicles.lights.Searchlight$SL_ManualBlue 2 250 100 360.00 0.0",
        "  3_Static vehicles.lights.Searchlight$SL_ManualBlue 2 -350 500 360.00 0.0",
        "  4_Static vehicles.lights.Searchlight$SL_ManualBlue 2 -250 0 360.00 0.0",
        "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 160 605 360.00 0.0",
        "  6_Static vehicles.artillery.Artillery$Flak18_88mm 2 260 85 360.00 0.0",
        "  7_Static vehicles.artillery.Artillery$Flak18_88mm 2 -360 505 360.00 0.0",
        "  8_Static vehicles.artillery.Artillery$Flak18_88mm 2 -255 -15 360.00 0.0",
    };
    EXPECT_EQ(Section(choices), expected);
}

TEST(AttackPointDefences, SearchLightsStandByNightOnly) {
    struct Case {
        int hour;
        bool bombPoint;
        bool lights;
    };
    // Hours 18, 20 and 24 light the searchlights with or without a bomb point, and 1 and 4 light
    // them only with one. Hours 3 and 1 stay dark without a bomb point, and 5, 12 and 17 stay dark
    // either way.
    const Case cases[] = {{18, false, true}, {24, false, true}, {20, true, true},  {17, false, false},
                          {17, true, false}, {5, true, false},  {12, true, false}, {4, true, true},
                          {1, true, true},   {3, false, false}, {1, false, false}};
    testing::TestApp test;
    for (const Case& c : cases) {
        EXPECT_EQ(SearchLightHour(c.hour, c.bombPoint), c.lights) << c.hour << " " << c.bombPoint;
        AttackPointChoices side;
        side.army = "USA";
        side.attackPoint = "100 100";
        side.bombPoint = c.bombPoint;
        side.searchLights = true;
        // With only searchLights set, a lit hour gives exactly the four searchlights and a dark
        // hour gives nothing.
        EXPECT_EQ(Defences(side, false, c.hour).size(), c.lights ? 4u : 0u) << c.hour << " " << c.bombPoint;
    }
}

TEST(AttackPointDefences, TheSidesNationDecidesWhoDefendsThePoint) {
    testing::TestApp test;
    struct Case {
        const char* army;
        const char* firstGun;
    };
    // At point 0 0, an Axis nation gets army 1 and Zenit85mm, with the first gun at +310,+210. Any
    // other name, including lower-case "germany" and the empty string, gets army 2 and Flak18_88mm
    // at +210,+305.
    const Case cases[] = {
        {"Germany", "  5_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 310 210 360.00 0.0"},
        {"Japan", "  5_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 310 210 360.00 0.0"},
        {"Italy", "  5_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 310 210 360.00 0.0"},
        {"Romania", "  5_Static vehicles.artillery.Artillery$Zenit85mm_1939 1 310 210 360.00 0.0"},
        {"USA", "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 210 305 360.00 0.0"},
        {"Great Britain", "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 210 305 360.00 0.0"},
        {"Russia", "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 210 305 360.00 0.0"},
        {"France", "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 210 305 360.00 0.0"},
        {"RNZAF", "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 210 305 360.00 0.0"},
        {"RAAF", "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 210 305 360.00 0.0"},
        {"", "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 210 305 360.00 0.0"},
        {"germany", "  5_Static vehicles.artillery.Artillery$Flak18_88mm 2 210 305 360.00 0.0"},
    };
    for (const Case& c : cases) {
        AttackPointChoices side;
        side.army = c.army;
        side.attackPoint = "0 0";
        side.antiAircraft = true;
        // Forced attack without a bomb point, at noon, so only the four guns appear.
        const auto lines = Defences(side, true, 12);
        ASSERT_EQ(lines.size(), 4u) << c.army;
        EXPECT_EQ(lines[0], c.firstGun) << c.army;
    }
}

TEST(AttackPointDefences, NationsCompareByTheCountryInEitherLanguage) {
    testing::TestApp test;
    // With the French interface, both French and English country names count as Axis, including
    // both spellings of Romania, while Russie, Russia, USA and the empty name do not.
    modVar().LanguageOffset = 5000;
    for (const char* axis : {"Allemagne", "Japon", "Italie", "Romania", "Roumanie", "Germany"})
        EXPECT_TRUE(IsAxisArmy(axis)) << axis;
    for (const char* notAxis : {"Russie", "USA", "Russia", ""})
        EXPECT_FALSE(IsAxisArmy(notAxis)) << notAxis;
}

TEST(AttackPointDefences, FlakTargetNeedsForcedAttackAndTheSidesBombPoint) {
    testing::TestApp test;
    // Only the flak target is left on. It needs both the forced ground attack and the side's bomb
    // point, and it sits exactly on the point with the enemy's army digit.
    AttackPointChoices side = EverythingAt("USA", "10 20");
    side.searchLights = side.antiAircraft = false;
    EXPECT_EQ(
        Defences(side, true, 12),
        std::vector<std::string>{"  0_Static vehicles.stationary.Stationary$Flak30_20mm 2 10 20 360.00 0.0"});
    EXPECT_TRUE(Defences(side, false, 12).empty());
    side.bombPoint = false;
    EXPECT_TRUE(Defences(side, true, 12).empty());
}

TEST(AttackPointDefences, PointsKeepTheirDecimals) {
    testing::TestApp test;
    struct Case {
        const char* point;
        const char* firstLight;
    };
    // Each coordinate keeps the decimals of the point and is written in its shortest form: -300.25
    // plus 300 gives "-.25", and -200 plus 200 gives "0". The lone "7" comes out as 300 207, as if
    // read as x 0 and y 7.
    const Case cases[] = {
        {"12345.67 8000.5",
         "  1_Static vehicles.lights.Searchlight$SL_ManualBlue 1 12645.67 8200.5 360.00 0.0"},
        {"100 -400", "  1_Static vehicles.lights.Searchlight$SL_ManualBlue 1 400 -200 360.00 0.0"},
        {"-300.25 -200", "  1_Static vehicles.lights.Searchlight$SL_ManualBlue 1 -.25 0 360.00 0.0"},
        {"7", "  1_Static vehicles.lights.Searchlight$SL_ManualBlue 1 300 207 360.00 0.0"},
    };
    for (const Case& c : cases) {
        AttackPointChoices side;
        side.army = "Japan";
        side.attackPoint = c.point;
        side.searchLights = true;
        // Japan's first light sits at +300,+200 with army 1; at() fails the test if no line is
        // written.
        EXPECT_EQ(Defences(side, false, 22).at(0), c.firstLight) << c.point;
    }
}

TEST(AttackPointDefences, ASideWithoutAnAttackPointGetsNoObjects) {
    testing::TestApp test;
    ui::TextList route("lstFlyPnts");
    for (const char* point : {"100 200", "5000 6000", "9000.5 7000"})
        route.addItem(point);
    // In Individual mode the text is the route's last point. In Multiple mode it is the point at
    // the given index, and -1 or an index past the end gives the empty string. Union mode and an
    // empty route give the empty string too.
    EXPECT_EQ(AttackPointText(WaypointMode::Individual, route, -1), "9000.5 7000");
    EXPECT_EQ(AttackPointText(WaypointMode::Multiple, route, 1), "5000 6000");
    EXPECT_EQ(AttackPointText(WaypointMode::Multiple, route, -1), "");
    EXPECT_EQ(AttackPointText(WaypointMode::Multiple, route, 3), "");
    EXPECT_EQ(AttackPointText(WaypointMode::Union, route, 1), "");
    ui::TextList empty("lstFlyPntsAI");
    EXPECT_EQ(AttackPointText(WaypointMode::Individual, empty, -1), "");

    StationaryObjectChoices choices;
    choices.player = EverythingAt("Germany", AttackPointText(WaypointMode::Union, route, -1));
    choices.ai = EverythingAt("USA", AttackPointText(WaypointMode::Multiple, route, -1));
    choices.forceGroundAttack = true;
    choices.hour = 22;
    // A side whose attack point is empty adds nothing, so even with every flag on, forced attack
    // and a night hour, only the heading is written.
    EXPECT_EQ(Section(choices), std::vector<std::string>{"[NStationary]"});
}

TEST(AttackPointDefences, AnchoredShipsCloseTheSectionWhenAskedFor) {
    testing::TestApp test;
    StationaryObjectChoices choices;
    choices.ai = EverythingAt("USA", "0 0");
    choices.map = "Crimea";
    choices.hour = 12;
    const auto withoutShips = Section(choices);
    // At noon, without forced attack and with no player point, the section is the heading and the
    // AI's four guns.
    ASSERT_EQ(withoutShips.size(), 5u);
    choices.anchoredShipping = true;
    const auto withShips = Section(choices);
    ASSERT_EQ(withShips.size(), 13u);
    // Asking for ships leaves those five lines unchanged and appends eight Tramp rows after them,
    // from id 70 to id 313.
    EXPECT_TRUE(std::equal(withoutShips.begin(), withoutShips.end(), withShips.begin()));
    EXPECT_EQ(withShips[5].substr(0, 29), "  70_Static ships.Ship$Tramp ");
    EXPECT_EQ(withShips[12].substr(0, 30), "  313_Static ships.Ship$Tramp ");
}

}  // namespace
}  // namespace sortiva
