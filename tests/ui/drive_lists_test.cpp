/*
 * Checks the drive list and folder list controls against a scripted platform and a temporary
 * folder. The drive list offers the drives the platform reports and raises Change on every
 * setDrive, even when the drive is already selected. The folder list shows the chain of folders
 * from the root down to its path, followed by that folder's subfolders; it opens an entry by index
 * and refuses a path it cannot read. FolderForm's Change handlers write to a log that the tests
 * compare with the calls they made.
 */
#include <gtest/gtest.h>

#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/drive_lists.h"
#include "ui/session.h"

namespace ui::testing {
namespace {

// Logs each Change as its kind followed by the control's value at the time, so the order and
// values of changes can be compared as strings.
class FolderForm : public Form {
public:
    explicit FolderForm(Session& session) : Form(session, "FolderForm") {
        drvDriveList.Change = [this] { log.push_back("drive " + drvDriveList.drive()); };
        dirFolders.Change = [this] { log.push_back("path " + dirFolders.path()); };
    }
    DriveListBox drvDriveList{*this, "drvDriveList"};
    DirListBox dirFolders{*this, "dirFolders"};
    std::vector<std::string> log;
};

class DriveLists : public ::testing::Test {
protected:
    // The drives are set here, before any test makes a form, so the drive list built with the form
    // sees exactly these two.
    DriveLists() { platform.driveList = {"/", "/media/usb"}; }
    sortiva::testing::TempFolder folder;
    ScriptedPlatform platform;
    // Declared after platform, so the platform is built before the session that takes it and is
    // destroyed after it.
    Session session{platform};
};

TEST_F(DriveLists, DriveListOffersThePlatformsDrivesAndReportsEveryChange) {
    auto& form = session.form<FolderForm>();
    EXPECT_EQ(form.drvDriveList.drives(), (std::vector<std::string>{"/", "/media/usb"}));
    EXPECT_EQ(form.drvDriveList.drive(), "/");
    form.drvDriveList.setDrive("/media/usb");
    // Setting the drive already selected raises Change again, which gives the two identical log
    // lines below.
    form.drvDriveList.setDrive("/media/usb");
    EXPECT_EQ(form.log, (std::vector<std::string>{"drive /media/usb", "drive /media/usb"}));
}

TEST_F(DriveLists, FolderListShowsThePathDownToTheFolderAndItsSubfolders) {
    folder.write("IL2/Missions/readme.txt", "");
    folder.write("IL2/Files/x", "");
    auto& form = session.form<FolderForm>();
    // Cleared so that only the Change raised by the setPath below is counted.
    form.log.clear();
    const std::string il2 = (folder.path() / "IL2").string();
    form.dirFolders.setPath(il2);
    EXPECT_EQ(form.dirFolders.path(), il2);
    EXPECT_EQ(form.log, std::vector<std::string>{"path " + il2});

    const auto& entries = form.dirFolders.entries();
    // The entries run from the root down to IL2, then IL2's two subfolders; with a temporary
    // folder above IL2 there are at least three.
    ASSERT_GE(entries.size(), 3u);
    EXPECT_EQ(entries.front().name, "/");
    // The last three entries are the current folder and its subfolders in name order, Files before
    // Missions.
    EXPECT_EQ(entries[entries.size() - 3].name, "IL2");
    EXPECT_TRUE(entries[entries.size() - 3].isCurrentOrAbove);
    EXPECT_EQ(entries[entries.size() - 2].name, "Files");
    EXPECT_EQ(entries.back().name, "Missions");
    EXPECT_FALSE(entries.back().isCurrentOrAbove);

    // Opening the last entry, Missions, moves the path one level down into it.
    form.dirFolders.userOpen(int(entries.size()) - 1);
    EXPECT_EQ(form.dirFolders.path(), il2 + "/Missions");
    form.dirFolders.setPath("/");
    EXPECT_EQ(form.dirFolders.path(), "/") << "a root keeps its separator";
}

TEST_F(DriveLists, FolderListRefusesAPathItCannotRead) {
    auto& form = session.form<FolderForm>();
    const std::string before = form.dirFolders.path();
    form.log.clear();
    // A missing folder throws InvalidValue, and both the path and the log stay as they were, so a
    // refused path raises no Change.
    EXPECT_THROW(form.dirFolders.setPath((folder.path() / "none").string()), InvalidValue);
    EXPECT_EQ(form.dirFolders.path(), before);
    EXPECT_TRUE(form.log.empty());
}

}  // namespace
}  // namespace ui::testing
