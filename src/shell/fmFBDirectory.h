#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace ui {
struct MessageBoxRequest;
}  // namespace ui

namespace sortiva {

// The folder dialog: where the user chooses the simulator's folders, and the only writer of FBPath.txt.
// "English" asks for the simulator folder alone and derives the other three; "Other" asks for all four.
class fmFBDirectory : public ui::Form {
public:
    explicit fmFBDirectory(ui::Session& session);

    ui::Label lblFBDrive{*this, "lblFBDrive"};
    ui::DriveListBox drvDriveList{*this, "drvDriveList"};
    ui::Frame fraLanguage{*this, "fraLanguage"};
    ui::OptionButton optEnglish{*this, "optEnglish", &fraLanguage};
    ui::OptionButton optOther{*this, "optOther", &fraLanguage};
    ui::Label lblFBDirectory{*this, "lblFBDirectory"};
    ui::DirListBox dirFBDirectory{*this, "dirFBDirectory"};
    ui::Frame fraDirChoice{*this, "fraDirChoice"};
    ui::OptionButton optFB{*this, "optFB", &fraDirChoice};
    ui::OptionButton optSingleMis{*this, "optSingleMis", &fraDirChoice};
    ui::OptionButton optCoopMis{*this, "optCoopMis", &fraDirChoice};
    ui::OptionButton optSkins{*this, "optSkins", &fraDirChoice};
    ui::Label lblFBDirectoryText{*this, "lblFBDirectoryText"};
    ui::TextBox txtDirectory{*this, "txtDirectory"};
    ui::Label lblSingleMis{*this, "lblSingleMis"};
    ui::TextBox txtSingleMis{*this, "txtSingleMis"};
    ui::Label lblCoopMis{*this, "lblCoopMis"};
    ui::TextBox txtCoopMis{*this, "txtCoopMis"};
    ui::Label lblSkins{*this, "lblSkins"};
    ui::TextBox txtSkins{*this, "txtSkins"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgExit{*this, "imgExit"};
    ui::Label lblClose{*this, "lblClose"};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void setLayout(bool expanded);
    ui::TextBox& targetEntry();
    void fillFromFolderList(ui::TextBox& entry);
    bool refuse(const std::string& text, ui::TextBox& entry);
    bool refuse(const ui::MessageBoxRequest& warning, ui::TextBox& entry);
    bool refuseFolderEntry(ui::TextBox& entry);
    bool confirmFolder(const std::string& folder, bool english);
    bool writeFolders(const std::string& folder);

    void drvDriveList_Change();
    void dirFBDirectory_Change();
    void optEnglish_Click();
    void optOther_Click();
    void imgApply_Click();
    void imgExit_Click();

    // The drive of the drive list when the dialog was last activated.
    std::string LastGoodDrive;
};

}  // namespace sortiva
