// The mission editor on the desktop: a mission chosen in Qt's open dialog, edited in the main window's
// lists, applied and saved as a new mission through its title dialog, all with real mouse clicks.
#include "editor/editor_fixtures.h"
#include "end_to_end_fixture.h"

namespace desktop::testing {
namespace {

using sortiva::mainSV;
namespace fs = std::filesystem;

TEST_F(EndToEnd, AMissionIsOpenedEditedAppliedAndSavedWithTheMouse) {
    sortiva::fmSortiva& main = app().form<sortiva::fmSortiva>();
    const fs::path mission = simulator.path() / "Missions/Single/DE/single.mis";
    // std::filesystem::copy_file throws by default when the target exists, so the mission must not
    // already be in the simulator's folder.
    fs::copy_file(sortiva::testing::EditorFixture("single.mis"), mission);
    fs::copy_file(sortiva::testing::EditorFixture("single.properties"),
                  mission.parent_path() / "single.properties");
    // Save As writes one folder above the single-mission folder, so that folder must exist before
    // the title dialog saves there.
    const fs::path saveFolder = fs::path(mainSV().SingleMisDir).parent_path();
    fs::create_directories(saveFolder);
    // Apply starts disabled because no mission is open yet.
    ASSERT_FALSE(platform().widgetOf(main.imgApply)->isEnabled());

    // Goes through Qt's own open dialog; a dialog that never shows fails the test.
    openEditorMission(mission);
    ASSERT_EQ(main.editorStore.misPath, mission.string());
    EXPECT_EQ(main.lblMap.caption(), "Map: Moscow Summer");
    EXPECT_TRUE(platform().widgetOf(main.imgApply)->isEnabled()) << "the Qt widget follows";
    EXPECT_TRUE(platform().widgetOf(main.imgSaveSingle)->isVisible());

    chooseEntry(main.cboHour, "07");
    chooseEntry(main.cboMins, "45");
    chooseEntry(main.cboWeather, "Blind");
    chooseEntry(main.cboCloudHeight, "800.0");
    // These lists show only when the mouse moves onto their label, so the label overload points at
    // it first.
    chooseEntry(main.lblPlanes, main.cboPlanes, "2");
    chooseEntry(main.lblFlightPos, main.cboFlightPos, "Leader");
    chooseEntry(main.lblSkill, main.cboSkill, "Ace");
    chooseEntry(main.lblFuel, main.cboFuel, "75%");
    chooseEntry(main.lblAircraft, main.cboAircraft, "I_250 (MiG-13)");
    EXPECT_EQ(main.lblAircraft.caption(), "Aircraft: I_250 (MiG-13)");
    EXPECT_FALSE(platform().widgetOf(main.cboAircraft)->isVisible()) << "a choice hides its list";

    click(main.imgApply);
    // Apply rewrites the opened mission in place, so the copied file itself is compared with the
    // golden one.
    sortiva::testing::ExpectFileIsGolden(mission, "single_apply_edit.mis");
    EXPECT_EQ(main.lblMisRewrite.caption(), "Mission file has been updated.");
    // Waits up to 7000 ms for a note that clears after five seconds, which leaves a margin.
    EXPECT_TRUE(QTest::qWaitFor([&] { return main.lblMisRewrite.caption().empty(); }, 7000))
        << "the note goes after five seconds";

    saveThroughTitleDialog<sortiva::fmCreateSingle>(main.imgSaveSingle, "Raid");
    // The saved mission must equal the applied one byte for byte, under the new name.
    EXPECT_EQ(sortiva::testing::FileBytes(saveFolder / "Raid.Mis"),
              sortiva::testing::EditorGolden("single_apply_edit.mis"));
    const std::string props = sortiva::testing::FileBytes(saveFolder / "Raid.properties");
    EXPECT_TRUE(props.starts_with(" Name Raid\r\n Short Two schw")) << props;
    // Passes when the dialog no longer exists, or when it exists but is hidden.
    EXPECT_FALSE(app().formExists<sortiva::fmCreateSingle>() &&
                 app().formObject<sortiva::fmCreateSingle>().visible())
        << "Close unloads the dialog";
}

}  // namespace
}  // namespace desktop::testing
