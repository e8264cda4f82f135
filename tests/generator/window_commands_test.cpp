// The quick-mission window's commands: opening it from the main window and closing it again, the
// editor, the attacking side, the option windows, the skins window, the aircraft selector and the menus.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalogues/skin_folders.h"
#include "editor/fmFlightOptions.h"
#include "generator/dialogs/fmAdvanced.h"
#include "generator/dialogs/fmMapList.h"
#include "generator/dialogs/fmMultiSettings.h"
#include "naval/fmNavalProperties.h"
#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/program_paths.h"
#include "skins/fmQuickMisSkins.h"
#include "skins/skin_window_setup.h"
#include "support/mission_program.h"
#include "support/quick_mission_program.h"
#include "targets/fmAddOptions.h"
#include "tools/Form_Mother.h"

namespace sortiva {
namespace {

using testing::Entries;
using testing::MissionProgram;
using testing::QuickMissionProgram;

TEST(QuickMissionWindow, OpensFromTheMainWindowAndClosesBackToIt) {
    // The same open-and-close runs twice: once with the exit image and once with the Close menu.
    for (const bool byMenu : {false, true}) {
        QuickMissionProgram program;
        ui::ScriptedPlatform& platform = program.test.platform();
        fmSortiva& main = app().form<fmSortiva>();
        fmQuickMis& w = program.window();
        ASSERT_TRUE(platform.isShown(main));
        // The program starts with the main window shown and the quick-mission window hidden.
        ASSERT_FALSE(platform.isShown(w));

        // The quick-mission image swaps the two windows.
        main.imgQuickMis.userClick();
        EXPECT_FALSE(platform.isShown(main));
        EXPECT_TRUE(platform.isShown(w));

        // The fleet editor and the point settings close with it; the choices stay for the next time.
        app().form<fmNavalProperties>().show();
        app().form<fmMultiSettings>().show();
        // The hour is set to "06" to show that the choices survive the close.
        w.cboHour.setText("06");
        if (byMenu)
            w.mnuClose.userClick();
        else
            w.imgExit.userClick();
        // byMenu is streamed so a failure names the pass that broke.
        EXPECT_FALSE(platform.isShown(w)) << byMenu;
        EXPECT_FALSE(platform.isShown(app().form<fmNavalProperties>())) << byMenu;
        EXPECT_FALSE(platform.isShown(app().form<fmMultiSettings>())) << byMenu;
        EXPECT_TRUE(platform.isShown(main)) << byMenu;

        // Reopening shows the same window, with its hour still "06".
        main.imgQuickMis.userClick();
        EXPECT_TRUE(platform.isShown(w));
        EXPECT_EQ(w.cboHour.text(), "06");
    }
}

TEST(QuickMissionWindow, TheEditorCommandOpensTheAllFlightsDialogOverTheMainWindow) {
    QuickMissionProgram program;
    ui::ScriptedPlatform& platform = program.test.platform();
    fmQuickMis& w = program.window();
    w.show();
    app().form<fmNavalProperties>().show();
    app().form<fmMultiSettings>().show();
    // The editor image is enabled by hand so that the click acts.
    w.imgEditor.setEnabled(true);
    // The click hides this window and the fleet editor, keeps the point settings, and shows the
    // main window with the all-flights dialog.
    w.imgEditor.userClick();
    EXPECT_FALSE(platform.isShown(w));
    EXPECT_FALSE(platform.isShown(app().form<fmNavalProperties>()));
    EXPECT_TRUE(platform.isShown(app().form<fmMultiSettings>())) << "the point settings stay";
    EXPECT_TRUE(platform.isShown(app().form<fmSortiva>()));
    EXPECT_TRUE(platform.isShown(app().form<fmFlightOptions>()));
}

TEST(QuickMissionWindow, AttackingArmySwitchesTheSideExceptOnDarwin) {
    MissionProgram program;
    fmQuickMis& w = program.window();
    const struct {
        const char* map;
        ui::Colour first, second;
    } cases[] = {{"Crimea", ui::colours::blue, ui::colours::red}, {"Darwin", ui::colours::blue, ui::colours::blue}};
    for (const auto& c : cases) {
        program.chooseMap(c.map);
        w.optIndividual.setValue(true);  // the attack kinds are offered outside Union Waypoints
        w.optGroundAttack.setValue(true);
        // The swatch is set to red first, so each click's result is measured from a known colour.
        w.shpTeam.setFillColor(ui::colours::red);
        w.lblAttackTeam.userClick();
        EXPECT_EQ(w.shpTeam.fillColor(), c.first) << c.map;
        w.lblAttackTeam.userClick();
        EXPECT_EQ(w.shpTeam.fillColor(), c.second) << c.map;
    }
}

TEST(QuickMissionWindow, TheOptionButtonsOpenTheirWindowsModally) {
    MissionProgram program;
    ui::ScriptedPlatform& platform = program.test.platform();
    fmQuickMis& w = program.window();
    program.chooseMap("Crimea");
    w.optIndividual.setValue(true);
    // Each handler hides its form so the modal call returns; modalForms records the forms in the
    // order they opened.
    platform.onModal("fmAddOptions", [](ui::Form& form) { form.hide(); });
    w.imgAddOpts.userClick();
    // Use Advanced is ticked before the Advanced image is clicked, so the click is expected to
    // open fmAdvanced.
    w.chkUseAdvanced.setValue(1);
    platform.onModal("fmAdvanced", [](ui::Form& form) { form.hide(); });
    w.imgAdvanced.userClick();
    EXPECT_EQ(platform.modalForms(), (std::vector<std::string>{"fmAddOptions", "fmAdvanced"}));
}

// The additional options have no closing command of their own: the title bar's close hides them, and the
// boxes ticked there stand for Create Mission.
TEST(QuickMissionWindow, TheAdditionalOptionsClosedByTheTitleBarKeepTheirBoxes) {
    MissionProgram program;
    fmQuickMis& w = program.window();
    program.chooseMap("Crimea");
    w.optIndividual.setValue(true);
    w.chkAirbase.setValue(1);
    fmAddOptions& options = app().form<fmAddOptions>();
    // The handler ticks a box and then closes through the title bar while the window is modal.
    program.test.platform().onModal("fmAddOptions", [&](ui::Form&) {
        options.chkAABlue.userClick();
        options.userClose();
    });
    w.imgAddOpts.userClick();
    EXPECT_EQ(program.test.platform().modalForms(), std::vector<std::string>{"fmAddOptions"});
    // The window is hidden, not unloaded, so app().form gives back the same object with its tick.
    EXPECT_FALSE(options.isUnloaded());
    EXPECT_FALSE(program.test.platform().isShown(options));
    EXPECT_EQ(&app().form<fmAddOptions>(), &options);
    EXPECT_TRUE(options.chkAABlue.ticked());
}

TEST(QuickMissionWindow, MenusOfLaterCommandsAreDisabled) {
    QuickMissionProgram program;
    fmQuickMis& w = program.window();
    // Only the template-properties menu is disabled; the eight entries listed below are enabled.
    EXPECT_FALSE(w.mnuTemplateProps.enabled());
    for (const ui::Menu* entry : {&w.mnuClose, &w.mnuSelector, &w.mnuAIFlyable, &w.mnuLookForMods, &w.mnuSave, &w.mnuOpen,
                                  &w.mnuSampleFiles, &w.mnuImpTmplate})
        EXPECT_TRUE(entry->enabled()) << entry->name();
}

TEST(QuickMissionWindow, TheAircraftSelectorNeedsTheCatalogueOfTheLanguage) {
    QuickMissionProgram program;
    ui::ScriptedPlatform& platform = program.test.platform();
    fmQuickMis& w = program.window();
    const std::string english = ProgramPath("SVAircraftStructure.txt");
    const std::string french = ProgramPath("SVAircraftStructure_Fr.txt");
    // Both catalogues are removed, so the first click reports the English file.
    std::filesystem::remove(english);
    std::filesystem::remove(french);

    platform.clearMessages();
    w.mnuSelector.userClick();
    ASSERT_EQ(platform.messages().size(), 1u);
    EXPECT_EQ(platform.messages()[0].request.title, "File Missing");
    // The message joins its two sentences with "\r" and names the full path.
    EXPECT_EQ(platform.messages()[0].request.text,
              "The file " + english + " could not be found.\rThe aircraft selector tool can't operate without this file!");

    // A one-line English catalogue now exists, but language index 1 makes the selector ask for the
    // _Fr file instead.
    std::ofstream(english) << "P_51D20NA,Yes,1944,Allied,USA,Yes,No,No,No,No,No,No\r\n";
    SetLanguageIndex(1);
    platform.clearMessages();
    w.mnuSelector.userClick();
    ASSERT_EQ(platform.messages().size(), 1u) << "the French catalogue is missing";
    EXPECT_EQ(platform.messages()[0].request.text,
              "The file " + french + " could not be found.\rThe aircraft selector tool can't operate without this file!");

    // With index 0 the English file is found, so the selector opens Form_Mother modally and shows
    // no message.
    SetLanguageIndex(0);
    platform.clearMessages();
    platform.onModal("Form_Mother", [](ui::Form& form) { form.hide(); });
    w.mnuSelector.userClick();
    EXPECT_TRUE(platform.messages().empty());
    EXPECT_EQ(platform.modalForms(), std::vector<std::string>{"Form_Mother"});
}

// The skins window: the skin folder of P_51D20NA holds two pictures and a text file.
struct SkinsProgram : MissionProgram {
    // Player group 1 flies P_51D20NA. Its skin folder is created under SkinsDir with two pictures,
    // one with a capitalised extension, and a text file.
    SkinsProgram() {
        window().cboPlyrPlane1.setText("P_51D20NA");
        folder = std::filesystem::path(mainSV().SkinsDir) / GetSkinFolderName("P_51D20NA");
        std::filesystem::create_directories(folder);
        for (const char* file : {"b.BMP", "a.bmp", "notes.txt"})
            std::ofstream(folder / file) << "x";
    }
    // This always returns the application's single skins form, so tests can read it after a
    // command has used it.
    fmQuickMisSkins& skins() { return app().form<fmQuickMisSkins>(); }
    std::filesystem::path folder;
};

TEST(QuickMissionSkins, TheSkinsButtonFillsThePlaneNamesAndOpensTheFolderOfTheActiveGroup) {
    SkinsProgram program;
    ui::ScriptedPlatform& platform = program.test.platform();
    fmQuickMis& w = program.window();
    // AI group 3 gets an aircraft, so its label on the skins window can be checked.
    w.cboAIPlane3.setText("BF_109G6");
    platform.onModal("fmQuickMisSkins", [](ui::Form& form) { form.hide(); });
    w.imgSkins.userClick();
    fmQuickMisSkins& skins = program.skins();
    EXPECT_EQ(platform.modalForms(), std::vector<std::string>{"fmQuickMisSkins"});
    // Shown, the window takes its own caption over the one Skins... gave it.
    EXPECT_EQ(skins.caption(), "Quick Mission Skin Selection");
    // Only the .bmp files are listed, whatever the case of their extension, with a.bmp before
    // b.BMP.
    EXPECT_EQ(Entries(skins.filSkins), (std::vector<std::string>{"a.bmp", "b.BMP"}));
    EXPECT_EQ(skins.lblPlyrPlane1.caption(), "P_51D20NA");
    EXPECT_EQ(skins.lblAIPlane3.caption(), "BF_109G6");
    // A found folder leaves the tooltip empty.
    EXPECT_EQ(w.imgSkins.toolTipText(), "");
    EXPECT_TRUE(skins.lblNoSkin.visible() && !skins.imgSkins.visible()) << "no skin chosen for the group";

    // A group whose skins are chosen, with a file selected: the preview in place of the note.
    skins.filSkins.setListIndex(0);
    // a.bmp is stored at entry 4 of the first player group's skin list; the second Skins click
    // reads this as a chosen skin.
    skins.lstSkinPlyr1.setList(4, "a.bmp");
    // The handler is registered again for the second modal showing.
    platform.onModal("fmQuickMisSkins", [](ui::Form& form) { form.hide(); });
    w.imgSkins.userClick();
    EXPECT_TRUE(skins.imgSkins.visible() && !skins.lblNoSkin.visible());
}

TEST(QuickMissionSkins, AnAircraftWithoutASkinFolderOnlyGetsTheTooltip) {
    SkinsProgram program;
    fmQuickMis& w = program.window();
    program.skins().optPlyr1Active.setValue(false);  // no active group: the aircraft is empty
    // No group is active, so the aircraft name is empty and no folder is found. The tooltip ends
    // with that empty name, and the window is not shown.
    SetupSkinWindow(w);
    EXPECT_EQ(w.imgSkins.toolTipText(), "Skin directory not found for ");
    EXPECT_TRUE(program.test.platform().modalForms().empty());
}

TEST(QuickMissionSkins, AMissingFolderKeepsTheListWhereItWasAndAShownWindowIsNotShownAgain) {
    SkinsProgram program;
    ui::ScriptedPlatform& platform = program.test.platform();
    fmQuickMis& w = program.window();
    fmQuickMisSkins& skins = program.skins();
    platform.onModal("fmQuickMisSkins", [](ui::Form& form) { form.hide(); });
    SetupSkinWindow(w);
    // The folder listed after the first setup is kept, to compare against after the failed lookup.
    const std::string shownFolder = skins.filSkins.path();

    w.cboPlyrPlane1.setText("BF_109G6");
    // BF_109G6's folder is removed, so the second setup finds no folder for the new aircraft.
    std::filesystem::remove_all(std::filesystem::path(mainSV().SkinsDir) / GetSkinFolderName("BF_109G6"));
    platform.onModal("fmQuickMisSkins", [](ui::Form& form) { form.hide(); });
    SetupSkinWindow(w);
    // The list stays on the earlier folder, yet the window is still shown modally, which makes two
    // modal showings.
    EXPECT_EQ(skins.filSkins.path(), shownFolder);
    EXPECT_EQ(skins.caption(), "Quick Mission Skin Selection");
    EXPECT_EQ(platform.modalForms().size(), 2u);

    // The window is already shown, so the next setup only re-captions it after the aircraft.
    skins.show();
    SetupSkinWindow(w);
    EXPECT_EQ(platform.modalForms().size(), 2u);
    EXPECT_EQ(skins.caption(), "Select Desired BF_109G6 Skin") << "captioned after the aircraft, not shown again";
}

TEST(QuickMissionSkins, TheTitleBarsCloseHidesTheWindowAndKeepsItsSkinLists) {
    SkinsProgram program;
    fmQuickMisSkins& skins = program.skins();
    skins.show();
    skins.lstSkinPlyr1.setList(4, "a.bmp");
    // The title bar's close hides the window but does not unload it, so its skin lists survive.
    skins.userClose();
    EXPECT_FALSE(program.test.platform().isShown(skins));
    EXPECT_FALSE(skins.isUnloaded());
    EXPECT_EQ(program.skins().lstSkinPlyr1.list(4), "a.bmp");
}

}  // namespace
}  // namespace sortiva
