#pragma once

#include <string>

#include "editor/editor_messages.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The title dialogs of Save As... and Save As Co-op... (fmCreateSingle, fmCreateCoop): a title box,
// prefilled with the open mission's file name, and Create Mission, which saves the open mission under
// that title. The dialog stays open after a save, so that the mission can be saved again under another
// title; Close (or the title bar's close) unloads it, and the next use makes it afresh.
class MissionTitleDialog : public ui::Form {
public:
    ui::Label lblCoopName{*this, "lblCoopName"};
    ui::TextBox titleBox;
    ui::Image imgCreate{*this, "imgCreate"};
    ui::Label lblCreate{*this, "lblCreate"};
    ui::Image imgCancel{*this, "imgCancel"};
    ui::Label lblCancel{*this, "lblCancel"};

protected:
    // `boxName` is the title box's name in the dialog; `tag` and `caption` give the window's title.
    MissionTitleDialog(ui::Session& session, std::string formName, std::string boxName, SaveKind kind,
                       const std::string& tag, const std::string& caption);

    void Form_Initialize() override;
    void Form_Load() override;

private:
    void setColours();
    void imgCreate_Click();
    void imgCancel_Click();

    SaveKind kind_;
};

}  // namespace sortiva
