// The quick-mission skins window in the real program: a skin file picked in its list with the mouse, the
// preview, a plane frame clicked outside its boxes, and the skin line that Create Mission writes.
#include <QListWidget>

#include "core/text_file.h"
#include "end_to_end_fixture.h"
#include "skins/fmQuickMisSkins.h"
#include "support/mission_file_check.h"

namespace desktop::testing {
namespace {

using sortiva::mainSV;

TEST_F(EndToEnd, ASkinPickedInTheSkinsWindowReachesTheMission) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    std::filesystem::create_directories(mainSV().SingleMisDir);
    chooseMap("Crimea");
    platform().dispatch([&] {
        quickMis.optIndividual.setValue(true);
        quickMis.cboPlyrPlane1.setText("P_40M");
        quickMis.cboAIPlane1.setText("FW_190A8");
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
        layRoute(sortiva::Side::AI, {"30000 20000", "35000 25000", "40000 30000"});
    });

    sortiva::fmQuickMisSkins& skins = app().form<sortiva::fmQuickMisSkins>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(skins); },
              [&](QWidget& window) {
                  seen = true;
                  EXPECT_EQ(window.windowTitle().toStdString(), "Quick Mission Skin Selection");
                  click(skins.optPlyr1Active);
                  click(skins.chkApplyAllSKins);
                  clickRow(skins.filSkins, "Olive Drab.bmp");
                  EXPECT_EQ(skins.filSkins.text(), "Olive Drab.bmp");
                  EXPECT_TRUE(platform().widgetOf(skins.imgSkins)->isVisible());
                  EXPECT_FALSE(platform().widgetOf(skins.lblNoSkin)->isVisible());

                  // Plane 2 chosen by a click on its frame beside its boxes, in Individual Skins mode.
                  click(skins.optIndividual);
                  QWidget* frame = platform().widgetOf(skins.fraPlane2);
                  QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 6, frame->height() - 6));
                  EXPECT_EQ(skins.HighlightedPlane(), 2);
                  click(skins.imgClose);
              });
    click(quickMis.imgSkins);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !skins.visible(); }));
    EXPECT_EQ(skins.lstSkinPlyr1.list(4), "Olive Drab.bmp");

    click(quickMis.imgCreate);
    const auto lines = sortiva::core::readLines(missionFile().string());
    ASSERT_TRUE(lines);
    EXPECT_NE(std::find(lines->begin(), lines->end(), "  skin0 Olive Drab.bmp"), lines->end());
    EXPECT_NE(std::find(lines->begin(), lines->end(), "  skin3 Olive Drab.bmp"), lines->end());
    EXPECT_EQ(sortiva::testing::MissionFileFaults(*lines, sortiva::testing::CatalogueLoadouts),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace desktop::testing
