#pragma once

#include "shell/lasting_window.h"
#include "targets/airbase_option_rules.h"
#include "ui/controls.h"

namespace sortiva {

// "Airbase Options": the options of one base of a map with two variable bases, opened modally by a middle
// click on the base on the route map. Apply stores them as the base's Airbase Options String, Close leaves
// the string as it was; the mission writers read only the strings. One instance serves both bases: each
// opening fills it anew from the base's string.
class fmVarAirbaseOpts : public LastingWindow {
public:
    explicit fmVarAirbaseOpts(ui::Session& session);

    // The base's name, in its owner's colour.
    ui::Label lblAirbase{*this, "lblAirbase"};
    ui::CheckBox chkVehicles{*this, "chkVehicles"};
    ui::CheckBox chkCamera{*this, "chkCamera"};
    ui::CheckBox chkSearchLight{*this, "chkSearchLight"};
    ui::CheckBox chkAA{*this, "chkAA"};
    ui::CheckBox chkAALight{*this, "chkAALight"};
    ui::CheckBox chkAAHeavy{*this, "chkAAHeavy"};
    ui::Frame fraAADensity{*this, "fraAADensity"};
    ui::CheckBox chkGun1{*this, "chkGun1", &fraAADensity};
    ui::CheckBox chkGun2{*this, "chkGun2", &fraAADensity};
    ui::CheckBox chkGun3{*this, "chkGun3", &fraAADensity};
    ui::CheckBox chkGun4{*this, "chkGun4", &fraAADensity};
    ui::CheckBox chkGun5{*this, "chkGun5", &fraAADensity};
    ui::CheckBox chkGun6{*this, "chkGun6", &fraAADensity};
    ui::CheckBox chkTakeOff{*this, "chkTakeOff"};
    ui::Label lblGrpQty{*this, "lblGrpQty"};
    ui::ComboBox cboGrpQty{*this, "cboGrpQty"};
    ui::Label lblPlaneQty{*this, "lblPlaneQty"};
    ui::ComboBox cboPlaneQty{*this, "cboPlaneQty"};
    ui::Label lblType{*this, "lblType"};
    ui::ComboBox cboType{*this, "cboType"};
    ui::Label lblWeapons{*this, "lblWeapons"};
    ui::ComboBox cboWeapons{*this, "cboWeapons"};
    ui::Image imgOk{*this, "imgOk"};
    ui::Label lblDone{*this, "lblDone"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblCancel{*this, "lblCancel"};
    // Kept in the string and restored from it, below the window's visible area: the user never reaches it.
    ui::CheckBox chkRetainPlane{*this, "chkRetainPlane"};

    // The base's controls, as the airbase rules take them.
    AirbaseControls airbaseControls();

protected:
    void Form_Initialize() override;
    void Form_Activate() override;

private:
    void setUpDesign();
    void wireHandlers();
};

}  // namespace sortiva
