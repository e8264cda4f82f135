// The program started for real: every window opens, and a quick mission is made with real clicks.
#include "end_to_end_fixture.h"
#include "generator/dialogs/fmWarn.h"
#include "skins/fmSkins.h"
#include "skins/full_size_previews.h"
#include "targets/fmCarChoice.h"
#include "targets/fmShipAttackAssign.h"
#include "targets/fmShipChoice.h"

namespace desktop::testing {
namespace {

using sortiva::mainSV;

TEST_F(EndToEnd, StartUpShowsTheMainWindowAndEveryWindowOpens) {
    EXPECT_TRUE(mainSV().StartupComplete);
    EXPECT_NE(shownWindow(app().form<sortiva::fmSortiva>()), nullptr);

    open<sortiva::fmQuickMis>();
    openAndClose<sortiva::fmFBDirectory>();
    openAndClose<sortiva::fmAdvanced>();
    openAndClose<sortiva::fmMapList>();
    openAndClose<sortiva::fmMultiSettings>();
    openAndClose<sortiva::fmMisDescription>();
    openAndClose<sortiva::fmFlyableList>();
    openAndClose<sortiva::fmWarn>();
    openAndClose<sortiva::fmQuickMisSkins>();
    openAndClose<sortiva::fmQMisLargeSkin>();
    openAndClose<sortiva::fmSkins>();
    openAndClose<sortiva::fmLargeSkin>();
    openAndClose<sortiva::fmAddOptions>();
    openAndClose<sortiva::fmCarChoice>();
    openAndClose<sortiva::fmShipAttackAssign>();
    openAndClose<sortiva::fmShipChoice>();
    openAndClose<sortiva::fmVarAirbaseOpts>();
    openAndClose<sortiva::fmNavalProperties>();
    openAndClose<sortiva::fmFlightOptions>();
    openAndClose<sortiva::fmFlyable>();
    openAndClose<sortiva::fmCreateSingle>();
    openAndClose<sortiva::fmCreateCoop>();
    openAndClose<sortiva::Form_Mother>();
    openAndClose<sortiva::fmAddAircraft>();
    openAndClose<sortiva::fmSaveAs>();
    openAndClose<sortiva::fmModPropertySetup>();
    openAndClose<sortiva::fmAIFlyables>();
    openAndClose<sortiva::fmTemplateList>();
    openAndClose<sortiva::fmAllPlanes>();
    openAndClose<sortiva::fmKestrix>();
}

// The main window is left out: its close ends the program (program_windows_test.cpp).
TEST_F(EndToEnd, EveryWindowGoesThroughTheWindowManagersCloseAndOpensAgain) {
    using sortiva::fmSortiva;
    // Each form names the outcome expected when the window manager closes it: Hides, IsRefused or
    // Unloads. Every form is then shown again. The quick-mission window is first, so its effect on
    // the main window can be checked right after.
    closeFromWindowManagerAndReopen<sortiva::fmQuickMis>(OnClose::Hides);
    EXPECT_TRUE(app().form<fmSortiva>().visible()) << "the quick-mission window's close brings the main window";
    // The directory window refuses the close, like the description window and fmKestrix further
    // down.
    closeFromWindowManagerAndReopen<sortiva::fmFBDirectory>(OnClose::IsRefused);
    closeFromWindowManagerAndReopen<sortiva::fmAdvanced>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmMapList>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmMultiSettings>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmMisDescription>(OnClose::IsRefused);
    closeFromWindowManagerAndReopen<sortiva::fmFlyableList>(OnClose::Hides);
    // The warning is among the forms that unload on close rather than hide. The file dialogs and
    // skin windows follow the same path.
    closeFromWindowManagerAndReopen<sortiva::fmWarn>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmQuickMisSkins>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmQMisLargeSkin>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmSkins>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmLargeSkin>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmAddOptions>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmCarChoice>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmShipAttackAssign>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmShipChoice>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmVarAirbaseOpts>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmNavalProperties>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmFlightOptions>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmFlyable>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmCreateSingle>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmCreateCoop>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::Form_Mother>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmSaveAs>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmModPropertySetup>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmAIFlyables>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmTemplateList>(OnClose::Hides);
    closeFromWindowManagerAndReopen<sortiva::fmAllPlanes>(OnClose::Unloads);
    closeFromWindowManagerAndReopen<sortiva::fmKestrix>(OnClose::IsRefused);
}

// A quick mission on Crimea with one player plane, one AI plane and a three-point player route.
// Create Mission must write a non-empty mission file and enable Save As, both in the form and in
// its Qt widget.
TEST_F(EndToEnd, CreateMissionWritesTheMissionAndEnablesSaveMission) {
    sortiva::fmQuickMis& quickMis = openQuickMission();
    // windowOf may give null. The next check asks for a window that exists and is hidden, so a
    // missing window fails too.
    QWidget* mainWindow = platform().windowOf(app().form<sortiva::fmSortiva>());
    EXPECT_TRUE(mainWindow && !mainWindow->isVisible()) << "the main window steps aside";
    // The single-mission directory is made before Create. Every test here that creates a mission
    // does the same.
    std::filesystem::create_directories(mainSV().SingleMisDir);
    chooseMap("Crimea");
    // The plane boxes and the route are set directly in one dispatched step. Only the map choice
    // and the Create click go through the mouse here.
    platform().dispatch([&] {
        quickMis.cboPlyrPlane1.setText("P_51D20NA");
        quickMis.cboAIPlane1.setText("BF_109G6");
        layRoute(sortiva::Side::Player, {"10000 20000", "15000 25000", "20000 30000"});
    });
    // These preconditions make the later checks meaningful: no mission file yet, and Save As
    // disabled. If the file already existed, the assertions after Create would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(missionFile()));
    ASSERT_FALSE(quickMis.imgSaveAs.enabled());
    // The Qt widget is checked apart from the form's own flag. The two are separate states that
    // must agree.
    ASSERT_FALSE(platform().widgetOf(quickMis.imgSaveAs)->isEnabled());

    click(quickMis.imgCreate);

    // A zero-byte file would pass the exists check, so its size is checked next as well.
    EXPECT_TRUE(std::filesystem::exists(missionFile()));
    EXPECT_GT(std::filesystem::file_size(missionFile()), 0u);
    // Save As must be enabled only after a mission exists. Both the form and its widget are
    // expected to follow Create.
    EXPECT_TRUE(quickMis.imgSaveAs.enabled());
    EXPECT_TRUE(platform().widgetOf(quickMis.imgSaveAs)->isEnabled()) << "the Qt widget follows";
}

}  // namespace
}  // namespace desktop::testing
