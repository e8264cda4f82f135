#pragma once

#include <string>

#include "shell/lasting_window.h"
#include "ui/controls.h"

namespace sortiva {

struct PointSettingTexts;

// "Edit Point Settings": the altitudes and speeds of the four groups of one side at one point of a
// Multiple Waypoints route. The route map fills it from the point and keeps it in step with the point
// under the cursor; Apply hands the eight texts to the quick-mission window's SetMultiArrays. Made on
// first use, only hidden afterwards: the boxes and ticks stay as they were between openings.
class fmMultiSettings : public LastingWindow {
public:
    explicit fmMultiSettings(ui::Session& session);

    ui::Label lblGrp1{*this, "lblGrp1"};
    ui::Label lblGrp2{*this, "lblGrp2"};
    ui::Label lblGrp3{*this, "lblGrp3"};
    ui::Label lblGrp4{*this, "lblGrp4"};
    ui::ComboBox cboGrp1Alt{*this, "cboGrp1Alt"};
    ui::ComboBox cboGrp2Alt{*this, "cboGrp2Alt"};
    ui::ComboBox cboGrp3Alt{*this, "cboGrp3Alt"};
    ui::ComboBox cboGrp4Alt{*this, "cboGrp4Alt"};
    ui::ComboBox cboGrp1Spd{*this, "cboGrp1Spd"};
    ui::ComboBox cboGrp2Spd{*this, "cboGrp2Spd"};
    ui::ComboBox cboGrp3Spd{*this, "cboGrp3Spd"};
    ui::ComboBox cboGrp4Spd{*this, "cboGrp4Spd"};
    ui::Label lblGrp1Alt{*this, "lblGrp1Alt"};
    ui::Label Label1{*this, "Label1"};
    ui::Label Label3{*this, "Label3"};
    ui::Label Label5{*this, "Label5"};
    ui::Label lblGrp1Spd{*this, "lblGrp1Spd"};
    ui::Label Label2{*this, "Label2"};
    ui::Label Label4{*this, "Label4"};
    ui::Label Label6{*this, "Label6"};
    ui::CheckBox chklLinkPlyr{*this, "chklLinkPlyr"};
    ui::CheckBox chklLinkAI{*this, "chklLinkAI"};
    ui::CheckBox chkFollow{*this, "chkFollow"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Label lblClose{*this, "lblClose"};
    ui::Line Line1{*this, "Line1"};
    ui::Line Line2{*this, "Line2"};
    ui::Line Line3{*this, "Line3"};
    ui::Line Line4{*this, "Line4"};
    ui::Line Line5{*this, "Line5"};
    ui::Line Line6{*this, "Line6"};
    ui::Line Line7{*this, "Line7"};
    ui::Line Line8{*this, "Line8"};
    ui::Line Line9{*this, "Line9"};
    ui::Line Line10{*this, "Line10"};
    ui::Line Line11{*this, "Line11"};
    ui::Line Line12{*this, "Line12"};

    // The altitude and speed boxes of group 1 to 4.
    ui::ComboBox& altitudeBox(int group);
    ui::ComboBox& speedBox(int group);
    // The eight texts of the boxes, and the boxes set to eight texts.
    PointSettingTexts texts();
    void showTexts(const PointSettingTexts& texts);

    // Each box of its kind emptied and given the list of altitudes or speeds, group 1 to group 4.
    void PopulateAltCombos();
    void PopulateSpeedCombos();
    // The four speed boxes, group 1 first, set to `Speed`.
    void SetCommonSpeed(std::string& Speed);

protected:
    void Form_Initialize() override;
    void Form_Activate() override;

private:
    void designLines();
    void wireHandlers();
    void AltitudeChosen(int group);
    void SpeedChosen(int group);
    void lblApply_Click();
    void lblClose_Click();
};

}  // namespace sortiva
