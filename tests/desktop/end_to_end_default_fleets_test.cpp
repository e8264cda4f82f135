// A new user's mission on a one-base Pacific map: both sides land on the generic carriers of their default
// fleets, in Union and in Individual Waypoints alike.
#include <fstream>
#include <sstream>

#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

// The lines of the mission file that start with `start` (after their leading blanks).
std::vector<std::string> LinesStarting(const std::filesystem::path& path, const std::string& start) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::string> found;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t text = line.find_first_not_of(' ');
        if (text != std::string::npos && line.compare(text, start.size(), start) == 0) found.push_back(line);
    }
    return found;
}

TEST_F(EndToEnd, OnAOneBasePacificMapBothSidesLandOnTheirDefaultCarriers) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Midway");
    for (const ui::OptionButton* mode : {&quickMis.optUnion, &quickMis.optIndividual}) {
        SCOPED_TRACE(mode->name());
        if (!mode->value()) click(*mode);
        // Both sides' routes as the route map leaves them (the AI's is its own in Individual Waypoints).
        platform().dispatch([&] {
            layRoute(sortiva::Side::Player, {"40000 60000", "45000 65000", "50000 70000"});
            layRoute(sortiva::Side::AI, {"90000 60000", "85000 65000", "80000 70000"});
        });
        std::filesystem::remove(missionFile());
        click(quickMis.imgCreate);
        ASSERT_TRUE(std::filesystem::exists(missionFile()));

        // The default fleets at the starts of Midway's default tracks, each lead carrier a
        // chief of the mission, and every group's landing on its side's carrier.
        EXPECT_EQ(LinesStarting(missionFile(), "100_Chief"),
                  std::vector<std::string>{"  100_Chief Ships.USSCVGeneric 1 0 1 33"});
        EXPECT_EQ(LinesStarting(missionFile(), "110_Chief"),
                  std::vector<std::string>{"  110_Chief Ships.IJNCVGeneric 2 0 1 33"});
        const std::vector<std::string> landings = LinesStarting(missionFile(), "LANDING");
        ASSERT_EQ(landings.size(), 2u) << "group 1 of each side";
        for (const std::string& landing : landings) {
            const bool allied = landing.find("125710 10168.66") != std::string::npos;
            const bool axis = landing.find("17355 105187.7") != std::string::npos;
            EXPECT_TRUE(allied || axis) << landing;
            EXPECT_TRUE(landing.ends_with(allied ? " 100_Chief 0" : " 110_Chief 0")) << landing;
        }
    }
}

}  // namespace
}  // namespace desktop::testing
