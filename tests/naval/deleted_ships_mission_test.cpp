// Ships added to and deleted from the player's fleet in the fleet editor, its route laid with the mouse on
// the route map, and the chiefs of the mission's assembly.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/text_file.h"
#include "fleet_gestures.h"
#include "generator/route_map/route_map_program.h"
#include "naval/fmNavalProperties.h"
#include "shell/main_sv.h"
#include "support/list_entries.h"
#include "ui/picture.h"

namespace sortiva {
namespace {

using testing::Point;
using Lines = std::vector<std::string>;

// A water mask that is water everywhere.
class OpenSea : public ui::PictureData {
public:
    int widthPixels() const override { return 1000; }
    int heightPixels() const override { return 1000; }
    ui::Colour pixel(int, int) const override { return 0; }
    const std::string& source() const override { return source_; }

private:
    std::string source_ = "open sea";
};

// The chief lines of the mission's [Chiefs] section that name a ship.
Lines ShipChiefs(const Lines& mission) {
    Lines chiefs;
    bool inChiefs = false;
    for (const std::string& line : mission) {
        if (line.starts_with("[")) inChiefs = line == "[Chiefs]";
        if (inChiefs && line.find("_Chief Ships.") != std::string::npos) chiefs.push_back(line);
    }
    return chiefs;
}

TEST(FleetMission, TheChiefsAreTheShipsLeftAfterDeletions) {
    testing::RouteMapProgram program;
    fmQuickMis& w = program.window();
    std::filesystem::create_directories(mainSV().SingleMisDir);
    program.chooseMap("Okinawa");
    w.picNavSup.setPicture(ui::Picture(std::make_shared<OpenSea>()));
    w.cboPlyrArmy.setText("USA");

    // In Multiple Waypoints, the player's and the AI's routes, then the player's fleet route, each ended
    // with Shift.
    program.multipleRoute(ui::LeftButton, {{2000, 6000}, {6000, 2000}});
    program.multipleRoute(ui::RightButton, {{6500, 6000}, {2500, 2500}});
    w.chkNaval.setValue(1);
    for (const Point p : {Point{1500, 3000}, Point{3000, 4000}})
        program.press(ui::LeftButton, p);
    program.press(ui::LeftButton, {3500, 2000}, ui::ShiftKey);
    ASSERT_EQ(w.lstNavalX.listCount(), 2);

    // Properties... of the fleet's menu opens the editor on the player's Allied fleet.
    program.test.platform().choosePopupEntry("mnuProperties");
    program.map().userMouseMove(ui::NoButton, 0, 1500, 3000);
    program.map().userMouseDown(ui::RightButton, 0, 1500, 3000);
    program.map().userMouseUp(ui::RightButton, 0, 1500, 3000, true);
    fmNavalProperties& editor = program.test.app().form<fmNavalProperties>();
    ASSERT_TRUE(editor.PlayerFleetShown());
    ASSERT_EQ(editor.ShownFleetArmy(), Army::Allied);

    int x = 9000;
    for (const char* type : {"Ward DD139", "Aurora", "Kidd DD661", "Trawl"})
        testing::AddShip(editor, type, float(x += 400), 5000);
    testing::DeleteShip(editor, 1);  // Ward
    testing::DeleteShip(editor, 2);  // Kidd, ship 3 before the first deletion
    ASSERT_EQ(testing::Entries(editor.lstAlliedNavalProp),
              (Lines{"USSCVGeneric 8570 4880 1", "Aurora 9800 5000 1", "Tral 10600 5000 1"}));

    // Create Mission names the ships that are left, each sailing its road.
    w.imgCreate.userClick();
    EXPECT_TRUE(program.test.platform().messages().empty());
    const auto mission = core::readLines((std::filesystem::path(mainSV().SingleMisDir) / "SortivaQuick.mis").string());
    ASSERT_TRUE(mission);
    EXPECT_EQ(ShipChiefs(*mission),
              (Lines{"  100_Chief Ships.USSCVGeneric 1 0 1 33", "  101_Chief Ships.Aurora 1 0 1 33",
                     "  102_Chief Ships.Tral 1 0 1 33"}));
    for (const char* road : {"[100_Chief_Road]", "[101_Chief_Road]", "[102_Chief_Road]"})
        EXPECT_NE(std::find(mission->begin(), mission->end(), road), mission->end()) << road;
    EXPECT_EQ(std::find(mission->begin(), mission->end(), "[103_Chief_Road]"), mission->end());
}

}  // namespace
}  // namespace sortiva
