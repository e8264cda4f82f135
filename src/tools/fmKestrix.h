#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The viewer locator: where the user picks the external aircraft viewer's program file. Apply stores it
// as KestrixLocation and writes the settings file. It keeps its designed English texts in both languages,
// unloads itself from Apply and Cancel, and starts again at the current drive and folder each time.
class fmKestrix : public ui::Form {
public:
    explicit fmKestrix(ui::Session& session);

    ui::Label lblFBDrive{*this, "lblFBDrive"};
    ui::DriveListBox drvDriveList{*this, "drvDriveList"};
    ui::Label lblFBDirectory{*this, "lblFBDirectory"};
    ui::DirListBox dirKXDirectory{*this, "dirKXDirectory"};
    ui::Label Label1{*this, "Label1"};
    ui::FileListBox FilKXExeFile{*this, "FilKXExeFile"};
    ui::Label lblFBDirectoryText{*this, "lblFBDirectoryText"};
    ui::TextBox txtDirectory{*this, "txtDirectory"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgExit{*this, "imgExit"};
    ui::Label lblClose{*this, "lblClose"};

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void setUpDesign();
    void showFolderText();
    void selectFirstFile();

    void drvDriveList_Change();
    void dirKXDirectory_Change();
    void FilKXExeFile_Click();
    void imgApply_Click();
    void imgExit_Click();

    // The drive the drive list showed when the dialog was loaded.
    std::string RememberedDrive;
};

}  // namespace sortiva
