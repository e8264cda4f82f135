// The five Pacific maps with one land base, in Union and Individual Waypoints: a mission made by mouse is
// written, with both sides landing on the carriers of their default fleets, which sail their tracks. A
// fleet route laid by mouse is sailed in place of the default track.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>
#include <fstream>

#include "end_to_end_fixture.h"
#include "shell/countries.h"
#include "generator/route_map/route_map.h"

namespace desktop::testing {
namespace {

// A point of the map picture, in pixels, at (`x`, `y`) twips from the left of the map area that shows,
// so that it stands on the visible part of a picture that scrolls.
QPoint OnShownMap(const sortiva::fmQuickMis& w, int x, int y) {
    return {(x - w.picMap.left()) / 15, y / 15};
}

// Should a click warn, the message box is closed so that the click returns, and its title and text kept.
struct WarningCloser {
    std::string warned;
    QTimer timer;
    WarningCloser() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                warned = box->windowTitle().toStdString() + ": " + box->text().toStdString();
                box->close();
            }
        });
        timer.start(50);
    }
};

TEST_F(EndToEnd, OnEachOneBaseMapAMissionMadeByMouseIsWrittenInBothModes) {
    sortiva::fmQuickMis& w = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    platform().dispatch([&] {
        w.cboPlyrPlane1.setText("P_51D20NA");
        w.cboAIPlane1.setText("BF_109G6");
    });
    WarningCloser closer;

    for (const char* map : {"Wake Island", "Palau", "Midway", "Tarawa", "Guadalcanal"})
        for (const ui::OptionButton* mode : {&w.optUnion, &w.optIndividual}) {
            chooseMap(map);
            click(*mode);
            ASSERT_TRUE(mode->value()) << map;
            // The routes away from the base's icon: the player's with the left button, in Individual
            // Waypoints the AI's with the right one.
            clickOnMap(Qt::LeftButton, {OnShownMap(w, 1000, 1500), OnShownMap(w, 2500, 3000)});
            ASSERT_EQ(w.lstX.listCount(), 2) << map;
            if (mode == &w.optIndividual) {
                clickOnMap(Qt::RightButton, {OnShownMap(w, 5500, 1500), OnShownMap(w, 4000, 3000)});
                ASSERT_EQ(w.lstXAI.listCount(), 2) << map;
            }
            std::filesystem::remove(missionFile());
            closer.warned.clear();

            click(w.imgCreate);

            EXPECT_EQ(closer.warned, "") << map << " / " << mode->name();
            std::ifstream file(missionFile(), std::ios::binary);
            std::vector<std::string> landings;
            for (std::string line; std::getline(file, line);)
                if (line.starts_with("  LANDING")) landings.push_back(line);
            ASSERT_EQ(landings.size(), 2u) << map << " / " << mode->name();
            EXPECT_NE(landings[0], landings[1]) << map << ": each side on its own carrier";
            for (const std::string& landing : landings)
                EXPECT_TRUE(landing.ends_with(" 100_Chief 0\r") || landing.ends_with(" 110_Chief 0\r")) << landing;
        }
}

// In Multiple Waypoints, the player's route and then a fleet route laid with the mouse on the water of Midway,
// in place of the player's default track: the mission sails the lead ship along it.
TEST_F(EndToEnd, AFleetRouteLaidByMouseIsSailedInTheMission) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Midway");
    click(quickMis.optMultiple);
    QWidget* map = platform().widgetOf(quickMis.picMap);
    // Each route ended with Shift and a press of its button.
    auto endRoute = [map](Qt::MouseButton button, QPoint at) {
        QTest::mousePress(map, button, Qt::ShiftModifier, at);
        QTest::mouseRelease(map, button, Qt::ShiftModifier, at);
    };
    clickOnMap(Qt::LeftButton, {OnShownMap(quickMis, 4500, 3000), OnShownMap(quickMis, 6000, 3900)});
    endRoute(Qt::LeftButton, OnShownMap(quickMis, 6750, 4500));
    ASSERT_EQ(quickMis.lstFlyPnts.listCount(), 2);
    // The AI flies no group.
    platform().dispatch([&] {
        for (int group = 1; group <= 4; ++group)
            quickMis.planeNumCombo(sortiva::Side::AI, group)->setListIndex(0);
    });
    click(quickMis.chkNaval);
    ASSERT_TRUE(quickMis.chkNaval.ticked());
    // Two points along the player's default track (13000 7700 to 6500 7700 twips of the picture), on its
    // water.
    clickOnMap(Qt::LeftButton, {QPoint(12300 / 15, 7695 / 15), QPoint(9000 / 15, 7695 / 15)});
    endRoute(Qt::LeftButton, QPoint(7500 / 15, 7695 / 15));
    ASSERT_EQ(quickMis.lstNavalX.items(), (std::vector<std::string>{"12300", "9000"}));
    ASSERT_EQ(quickMis.lstNavalPnts.listCount(), 2);

    std::filesystem::remove(missionFile());
    WarningCloser closer;
    click(quickMis.imgCreate);
    EXPECT_EQ(closer.warned, "");
    ASSERT_TRUE(std::filesystem::exists(missionFile()));
    const std::string header = sortiva::PlayerIsAllied() ? "[100_Chief_Road]" : "[110_Chief_Road]";
    std::ifstream file(missionFile(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    const auto road = std::find(lines.begin(), lines.end(), header);
    ASSERT_NE(road, lines.end()) << header;
    ASSERT_GE(lines.end() - road, 3);
    EXPECT_EQ(road[1], "  " + quickMis.lstNavalPnts.list(0) + " 120.00 0 2 8.6111");
    EXPECT_EQ(road[2], "  " + quickMis.lstNavalPnts.list(1) + " 120.00");
}

}  // namespace
}  // namespace desktop::testing
