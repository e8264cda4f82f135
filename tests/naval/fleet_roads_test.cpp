// The roads the fleets sail in a mission: the lead ships' roads along the fleet routes, the escorts' start
// points on the first leg, their placement beside the lead ship and their roads parallel to the lead's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/numbers.h"
#include "naval/escort_road_writer.h"
#include "naval/escort_roads.h"
#include "naval/naval_roads.h"
#include "shell/countries.h"
#include "shell/main_sv.h"
#include "shell/shared_routines.h"
#include "support/list_entries.h"
#include "support/quick_mission_program.h"
#include "ui/text_list.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

ui::TextList Route(const Lines& points, const char* name = "lstNavalPnts") {
    ui::TextList route(name);
    for (const std::string& point : points)
        route.addItem(point);
    return route;
}

void SetPlayerSide(testing::QuickMissionProgram& program, bool allied) {
    program.window().cboPlyrArmy.setText(allied ? "USA" : "Germany");
    ASSERT_EQ(PlayerIsAllied(), allied);
}

TEST(LeadShipRoads, EachFleetWithARouteSailsItAtItsOwnSpeed) {
    const struct {
        const char* name;
        bool playerAllied;
        Lines player, ai;
        std::int16_t playerSpeed, aiSpeed;
        Lines expected;
    } cases[] = {
        {"Allied player, both fleets",
         true,
         {"1000 2000", "1500.5 2500", "3000 3000"},
         {"9000 9000", "8000 8000"},
         63,
         31,
         {"[100_Chief_Road]", "  1000 2000 120.00 0 2 17.5", "  1500.5 2500 120.00 0 2 17.5", "  3000 3000 120.00",
          "[110_Chief_Road]", "  9000 9000 120.00 0 2 8.6111", "  8000 8000 120.00"}},
        {"Axis player, both fleets",
         false,
         {"1000 2000", "3000 3000"},
         {"9000 9000", "8000 8000"},
         31,
         1,
         {"[110_Chief_Road]", "  1000 2000 120.00 0 2 8.6111", "  3000 3000 120.00", "[100_Chief_Road]",
          "  9000 9000 120.00 0 2 .2778", "  8000 8000 120.00"}},
        {"a fleet of one point stays in port, the other sails at speed 0",
         true,
         {"1000 2000"},
         {"9000 9000", "8000 8000"},
         31,
         0,
         {"[110_Chief_Road]", "  9000 9000 120.00 0 2 0", "  8000 8000 120.00"}},
    };
    for (const auto& c : cases) {
        testing::QuickMissionProgram program;
        SetPlayerSide(program, c.playerAllied);
        fmQuickMis& w = program.window();
        for (const auto& [points, xs, metres] :
             {std::tuple{&c.player, &w.lstNavalX, &w.lstNavalPnts}, std::tuple{&c.ai, &w.lstNavalXAI, &w.lstNavalPntsAI}})
            for (const std::string& point : *points) {
                xs->addItem("100");
                metres->addItem(point);
            }
        mainSV().PlyrFleetSpeed = c.playerSpeed;
        mainSV().AIFleetSpeed = c.aiSpeed;
        w.lstQuickMisFile.clear();
        AddNavalLeadRoads(ArmyOf(Side::Player));
        EXPECT_EQ(testing::Entries(w.lstQuickMisFile), c.expected) << c.name;
    }
}

// The start point of an escort ahead of and astern of the lead ship, on the first leg of its route.
TEST(EscortStartPoints, LieAlongTheFirstLegAheadAndAstern) {
    const struct {
        const char *start, *next;
        float distance;
        const char *ahead, *astern;
    } cases[] = {
        {"5000 5000", "2000 1000", 500, "4700 4600", "5300 5400"},            // heading south-west
        {"100 100", "100 300", 50, "100.25 150", "99.75 50"},                 // x equal: taken as 101
        {"100 100", "300 100", 50, "150 100.25", "50 99.75"},                 // y equal: taken as 101
        {"100 100", "160 180", 200, "220 260", "-20 -60"},                    // beyond the first waypoint
        {"100 100", "100 100", 100, "170.71 170.71", "29.29 29.29"},          // no length: north-east
        {"8570 4880", "8570.0 5880", 100, "8570.1 4980", "8569.9 4780"},      // equal values written apart
        {"5000 5000", "6000 7000", 0, "5000 5000", "5000 5000"},              // in line: no distance
    };
    testing::QuickMissionProgram program;
    for (const auto& c : cases) {
        const ui::TextList route = Route({c.start, c.next, "1 1"});
        EscortShip escort;
        escort.EscortFwdDist = escort.EscortRearDist = c.distance;
        EXPECT_EQ(GetNavalPntsFwd(escort, route), c.ahead) << c.start << " to " << c.next;
        EXPECT_EQ(GetNavalPntsRear(escort, route), c.astern) << c.start << " to " << c.next;
    }
}

// The first and the last point of an escort's road, by the quarter it stands in beside the lead ship.
TEST(EscortPlacement, TheRoadStartsAbeamOfTheStartPointAndEndsAbeamOfTheLastPoint) {
    using Placement = void (*)(const EscortShip&, const ui::ItemList&, ui::ItemList&);
    const Lines diagonal{"10000 10000", "7000 6000", "3000 3000"};
    const Lines kinked{"1000 1000", "1600 1800", "3000 1800"};
    const struct {
        const char* name;
        Lines route;
        bool ahead;
        float along, across;
        Placement place;
        const char *first, *last;
    } cases[] = {
        {"ahead, right", diagonal, true, 500, 250, SetNavalPlayerNW, "9500 9750", "2850 3200"},
        {"ahead, left", diagonal, true, 500, 250, SetNavalPlayerSW, "9900 9450", "3150 2800"},
        {"astern, right", diagonal, false, 500, 250, SetNavalPlayerNE, "10100 10550", "2850 3200"},
        {"astern, left", diagonal, false, 500, 250, SetNavalPlayerSE, "10500 10250", "3150 2800"},
        {"due north, right", {"5000 5000", "5000 9000"}, true, 10, 300, SetNavalPlayerNW, "5300 5010", "5300 9000"},
        {"due north, left", {"5000 5000", "5000 9000"}, true, 10, 300, SetNavalPlayerSW, "4700 5010", "4700 9000"},
        {"due west, right", {"9000 4000", "1000 4000"}, true, 10, 300, SetNavalPlayerNW, "8990 4300", "1000 4300"},
        {"a corner before the last leg", kinked, true, 500, 100, SetNavalPlayerNW, "1380 1340", "3000 1700"},
        // The start point beyond the first waypoint, and on it: the side is the first leg's all the same.
        {"start beyond the first waypoint", kinked, true, 2000, 100, SetNavalPlayerNW, "2280 2540", "3000 1700"},
        {"start on the first waypoint", {"1000 1000", "1300 1400", "2000 1400"}, true, 500, 100, SetNavalPlayerNW,
         "1380 1340", "2000 1300"},
        {"last two points alike", {"1000 1000", "1000 5000", "1000 5000"}, true, 0, 200, SetNavalPlayerNW,
         "1200 1000", "1200 5000"},
    };
    testing::QuickMissionProgram program;
    mainSV().PlyrFleetSpeed = 0;
    for (const auto& c : cases) {
        const ui::TextList route = Route(c.route);
        EscortShip escort;
        escort.EscortIndex = 1;
        (c.ahead ? escort.EscortFwdDist : escort.EscortRearDist) = c.along;
        escort.EscortStartPnt = c.ahead ? GetNavalPntsFwd(escort, route) : GetNavalPntsRear(escort, route);
        escort.EscortRHDist = escort.EscortLHDist = c.across;
        ui::TextList store("store");
        c.place(escort, route, store);
        const Lines road = testing::Entries(store);
        ASSERT_EQ(road.size(), c.route.size() + 1) << c.name;
        EXPECT_EQ(road[1], std::string("  ") + c.first + " 120.00 0 2 " + core::numberText(0)) << c.name;
        EXPECT_EQ(road.back(), std::string("  ") + c.last + " 120.00") << c.name;
    }
}

// Escorts that stand level with the lead ship along one axis of the fleet picture get a road too: abeam
// (the same x) as if ahead by nothing, in line (the same y) as if on the right-hand side by nothing.
TEST(EscortPlacement, AnEscortAbeamOrInLineGetsItsRoad) {
    testing::QuickMissionProgram program;
    SetPlayerSide(program, true);
    mainSV().PlyrFleetSpeed = 36;
    const ui::TextList route = Route({"10000 10000", "10000 14000"});
    ui::TextList ships("ships");
    ships.addItem("USSCVGeneric 8570 4880 1");
    ships.addItem("USSDD 8570 5280 1");  // abeam, 100 m to the left
    ships.addItem("USSDD 8170 4880 1");  // in line, 100 m ahead
    ui::TextList store("store");
    EscortShip escort;
    escort.EscortTeam = Side::Player;
    AddEscortRoad(escort, ships, 1, route, store);
    AddEscortRoad(escort, ships, 2, route, store);
    // The start point 100 m ahead on a leg due north, taken as heading 1 metre east of north.
    EXPECT_EQ(testing::Entries(store),
              (Lines{"[101_Chief_Road]", "  9900 10000 120.00 0 2 10", "  9900 14000 120.00", "[102_Chief_Road]",
                     "  10000.02 10100 120.00 0 2 10", "  10000 14000 120.00"}));
}

// A ship entry's place is its fields 2 and 3 as GetFieldView gives them, read as single-precision numbers.
TEST(EscortPlacement, AShipsPlaceIsReadFromFieldsTwoAndThree) {
    const char* entries[] = {
        "USSFletcherDD445 300 200 1",
        "Ship 300 200",   // field 3 ends the entry
        "Ship 300 200 ",  // a blank after it
        "Ship 300",       // no field 3
        "Ship 300 ",      // field 3 empty at the end
        "Ship",           // neither
        "",
        "   ",          // blanks only
        "Ship  200 1",  // field 2 empty
        "Ship 300  1",  // field 3 empty
        " 300 200 1",   // field 1 empty
        "Ship 1.5e2 -7.25 x",
        "Ship &H10 12abc 1",
        "Ship 8570.0 4880\t1",
    };
    for (const std::string entry : entries) {
        const PicturePlace place = PicturePlaceOf(entry);
        EXPECT_EQ(place.x, static_cast<float>(core::valueOf(GetFieldView(entry, " ", 2))))
            << '"' << entry << '"';
        EXPECT_EQ(place.y, static_cast<float>(core::valueOf(GetFieldView(entry, " ", 3))))
            << '"' << entry << '"';
    }
}

// A lead road's items are read as map points once: the ends of the first and the last leg, and the start
// of the first leg, are the numbers of their texts split at the first blank (an item without one reads as
// its number and 0).
TEST(EscortPlacement, TheLeadRoadsLegsEndWhereTheirTextsRead) {
    const auto read = [](const std::string& text) {
        const std::size_t blank = text.find(' ');
        return blank == std::string::npos ? FleetLeadRoad::Point{core::valueOf(text), 0}
                                          : FleetLeadRoad::Point{core::valueOf(text.substr(0, blank)),
                                                                 core::valueOf(text.substr(blank + 1))};
    };
    const Lines routes[] = {
        {"1000 2000", "3000 5000"},
        {"1000 2000", "1000 2000", "3000 5000", "7000  1 2", "7000 1"},
        {"1e3 2.5x", "12", " 40 60", "40 60", "&H20 -3"},
        {"5 5", "5 5", "5 5"},
    };
    using Point = FleetLeadRoad::Point;
    // The leg from `from` to the first of `items` that differs from it; north-east of it when none does.
    const auto legFrom = [](Point from, const std::vector<Point>& items) {
        for (const Point item : items)
            if (item != from) return std::pair{from, item};
        return std::pair{from, Point{from.x + 1, from.y + 1}};
    };
    for (const Lines& points : routes) {
        const ui::TextList route = Route(points);
        const FleetLeadRoad lead(route);
        std::vector<Point> items;
        for (const std::string& point : points)
            items.push_back(read(point));
        EXPECT_EQ(lead.start, items[0]) << points[0];
        const auto [firstFrom, firstTo] = legFrom(items[0], {items.begin() + 1, items.end()});
        EXPECT_EQ(lead.firstLeg.from, firstFrom) << points[0];
        EXPECT_EQ(lead.firstLeg.to, firstTo) << points[0];
        // The last leg, read backwards from the last item.
        const auto [lastTo, lastFrom] = legFrom(items.back(), {items.rbegin() + 1, items.rend()});
        const bool onePlace =
            std::all_of(items.begin(), items.end(), [&](Point p) { return p == items.back(); });
        EXPECT_EQ(lead.lastLeg().from, onePlace ? lastTo : lastFrom) << points.back();
        EXPECT_EQ(lead.lastLeg().to, onePlace ? lastFrom : lastTo) << points.back();
    }
}

// A fleet's escorts placed together leave the store and the escort values as placing each in turn does.
TEST(EscortPlacement, AFleetsEscortsPlacedTogetherAsEachInTurn) {
    testing::QuickMissionProgram program;
    mainSV().PlyrFleetSpeed = 31;
    const Lines routes[] = {
        {"20000 20000", "60000 46000"},
        {"20000 20000", "30000 20000", "30000 30000", "40000 38000", "60000 46000"},
        {"5000 5000", "5000 5000"},
    };
    ui::TextList ships("ships");
    for (const char* ship : {"USSCVGeneric 400 400 1", "A 300 350 1", "B 300 500 1", "C 520 500 1",
                             "D 520 320 1", "E 400 400 1"})
        ships.addItem(ship);
    for (const bool playerAllied : {true, false}) {
        SetPlayerSide(program, playerAllied);
        for (const Lines& points : routes) {
            const ui::TextList route = Route(points);
            EscortShip inTurn;
            ui::TextList inTurnStore("store");
            for (int k = 1; k < ships.listCount(); ++k)
                AddEscortRoad(inTurn, ships, k, route, inTurnStore);
            EscortShip together;
            ui::TextList togetherStore("store");
            AddEscortRoads(together, ships, route, ArmyOf(Side::Player), togetherStore);
            EXPECT_EQ(testing::Entries(togetherStore), testing::Entries(inTurnStore)) << points[0];
            EXPECT_EQ(together.EscortIndex, inTurn.EscortIndex);
            EXPECT_EQ(together.EscortFwdDist, inTurn.EscortFwdDist);
            EXPECT_EQ(together.EscortRearDist, inTurn.EscortRearDist);
            EXPECT_EQ(together.EscortRHDist, inTurn.EscortRHDist);
            EXPECT_EQ(together.EscortLHDist, inTurn.EscortLHDist);
            EXPECT_EQ(together.EscortStartPnt, inTurn.EscortStartPnt);
        }
    }
}

TEST(EscortRoadWriter, EveryWaypointBetweenTheEndsIsMovedToTheEscortsSide) {
    testing::QuickMissionProgram program;
    mainSV().PlyrFleetSpeed = 31;
    mainSV().AIFleetSpeed = 63;
    // A corner: rightward, then upward.
    const ui::TextList corner = Route({"10000 20000", "12000 20000", "12000 23000"});
    // A straight leg along x: the waypoint is moved 1 metre to split the axes and goes to an oblique case.
    const ui::TextList straight = Route({"10000 20000", "12000 20000", "14000 20000"});
    const struct {
        const char* name;
        bool playerAllied;
        Side team;
        bool rightHand;
        const ui::TextList* route;
        Lines expected;
    } cases[] = {
        {"right-hand, Allied player's fleet", true, Side::Player, true, &corner,
         {"[102_Chief_Road]", "  F 120.00 0 2 8.6111", "  12150 19850 120.00 0 2 8.6111", "  L 120.00"}},
        {"left-hand, Allied player's fleet", true, Side::Player, false, &corner,
         {"[102_Chief_Road]", "  F 120.00 0 2 8.6111", "  11850 20150 120.00 0 2 8.6111", "  L 120.00"}},
        {"Axis player's fleet", false, Side::Player, true, &corner,
         {"[112_Chief_Road]", "  F 120.00 0 2 8.6111", "  12150 19850 120.00 0 2 8.6111", "  L 120.00"}},
        {"AI fleet beside an Allied player", true, Side::AI, true, &corner,
         {"[112_Chief_Road]", "  F 120.00 0 2 17.5", "  12150 19850 120.00 0 2 17.5", "  L 120.00"}},
        {"AI fleet beside an Axis player", false, Side::AI, false, &corner,
         {"[102_Chief_Road]", "  F 120.00 0 2 17.5", "  11850 20150 120.00 0 2 17.5", "  L 120.00"}},
    };
    for (const auto& c : cases) {
        SetPlayerSide(program, c.playerAllied);
        EscortShip escort;
        escort.EscortTeam = c.team;
        escort.EscortIndex = 2;
        ui::TextList store("store");
        (c.rightHand ? GetNavalRHPoints : GetNavalLHPoints)(escort, *c.route, "F", "L", 150, store);
        EXPECT_EQ(testing::Entries(store), c.expected) << c.name;
    }

    // On the straight leg the right-hand escort keeps 150 m to the south, the left-hand one to the north.
    SetPlayerSide(program, true);
    EscortShip escort;
    for (const bool rightHand : {true, false}) {
        ui::TextList store("store");
        (rightHand ? GetNavalRHPoints : GetNavalLHPoints)(escort, straight, "F", "L", 150, store);
        ASSERT_EQ(store.listCount(), 4);
        const std::string moved = store.list(2).substr(2, store.list(2).find(" 120.00") - 2);
        const double x = core::valueOf(moved.substr(0, moved.find(' ')));
        const double y = core::valueOf(moved.substr(moved.find(' ') + 1));
        EXPECT_NEAR(x, 12000, 1) << moved;
        EXPECT_NEAR(y, rightHand ? 19850 : 20150, 1) << moved;
    }
}

// The writers with a fixed escort number name the fleet by the route list, and write the speed unrounded.
TEST(EscortRoadWriter, TheFixedWritersNameTheFleetByItsRouteList) {
    testing::QuickMissionProgram program;
    SetPlayerSide(program, false);
    mainSV().PlyrFleetSpeed = 36;
    mainSV().AIFleetSpeed = 31;
    const ui::TextList playerRoute = Route({"1000 1000", "2000 1000"}, "lstNavalPnts");
    const ui::TextList aiRoute = Route({"1000 1000", "2000 1000"}, "lstNavalPntsAI");
    using Writer = void (*)(const ui::ItemList&, const std::string&, const std::string&, double, ui::ItemList&);
    const struct {
        Writer writer;
        const ui::TextList* route;
        const char *header, *speed;
    } cases[] = {
        {GetNaval1Points, &aiRoute, "[111_Chief_Road]", "8.61111111111111"},
        {GetNaval1Points, &playerRoute, "[101_Chief_Road]", "10"},
        {GetNaval3Points, &aiRoute, "[112_Chief_Road]", "8.61111111111111"},
        {GetNaval8Points, &playerRoute, "[107_Chief_Road]", "10"},
        {GetNaval9Points, &aiRoute, "[118_Chief_Road]", "8.61111111111111"},
    };
    for (const auto& c : cases) {
        ui::TextList store("store");
        c.writer(*c.route, "F", "L", 100, store);
        EXPECT_EQ(testing::Entries(store),
                  (Lines{c.header, std::string("  F 120.00 0 2 ") + c.speed, "  L 120.00"}));
    }
}

}  // namespace
}  // namespace sortiva
