#pragma once

#include <array>

#include "generator/side.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The additional-options dialog of the quick mission. This is the beginning of the window: so far the
// frames and boxes that the quick-mission window's modes, attack kinds and option boxes enable, tick and
// clear, the aircraft type lists of the airbase traffic flights, which the plane lists fill, and the
// settings that the flight-group writers read (the groups kept out of the ground attack, the forced
// ground attack) and the airbase options and bomb-point tweak that the mission assembly reads. Its
// layout, translations, target columns and ships, the tweak's dot and the commands come with the attack
// targets and additional options.
class fmAddOptions : public ui::Form {
public:
    explicit fmAddOptions(ui::Session& session);

    // The airbase options of a map with one airbase per side, Blue the Axis base and Red the Allied base:
    // enabled while "Populate Airbases" is ticked.
    ui::Frame fraAirBase{*this, "fraAirBase"};
    // The aircraft of the axis side's (Blue) and of the allied side's (Red) airbase traffic flights.
    ui::ComboBox cboBlueType{*this, "cboBlueType", &fraAirBase};
    ui::ComboBox cboRedType{*this, "cboRedType", &fraAirBase};
    // Traffic flights ("Aircraft Taking Off") and their number (list position 0 one flight, 1 two),
    // vehicle columns and a static camera at the base, which the mission assembly reads. Unticked and one
    // flight at start.
    ui::CheckBox chkTakeOffBlue{*this, "chkTakeOffBlue", &fraAirBase};
    ui::CheckBox chkTakeOffRed{*this, "chkTakeOffRed", &fraAirBase};
    ui::ComboBox cboBlueGrpQty{*this, "cboBlueGrpQty", &fraAirBase};
    ui::ComboBox cboRedGrpQty{*this, "cboRedGrpQty", &fraAirBase};
    ui::CheckBox chkVehiclesBlue{*this, "chkVehiclesBlue", &fraAirBase};
    ui::CheckBox chkVehiclesRed{*this, "chkVehiclesRed", &fraAirBase};
    ui::CheckBox chkCameraBlue{*this, "chkCameraBlue", &fraAirBase};
    ui::CheckBox chkCameraRed{*this, "chkCameraRed", &fraAirBase};
    // Each side's heading, in its colour while its options are offered and grey while the map shuts them;
    // search lights and anti-aircraft fire at the base, the fire light or heavy, and its guns 1 to 6 in
    // the side's "AA Quantity" frame, offered while anti-aircraft fire is ticked.
    ui::Label lblAISettings{*this, "lblAISettings", &fraAirBase};
    ui::Label lblPlyrSettings{*this, "lblPlyrSettings", &fraAirBase};
    ui::CheckBox chkSearchLightBlue{*this, "chkSearchLightBlue", &fraAirBase};
    ui::CheckBox chkSearchLightRed{*this, "chkSearchLightRed", &fraAirBase};
    ui::CheckBox chkAABlue{*this, "chkAABlue", &fraAirBase};
    ui::CheckBox chkAARed{*this, "chkAARed", &fraAirBase};
    ui::CheckBox chkAALightBlue{*this, "chkAALightBlue", &fraAirBase};
    ui::CheckBox chkAALightRed{*this, "chkAALightRed", &fraAirBase};
    ui::CheckBox chkAAHeavyBlue{*this, "chkAAHeavyBlue", &fraAirBase};
    ui::CheckBox chkAAHeavyRed{*this, "chkAAHeavyRed", &fraAirBase};
    ui::Frame fraBlueAAQty{*this, "fraBlueAAQty", &fraAirBase};
    ui::CheckBox chkBlueGun1{*this, "chkBlueGun1", &fraBlueAAQty};
    ui::CheckBox chkBlueGun2{*this, "chkBlueGun2", &fraBlueAAQty};
    ui::CheckBox chkBlueGun3{*this, "chkBlueGun3", &fraBlueAAQty};
    ui::CheckBox chkBlueGun4{*this, "chkBlueGun4", &fraBlueAAQty};
    ui::CheckBox chkBlueGun5{*this, "chkBlueGun5", &fraBlueAAQty};
    ui::CheckBox chkBlueGun6{*this, "chkBlueGun6", &fraBlueAAQty};
    ui::Frame fraRedAAQty{*this, "fraRedAAQty", &fraAirBase};
    ui::CheckBox chkRedGun1{*this, "chkRedGun1", &fraRedAAQty};
    ui::CheckBox chkRedGun2{*this, "chkRedGun2", &fraRedAAQty};
    ui::CheckBox chkRedGun3{*this, "chkRedGun3", &fraRedAAQty};
    ui::CheckBox chkRedGun4{*this, "chkRedGun4", &fraRedAAQty};
    ui::CheckBox chkRedGun5{*this, "chkRedGun5", &fraRedAAQty};
    ui::CheckBox chkRedGun6{*this, "chkRedGun6", &fraRedAAQty};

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

    // The defences at the bomb points: search lights and anti-aircraft guns of each side, the guns light
    // or heavy, offered while the side's anti-aircraft fire is ticked.
    ui::Frame fraGroundObjs{*this, "fraGroundObjs"};
    ui::CheckBox chkPlyrSearchLights{*this, "chkPlyrSearchLights", &fraGroundObjs};
    ui::CheckBox chkPlyrAntiAircraft{*this, "chkPlyrAntiAircraft", &fraGroundObjs};
    ui::CheckBox chkPlyrLightAA{*this, "chkPlyrLightAA", &fraGroundObjs};
    ui::CheckBox chkPlyrHeavyAA{*this, "chkPlyrHeavyAA", &fraGroundObjs};
    ui::CheckBox chkAISearchLights{*this, "chkAISearchLights", &fraGroundObjs};
    ui::CheckBox chkAIAntiAircraft{*this, "chkAIAntiAircraft", &fraGroundObjs};
    ui::CheckBox chkAILightAA{*this, "chkAILightAA", &fraGroundObjs};
    ui::CheckBox chkAIHeavyAA{*this, "chkAIHeavyAA", &fraGroundObjs};
    // The level-bombing tweak of the second bomb point.
    ui::Frame fraTwkRange{*this, "fraTwkRange"};
    // The target vehicle columns and the target ships.
    ui::Frame fraGroundAttac{*this, "fraGroundAttac"};
    ui::Frame fraAntiShip{*this, "fraAntiShip"};

    // "Force Assigned Attack" (Multiple Waypoints only): the groups that attack the airbase or the anchored
    // ships at their bomb point whatever else they do.
    ui::Frame fraForceAssign{*this, "fraForceAssign"};
    ui::CheckBox chkAIAssign1{*this, "chkAIAssign1", &fraForceAssign};
    ui::CheckBox chkAIAssign2{*this, "chkAIAssign2", &fraForceAssign};
    ui::CheckBox chkAIAssign3{*this, "chkAIAssign3", &fraForceAssign};
    ui::CheckBox chkAIAssign4{*this, "chkAIAssign4", &fraForceAssign};
    ui::Label lblAITarget{*this, "lblAITarget", &fraForceAssign};
    ui::ComboBox cboAITarget{*this, "cboAITarget", &fraForceAssign};
    ui::CheckBox chkPlyrAssign1{*this, "chkPlyrAssign1", &fraForceAssign};
    ui::CheckBox chkPlyrAssign2{*this, "chkPlyrAssign2", &fraForceAssign};
    ui::CheckBox chkPlyrAssign3{*this, "chkPlyrAssign3", &fraForceAssign};
    ui::CheckBox chkPlyrAssign4{*this, "chkPlyrAssign4", &fraForceAssign};
    ui::Label lblPlyrTarget{*this, "lblPlyrTarget", &fraForceAssign};
    ui::ComboBox cboPlyrTarget{*this, "cboPlyrTarget", &fraForceAssign};

    // The offsets in metres (items 0 and 1) of the bomb point moved by the level-bombing tweak; empty
    // while no tweak is made.
    ui::TextList lstFormPnts{"lstFormPnts"};

    // One side's airbase options: Blue is the Axis base, Red the Allied one.
    struct AirbaseOptions {
        ui::Label& heading;
        ui::CheckBox &camera, &vehicles, &searchLights, &antiAircraft, &light, &heavy;
        ui::Frame& gunFrame;
        std::array<ui::CheckBox*, 6> guns;
        ui::CheckBox& takeOff;
        ui::ComboBox &groupQuantity, &type;
    };
    AirbaseOptions airbaseOptions(Army army);

    // The exclusion box of player group or AI group 1 to 4; null for another group number.
    ui::CheckBox* excludeBox(Side side, int group);
    // The forced-attack box of player group or AI group 1 to 4; null for another group number.
    ui::CheckBox* assignBox(Side side, int group);

    // Puts the level-bombing tweak back to the centre: no offsets, no moved bomb points.
    void ResetBombTweak();

    // The window lasts the whole run, its choices with it: a close by the user hides it.
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    // Anti-aircraft fire offers its light and heavy choices and its guns while ticked (light ticked when
    // heavy is not), and clears and shuts them otherwise.
    void AntiAircraftClicked(Army army);
    // The same for a side's anti-aircraft fire at its bomb point, which has no guns to choose.
    void GroundAntiAircraftClicked(Side side);
    // A side's airbase traffic stays on the ground while that side's flight groups take off themselves;
    // its group quantity and type are offered while it is ticked.
    void TakeOffClicked(Army army);
};

}  // namespace sortiva
