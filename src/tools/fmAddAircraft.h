#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"

namespace sortiva {

// The catalogue entry editor "Add Aircraft Listing" / "Edit Aircraft Listing": the twelve items of a
// catalogue line side by side. Its caption is its mode; in the edit mode the aircraft ID is locked. Apply
// changes the selector's list, writes the catalogue file and shows the selection again; the dialog stays
// open until Close, which hides it. Its texts are English in both languages; its choices are the words of
// the catalogue it edits.
class fmAddAircraft : public ui::Form {
public:
    explicit fmAddAircraft(ui::Session& session);

    ui::Label lblPlaneID{*this, "lblPlaneID"};
    ui::ComboBox cboPlaneID{*this, "cboPlaneID"};
    ui::Label lblFlyable{*this, "lblFlyable"};
    ui::ComboBox cboFlyable{*this, "cboFlyable"};
    ui::Label lblYear{*this, "lblYear"};
    ui::ComboBox cboYear{*this, "cboYear"};
    ui::Label lblArmy{*this, "lblArmy"};
    ui::ComboBox cboArmy{*this, "cboArmy"};
    ui::Label lblNation{*this, "lblNation"};
    ui::ComboBox cboNation{*this, "cboNation"};
    ui::Label lblFighter{*this, "lblFighter"};
    ui::ComboBox cboFighter{*this, "cboFighter"};
    ui::Label lblBomber{*this, "lblBomber"};
    ui::ComboBox cboBomber{*this, "cboBomber"};
    ui::Label lblNaval{*this, "lblNaval"};
    ui::ComboBox cboNaval{*this, "cboNaval"};
    ui::Label lblRecon{*this, "lblRecon"};
    ui::ComboBox cboRecon{*this, "cboRecon"};
    ui::Label lblTransport{*this, "lblTransport"};
    ui::ComboBox cboTransport{*this, "cboTransport"};
    ui::Label lblSeaplane{*this, "lblSeaplane"};
    ui::ComboBox cboSeaplane{*this, "cboSeaplane"};
    ui::Label lblJet{*this, "lblJet"};
    ui::ComboBox cboJet{*this, "cboJet"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblClose{*this, "lblClose"};

    // In the edit mode, the catalogue line of the entry that Apply changes: the line of the row chosen, then
    // the line that the last Apply wrote for it.
    std::string editedEntry;

    // The twelve lists in the order of a catalogue line's items, and their labels.
    ui::ComboBox& itemList(int item);
    ui::Label& itemLabel(int item);

    // Rebuilds the twelve lists with their defaults.
    void SetDefaultLists();

protected:
    void Form_Load() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void setUpDesign();
};

}  // namespace sortiva
