/*
 * Runs the program's Main against a TestApp and a SampleSimulator folder to check start-up:
 * reading FBPath.txt, asking for the simulator folders through fmFBDirectory, preparing the main
 * window, the quick-mission window and the high-density pictures, then launching and command-line
 * handling. Each case builds a fresh TestApp, writes files into its program folder and calls Main,
 * which either returns with the main window shown or throws ui::ProgramEnd. Modal dialogs are
 * answered by handlers registered with onModal before Main runs. Messages, modal forms and started
 * programs are read back from the test platform afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>

#include "generator/dialogs/fmAdvanced.h"
#include "generator/dialogs/fmMisDescription.h"
#include "generator/quick_mission_window/fmQuickMis.h"
#include "naval/fmNavalProperties.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TestApp;
namespace fs = std::filesystem;

// Looks up the fmSortiva form through app(), so it refers to the main window of whichever TestApp
// is alive.
fmSortiva& mainWindow() {
    return app().form<fmSortiva>();
}

// Returns the request of the index-th message box shown. at() throws when fewer were shown, so
// callers assert the count first when it matters.
const ui::MessageBoxRequest& message(TestApp& test, std::size_t index) {
    return test.platform().messages().at(index).request;
}

// Answers the modal fmFBDirectory by clicking imgExit, cancelling the folder request, which the
// tests expect to end the program.
void cancelFolderDialog(TestApp& test) {
    test.platform().onModal("fmFBDirectory",
                            [](ui::Form& form) { static_cast<fmFBDirectory&>(form).imgExit.userClick(); });
}

// Answers the folder dialog by typing folder into txtDirectory and clicking imgApply. The folder
// is captured by value because the handler runs later, inside Main.
void applyFolderDialog(TestApp& test, const std::string& folder) {
    test.platform().onModal("fmFBDirectory", [folder](ui::Form& form) {
        auto& dialog = static_cast<fmFBDirectory&>(form);
        dialog.txtDirectory.setText(folder);
        dialog.imgApply.userClick();
    });
}

TEST(StartUp, WithoutTheFolderFileItSaysSoAndEnds) {
    // Runs once in English and once with Language|1 in Sortiva.ini, which switches the warning to
    // string table texts.
    for (const bool french : {false, true}) {
        TestApp test;
        if (french) test.programFolder().write("Sortiva.ini", "Language|1\r\n");
        // No FBPath.txt was written, so Main shows one warning and ends by throwing
        // ui::ProgramEnd.
        EXPECT_THROW(Main(), ui::ProgramEnd);

        ASSERT_EQ(test.platform().messages().size(), 1u);
        const ui::MessageBoxRequest& shown = message(test, 0);
        const std::string folder = test.programFolder().text();
        EXPECT_EQ(shown.icon, ui::MessageIcon::Warning);
        if (french) {
            EXPECT_EQ(shown.title, app().strings().text(5932));
            // Only the start of the French text is compared with the table entry, since the rest
            // carries the folder.
            EXPECT_EQ(shown.text.substr(0, app().strings().text(5876).size()), app().strings().text(5876));
        } else {
            EXPECT_EQ(shown.title, "Sortiva Operation Error");
            EXPECT_EQ(shown.text,
                      "Sorry, the Sortiva required support file \"" + folder +
                          "/FBPath.txt\" cannot be found.\rSortiva cannot continue without this "
                          "support file.\r\rPlease try reinstalling Sortiva to remedy this problem, or "
                          "place a blank text file named \"FBPath.txt\" into the \"" +
                          folder + "\" folder.");
        }
        // In either language the program folder appears quoted in the text.
        EXPECT_NE(shown.text.find("\"" + folder + "\""), std::string::npos);
        EXPECT_TRUE(test.platform().quitCalled());
        EXPECT_TRUE(test.platform().modalForms().empty());
        // Nothing was created: the program ended before anything else of the start-up ran.
        EXPECT_FALSE(fs::exists(test.programFolder().path() / "Saved Sortiva Files"));
        EXPECT_FALSE(app().formExists<fmQuickMis>());
    }
}

TEST(StartUp, AnEmptyFolderFileAsksForTheFoldersAndCancelEnds) {
    TestApp test;
    // An empty FBPath.txt exists, so the program asks for the folders instead of ending at once.
    test.programFolder().write("FBPath.txt", "");
    cancelFolderDialog(test);
    EXPECT_THROW(Main(), ui::ProgramEnd);

    ASSERT_EQ(test.platform().messages().size(), 1u);
    EXPECT_EQ(message(test, 0).title, "Need IL-2 1946 Location.");
    EXPECT_EQ(message(test, 0).text,
              "Sortiva needs to know where the \"IL-2 1946\" folders are located.\rPlease either key in the "
              "folder locations or browse using the directory list after closing this message.");
    EXPECT_EQ(message(test, 0).icon, ui::MessageIcon::Information);
    EXPECT_EQ(test.platform().modalForms(), std::vector<std::string>{"fmFBDirectory"});
    // In English the dialog's language frame is visible; the French case below expects it hidden.
    EXPECT_TRUE(app().formObject<fmFBDirectory>().fraLanguage.visible());
    // Cancelling leaves the folder file as it was.
    EXPECT_EQ(test.programFolder().read("FBPath.txt"), "");
}

TEST(StartUp, InFrenchTheFolderRequestIsFrenchAndTheInstallationChoiceHidden) {
    TestApp test;
    test.programFolder().write("FBPath.txt", "");
    test.programFolder().write("Sortiva.ini", "Language|1\r\n");
    cancelFolderDialog(test);
    EXPECT_THROW(Main(), ui::ProgramEnd);

    const StringTable& strings = app().strings();
    // The French title and text are assembled from string table entries plus punctuation, so the
    // expected values are built the same way.
    EXPECT_EQ(message(test, 0).title, strings.text(5933) + ".");
    EXPECT_EQ(message(test, 0).text, strings.text(5882) + " \"" + strings.text(5883) + "\" " +
                                         strings.text(5884) + ".\r" + strings.text(5885) + ".");
    const fmFBDirectory& dialog = app().formObject<fmFBDirectory>();
    EXPECT_FALSE(dialog.fraLanguage.visible());
    EXPECT_EQ(dialog.caption(), strings.text(5100));
}

TEST(StartUp, AFolderFileShortOfFourLinesIsAskedForAgainButKeptUntilApply) {
    SampleSimulator sim;
    // Only three folder lines, one short of the four that start-up reads.
    const std::string threeLines =
        "C:\\IL2\\\r\nC:\\IL2\\Missions\\Single\\NN\\Sortiva\\\r\nC:\\IL2\\coop\\\r\n";
    {
        TestApp test;
        test.programFolder().write("FBPath.txt", threeLines);
        cancelFolderDialog(test);
        EXPECT_THROW(Main(), ui::ProgramEnd);
        EXPECT_EQ(message(test, 0).title, "Need IL-2 1946 Location.");
        // After cancelling, the incomplete file is still there exactly as written.
        EXPECT_EQ(test.programFolder().read("FBPath.txt"), threeLines);
    }
    TestApp test;
    test.programFolder().write("FBPath.txt", threeLines);
    // Applying the simulator's folder lets start-up continue. FBPath.txt is then rewritten with
    // the four lines sim.fbPathFile() gives.
    applyFolderDialog(test, sim.path().string());
    Main();
    EXPECT_EQ(test.programFolder().read("FBPath.txt"), sim.fbPathFile());
    EXPECT_EQ(mainSV().FBPath, sim.folder());
    EXPECT_TRUE(test.platform().isShown(mainWindow()));
    EXPECT_TRUE(mainSV().StartupComplete);
}

TEST(StartUp, FolderLinesThatAreNoAbsoluteFoldersAreAskedForAgain) {
    SampleSimulator sim;
    const std::string f = sim.folder();
    // Each file fails on at least one line: four blank lines, relative folders, a tab inside the
    // third folder, or a blank before the first.
    const std::string refused[] = {
        "\r\n\r\n\r\n\r\n",                                                       // four blank lines
        " \r\nMissions/Single/NN/Sortiva/\r\nMissions/Net/coop/\r\nSkins/\r\n",  // relative folders
        f + "\r\n" + f + "Missions/Single/NN/Sortiva/\r\n" + f + "co\top/\r\n" + f + "Skins/\r\n",
        // A blank before a folder makes it relative.
        " " + f + "\r\n" + f + "Missions/Single/NN/Sortiva/\r\n" + f + "coop/\r\n" + f + "Skins/\r\n",
    };
    for (const std::string& file : refused) {
        TestApp test;
        test.programFolder().write("FBPath.txt", file);
        cancelFolderDialog(test);
        EXPECT_THROW(Main(), ui::ProgramEnd) << file;
        EXPECT_EQ(message(test, 0).title, "Need IL-2 1946 Location.") << file;
        // FBPath stays empty, so nothing from a refused file is kept.
        EXPECT_EQ(mainSV().FBPath, "") << file;
    }
}

TEST(StartUp, AFolderFileWithAByteOrderMarkOrLoneCrLineEndsGivesItsFolders) {
    SampleSimulator sim;
    const std::string f = sim.folder();
    // The four folders expected, in the file's order: simulator, single missions, co-op missions
    // and skins.
    const std::string lines[] = {f, f + "Missions/Single/NN/Sortiva/", f + "Missions/Net/coop/Sortiva/",
                                 f + "PaintSchemes/Skins/"};
    // One file starts with the UTF-8 byte order mark before the usual lines. The other ends each
    // line with a lone carriage return instead of CR LF.
    const std::string files[] = {
        "\xEF\xBB\xBF" + sim.fbPathFile(),
        lines[0] + "\r" + lines[1] + "\r" + lines[2] + "\r" + lines[3] + "\r",
    };
    for (const std::string& file : files) {
        TestApp test;
        test.programFolder().write("FBPath.txt", file);
        Main();
        // Both files read without trouble, so no folder dialog comes up.
        EXPECT_TRUE(test.platform().modalForms().empty());
        EXPECT_EQ(mainSV().FBPath, lines[0]);
        EXPECT_EQ(mainSV().SingleMisDir, lines[1]);
        EXPECT_EQ(mainSV().CoopMisDir, lines[2]);
        EXPECT_EQ(mainSV().SkinsDir, lines[3]);
    }
}

TEST(StartUp, AGoodFolderFileGivesTheFourFoldersAndPreparesTheSimulator) {
    SampleSimulator sim;
    TestApp test;
    // A fifth line is not read.
    test.programFolder().write("FBPath.txt", sim.fbPathFile() + "ignored\r\n");
    // A background.tga in the program folder is copied into the simulator's single-mission folder
    // and compared byte for byte below.
    test.programFolder().write("background.tga", "our picture");
    Main();

    const MainSV& sv = mainSV();
    EXPECT_EQ(sv.FBPath, sim.folder());
    EXPECT_EQ(sv.SingleMisDir, sim.folder() + "Missions/Single/NN/Sortiva/");
    EXPECT_EQ(sv.CoopMisDir, sim.folder() + "Missions/Net/coop/Sortiva/");
    EXPECT_EQ(sv.SkinsDir, sim.folder() + "PaintSchemes/Skins/");
    // A good folder file gives a start-up with no message and no modal dialog.
    EXPECT_TRUE(test.platform().messages().empty());
    EXPECT_TRUE(test.platform().modalForms().empty());
    EXPECT_TRUE(test.platform().isShown(mainWindow()));

    // The program's folder, the simulator's mission folders, skin folders and background.
    EXPECT_TRUE(fs::is_directory(test.programFolder().path() / "Saved Sortiva Files"));
    EXPECT_TRUE(sim.exists("Missions/Single/NN/Sortiva"));
    EXPECT_TRUE(sim.exists("Missions/Net/coop/Sortiva"));
    // Each skin folder named here must exist under PaintSchemes/Skins after start-up.
    for (const char* name : {"BuffaloMkI", "MustangIII", "P-38L_Late", "TempestMkV", "G4M2E", "MXY-7-11",
                             "Ki-100-I-Ko", "SpitfireMkVc", "SpitfireMkVc4xH", "P-47D", "Yak-7BPF", "Yak-3R"})
        EXPECT_TRUE(fs::is_directory(sim.path() / "PaintSchemes/Skins" / name)) << name;
    std::ifstream tga(sim.path() / "Missions/Single/NN/background.tga", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(tga), {}), "our picture");
    // The .mat file is made next to the copied picture.
    EXPECT_TRUE(sim.exists("Missions/Single/NN/background.mat"));

    const fmSortiva& main = mainWindow();
    // The open-file dialog starts in the simulator's Missions/Single folder, and the launch icon's
    // tool tip names the simulator folder.
    EXPECT_EQ(main.Dialog1.initialFolder, (sim.path() / "Missions" / "Single").string());
    EXPECT_EQ(main.imgStartFB.toolTipText(), sim.folder());
    // No mission is open: the labels of the player's flight read their bare captions, and each list stands
    // beyond its label's bare caption.
    EXPECT_EQ(main.lblWeapons.caption(), "Weapons:");
    EXPECT_EQ(main.lblFlightPos.caption(), "Flight Position:");
    EXPECT_EQ(main.lblSkill.caption(), "AI Skill:");
    EXPECT_EQ(main.lblAircraft.caption(), "Aircraft:");
    // The list's left edge is the label's right edge plus 50.
    EXPECT_EQ(main.cboFlightPos.left(), main.lblFlightPos.left() + main.lblFlightPos.width() + 50);
    EXPECT_EQ(main.lblPlaneLists.caption(), "Plane Lists All");
    EXPECT_EQ(main.cboHour.text(), "12");
    EXPECT_EQ(main.cboCloudHeight.text(), "1000.0");
    EXPECT_EQ(main.cboFuel.text(), "100%");
    EXPECT_EQ(main.cboSkill.text(), "Rookie");  // the translation selects each translated list's first entry
    EXPECT_EQ(sv.AIFleetSpeed, 31);
    EXPECT_EQ(sv.PlyrFleetROF, 33);
    EXPECT_EQ(sv.ActiveFlightList, "Flyable");
    EXPECT_TRUE(sv.StartupComplete);
    // The quick-mission window came up on the way and wrote the default settings file.
    EXPECT_TRUE(app().form<fmQuickMis>().isLoaded());
    EXPECT_EQ(app().form<fmQuickMis>().cboWeather.text(), "Clear");
    // Sortiva.ini was not written before Main, so its presence shows start-up wrote the settings
    // file.
    EXPECT_TRUE(fs::exists(test.programFolder().path() / "Sortiva.ini"));
}

TEST(StartUp, TheQuickMissionWindowComesUpOnceTheFoldersAreKnown) {
    {
        // Its load sees the Pacific Fighters folder: that plane list alone.
        SampleSimulator sim("Pacific Fighters");
        TestApp test;
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        Main();
        const fmQuickMis& quickMission = app().form<fmQuickMis>();
        // Only one plane list is offered, and the main window shows the same choice.
        EXPECT_EQ(quickMission.cboPlaneLists.listCount(), 1);
        EXPECT_EQ(quickMission.cboPlaneLists.text(), "Pacific Fighters");
        EXPECT_EQ(mainWindow().cboPlaneLists.text(), "Pacific Fighters");
        // The file keeps the plane list "All": only the list's choice is "Pacific Fighters".
        EXPECT_EQ(test.programFolder().read("Sortiva.ini").substr(0, 18), "IL2ListRange|All\r\n");
    }
    {
        // In French with the folders known, the quick-mission window's first plane counts bring up the
        // advanced options, whose load translates them: the plane list and the icon sizes are filled in
        // French; the main window is French at the end.
        SampleSimulator sim;
        TestApp test;
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        test.programFolder().write("Sortiva.ini", "Language|1\r\n");
        Main();
        EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.text(), app().strings().text(5482));
        EXPECT_EQ(mainWindow().lnlEnvironment.caption(), app().strings().text(5010));
        // Language|1 leads to a LanguageOffset of 5000.
        EXPECT_EQ(modVar().LanguageOffset, 5000);
        // The settings file is repaired with the values that could be used, in English.
        EXPECT_EQ(test.programFolder().read("Sortiva.ini"),
                  "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|1\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
                  "AllowModContent|0\r\n");
    }
    {
        // In French with an empty folder file, the folder dialog translates itself first.
        SampleSimulator sim;
        TestApp test;
        test.programFolder().write("FBPath.txt", "");
        test.programFolder().write("Sortiva.ini", "Language|1\r\n");
        // The folder dialog is answered with the simulator folder, and the plane list still ends
        // up translated.
        applyFolderDialog(test, sim.path().string());
        Main();
        EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.text(), app().strings().text(5482));
    }
}

TEST(StartUp, TheVersionCaptionCarriesTheModMark) {
    for (const bool mods : {false, true}) {
        SampleSimulator sim;
        TestApp test;
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        if (mods) test.programFolder().write("Sortiva.ini", "AllowModContent|1\r\n");
        Main();
        const std::string caption = mainWindow().lblVersion.caption();
        // Three dot-separated numbers after "v"; with AllowModContent|1 the caption adds " + MOD",
        // and only then do the quick-mission plane lists hold a "Mods" entry.
        EXPECT_TRUE(
            std::regex_match(caption, std::regex(mods ? R"(v\d+\.\d+\.\d+ \+ MOD)" : R"(v\d+\.\d+\.\d+)")))
            << caption;
        EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.findExact("Mods") >= 0, mods);
    }
}

TEST(StartUp, ScreensNotAt96DpiTakeTheHighDensityPictures) {
    for (const bool highDensityFiles : {true, false}) {
        SampleSimulator sim;
        TestApp test;
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        // write returns the file's full path, used below as the expected picture source.
        const fs::path front = test.programFolder().write("Pictures/FrontPage.png", "picture");
        const fs::path icon = test.programFolder().write("Pictures/CornerIcon.png", "picture");
        // The front page picture is registered with the test platform at 742 by 522.
        test.platform().addPicture(front.string(), 742, 522);
        const char* files[] = {"SortivaFrontPage120DPI.jpg", "AttackAssignDPI120.jpg",
                               "NavalPropBkGndDPI120.jpg", "P-40 Description BackgroundDPI120.bmp"};
        if (highDensityFiles)
            for (const char* file : files)
                test.programFolder().write(std::string("120DPI Sup Files/") + file, "picture");
        // 120 pixels per inch is not normal density, so start-up turns to the pictures in "120DPI
        // Sup Files".
        test.platform().pixelsPerInch = 120;
        Main();

        const fmSortiva& main = mainWindow();
        EXPECT_EQ(main.Image3.picture().source(), icon.string());
        if (!highDensityFiles) {
            // Without the high-density files the front page keeps its picture and is scaled by 120
            // / 96 = 1.25. The width 11130 becomes about 13912.5 and the height 7830 about 9787.5.
            EXPECT_NEAR(main.Image1.width(), 11130 * 1.25, 1);
            EXPECT_NEAR(main.Image1.height(), 7830 * 1.25, 1);
            EXPECT_EQ(main.Image1.picture().source(), front.string());
            // Without its high-density file the naval window's water picture stays empty.
            EXPECT_FALSE(app().form<fmNavalProperties>().picWater.picture());
            continue;
        }
        const fs::path folder = test.programFolder().path() / "120DPI Sup Files";
        // Each of the four high-density files goes to its own form's picture, in the order of
        // files.
        EXPECT_EQ(main.Image1.picture().source(), (folder / files[0]).string());
        EXPECT_EQ(app().form<fmAdvanced>().picAttackAssign.picture().source(), (folder / files[1]).string());
        EXPECT_EQ(app().form<fmNavalProperties>().picWater.picture().source(), (folder / files[2]).string());
        EXPECT_EQ(app().form<fmMisDescription>().Picture1.picture().source(), (folder / files[3]).string());
    }
}

TEST(StartUp, AtNormalDensityTheCornerIconFollowsTheLanguage) {
    SampleSimulator sim;
    TestApp test;
    test.programFolder().write("FBPath.txt", sim.fbPathFile());
    test.programFolder().write("Sortiva.ini", "Language|1\r\n");
    const fs::path french = test.programFolder().write("Pictures/CornerIconFR.png", "picture");
    Main();
    // At normal density with French selected, the corner icon comes from CornerIconFR.png instead
    // of CornerIcon.png.
    EXPECT_EQ(mainWindow().Image3.picture().source(), french.string());
}

// One launch case: the simulator folder name, whether il2fb.exe and pf.exe are present, the
// expected enabled state and the launch caption.
struct LaunchCase {
    const char* folderName;
    bool il2fb;
    bool pf;
    bool enabled;
    const char* caption;
};

TEST(StartUp, LaunchIsEnabledOnlyWhenTheSimulatorHoldsItsProgram) {
    // The caption depends on the folder name and the programs present. An IL-2 1946 folder holding
    // pf.exe reads "Pacific Fighters...". With neither program, launch is disabled and the caption
    // is the plain "Launch...".
    const LaunchCase cases[] = {
        {"Sturmovik", true, false, true, "PF + FB + AEP..."},
        {"IL-2 1946", true, false, true, "IL-2 1946..."},
        {"IL-2 1946", true, true, true, "Pacific Fighters..."},
        {"Pacific Fighters", false, true, true, "Pacific Fighters..."},
        {"Sturmovik", false, false, false, "Launch..."},
    };
    for (const LaunchCase& c : cases) {
        SampleSimulator sim(c.folderName);
        // The sample simulator holds il2fb.exe unless it is removed here.
        if (!c.il2fb) sim.remove("il2fb.exe");
        if (c.pf) sim.write("pf.exe", "program");
        TestApp test;
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        Main();
        const fmSortiva& main = mainWindow();
        EXPECT_EQ(main.imgStartFB.enabled(), c.enabled) << c.folderName;
        EXPECT_EQ(main.lblStartFB.enabled(), c.enabled) << c.folderName;
        EXPECT_EQ(main.lblStartFB.caption(), c.caption) << c.folderName;
    }
}

TEST(Launch, StartsTheSimulatorsProgramInItsFolder) {
    struct Case {
        const char* folderName;
        bool pf;
        const char* started;
    };
    // A Sturmovik folder starts il2fb.exe even with pf.exe present, while a Pacific Fighters
    // folder starts pf.exe.
    for (const Case& c : {Case{"Sturmovik", true, "il2fb.exe"}, Case{"Pacific Fighters", true, "pf.exe"}}) {
        SampleSimulator sim(c.folderName);
        if (c.pf) sim.write("pf.exe", "program");
        TestApp test;
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        Main();
        mainWindow().imgStartFB.userClick();
        ASSERT_EQ(test.platform().startedPrograms().size(), 1u);
        const auto& started = test.platform().startedPrograms()[0];
        // The program is started by its full path, with no arguments, in the simulator's folder.
        EXPECT_EQ(started.program, (sim.path() / c.started).string());
        EXPECT_TRUE(started.arguments.empty());
        EXPECT_EQ(started.workingFolder, sim.path().string());
        EXPECT_FALSE(started.watched) << "the simulator is left to itself";
    }
}

TEST(Launch, AProgramMissingOrNotStartedIsToldInTheInterfaceLanguage) {
    struct Case {
        bool french;
        // A Pacific Fighters folder holds il2fb.exe alone: Launch is offered, its pf.exe is missing.
        const char* folderName;
        bool startFails;
        const char* program;
        const char* text;
    };
    // A missing pf.exe gives the not-found text, and a platform refusal to start il2fb.exe gives
    // the could-not-start text. Each text ends with the program's full path.
    const Case cases[] = {
        {false, "Pacific Fighters", false, "pf.exe", "The simulator's program file could not be found:\r"},
        {true, "Pacific Fighters", false, "pf.exe", "Le fichier programme du simulateur est introuvable :\r"},
        {false, "Sturmovik", true, "il2fb.exe", "The simulator could not be started:\r"},
        {true, "Sturmovik", true, "il2fb.exe", "Le simulateur n'a pas pu être lancé :\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SampleSimulator sim(c.folderName);
        TestApp test;
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        if (c.french) test.programFolder().write("Sortiva.ini", "Language|1\r\n");
        // startProgramFails makes the test platform refuse the start, so no started program is
        // recorded.
        test.platform().startProgramFails = c.startFails;
        Main();
        ASSERT_TRUE(mainWindow().imgStartFB.enabled());  // il2fb.exe is there
        mainWindow().imgStartFB.userClick();
        EXPECT_TRUE(test.platform().startedPrograms().empty());
        ASSERT_EQ(test.platform().messages().size(), 1u);
        EXPECT_EQ(message(test, 0).title, "Sortiva");
        EXPECT_EQ(message(test, 0).text, c.text + sim.folder() + c.program);
    }
}

TEST(CommandLine, AParameterFileOpensTheQuickMissionWindowOnTheFirstActivation) {
    SampleSimulator sim;
    const std::string file = (sim.path() / "Saved Mission.txt").string();
    // The least parameter file that reads: the sections, the loadouts and the two fleets' lead ships, which
    // every file gives.
    std::string lines = "[fmQuickMis]\r\n";
    for (const char* side : {"Plyr", "AI"})
        for (int group = 1; group <= 4; ++group)
            lines += std::string("cbo") + side + "Weapons" + std::to_string(group) + "|index|0\r\n";
    lines += "[fmNavalProperties]\r\nlstAxisNavalProp|listval|IJNCVGeneric 8570 4880 1\r\n"
             "lstAlliedNavalProp|listval|USSCVGeneric 8570 4880 1\r\n";
    lines += "[fmAddOptions]\r\n[fmAdvanced]\r\n[fmQuickMisSkins]\r\n[MultiVarBaseVars]\r\n";
    sim.write("Saved Mission.txt", lines);
    struct Case {
        std::string commandLine;
        bool opens;
    };
    // A single path, quoted or bare, opens the window. Two paths, a lone quote or a missing file
    // each give the unrecognised-argument warning.
    const Case cases[] = {
        {"\"" + file + "\"", true}, {file, true}, {"\"" + file + "\" \"" + file + "\"", false}, {"\"", false},
        {file + ".missing", false},
    };
    for (const Case& c : cases) {
        // The TestApp is built with the command line that Main sees.
        TestApp test(c.commandLine);
        test.programFolder().write("FBPath.txt", sim.fbPathFile());
        Main();
        fmSortiva& main = mainWindow();
        EXPECT_TRUE(test.platform().isShown(main));
        // The quick-mission window is shown only for a readable parameter file.
        EXPECT_EQ(test.platform().isShown(app().form<fmQuickMis>()), c.opens) << c.commandLine;
        if (c.opens) {
            EXPECT_TRUE(test.platform().messages().empty());
            continue;
        }
        ASSERT_EQ(test.platform().messages().size(), 1u) << c.commandLine;
        EXPECT_EQ(message(test, 0).title, "Unrecognised Command Line Argument");
        EXPECT_EQ(message(test, 0).text, "Unrecognised argument: " + c.commandLine);
        EXPECT_EQ(message(test, 0).icon, ui::MessageIcon::Warning);
        // Later activations do not look at the command line again.
        main.userDeactivated();
        main.userActivated();
        // Still one message after the second activation.
        EXPECT_EQ(test.platform().messages().size(), 1u);
    }
}

TEST(CommandLine, BlanksAloneAreNoArgument) {
    SampleSimulator sim;
    // The command line holds only blanks.
    TestApp test("   ");
    test.programFolder().write("FBPath.txt", sim.fbPathFile());
    Main();
    // Neither a warning nor the quick-mission window appears.
    EXPECT_TRUE(test.platform().messages().empty());
    EXPECT_FALSE(test.platform().isShown(app().form<fmQuickMis>()));
}

}  // namespace
}  // namespace sortiva
