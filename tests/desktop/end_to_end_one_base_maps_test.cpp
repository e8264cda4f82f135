// The five Pacific maps with one land base, in Union and Individual Waypoints: a mission made by mouse is
// written, with both sides landing at the base.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <fstream>

#include "end_to_end_fixture.h"
#include "generator/route_map/route_map.h"

namespace desktop::testing {
namespace {

// A point of the map picture, in pixels, at (`x`, `y`) twips from the left of the map area that shows,
// so that it stands on the visible part of a picture that scrolls.
QPoint OnShownMap(const sortiva::fmQuickMis& w, int x, int y) {
    return {(x - w.picMap.left()) / 15, y / 15};
}

TEST_F(EndToEnd, OnEachOneBaseMapAMissionMadeByMouseIsWrittenInBothModes) {
    sortiva::fmQuickMis& w = openQuickMission();
    std::filesystem::create_directories(sortiva::mainSV().SingleMisDir);
    platform().dispatch([&] {
        w.cboPlyrPlane1.setText("P_51D20NA");
        w.cboAIPlane1.setText("BF_109G6");
    });
    // Should Create Mission warn, the message box is closed so that the click returns, and the test fails.
    std::string warned;
    QTimer closeWarning;
    QObject::connect(&closeWarning, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            warned = box->windowTitle().toStdString() + ": " + box->text().toStdString();
            box->close();
        }
    });
    closeWarning.start(50);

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
            warned.clear();

            click(w.imgCreate);

            EXPECT_EQ(warned, "") << map << " / " << mode->name();
            std::ifstream file(missionFile(), std::ios::binary);
            std::vector<std::string> landings;
            for (std::string line; std::getline(file, line);)
                if (line.starts_with("  LANDING")) landings.push_back(line);
            ASSERT_EQ(landings.size(), 2u) << map << " / " << mode->name();
            EXPECT_EQ(landings[0], landings[1]) << map << ": both sides land at the one base";
            EXPECT_EQ(landings[0].find("_Chief"), std::string::npos) << map;
        }
}

}  // namespace
}  // namespace desktop::testing
