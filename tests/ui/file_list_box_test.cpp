/*
 * Checks the file list control against a temporary folder. It lists only files, never folders,
 * whose names match its pattern, in name order, and it keeps its folder and entries when a path is
 * refused. An extra name filter can leave names out. Setting the folder already shown rereads it,
 * taking in new files and keeping the selected file selected without running Click, while another
 * folder clears the selection.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/file_list_box.h"
#include "ui/session.h"

namespace ui::testing {
namespace {

class FileForm : public Form {
public:
    // The pattern is set in the constructor, so the first listing of any folder is already limited
    // to .bmp names.
    explicit FileForm(Session& session) : Form(session, "FileForm") { filSkins.setPattern("*.bmp"); }
    FileListBox filSkins{*this, "filSkins"};
};

// Collects the texts of a list in its index order.
std::vector<std::string> Entries(const ListControl& list) {
    std::vector<std::string> entries;
    for (int index = 0; index < list.listCount(); ++index)
        entries.push_back(list.list(index));
    return entries;
}

TEST(FileListBox, ListsTheMatchingFilesInNameOrderAndKeepsItsFolderWhenRefused) {
    sortiva::testing::TempFolder folder;
    folder.write("Skins/zebra.bmp", "");
    folder.write("Skins/Alpha.BMP", "");
    folder.write("Skins/readme.txt", "");
    folder.write("Skins/sub.bmp/inner.bmp", "");  // a folder is no file
    folder.write("Other/one.bmp", "");
    ScriptedPlatform platform;
    Session session{platform};
    auto& form = session.form<FileForm>();
    const std::string skins = (folder.path() / "Skins").string();

    form.filSkins.setPath(skins);
    EXPECT_EQ(form.filSkins.path(), skins);
    // Alpha.BMP matches "*.bmp" despite its upper-case extension; readme.txt and the folder
    // sub.bmp are left out.
    EXPECT_EQ(Entries(form.filSkins), (std::vector<std::string>{"Alpha.BMP", "zebra.bmp"}));

    EXPECT_THROW(form.filSkins.setPath((folder.path() / "Missing").string()), InvalidValue);
    // The empty path is refused as well, and after both refusals the folder and its two entries
    // are unchanged.
    EXPECT_THROW(form.filSkins.setPath(""), InvalidValue);
    EXPECT_EQ(form.filSkins.path(), skins);
    EXPECT_EQ(form.filSkins.listCount(), 2);

    form.filSkins.setPattern("*.*");
    // "*.*" adds readme.txt to the two .bmp files, giving three.
    EXPECT_EQ(form.filSkins.listCount(), 3) << "every file, the folder still left out";
    form.filSkins.setPattern("*.bmp");
    form.filSkins.setPath((folder.path() / "Other").string());
    EXPECT_EQ(Entries(form.filSkins), std::vector<std::string>{"one.bmp"});
}

TEST(FileListBox, TheFolderShownSetAgainKeepsItsSelectionAndRunsNothing) {
    sortiva::testing::TempFolder folder;
    folder.write("Skins/a.bmp", "");
    folder.write("Skins/c.bmp", "");
    folder.write("Skins/skip me.bmp", "");
    folder.write("Other/b.bmp", "");
    ScriptedPlatform platform;
    Session session{platform};
    auto& form = session.form<FileForm>();
    // The filter keeps only names without a space, which drops "skip me.bmp".
    form.filSkins.setNameFilter([](const std::string& name) { return name.find(' ') == std::string::npos; });
    int clicks = 0;
    form.filSkins.Click = [&] { ++clicks; };
    const std::string skins = (folder.path() / "Skins").string();
    form.filSkins.setPath(skins);
    EXPECT_EQ(Entries(form.filSkins), (std::vector<std::string>{"a.bmp", "c.bmp"})) << "the filter leaves a name out";
    form.filSkins.setListIndex(1);
    // Selecting from code runs Click once, the only Click until the selection is set again.
    ASSERT_EQ(clicks, 1);

    // The same folder set again keeps index 1 and runs no Click.
    form.filSkins.setPath(skins);
    EXPECT_EQ(form.filSkins.listIndex(), 1);
    EXPECT_EQ(clicks, 1);

    // A file come since is taken in, the selected one stays selected, and still nothing runs.
    folder.write("Skins/b.bmp", "");
    form.filSkins.setPath(skins);
    EXPECT_EQ(Entries(form.filSkins), (std::vector<std::string>{"a.bmp", "b.bmp", "c.bmp"}));
    EXPECT_EQ(form.filSkins.text(), "c.bmp");
    // Removing the selected file means the reread finds no entry to keep selected.
    std::filesystem::remove(folder.path() / "Skins/c.bmp");
    form.filSkins.setPath(skins);
    EXPECT_EQ(form.filSkins.listIndex(), -1) << "the selected file has gone";
    EXPECT_EQ(clicks, 1);

    form.filSkins.setListIndex(0);
    // The setListIndex(0) above is what brings clicks to 2; moving to another folder clears the
    // selection without a Click of its own.
    form.filSkins.setPath((folder.path() / "Other").string());
    EXPECT_EQ(form.filSkins.listIndex(), -1) << "another folder: nothing selected";
    EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace ui::testing
