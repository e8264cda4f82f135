// A whole mission made with the mouse and the keyboard in the real program: a map chosen in the map list,
// a player and an AI route clicked on the map, the aircraft chosen, Create Mission, then Save Mission
// with a typed title. The saved files are compared byte for byte with a reviewed pair.
#include <QLineEdit>
#include <fstream>
#include <iterator>

#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Golden(const char* name) {
    return fs::path(SORTIVA_SOURCE_DIR) / "tests/fixtures/save_mission" / name;
}

TEST_F(EndToEnd, MissionMadeByMouseIsSavedUnderItsTitle) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    fs::create_directories(sortiva::mainSV().SingleMisDir);
    chooseMap("Crimea");
    click(quickMis.optIndividual);
    ASSERT_TRUE(quickMis.optIndividual.value());

    // The player's route with the left button, the AI's with the right, two clicks each.
    clickOnMap(Qt::LeftButton, {QPoint(60, 150), QPoint(300, 400)});
    clickOnMap(Qt::RightButton, {QPoint(420, 120), QPoint(200, 300)});
    ASSERT_EQ(quickMis.lstFlyPnts.listCount(), 3);
    ASSERT_EQ(quickMis.lstFlyPntsAI.listCount(), 3);

    chooseEntry(quickMis.cboPlyrPlane1, "P_51D20NA");
    chooseEntry(quickMis.cboAIPlane1, "BF_109G6");

    click(quickMis.imgCreate);
    ASSERT_TRUE(fs::exists(missionFile()));
    ASSERT_TRUE(quickMis.imgSaveAs.enabled());

    // Save Mission: the title typed into the dialog's box, Save Mission and Close clicked.
    std::string status;
    whenShown([this]() -> QWidget* {
        if (!app().formExists<sortiva::fmSaveAs>()) return nullptr;
        return platform().windowOf(app().formObject<sortiva::fmSaveAs>());
    },
              [this, &status](QWidget& window) {
                  // A fixed dialog: no minimise or maximise box.
                  EXPECT_FALSE(window.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
                  sortiva::fmSaveAs& dialog = app().form<sortiva::fmSaveAs>();
                  auto* box = qobject_cast<QLineEdit*>(platform().widgetOf(dialog.txtMissionName));
                  ASSERT_NE(box, nullptr);
                  QTest::mouseClick(box, Qt::LeftButton);
                  QTest::keyClicks(box, "Crimea Sweep");
                  click(dialog.imgCreate);
                  status = dialog.lblMissionName.caption();
                  click(dialog.imgCancel);
              });
    click(quickMis.imgSaveAs);

    EXPECT_EQ(status, "Enter Mission Title - File Saved.");
    const fs::path folder = sortiva::mainSV().SingleMisDir;
    EXPECT_EQ(Bytes(folder / "Crimea Sweep.mis"), Bytes(Golden("Crimea Sweep.mis")));
    EXPECT_EQ(Bytes(folder / "Crimea Sweep.properties"), Bytes(Golden("Crimea Sweep.properties")));
}

}  // namespace
}  // namespace desktop::testing
