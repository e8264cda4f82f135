#include "core/replace_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "support/temp_folder.h"

namespace sortiva::core {
namespace {

namespace fs = std::filesystem;
using Names = std::set<std::string>;

// The new content, written in two halves; `stop` says what happens after the first half.
enum class Stop { No, Fail, Throw };

ContentWriter newMission(Stop stop) {
    return [stop](std::ostream& out) {
        out << "[MAIN]\r\n  MAP Berlin/load.ini\r\n";
        if (stop == Stop::Fail) return false;
        if (stop == Stop::Throw) throw std::runtime_error("interrupted");
        out << "  TIME 12.0\r\n";
        return true;
    };
}

class ReplaceFile : public ::testing::Test {
protected:
    void SetUp() override { folder.write("Missions/mission.mis", old); }

    const std::string old = "[MAIN]\r\n  MAP Crimea/load.ini\r\n  TIME 6.5\r\n";
    testing::TempFolder folder;
};

TEST_F(ReplaceFile, ReplacesTheFileAndLeavesNothingElse) {
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    EXPECT_EQ(folder.read("Missions/mission.mis"), "[MAIN]\r\n  MAP Berlin/load.ini\r\n  TIME 12.0\r\n");
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

TEST_F(ReplaceFile, CreatesAMissingFile) {
    ASSERT_TRUE(replaceFile(folder.text("Missions\\new.mis"), newMission(Stop::No)));
    EXPECT_EQ(folder.read("Missions/new.mis"), "[MAIN]\r\n  MAP Berlin/load.ini\r\n  TIME 12.0\r\n");
    EXPECT_EQ(folder.names("Missions"), (Names{"mission.mis", "new.mis"}));
}

TEST_F(ReplaceFile, AWriterThatFailsHalfwayLeavesTheOldFileWhole) {
    EXPECT_FALSE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::Fail)));
    EXPECT_EQ(folder.read("Missions/mission.mis"), old);
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

TEST_F(ReplaceFile, AWriterThatThrowsHalfwayLeavesTheOldFileWhole) {
    EXPECT_THROW((void)replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::Throw)),
                 std::runtime_error);
    EXPECT_EQ(folder.read("Missions/mission.mis"), old);
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

TEST_F(ReplaceFile, AFailedNewFileLeavesNothingBehind) {
    EXPECT_FALSE(replaceFile(folder.text("Missions\\new.mis"), newMission(Stop::Fail)));
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

TEST_F(ReplaceFile, AReadOnlyFileIsNotReplaced) {
    const fs::path file = folder.path() / "Missions/mission.mis";
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_FALSE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    EXPECT_EQ(folder.read("Missions/mission.mis"), old);
    EXPECT_EQ(folder.names("Missions"), Names{"mission.mis"});
}

TEST_F(ReplaceFile, AFolderOrAMissingFolderFails) {
    EXPECT_FALSE(replaceFile(folder.text("Missions"), newMission(Stop::No)));
    EXPECT_TRUE(fs::is_directory(folder.path() / "Missions"));
    EXPECT_FALSE(replaceFile(folder.text("Nowhere\\new.mis"), newMission(Stop::No)));
    EXPECT_FALSE(fs::exists(folder.path() / "Nowhere"));
    EXPECT_FALSE(replaceFile("", newMission(Stop::No)));
}

TEST_F(ReplaceFile, KeepsThePermissionsOfTheReplacedFile) {
    const fs::path file = folder.path() / "Missions/mission.mis";
    const auto perms = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(file, perms);
    ASSERT_TRUE(replaceFile(folder.text("Missions\\mission.mis"), newMission(Stop::No)));
    EXPECT_EQ(fs::status(file).permissions(), perms);
}

}  // namespace
}  // namespace sortiva::core
