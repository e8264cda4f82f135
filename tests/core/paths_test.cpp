#include "core/paths.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace sortiva::core {
namespace {

namespace fs = std::filesystem;

// A simulator folder whose files do not have the letter case that the program writes.
class Paths : public ::testing::Test {
protected:
    void SetUp() override {
        folder.write("IL2/files/com/maddox/IL2/objects/AIR.INI", "[AIR]\r\n");
        folder.write("IL2/Missions/upper.mis", "u");
        folder.write("IL2/missions/lower.mis", "l");
        fs::create_directories(folder.path() / "IL2/Skins");
    }

    fs::path onDisk(std::string_view relative) const { return folder.path() / relative; }

    testing::TempFolder folder;
};

TEST_F(Paths, FindsEachComponentWithoutRegardToCase) {
    EXPECT_EQ(resolvePath(folder.text("IL2\\Files\\Com\\Maddox\\il2\\Objects\\air.ini")),
              onDisk("IL2/files/com/maddox/IL2/objects/AIR.INI"));
    EXPECT_EQ(resolvePath(folder.text("il2\\SKINS")), onDisk("IL2/Skins"));
}

TEST_F(Paths, PrefersTheExactNameAndOtherwiseChoosesTheSameEntryEveryTime) {
    EXPECT_EQ(resolvePath(folder.text("IL2\\missions\\lower.mis")), onDisk("IL2/missions/lower.mis"));
    EXPECT_EQ(resolvePath(folder.text("IL2\\Missions\\upper.mis")), onDisk("IL2/Missions/upper.mis"));
    // "Missions" and "missions" both match: the first by bytes wins.
    EXPECT_EQ(resolvePath(folder.text("IL2\\MISSIONS\\upper.mis")), onDisk("IL2/Missions/upper.mis"));
}

TEST_F(Paths, KeepsMissingComponentsAsWritten) {
    EXPECT_EQ(resolvePath(folder.text("il2\\FILES\\New Folder\\Sub\\x.txt")),
              onDisk("IL2/files/New Folder/Sub/x.txt"));
}

TEST_F(Paths, IgnoresRepeatedAndTrailingSeparators) {
    EXPECT_EQ(resolvePath(folder.text("\\il2\\\\skins\\")), onDisk("IL2/Skins"));
    EXPECT_EQ(resolvePath(""), fs::path());
}

TEST_F(Paths, FileAndFolderQueriesTellFilesFromFolders) {
    EXPECT_TRUE(fileExists(folder.text("il2\\FILES\\com\\maddox\\il2\\objects\\air.ini")));
    EXPECT_FALSE(fileExists(folder.text("IL2\\Skins")));
    EXPECT_FALSE(fileExists(folder.text("IL2\\none.ini")));
    EXPECT_FALSE(fileExists(""));

    EXPECT_TRUE(folderExists(folder.text("il2\\skins\\")));
    EXPECT_FALSE(folderExists(folder.text("IL2\\Missions\\upper.mis")));
    EXPECT_FALSE(folderExists(folder.text("IL2\\None")));
    EXPECT_FALSE(folderExists(""));
}

TEST_F(Paths, CreatesOneFolderInsideTheExistingParent) {
    ASSERT_TRUE(createFolder(folder.text("il2\\SKINS\\P-47D")));
    EXPECT_TRUE(fs::is_directory(onDisk("IL2/Skins/P-47D")));

    EXPECT_FALSE(createFolder(folder.text("IL2\\Skins\\P-47D")));  // exists already
    EXPECT_FALSE(createFolder(folder.text("IL2\\Missing\\Sub")));  // no parent
    EXPECT_FALSE(fs::exists(onDisk("IL2/Missing")));
    EXPECT_FALSE(createFolder(folder.text("IL2\\Missions\\upper.mis")));  // a file of that name
}

TEST_F(Paths, CopiesAFileOverAnExistingOne) {
    ASSERT_TRUE(copyFile(folder.text("IL2\\MISSIONS\\Upper.mis"), folder.text("il2\\missions\\lower.mis")));
    EXPECT_EQ(folder.read("IL2/missions/lower.mis"), "u");

    EXPECT_FALSE(copyFile(folder.text("IL2\\none.mis"), folder.text("IL2\\missions\\lower.mis")));
    EXPECT_FALSE(copyFile(folder.text("IL2\\Skins"), folder.text("IL2\\missions\\lower.mis")));
    EXPECT_EQ(folder.read("IL2/missions/lower.mis"), "u");
}

TEST_F(Paths, FileSizeOfFilesOnly) {
    EXPECT_EQ(fileSize(folder.text("IL2\\files\\com\\maddox\\il2\\objects\\air.ini")), 7u);
    EXPECT_EQ(fileSize(folder.text("IL2\\Skins")), std::nullopt);
    EXPECT_EQ(fileSize(folder.text("IL2\\none.ini")), std::nullopt);
}

}  // namespace
}  // namespace sortiva::core
