// The air routes across a change of plane list: the new list's first map replaces the map the routes were
// laid on, so they go with it; a parameter file still brings back the routes it was saved with.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generator/parameter_file/parameter_file_program.h"
#include "generator/route_map/route_map_program.h"
#include "shell/main_sv.h"
#include "shell/maps.h"
#include "support/list_entries.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::Point;
using Lines = std::vector<std::string>;

// The program with mod content allowed and the quick-mission window shown, driven as a user drives it.
struct Program : testing::RouteMapProgram {
    Program() { std::filesystem::create_directories(mainSV().SingleMisDir); }

    std::filesystem::path missionFile() const {
        return std::filesystem::path(mainSV().SingleMisDir) / "SortivaQuick.mis";
    }
    void choosePlaneList(const std::string& list) {
        ui::ComboBox& lists = window().cboPlaneLists;
        lists.userSelect(lists.findExact(list));
    }
    // Create Mission: the titles of the messages it showed.
    Lines create() {
        std::filesystem::remove(missionFile());
        test.platform().clearMessages();
        window().imgCreate.userClick();
        Lines titles;
        for (const auto& message : test.platform().messages())
            titles.push_back(message.request.title);
        return titles;
    }
    // The six lists of both air routes, in picture units and in metres.
    std::vector<Lines> airRoutes() {
        fmQuickMis& w = window();
        std::vector<Lines> routes;
        for (const ui::TextList* list :
             {&w.lstX, &w.lstY, &w.lstXAI, &w.lstYAI, &w.lstFlyPnts, &w.lstFlyPntsAI})
            routes.push_back(Entries(*list));
        return routes;
    }
};

// The points ("x y") of every waypoint line of the written mission.
std::set<std::string> WaypointPoints(const std::filesystem::path& mission) {
    std::set<std::string> points;
    std::ifstream in(mission, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string kind, x, y;
        fields >> kind >> x >> y;
        if (kind == "TAKEOFF" || kind == "NORMFLY" || kind == "GATTACK" || kind == "LANDING")
            points.insert(x + " " + y);
    }
    return points;
}

// Each waypoint mode with both routes laid by clicks on the map: a route of two clicks, or of three points
// in Multiple Waypoints, for the player (left button) and the AI (right button, where the mode has an AI
// route of its own); `shift` moves every point. Without a player route Create Mission is refused with
// `refusal`. `map` is a map of the plane list "All" on which the mode's mission needs nothing more (the
// carrier-start maps want a fleet to land on in Multiple Waypoints).
const struct RouteMode {
    const char* name;
    const char* refusal;
    const char* map;
    std::function<void(Program&, double shift)> lay;
} modes[] = {
    {"Union", "No Points Selected", "Guadalcanal",
     [](Program& p, double shift) {
         p.window().optUnion.userClick();
         for (const Point point : {Point{2000, 2500}, Point{5000, 4500}})
             p.press(ui::LeftButton, {point.x + shift, point.y + shift});
     }},
    {"Individual", "Waypoints Error", "Guadalcanal",
     [](Program& p, double shift) {
         p.window().optIndividual.userClick();
         for (const Point point : {Point{2000, 2500}, Point{5000, 4500}})
             p.press(ui::LeftButton, {point.x + shift, point.y + shift});
         for (const Point point : {Point{2600, 5500}, Point{5500, 2000}})
             p.press(ui::RightButton, {point.x + shift, point.y + shift});
     }},
    {"Multiple", "Waypoints Error", "Crimea",
     [](Program& p, double shift) {
         p.window().optMultiple.userClick();
         p.multipleRoute(
             ui::LeftButton,
             {{2000 + shift, 2500 + shift}, {5000 + shift, 4500 + shift}, {3000 + shift, 6000 + shift}});
         p.multipleRoute(
             ui::RightButton,
             {{2600 + shift, 5500 + shift}, {5500 + shift, 2000 + shift}, {6000 + shift, 3500 + shift}});
     }},
};

// A mission created, then the plane list changed to one whose first map is another: Create Mission is
// refused for want of a route, and once a route is laid on the new map the mission holds that route and no
// point of the first map; nothing of the old routes is drawn on the new map.
TEST(PlaneListRoutes, AnotherPlaneListsMapStartsTheRoutesAfresh) {
    for (const RouteMode& mode : modes) {
        SCOPED_TRACE(mode.name);
        Program p;
        fmQuickMis& w = p.window();
        p.chooseInList(mode.map);
        mode.lay(p, 0);
        ASSERT_EQ(p.create(), Lines{});
        const std::set<std::string> firstMapPoints = WaypointPoints(p.missionFile());
        ASSERT_FALSE(firstMapPoints.empty());
        const Point firstPoint{2000, 2500};

        p.choosePlaneList("Mods");
        ASSERT_EQ(CurrentMap(), "Ardennes Winter");
        EXPECT_EQ(p.airRoutes(), std::vector<Lines>(6)) << "no route of the previous map is kept";
        EXPECT_FALSE(testing::HasCircleAt(p.map(), firstPoint))
            << "no route point of the previous map is drawn";
        EXPECT_EQ(p.create(), Lines{mode.refusal});
        EXPECT_FALSE(std::filesystem::exists(p.missionFile()));

        mode.lay(p, 300);
        ASSERT_EQ(p.create(), Lines{});
        const std::set<std::string> written = WaypointPoints(p.missionFile());
        EXPECT_TRUE(written.contains(w.lstFlyPnts.list(0))) << "the new route is written";
        for (const std::string& point : firstMapPoints)
            EXPECT_FALSE(written.contains(point)) << point << " of the first map is written";
    }
}

// The first map of the new list is the map the routes were laid on: they still lie on it and stay.
TEST(PlaneListRoutes, APlaneListWhoseFirstMapIsTheSameKeepsTheRoutes) {
    Program p;
    p.chooseInList("Guadalcanal");
    modes[1].lay(p, 0);  // Individual Waypoints: both routes
    const std::vector<Lines> laid = p.airRoutes();
    p.choosePlaneList("Pacific Fighters");
    ASSERT_EQ(CurrentMap(), "Guadalcanal");
    EXPECT_EQ(p.airRoutes(), laid);
}

// A parameter file brings its own routes, also when reading it changes the plane list and with it the map.
TEST(PlaneListRoutes, AParameterFileReopensWithItsRoutesWhateverThePlaneListBefore) {
    const struct {
        const char* planeList;
        const char* map;
        const char* otherPlaneList;
    } saved[] = {{"All", "Guadalcanal", "Mods"}, {"Mods", "Sakishima", "All"}};
    for (const RouteMode& mode : modes)
        for (const auto& file : saved) {
            SCOPED_TRACE(std::string(mode.name) + " on " + file.map);
            Program p;
            p.choosePlaneList(file.planeList);
            p.chooseInList(file.map);
            mode.lay(p, 0);
            const std::vector<Lines> laid = p.airRoutes();
            ASSERT_FALSE(laid[4].empty());
            const std::string path = testing::SaveParameterFile(p.test, "routes.svt");

            // Reopened after another map was chosen in the list, then after the plane list was changed.
            for (const bool otherPlaneList : {false, true}) {
                if (otherPlaneList)
                    p.choosePlaneList(file.otherPlaneList);
                else
                    p.chooseInList("Darwin");
                ASSERT_NE(p.airRoutes(), laid);
                testing::OpenParameterFile(p.test, path);
                EXPECT_EQ(p.window().cboPlaneLists.text(), file.planeList);
                EXPECT_EQ(CurrentMap(), file.map);
                EXPECT_EQ(p.airRoutes(), laid)
                    << (otherPlaneList ? "after another plane list" : "after another map");
            }
        }
}

}  // namespace
}  // namespace sortiva
