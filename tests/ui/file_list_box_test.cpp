#include <gtest/gtest.h>

#include "support/scripted_platform.h"
#include "support/temp_folder.h"
#include "ui/file_list_box.h"
#include "ui/session.h"

namespace ui::testing {
namespace {

class FileForm : public Form {
public:
    explicit FileForm(Session& session) : Form(session, "FileForm") { filSkins.setPattern("*.bmp"); }
    FileListBox filSkins{*this, "filSkins"};
};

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
    EXPECT_EQ(Entries(form.filSkins), (std::vector<std::string>{"Alpha.BMP", "zebra.bmp"}));

    EXPECT_THROW(form.filSkins.setPath((folder.path() / "Missing").string()), InvalidValue);
    EXPECT_THROW(form.filSkins.setPath(""), InvalidValue);
    EXPECT_EQ(form.filSkins.path(), skins);
    EXPECT_EQ(form.filSkins.listCount(), 2);

    form.filSkins.setPattern("*.*");
    EXPECT_EQ(form.filSkins.listCount(), 3) << "every file, the folder still left out";
    form.filSkins.setPattern("*.bmp");
    form.filSkins.setPath((folder.path() / "Other").string());
    EXPECT_EQ(Entries(form.filSkins), std::vector<std::string>{"one.bmp"});
}

}  // namespace
}  // namespace ui::testing
