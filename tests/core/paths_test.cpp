/*
 * Checks the path functions against a temporary simulator tree whose names differ in case from the
 * written paths. resolvePath turns a backslash-separated written path into the path on disk by
 * matching each component without regard to case. It prefers an exact name and keeps components
 * that do not exist as written. fileExists, folderExists, createFolder, copyFile and fileSize are
 * checked through the same matching. Each test gets its own fixture, and SetUp builds the tree
 * again.
 */
#include "core/paths.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace sortiva::core {
namespace {

namespace fs = std::filesystem;

// A simulator folder whose files do not have the letter case that the program writes.
class Paths : public ::testing::Test {
protected:
    // AIR.INI holds seven bytes, which fileSize checks. Missions and missions both exist, so a
    // written name that matches both without regard to case needs a fixed choice.
    void SetUp() override {
        folder.write("IL2/files/com/maddox/IL2/objects/AIR.INI", "[AIR]\r\n");
        folder.write("IL2/Missions/upper.mis", "u");
        folder.write("IL2/missions/lower.mis", "l");
        // Skins is an empty folder that exists only as a folder, with no files in it.
        fs::create_directories(folder.path() / "IL2/Skins");
    }

    // Builds the expected path with the case actually used on disk.
    fs::path onDisk(std::string_view relative) const { return folder.path() / relative; }

    testing::TempFolder folder;
};

TEST_F(Paths, FindsEachComponentWithoutRegardToCase) {
    EXPECT_EQ(resolvePath(folder.text("IL2\\Files\\Com\\Maddox\\il2\\Objects\\air.ini")),
              onDisk("IL2/files/com/maddox/IL2/objects/AIR.INI"));
    EXPECT_EQ(resolvePath(folder.text("il2\\SKINS")), onDisk("IL2/Skins"));
}

TEST_F(Paths, PrefersTheExactNameAndOtherwiseChoosesTheSameEntryEveryTime) {
    // When the written name matches one entry exactly, that entry is chosen over the other entry
    // that differs only in case.
    EXPECT_EQ(resolvePath(folder.text("IL2\\missions\\lower.mis")), onDisk("IL2/missions/lower.mis"));
    EXPECT_EQ(resolvePath(folder.text("IL2\\Missions\\upper.mis")), onDisk("IL2/Missions/upper.mis"));
    // "Missions" and "missions" both match: the first by bytes wins.
    EXPECT_EQ(resolvePath(folder.text("IL2\\MISSIONS\\upper.mis")), onDisk("IL2/Missions/upper.mis"));
}

TEST_F(Paths, KeepsMissingComponentsAsWritten) {
    // The part that exists takes its case from disk; from the first missing folder on, the names
    // stay exactly as written.
    EXPECT_EQ(resolvePath(folder.text("il2\\FILES\\New Folder\\Sub\\x.txt")),
              onDisk("IL2/files/New Folder/Sub/x.txt"));
}

TEST_F(Paths, IgnoresRepeatedAndTrailingSeparators) {
    // Leading, doubled and trailing backslashes give no empty components; an empty text resolves
    // to an empty path.
    EXPECT_EQ(resolvePath(folder.text("\\il2\\\\skins\\")), onDisk("IL2/Skins"));
    EXPECT_EQ(resolvePath(""), fs::path());
}

TEST_F(Paths, FileAndFolderQueriesTellFilesFromFolders) {
    EXPECT_TRUE(fileExists(folder.text("il2\\FILES\\com\\maddox\\il2\\objects\\air.ini")));
    // A folder does not count as a file, and a file does not count as a folder.
    EXPECT_FALSE(fileExists(folder.text("IL2\\Skins")));
    EXPECT_FALSE(fileExists(folder.text("IL2\\none.ini")));
    EXPECT_FALSE(fileExists(""));

    EXPECT_TRUE(folderExists(folder.text("il2\\skins\\")));
    EXPECT_FALSE(folderExists(folder.text("IL2\\Missions\\upper.mis")));
    EXPECT_FALSE(folderExists(folder.text("IL2\\None")));
    EXPECT_FALSE(folderExists(""));
}

TEST_F(Paths, CreatesOneFolderInsideTheExistingParent) {
    // Only the last component is created, and only inside a parent that already exists.
    ASSERT_TRUE(createFolder(folder.text("il2\\SKINS\\P-47D")));
    EXPECT_TRUE(fs::is_directory(onDisk("IL2/Skins/P-47D")));

    EXPECT_FALSE(createFolder(folder.text("IL2\\Skins\\P-47D")));  // exists already
    EXPECT_FALSE(createFolder(folder.text("IL2\\Missing\\Sub")));  // no parent
    EXPECT_FALSE(fs::exists(onDisk("IL2/Missing")));
    EXPECT_FALSE(createFolder(folder.text("IL2\\Missions\\upper.mis")));  // a file of that name
}

TEST_F(Paths, CopiesAFileOverAnExistingOne) {
    // The source and the destination are both found without regard to case, and the existing
    // destination is overwritten.
    ASSERT_TRUE(copyFile(folder.text("IL2\\MISSIONS\\Upper.mis"), folder.text("il2\\missions\\lower.mis")));
    EXPECT_EQ(folder.read("IL2/missions/lower.mis"), "u");

    EXPECT_FALSE(copyFile(folder.text("IL2\\none.mis"), folder.text("IL2\\missions\\lower.mis")));
    // A missing source or a folder as the source fails, and the destination keeps its content.
    EXPECT_FALSE(copyFile(folder.text("IL2\\Skins"), folder.text("IL2\\missions\\lower.mis")));
    EXPECT_EQ(folder.read("IL2/missions/lower.mis"), "u");
}

TEST_F(Paths, ResolvesWhereverTheWrittenPathStopsMatching) {
    // The written path stops matching at different depths. Dot and dot-dot components stay as
    // written rather than being collapsed, and names after them still take their case from disk.
    // Below a file, the rest of the path is kept as written.
    const struct {
        const char* written;
        const char* resolved;
    } cases[] = {
        {"IL2/files/com/maddox/IL2/objects/AIR.INI",
         "IL2/files/com/maddox/IL2/objects/AIR.INI"},  // as written
        {"IL2/files/com/maddox/IL2/objects/Air.ini",
         "IL2/files/com/maddox/IL2/objects/AIR.INI"},  // last name
        {"IL2/Files/com/maddox/IL2/objects/AIR.INI",
         "IL2/files/com/maddox/IL2/objects/AIR.INI"},  // one folder
        {"IL2/files/com/maddox/IL2/objects/new.ini",
         "IL2/files/com/maddox/IL2/objects/new.ini"},  // a new file
        {"IL2/files/COM/maddox/IL2/objects/new.ini", "IL2/files/com/maddox/IL2/objects/new.ini"},
        {"IL2/Skins/./../missions/lower.mis", "IL2/Skins/./../missions/lower.mis"},
        {"IL2/SKINS/../Missions/../MISSIONS/upper.mis", "IL2/Skins/../Missions/../Missions/upper.mis"},
        {"IL2/missions/lower.mis/x", "IL2/missions/lower.mis/x"},  // below a file nothing is looked for
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolvePath(folder.text(c.written)), onDisk(c.resolved)) << c.written;
}

TEST_F(Paths, TellsWhatTheResolvedPathNames) {
    // A symbolic link checks that the status reported is that of the link itself.
    fs::create_symlink(onDisk("IL2/Missions/upper.mis"), onDisk("IL2/link.mis"));
    const struct {
        const char* written;
        fs::file_type type;
    } cases[] = {
        {"il2\\missions\\LOWER.MIS", fs::file_type::regular},
        {"IL2\\missions\\lower.mis", fs::file_type::regular},
        {"IL2\\skins\\", fs::file_type::directory},
        {"IL2\\Link.mis", fs::file_type::symlink},
        {"IL2\\missions\\new.mis", fs::file_type::not_found},
        {"IL2\\New\\new.mis", fs::file_type::not_found},
    };
    for (const auto& c : cases) {
        fs::file_status found;
        // resolvePath fills found with the status of the resolved path without following a link,
        // so it must agree with symlink_status, including not_found when a component is missing.
        const fs::path resolved = resolvePath(folder.text(c.written), &found);
        EXPECT_EQ(found.type(), c.type) << c.written;
        EXPECT_EQ(found.type(), fs::symlink_status(resolved).type()) << c.written;
    }
}

TEST_F(Paths, FileSizeOfFilesOnly) {
    // Seven is the byte count of the "[AIR]\r\n" text that SetUp wrote.
    EXPECT_EQ(fileSize(folder.text("IL2\\files\\com\\maddox\\il2\\objects\\air.ini")), 7u);
    // A folder and a missing file both give no size.
    EXPECT_EQ(fileSize(folder.text("IL2\\Skins")), std::nullopt);
    EXPECT_EQ(fileSize(folder.text("IL2\\none.ini")), std::nullopt);
}

}  // namespace
}  // namespace sortiva::core
