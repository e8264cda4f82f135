#pragma once

#include <string>
#include <vector>

#include "tools/mod_flyable_edits.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// "User Defined MOD Aircraft Setup", modeless: registers aircraft of the simulator's list that the
// catalogue does not know. Add copies the selected aircraft of the list view into the grid, where each
// gets an army and a nation from the drop-down cells; Apply writes the mod aircraft file, each new
// aircraft's loadout file and skin folder, and rebuilds the aircraft lists; the Delete key removes a
// grid row after "Confirm Action". Close unloads the dialog and shows the quick-mission window. It keeps
// its English texts.
class fmModPropertySetup : public ui::Form {
public:
    explicit fmModPropertySetup(ui::Session& session);

    // The grid's columns.
    static constexpr int colCode = 1, colArmy = 2, colNation = 3, colSkin = 4;

    ui::Label lblPlaneList{*this, "lblPlaneList"};
    ui::ListView lsvModPlanes{*this, "lsvModPlanes"};
    ui::Image imgAdd{*this, "imgAdd"};
    ui::Label lblAdd{*this, "lblAdd"};
    ui::Label lblSelectedPlanes{*this, "lblSelectedPlanes"};
    ui::Grid grdSelectedPlanes{*this, "grdSelectedPlanes"};
    ui::Label lblProgress{*this, "lblProgress"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblClose{*this, "lblClose"};
    // Every line of the mod aircraft file, as edited; the loadout names of the aircraft last searched.
    ui::TextList lstExistingFile{"lstExistingFile", true};
    ui::TextList lstWeapons{"lstWeapons"};

    void PoplateExistingFileList();
    void SetNationDropDown();
    void AddSelectedModPlanes();
    bool GridHoldsValidEntries() const;
    // False when the mod aircraft file could not be read: nothing was registered.
    bool PopulateExistingFileList();
    void WriteModPlaneList();

protected:
    void Form_Load() override;

private:
    void setUpDesign();
    void setUpGrid();
    std::string cell(int row, int col) const { return grdSelectedPlanes.textMatrix(row, col); }
    bool rowComplete(int row) const;
    bool registered(const std::string& code) const;
    void showProgress(const std::string& text);
    void Update();
    void Delete();
    void Apply();
    void grdSelectedPlanes_AfterEdit(int col);
    void imgClose_Click();

    ModFlyableEdits edits_;
};

}  // namespace sortiva
