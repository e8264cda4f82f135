#pragma once

#include "generator/side.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The additional-options dialog of the quick mission. This is the beginning of the window: so far the
// aircraft type lists of the airbase traffic flights, which the plane lists fill, and the settings that
// the flight-group writers read (the groups kept out of the ground attack, the forced ground attack) and
// the airbase options and bomb-point tweak that the mission assembly reads. Its layout, translations,
// other frames, options, lists and commands come with the attack targets and additional options.
class fmAddOptions : public ui::Form {
public:
    explicit fmAddOptions(ui::Session& session);

    // The aircraft of the axis side's (Blue) and of the allied side's (Red) airbase traffic flights.
    ui::ComboBox cboBlueType{*this, "cboBlueType"};
    ui::ComboBox cboRedType{*this, "cboRedType"};

    // "Force Ground Attack": a bombing group without a ship or airbase target still attacks its point 2.
    ui::CheckBox chkForceGAttack{*this, "chkForceGAttack"};
    // "Exclude From G/Attack": a ticked group takes no part in the ground attack.
    ui::Frame fraExclude{*this, "fraExclude"};
    ui::CheckBox chkExcludeAIGrp1{*this, "chkExcludeAIGrp1", &fraExclude};
    ui::CheckBox chkExcludeAIGrp2{*this, "chkExcludeAIGrp2", &fraExclude};
    ui::CheckBox chkExcludeAIGrp3{*this, "chkExcludeAIGrp3", &fraExclude};
    ui::CheckBox chkExcludeAIGrp4{*this, "chkExcludeAIGrp4", &fraExclude};
    ui::CheckBox chkExcludePlyrGrp1{*this, "chkExcludePlyrGrp1", &fraExclude};
    ui::CheckBox chkExcludePlyrGrp2{*this, "chkExcludePlyrGrp2", &fraExclude};
    ui::CheckBox chkExcludePlyrGrp3{*this, "chkExcludePlyrGrp3", &fraExclude};
    ui::CheckBox chkExcludePlyrGrp4{*this, "chkExcludePlyrGrp4", &fraExclude};

    // The exclusion box of player group or AI group 1 to 4; null for another group number.
    ui::CheckBox* excludeBox(Side side, int group);

    // The airbase options of a map with one airbase per side, Blue the Axis base and Red the Allied base,
    // that the mission assembly reads: traffic flights ("Aircraft Taking Off") and their number (list
    // position 0 one flight, 1 two), vehicle columns and a static camera at the base. Unticked and one
    // flight at start.
    ui::CheckBox chkTakeOffBlue{*this, "chkTakeOffBlue"};
    ui::CheckBox chkTakeOffRed{*this, "chkTakeOffRed"};
    ui::ComboBox cboBlueGrpQty{*this, "cboBlueGrpQty"};
    ui::ComboBox cboRedGrpQty{*this, "cboRedGrpQty"};
    ui::CheckBox chkVehiclesBlue{*this, "chkVehiclesBlue"};
    ui::CheckBox chkVehiclesRed{*this, "chkVehiclesRed"};
    ui::CheckBox chkCameraBlue{*this, "chkCameraBlue"};
    ui::CheckBox chkCameraRed{*this, "chkCameraRed"};
    // The offsets in metres (items 0 and 1) of the bomb point moved by the level-bombing tweak; empty
    // while no tweak is made.
    ui::TextList lstFormPnts{"lstFormPnts"};
};

}  // namespace sortiva
