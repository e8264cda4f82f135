#include <gtest/gtest.h>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/fmFBDirectory.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/settings_file.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"
#include "tools/Form_Mother.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TestApp;

const std::string defaultFile =
    "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|"
    "0\r\nAllowModContent|0\r\n";

// Starts the program against the sample simulator with the given settings file (none for nullptr).
void startWith(TestApp& test, const SampleSimulator& sim, const char* settings) {
    test.programFolder().write("FBPath.txt", sim.fbPathFile());
    if (settings) test.programFolder().write("Sortiva.ini", settings);
    Main();
}

TEST(SettingsFile, TheFirstStartWritesTheDefaultFile) {
    for (const char* settings : {static_cast<const char*>(nullptr), ""}) {
        SampleSimulator sim;
        TestApp test;
        startWith(test, sim, settings);
        EXPECT_EQ(test.programFolder().read("Sortiva.ini"), defaultFile);
        EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.text(), "All");
        EXPECT_EQ(app().form<fmQuickMis>().cboIconSize.text(), "Medium");
    }
}

struct KeyCase {
    const char* file;
    std::int16_t language;
    bool modContent;
};

TEST(SettingsFile, TheKeyReadersTakeTheLastLineOfTheirKeyInAnyCase) {
    const KeyCase cases[] = {
        {"IL2ListRange|All\r\nLANGUAGE|1\r\n", 1, false},
        {"Language|1\r\nLanguage|0\r\n", 0, false},
        {" Language|1\r\nLanguage |1\r\n", 0, false},
        {"Language| 1 \r\n", 1, false},
        {"Language|2\r\n", 2, false},
        {"Language|1\r\nLanguage|French\r\n", 1, false},
        {"Language\r\n", 0, false},
        {"AllowModContent|True\r\n", 0, true},
        {"allowmodcontent|1\r\nAllowModContent|FALSE\r\n", 0, false},
        {"AllowModContent|-1\r\n", 0, true},
        {"AllowModContent|1\r\nAllowModContent|perhaps\r\n", 0, true},
        {"", 0, false},
    };
    for (const KeyCase& c : cases) {
        TestApp test;
        test.programFolder().write("Sortiva.ini", c.file);
        EXPECT_EQ(ReadLanguageSetting(), c.language) << c.file;
        EXPECT_EQ(ReadAllowModContent(), c.modContent) << c.file;
        EXPECT_EQ(mainSV().AllowModContent, c.modContent ? -1 : 0) << c.file;
    }
    TestApp test;
    EXPECT_EQ(ReadLanguageSetting(), 0);
    // A file that says nothing about mod content leaves the flag as it was.
    mainSV().AllowModContent = -1;
    EXPECT_FALSE(ReadAllowModContent());
    EXPECT_EQ(mainSV().AllowModContent, -1);
}

TEST(SettingsFile, OnlyTheLanguageValueOneChoosesFrench) {
    for (const auto& [file, french] : {std::pair{"Language|1\r\n", true}, std::pair{"Language|2\r\n", false},
                                       std::pair{"language|1.0\r\n", true}}) {
        TestApp test;
        test.programFolder().write("Sortiva.ini", file);
        EXPECT_THROW(Main(), ui::ProgramEnd);  // no FBPath.txt: the language is chosen before that matters
        EXPECT_EQ(modVar().LanguageIndex, french ? 1 : 0) << file;
    }
}

TEST(SettingsFile, AFileWrittenOnExitReadsBackTheSame) {
    SampleSimulator sim;
    std::string written;
    {
        TestApp test;
        startWith(test, sim,
                  "IL2ListRange|Ace Expansion\r\nIconSize|Large\r\nLanguage|0\r\nKestrixLocation|C:\\Viewer\\"
                  "viewer.exe\r\nCloseKestrix|1\r\nAllowModContent|1\r\n");
        EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.text(), "Ace Expansion");
        EXPECT_EQ(app().form<fmQuickMis>().cboIconSize.text(), "Large");
        EXPECT_EQ(mainSV().KestrixLocation, "C:\\Viewer\\viewer.exe");
        EXPECT_EQ(mainSV().CloseKestrixLine, "CloseKestrix|1");
        // The language menu's choice reaches the file at Exit.
        modVar().LanguageIndex = 1;
        EXPECT_THROW(app().form<fmSortiva>().imgExit.userClick(), ui::ProgramEnd);
        written = test.programFolder().read("Sortiva.ini");
        // The viewer is not there, so the selector leaves its box unticked.
        EXPECT_EQ(written,
                  "IL2ListRange|Ace Expansion\r\nIconSize|Large\r\nLanguage|1\r\nKestrixLocation|C:\\Viewer\\"
                  "viewer.exe\r\nCloseKestrix|0\r\nAllowModContent|1\r\n");
    }
    {
        // In French the lists show French texts, and the English texts of the file choose the same entries;
        // the file stays as it is, and Exit writes it in English again.
        TestApp test;
        startWith(test, sim, written.c_str());
        EXPECT_EQ(modVar().LanguageIndex, 1);
        EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.text(), "Ace Expansion");
        EXPECT_EQ(app().form<fmQuickMis>().cboIconSize.text(), "Grande");
        EXPECT_EQ(mainSV().AllowModContent, -1);
        EXPECT_EQ(test.programFolder().read("Sortiva.ini"), written);
        EXPECT_THROW(app().form<fmSortiva>().imgExit.userClick(), ui::ProgramEnd);
        EXPECT_EQ(test.programFolder().read("Sortiva.ini"), written);
    }
    // A file holding the French texts (as an earlier French start wrote it) reads back in English too.
    TestApp test;
    startWith(test, sim,
              "IL2ListRange|Tous\r\nIconSize|Petite\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
              "AllowModContent|0\r\n");
    EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.text(), "All");
    EXPECT_EQ(app().form<fmQuickMis>().cboIconSize.text(), "Small");
    EXPECT_THROW(app().form<fmSortiva>().imgExit.userClick(), ui::ProgramEnd);
    EXPECT_EQ(test.programFolder().read("Sortiva.ini"),
              "IL2ListRange|All\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
              "AllowModContent|0\r\n");
}

TEST(SettingsFile, AFrenchFirstStartShowsFrenchListsAndWritesEnglishTexts) {
    // The first start of a new user: no folders yet, so the folder dialog comes first, in French.
    SampleSimulator sim;
    TestApp test;
    test.programFolder().write("FBPath.txt", "");
    test.programFolder().write("Sortiva.ini", "Language|1\r\n");
    test.platform().onModal("fmFBDirectory", [&](ui::Form& form) {
        auto& dialog = static_cast<fmFBDirectory&>(form);
        dialog.txtDirectory.setText(sim.folder());
        dialog.imgApply.userClick();
    });
    Main();
    const fmQuickMis& quickMission = app().form<fmQuickMis>();
    EXPECT_EQ(quickMission.cboPlaneLists.list(0), "Tous");
    EXPECT_EQ(quickMission.cboPlaneLists.text(), "Tous");
    EXPECT_EQ(quickMission.cboIconSize.text(), "Moyenne");
    EXPECT_EQ(test.programFolder().read("Sortiva.ini"),
              "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|1\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
              "AllowModContent|0\r\n");
}

TEST(SettingsFile, TheCloseViewerSettingTravelsWhenTheViewerAndTheCatalogueExist) {
    SampleSimulator sim;
    TestApp test;
    const std::string viewer = test.programFolder().write("Viewer/viewer.exe", "program").string();
    test.programFolder().write("SVAircraftStructure.txt", "catalogue");
    const std::string settings = "IL2ListRange|All\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|" +
                                 viewer + "\r\nCloseKestrix|1\r\nAllowModContent|0\r\n";
    startWith(test, sim, settings.c_str());
    // Reading the box creates the selector, whose load ticks it and so writes the file itself, inside
    // Exit's own write; the file is whole and right afterwards.
    EXPECT_THROW(app().form<fmSortiva>().imgExit.userClick(), ui::ProgramEnd);
    EXPECT_EQ(test.programFolder().read("Sortiva.ini"), settings);
    EXPECT_TRUE(app().form<Form_Mother>().chkCloseKestrix.ticked());
}

TEST(SettingsFile, TheLanguageMenuChangesOnlyTheLanguageUntilExitWritesIt) {
    SampleSimulator sim;
    TestApp test;
    startWith(test, sim, defaultFile.c_str());
    EXPECT_EQ(test.platform().interfaceLanguage(), 0);
    fmQuickMis& quickMission = app().form<fmQuickMis>();
    quickMission.mnuFR.userClick();
    EXPECT_EQ(modVar().LanguageIndex, 1);
    EXPECT_EQ(test.platform().interfaceLanguage(), 1) << "the platform's own texts follow";
    EXPECT_EQ(quickMission.caption(), "Sortiva - Quick Mission") << "no translation yet";
    EXPECT_EQ(test.programFolder().read("Sortiva.ini"), defaultFile) << "no write yet";
    quickMission.mnuGB.userClick();
    EXPECT_EQ(modVar().LanguageIndex, 0);
    quickMission.mnuFR.userClick();
    EXPECT_THROW(app().form<fmSortiva>().imgExit.userClick(), ui::ProgramEnd);
    EXPECT_EQ(test.programFolder().read("Sortiva.ini"),
              "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|1\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
              "AllowModContent|0\r\n");
}

TEST(SettingsFile, TheTitleBarCloseDoesNotWriteTheFile) {
    SampleSimulator sim;
    TestApp test;
    startWith(test, sim, defaultFile.c_str());
    test.programFolder().write("Sortiva.ini", "edited by hand\r\n");
    EXPECT_THROW(app().form<fmSortiva>().lblMax.userClick(), ui::ProgramEnd);
    EXPECT_EQ(test.programFolder().read("Sortiva.ini"), "edited by hand\r\n");
}

struct RepairCase {
    const char* file;
    const char* planeList;
    const char* iconSize;
    const char* repaired;  // the file afterwards; nullptr when it stays as it was
};

TEST(SettingsFile, ABadLineKeepsEveryValueThatCanBeUsed) {
    const RepairCase cases[] = {
        // "Mods" without mod content is no plane list; the viewer location stays.
        {"IL2ListRange|Mods\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|D:\\v.exe\r\nCloseKestrix|"
         "0\r\n"
         "AllowModContent|0\r\n",
         "All", "Small",
         "IL2ListRange|All\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|D:\\v.exe\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\n"},
        // An icon size that is no entry in either language.
        {"IL2ListRange|Pacific "
         "Fighters\r\nIconSize|Huge\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\n",
         "Pacific Fighters", "Medium",
         "IL2ListRange|Pacific "
         "Fighters\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\n"},
        // An empty icon size, and one without "|", are no entries either.
        {"IL2ListRange|Ace Expansion\r\nIconSize|\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\n",
         "Ace Expansion", "Medium",
         "IL2ListRange|Ace Expansion\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\n"},
        {"IL2ListRange|All\r\nIconSize Large\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\n",
         "All", "Medium",
         "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\n"},
        // A line 6 that is no truth value; what the key reader found stays.
        {"IL2ListRange|All\r\nIconSize|Large\r\nLanguage|0\r\nKestrixLocation|D:\\v.exe\r\nCloseKestrix|0\r\n"
         "AllowModContent|maybe\r\n",
         "All", "Large",
         "IL2ListRange|All\r\nIconSize|Large\r\nLanguage|0\r\nKestrixLocation|D:\\v.exe\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\n"},
        // Only the mod-content line: the key reader allows mods, the rest takes its defaults.
        {"AllowModContent|1\r\n", "All", "Medium",
         "IL2ListRange|All\r\nIconSize|Medium\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
         "AllowModContent|1\r\n"},
        // Four lines: what they hold stays.
        {"IL2ListRange|Ace Expansion\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|D:\\v.exe\r\n",
         "Ace Expansion", "Small",
         "IL2ListRange|Ace Expansion\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|D:\\v.exe\r\n"
         "CloseKestrix|0\r\nAllowModContent|0\r\n"},
        // A good file with more lines is read and kept as it is.
        {"IL2ListRange|All\r\nIconSize|Small\r\nLanguage|0\r\nKestrixLocation|\r\nCloseKestrix|0\r\n"
         "AllowModContent|0\r\nextra\r\n",
         "All", "Small", nullptr},
    };
    for (const RepairCase& c : cases) {
        SampleSimulator sim;
        TestApp test;
        startWith(test, sim, c.file);
        const fmQuickMis& quickMission = app().form<fmQuickMis>();
        EXPECT_EQ(quickMission.cboPlaneLists.text(), c.planeList) << c.file;
        EXPECT_EQ(quickMission.cboIconSize.text(), c.iconSize) << c.file;
        EXPECT_EQ(test.programFolder().read("Sortiva.ini"), c.repaired ? c.repaired : c.file) << c.file;
    }
}

TEST(SettingsFile, APacificFightersFolderChoosesItsPlaneList) {
    SampleSimulator sim("Pacific Fighters");
    TestApp test;
    startWith(test, sim, defaultFile.c_str());
    EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.text(), "Pacific Fighters");
    EXPECT_EQ(test.programFolder().read("Sortiva.ini"), defaultFile);
}

TEST(SettingsFile, APacificFightersDefaultFileStillSaysAll) {
    SampleSimulator sim("Pacific Fighters");
    TestApp test;
    startWith(test, sim, nullptr);
    EXPECT_EQ(app().form<fmQuickMis>().cboPlaneLists.text(), "Pacific Fighters");
    EXPECT_EQ(test.programFolder().read("Sortiva.ini"), defaultFile);
}

}  // namespace
}  // namespace sortiva
