// Skins in the real program: the quick mission's skins saved with a parameter file and read back through
// Qt's own file dialogs, the editor's skins window opened from the All Flights dialog and applied, and the
// full-size previews moved by a fine wheel, Shift and the arrow keys; each preview is grabbed as the user
// sees it.
#include <QFileDialog>
#include <QImage>

#include "end_to_end_fixture.h"
#include "screenshots.h"
#include "skins/fmSkins.h"
#include "skins/full_size_previews.h"
#include "skins/skin_window_setup.h"
#include "support/skin_pictures.h"

namespace desktop::testing {
namespace {

namespace fs = std::filesystem;

class SkinsSavedAndEdited : public EndToEnd {
protected:
    // A double click on a skins window's picture opens its preview modally; `inPreview` runs in it, and
    // the preview is then closed by the window manager.
    template <class Preview>
    void withPreview(const ui::Control& picture, const std::function<void(Preview&, QWidget&)>& inPreview) {
        bool seen = false;
        whenShown(
            [this]() -> QWidget* {
                if (!app().formExists<Preview>()) return nullptr;
                return platform().windowOf(app().formObject<Preview>());
            },
            [&](QWidget& window) {
                seen = true;
                Preview& preview = app().formObject<Preview>();
                ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
                inPreview(preview, window);
                closeFromWindowManager(preview);
            });
        QWidget* image = platform().widgetOf(picture);
        ASSERT_NE(image, nullptr);
        QTest::mouseDClick(image, Qt::LeftButton, {}, image->rect().center());
        ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !app().formExists<Preview>(); }));
    }

    // The preview's picture box moved by the wheel in fine steps and by the keys, then grabbed.
    void movePreview(sortiva::FullSizePreview& preview, QWidget& window, const std::string& shot) {
        QWidget* box = platform().widgetOf(preview.Picture1);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(preview.Picture1.left(), 0);
        // Three fine steps make one notch: the box goes down 300 twips.
        for (int step = 0; step < 3; ++step)
            TurnWheel(box, QPoint(0, 40));
        EXPECT_EQ(preview.Picture1.top(), 300);
        // With Shift a notch moves it sideways; so does a sideways wheel.
        TurnWheel(box, QPoint(0, 120), Qt::ShiftModifier);
        TurnWheel(box, QPoint(120, 0));
        EXPECT_EQ(preview.Picture1.left(), 600);
        // The keys go to the box: Down 80, Shift+Left 160 back (and 160 wider).
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Left, Qt::ShiftModifier);
        QTest::keyClick(box, Qt::Key_Up, Qt::ControlModifier);
        EXPECT_EQ(preview.Picture1.top(), 380);
        EXPECT_EQ(preview.Picture1.left(), 440);
        QTest::qWait(50);
        KeepScreenshot(window, shot);
        // Keypad 5 brings it to the corner.
        QTest::keyClick(box, Qt::Key_5, Qt::KeypadModifier);
        EXPECT_EQ(preview.Picture1.top(), 0);
        EXPECT_EQ(preview.Picture1.left(), 0);
    }
};

TEST_F(SkinsSavedAndEdited, TheQuickMissionsSkinsAreSavedAndReadBackAndPreviewed) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    chooseMap("Crimea");
    platform().dispatch([&] {
        quickMis.cboPlyrPlane1.setText("P_40M");
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    });
    sortiva::fmQuickMisSkins& skins = app().form<sortiva::fmQuickMisSkins>();
    bool seen = false;
    whenShown([&] { return platform().windowOf(skins); },
              [&](QWidget&) {
                  seen = true;
                  click(skins.chkApplyAllSKins);
                  clickRow(skins.filSkins, "Olive Drab.bmp");
                  withPreview<sortiva::fmQMisLargeSkin>(
                      skins.imgSkins, [&](sortiva::fmQMisLargeSkin& preview, QWidget& window) {
                          EXPECT_EQ(window.windowTitle().toStdString(), "Skin File - Full Size Preview");
                          EXPECT_FALSE(preview.Picture1.picture().isNull());
                          movePreview(preview, window, "quick_mission_preview.png");
                      });
                  click(skins.chkMarkings2);
                  click(skins.optIndividual);
                  click(skins.imgClose);
              });
    click(quickMis.imgSkins);
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen && !skins.visible(); }));
    const std::vector<std::string> saved{"True", "False", "True", "True", "Olive Drab.bmp", "Olive Drab.bmp",
                                         "Olive Drab.bmp", "Olive Drab.bmp"};
    ASSERT_EQ(skins.lstSkinPlyr1.items(), saved);

    const fs::path file = simulator.path() / "skins.svt";
    withFileDialog(file, [&] { clickMenu(quickMis, {&quickMis.mnuFile, &quickMis.mnuSave}); });
    ASSERT_TRUE(fs::exists(file));
    platform().dispatch([&] {
        skins.InitialiseSkinLists();
        skins.optAllAircraft.setValue(true);
        skins.optAI2Active.setValue(true);
    });
    withFileDialog(file, [&] { clickMenu(quickMis, {&quickMis.mnuFile, &quickMis.mnuOpen}); });
    EXPECT_EQ(skins.lstSkinPlyr1.items(), saved);
    EXPECT_TRUE(skins.optIndividual.value());
    EXPECT_TRUE(skins.optPlyr1Active.value());
    EXPECT_FALSE(skins.optAI2Active.value());
    EXPECT_EQ(skins.chkMarkings2.value(), 0);
    EXPECT_EQ(skins.chkPln4Skin.value(), 1);
}

TEST_F(SkinsSavedAndEdited, TheEditorsSkinsWindowAppliesAndPreviews) {
    const fs::path folder = sortiva::AircraftSkinFolder("BF_109G6");
    fs::create_directories(folder);
    std::ofstream(folder / "Luftwaffe1.bmp", std::ios::binary) << sortiva::testing::TinyBitmap(0x2080C0, 160);
    std::ofstream(folder / "Winter.bmp", std::ios::binary) << sortiva::testing::TinyBitmap(0xF0F0F0, 160);
    sortiva::fmSortiva& main = app().form<sortiva::fmSortiva>();
    const fs::path mission = placeSingleMission();
    openEditorMission(mission);
    click(main.imgEdSettings);
    sortiva::fmFlightOptions& flights = app().form<sortiva::fmFlightOptions>();
    ASSERT_NE(shownWindow(flights), nullptr);

    click(flights.imgSkins);
    sortiva::fmSkins& skins = app().form<sortiva::fmSkins>();
    QWidget* window = shownWindow(skins);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(skins.optIndividual.value());
    EXPECT_EQ(skins.filSkins.text(), "Luftwaffe1.bmp");
    // Plane 2 picked by a click on its frame beside its boxes, its skin ticked, Winter chosen for it.
    QWidget* frame = platform().widgetOf(skins.fraPlane2);
    QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 6, frame->height() - 6));
    EXPECT_EQ(skins.fraPlane2.foreColor(), sortiva::fmSkins::pickedPlane);
    click(skins.ckkPln2Skin);
    EXPECT_EQ(skins.chkDefault2.value(), 0);
    clickRow(skins.filSkins, "Winter.bmp");
    click(skins.chkMarkings1);
    QTest::qWait(50);
    KeepScreenshot(*window, "editor_skins.png");
    click(skins.imgApply);
    withPreview<sortiva::fmLargeSkin>(skins.imgSkins, [&](sortiva::fmLargeSkin& preview, QWidget& shown) {
        EXPECT_EQ(preview.Picture1.picture(), skins.imgSkins.picture());
        movePreview(preview, shown, "editor_preview.png");
    });
    click(flights.imgSaveMis);
    sortiva::testing::ExpectFileIsGolden(mission, "skins_individual.mis");

    click(skins.imgClose);
    EXPECT_FALSE(app().formExists<sortiva::fmSkins>());
    EXPECT_FALSE(sortiva::mainSV().SkinWindowOpen);
}

}  // namespace
}  // namespace desktop::testing
