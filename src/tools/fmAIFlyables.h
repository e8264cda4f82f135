#pragma once

#include "tools/mod_flyable_edits.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// "Apply AI Flyables": declares AI-only aircraft flyable for their side in the mod aircraft file. Add
// takes a candidate into the user's list, Delete (the Delete key or a double click) gives it back, Apply
// writes the file, shows the AI flyables it holds and refills the plane choices; Close unloads the dialog
// and drops what was not applied.
// It keeps its English texts.
class fmAIFlyables : public ui::Form {
public:
    explicit fmAIFlyables(ui::Session& session);

    ui::Label lblAIList{*this, "lblAIList"};
    ui::ListBox lstAIList{*this, "lstAIList"};
    ui::Label lblAIFlyables{*this, "lblAIFlyables"};
    ui::ListBox lstAIFlyables{*this, "lstAIFlyables"};
    ui::Image imgAdd{*this, "imgAdd"};
    ui::Label lblAdd{*this, "lblAdd"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblClose{*this, "lblClose"};
    // Every line of the mod aircraft file, as edited.
    ui::TextList lstExisting{"lstExisting", true};

    void PoplateModFlyableList();
    void PopulateAIList();
    void WriteModFlyableList();

protected:
    void Form_Load() override;

private:
    void setUpDesign();
    // Fills the user's list with the class codes of the AI flyable entries of lstExisting.
    void ShowUserFlyables();
    void Add();
    void Delete();
    void Apply();
    void lstAIList_Click();
    void lstAIFlyables_KeyDown(int keyCode);

    ModFlyableEdits edits_;
};

}  // namespace sortiva
