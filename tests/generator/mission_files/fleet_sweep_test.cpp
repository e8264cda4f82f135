// Create Mission with both fleets sailing, on every map with default fleet tracks: the tracks as the map
// choice lays them and a drawn route with a corner along the axes and an oblique leg, the player on
// either side, escorts in every quarter beside the lead ship, abeam and in line, at speeds 0, 31 and 63 km/h
// and every rate of fire. Every mission passes the mission-file checker, and every ship sails a road of
// the route's points.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "naval/fleet_classes.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/main_sv.h"
#include "support/map_choice_program.h"
#include "support/mission_file_check.h"
#include "support/mission_program.h"

namespace sortiva {
namespace {

using Lines = std::vector<std::string>;

const char* const mapsWithDefaultTracks[] = {"Wake Island", "Palau",  "Midway",        "Tarawa",   "Guadalcanal",
                                             "New Guinea",  "Okinawa", "Kyushu", "The Slot 1944", "Sakishima"};

// The escorts' places in the fleet editor around the lead ship at 8570 4880 (four picture units to the
// metre; the fleet heads towards smaller x, smaller y is its right-hand side).
const char* const escortPlaces[] = {
    "8170 4480",  // ahead, right
    "8170 5280",  // ahead, left
    "8970 4480",  // astern, right
    "8970 5280",  // astern, left
    "8570 5680",  // abeam
    "9370 4880",  // in line astern
};

void LayOutFleet(ui::TextList& ships, const char* lead, const char* escort) {
    ships.clear();
    ships.addItem(std::string(lead) + " 8570 4880 1");
    for (const char* place : escortPlaces)
        ships.addItem(std::string(escort) + " " + place + " 1");
}

// A drawn route: rightward, a corner upward, then an oblique leg.
void DrawRoute(ui::TextList& xs, ui::TextList& ys, ui::TextList& metres, const Lines& points) {
    xs.clear();
    ys.clear();
    metres.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        xs.addItem(std::to_string(3000 + 100 * i));
        ys.addItem(std::to_string(3000 + 100 * i));
        metres.addItem(points[i]);
    }
}

// The point lines of a road section of the mission.
int RoadPointLines(const Lines& mission, const std::string& header) {
    auto at = std::find(mission.begin(), mission.end(), header);
    if (at == mission.end()) return -1;
    int points = 0;
    for (++at; at != mission.end() && at->starts_with("  "); ++at)
        ++points;
    return points;
}

TEST(FleetSweep, BothFleetsSailWithTheirEscortsOnEveryMapWithDefaultTracks) {
    const std::int16_t speeds[] = {0, 31, 63};
    const std::int16_t ratesOfFire[] = {1, 33, 66, 100};
    int run = 0;
    for (const char* map : mapsWithDefaultTracks)
        for (const bool playerAllied : {true, false})
            for (const bool drawn : {false, true}) {
                const std::string name = std::string(map) + (playerAllied ? ", Allied player" : ", Axis player") +
                                         (drawn ? ", drawn routes" : ", default tracks");
                testing::MissionProgram program(testing::ModSettings());
                fmQuickMis& w = program.window();
                w.show();
                program.chooseMap(map);
                w.optUnion.setValue(true);
                w.cboPlyrArmy.setText(playerAllied ? "USA" : "Japan");
                w.cboPlyrPlane1.setText(playerAllied ? "F4F3" : "A6M2_21");
                w.cboAIPlane1.setText(playerAllied ? "A6M2_21" : "F4F3");
                program.layRoute(Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
                program.layRoute(Side::AI, {"30000 40000", "25000 35000", "20000 30000"});

                fmNavalProperties& fleets = app().form<fmNavalProperties>();
                LayOutFleet(fleets.lstAlliedNavalProp, "USSCVGeneric", "USSBBGeneric");
                LayOutFleet(fleets.lstAxisNavalProp, "IJNCVGeneric", "IJNKageroDD41");
                RefillFleetClasses();
                if (drawn) {
                    DrawRoute(w.lstNavalX, w.lstNavalY, w.lstNavalPnts,
                              {"20000 20000", "30000 20000", "30000 30000", "40000 38000"});
                    DrawRoute(w.lstNavalXAI, w.lstNavalYAI, w.lstNavalPntsAI,
                              {"60000 60000", "52000 54000", "52000 47000", "45000 47000"});
                }
                ASSERT_GT(w.lstNavalX.listCount(), 1) << name;
                ASSERT_GT(w.lstNavalXAI.listCount(), 1) << name;
                MainSV& main = mainSV();
                main.PlyrFleetSpeed = speeds[run % 3];
                main.AIFleetSpeed = speeds[(run + 1) % 3];
                main.PlyrFleetROF = ratesOfFire[run % 4];
                main.AIFleetROF = ratesOfFire[(run + 1) % 4];
                ++run;

                std::filesystem::remove(program.missionFile());
                w.imgCreate.userClick();
                for (const auto& message : program.test.platform().messages())
                    ADD_FAILURE() << name << ": " << message.request.title << " / " << message.request.text;
                const auto lines = core::readLines(program.missionFile().string());
                ASSERT_TRUE(lines) << name;
                EXPECT_EQ(testing::MissionFileFaults(*lines, testing::CatalogueLoadouts), Lines{}) << name;
                for (const Side fleet : BothSides) {
                    const bool alliedFleet = (fleet == Side::Player) == playerAllied;
                    const int points = w.navalPoints(fleet).listCount();
                    for (int ship = 0; ship < 7; ++ship) {
                        const std::string header =
                            "[" + std::to_string((alliedFleet ? 100 : 110) + ship) + "_Chief_Road]";
                        EXPECT_EQ(RoadPointLines(*lines, header), points) << name << " " << header;
                    }
                }
            }
}

}  // namespace
}  // namespace sortiva
