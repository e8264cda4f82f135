/*
 * Tests the upkeep of the simulator's folder: stripping end-of-file marks from a game text file
 * once it has been backed up into the program folder, keeping the first backup, copying the
 * mission background picture and its material into the NN mission folder, and making skin and
 * mission folders. Each test builds a fresh sample simulator and test program through Upkeep,
 * whose constructor points mainSV().FBPath at the simulator so the functions find its files
 * without the start-up running. Results are read back from the simulator folder, the program
 * folder and the test platform's recorded messages.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "shell/fmSortiva.h"
#include "shell/folder_upkeep.h"
#include "shell/main_sv.h"
#include "shell/startup.h"
#include "support/sample_simulator.h"

namespace sortiva {
namespace {

using testing::SampleSimulator;
using testing::TestApp;
namespace fs = std::filesystem;

// Relative to the simulator and written with forward slashes; the tests hand StripEofMarkers the
// same file spelled with backslashes after sim.folder().
const char* const airIni = "Files/Com/Maddox/il2/Objects/air.ini";

// A test program pointed at a sample simulator, without running the start-up.
struct Upkeep {
    SampleSimulator sim;
    TestApp test;
    // FBPath must be set before any upkeep call, since the start-up that would normally set it is
    // not run here.
    Upkeep() { mainSV().FBPath = sim.folder(); }
    // Reads the whole file in binary so "\r\n" pairs and '\x1a' bytes are compared exactly; a file
    // that cannot be opened reads as an empty string.
    std::string read(std::string_view relative) const {
        std::ifstream in(sim.path() / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
};

TEST(StripEofMarkers, RemovesEveryEndOfFileMarkAndNothingElse) {
    // Each case pairs a file's bytes with what must remain: a trailing mark, a mark mid-text, runs
    // of marks at start, middle and end, no mark, and an empty file. For example
    // "\x1a\x1aa\x1ab\x1a\x1a" must become "ab". The literals are split after each "\x1a" because
    // a hex escape would otherwise swallow the following hex letters, as in "\x1acdef".
    const std::pair<std::string, std::string> cases[] = {
        {"[AIR]\r\nYak-9\r\n\x1a", "[AIR]\r\nYak-9\r\n"},
        {"ab\x1a"
         "cdef",
         "abcdef"},
        {"\x1a\x1a"
         "a\x1a"
         "b\x1a\x1a",
         "ab"},
        {"no mark\r\n", "no mark\r\n"},
        {"", ""},
    };
    for (const auto& [before, after] : cases) {
        // A fresh simulator and program folder per case, so a backup left by an earlier case
        // cannot answer the backup check of a later one.
        Upkeep upkeep;
        upkeep.sim.write(airIni, before);
        const std::string path = upkeep.sim.folder() + "Files\\Com\\Maddox\\il2\\Objects\\air.ini";
        // The same path as source and destination, so the file is rewritten in place.
        EXPECT_TRUE(StripEofMarkers(path, path));
        EXPECT_EQ(upkeep.read(airIni), after);
        // The backup taken first holds the file as it was; a file without a mark is neither backed up nor
        // written.
        if (before.find('\x1a') != std::string::npos)
            EXPECT_EQ(upkeep.test.programFolder().read("IL-2 Backup Files/air.ini"), before);
        else
            EXPECT_FALSE(std::filesystem::exists(upkeep.test.programFolder().path() / "IL-2 Backup Files/air.ini"));
        // Success shows no message, including the case where there was nothing to strip.
        EXPECT_TRUE(upkeep.test.platform().messages().empty());
    }
}

// A missing source makes the call return false with one critical message naming the path, and
// nothing is created along that path: not even the MODS folder.
TEST(StripEofMarkers, AMissingSourceIsReportedAndCreatesNothing) {
    Upkeep upkeep;
    const std::string missing = upkeep.sim.folder() + "MODS\\STD\\i18n\\weapons_ru.properties";
    EXPECT_FALSE(StripEofMarkers(missing, missing));
    ASSERT_EQ(upkeep.test.platform().messages().size(), 1u);
    const ui::MessageBoxRequest& shown = upkeep.test.platform().messages()[0].request;
    EXPECT_EQ(shown.title, "File Not Found");
    EXPECT_EQ(shown.icon, ui::MessageIcon::Critical);
    EXPECT_EQ(shown.text,
              "An essential MOD support file was not found:\r\r" + missing +
                  "\r\rThis feature is unable to operate without this and associated MOD files.\r\r"
                  "Tip: See help file for implementing mods with Notepad, or enquire in online forums.");
    // The path ran through MODS\STD, so a missing MODS folder shows that nothing was made on the
    // way to the absent file.
    EXPECT_FALSE(upkeep.sim.exists("MODS"));
}

// Removing the simulator's weapons text makes the backup fail; StripEofMarkers then returns false,
// shows "Backup Failed", and leaves the file with its mark.
TEST(StripEofMarkers, WithoutABackupTheFileStaysUntouched) {
    Upkeep upkeep;
    // No weapons text anywhere, so the backup of the simulator's files cannot be completed; a file named
    // like it elsewhere must then not be rewritten.
    upkeep.sim.remove("Files/i18n/weapons_ru.properties");
    upkeep.sim.write("Other/weapons_ru.properties",
                     "a\x1a"
                     "b");
    const std::string path = upkeep.sim.folder() + "Other/weapons_ru.properties";
    EXPECT_FALSE(StripEofMarkers(path, path));
    EXPECT_EQ(upkeep.read("Other/weapons_ru.properties"),
              "a\x1a"
              "b");
    ASSERT_EQ(upkeep.test.platform().messages().size(), 1u);
    EXPECT_EQ(upkeep.test.platform().messages()[0].request.title, "Backup Failed");
}

// With a MODS/STD copy of air.ini present, the backup takes that copy rather than the one under
// Files; the weapons text still comes from Files/i18n.
TEST(BackupGameFiles, KeepsTheFirstCopyAndPrefersTheModsFolder) {
    Upkeep upkeep;
    upkeep.sim.write("MODS/STD/Com/Maddox/il2/Objects/air.ini", "mods air");
    EXPECT_TRUE(BackupGameFiles());
    const TestApp& test = upkeep.test;
    EXPECT_EQ(test.programFolder().read("IL-2 Backup Files/air.ini"), "mods air");
    EXPECT_EQ(test.programFolder().read("IL-2 Backup Files/weapons_ru.properties"),
              upkeep.read("Files/i18n/weapons_ru.properties"));

    // A second backup after the mods file changed still succeeds but leaves the first copy, so the
    // backup keeps the file as it stood before any change.
    upkeep.sim.write("MODS/STD/Com/Maddox/il2/Objects/air.ini", "changed since");
    EXPECT_TRUE(BackupGameFiles());
    EXPECT_EQ(test.programFolder().read("IL-2 Backup Files/air.ini"), "mods air");
}

// The picture comes from the program folder. The material comes from IN when it has one, otherwise
// from DE, and the picture is copied only together with a material.
TEST(InstallMissionBackground, CopiesThePictureWithTheMaterialOfTheCountryFolders) {
    {
        // Only the IN folder has a material file.
        Upkeep upkeep;
        upkeep.test.programFolder().write("background.tga", "picture");
        upkeep.sim.remove("Missions/Single/DE/background.mat");
        upkeep.sim.write("Missions/Single/IN/background.mat", "IN material");
        fs::create_directories(upkeep.sim.path() / "Missions/Single/NN");
        EXPECT_TRUE(InstallMissionBackground());
        EXPECT_EQ(upkeep.read("Missions/Single/NN/background.tga"), "picture");
        EXPECT_EQ(upkeep.read("Missions/Single/NN/background.mat"), "IN material");
    }
    {
        // Both: the IN material wins.
        Upkeep upkeep;
        upkeep.test.programFolder().write("background.tga", "picture");
        upkeep.sim.write("Missions/Single/IN/background.mat", "IN material");
        fs::create_directories(upkeep.sim.path() / "Missions/Single/NN");
        EXPECT_TRUE(InstallMissionBackground());
        EXPECT_EQ(upkeep.read("Missions/Single/NN/background.mat"), "IN material");
    }
    {
        // Neither: nothing is copied.
        Upkeep upkeep;
        upkeep.test.programFolder().write("background.tga", "picture");
        upkeep.sim.remove("Missions/Single/DE/background.mat");
        fs::create_directories(upkeep.sim.path() / "Missions/Single/NN");
        // Without any material the call still succeeds, yet NN stays empty: not even the picture
        // is copied.
        EXPECT_TRUE(InstallMissionBackground());
        EXPECT_TRUE(fs::is_empty(upkeep.sim.path() / "Missions/Single/NN"));
    }
    {
        // A copy that fails is passed on.
        Upkeep upkeep;
        upkeep.test.programFolder().write("background.tga", "picture");
        // Here NN was never created, so copying into it fails and InstallMissionBackground reports
        // false.
        EXPECT_FALSE(InstallMissionBackground());
    }
}

// Runs the whole start-up through Main() with FBPath.txt naming the simulator. A plain file
// occupies the MustangIII folder's place, so BuffaloMkI before it is made, P-38L_Late after it is
// not, and no message appears.
TEST(CreateMissingSkinFolders, StopsQuietlyAtTheFirstFailure) {
    SampleSimulator sim;
    // A file where the second folder should go.
    sim.write("PaintSchemes/Skins/MustangIII", "not a folder");
    TestApp test;
    test.programFolder().write("FBPath.txt", sim.fbPathFile());
    Main();
    EXPECT_TRUE(fs::is_directory(sim.path() / "PaintSchemes/Skins/BuffaloMkI"));
    EXPECT_FALSE(fs::exists(sim.path() / "PaintSchemes/Skins/P-38L_Late"));
    EXPECT_TRUE(test.platform().messages().empty());
}

// The single-mission folder sits under a parent that does not exist: it is not made, no part of
// that parent is created, and the coop folder is still made, all without a message.
TEST(CreateSingleMisFolders, IgnoresFoldersThatCannotBeMade) {
    Upkeep upkeep;
    mainSV().SingleMisDir = upkeep.sim.folder() + "No/Such/Parent/NN/Sortiva/";
    mainSV().CoopMisDir = upkeep.sim.folder() + "Missions/Net/coop/Sortiva/";
    CreateSingleMisFolders();
    CreateCoopMisFolder();
    EXPECT_TRUE(upkeep.sim.exists("Missions/Single/NN"));
    EXPECT_FALSE(upkeep.sim.exists("No"));
    EXPECT_TRUE(upkeep.sim.exists("Missions/Net/coop/Sortiva"));
    EXPECT_TRUE(upkeep.test.platform().messages().empty());
}

}  // namespace
}  // namespace sortiva
