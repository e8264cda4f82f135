#pragma once

#include <array>

#include "generator/side.h"
#include "shell/lasting_window.h"
#include "targets/airbase_option_rules.h"
#include "ui/controls.h"
#include "ui/text_list.h"

namespace sortiva {

// "Quick Mission Additional Options", the modal dialog of the quick-mission window's Options... button.
// It is a store of settings that the mission writers read as they stand: the ground objects at the bomb
// points, the airbase options of both sides with their traffic flights, the groups kept out of the ground
// attack, the forced attacks, the level-bombing target tweak and the target vehicle columns. Done only
// hides it; it lasts the whole run.
//
// Three columns: on the left the ground objects above the tweak's target square, its range and Force
// Ground Attack; in the middle the exclusions above Force Assigned Attack and Done; on the right the
// airbase options (Blue the Axis base, Red the Allied one), with the note of the two-base maps beneath
// them, above the target vehicle columns. The target ships' frame lies below the visible area and is
// never shown: the quick-mission window offers no Shipping attack.
class fmAddOptions : public LastingWindow {
public:
    explicit fmAddOptions(ui::Session& session);

    // ---- The defences at the bomb points: search lights and anti-aircraft guns of each side's groups,
    // light or heavy, offered while the side's anti-aircraft fire is ticked ----
    ui::Frame fraGroundObjs{*this, "fraGroundObjs"};
    ui::CheckBox chkAISearchLights{*this, "chkAISearchLights", &fraGroundObjs};
    ui::CheckBox chkAIAntiAircraft{*this, "chkAIAntiAircraft", &fraGroundObjs};
    ui::CheckBox chkAILightAA{*this, "chkAILightAA", &fraGroundObjs};
    ui::CheckBox chkAIHeavyAA{*this, "chkAIHeavyAA", &fraGroundObjs};
    ui::CheckBox chkPlyrSearchLights{*this, "chkPlyrSearchLights", &fraGroundObjs};
    ui::CheckBox chkPlyrAntiAircraft{*this, "chkPlyrAntiAircraft", &fraGroundObjs};
    ui::CheckBox chkPlyrLightAA{*this, "chkPlyrLightAA", &fraGroundObjs};
    ui::CheckBox chkPlyrHeavyAA{*this, "chkPlyrHeavyAA", &fraGroundObjs};

    // ---- The level-bombing target tweak: the target square with its axes, the dot that is dragged with
    // its dotted guides from the axes, the offsets shown beside the quadrant the dot is in, and the range
    // of the square ----
    ui::Label lblLevelBomb{*this, "lblLevelBomb"};
    ui::Shape Shape1{*this, "Shape1"};
    ui::Line linVer{*this, "linVer"};
    ui::Line linHor{*this, "linHor"};
    ui::Line linMoveVer{*this, "linMoveVer"};
    ui::Line linMoveHor{*this, "linMoveHor"};
    ui::Shape shpTargetDot{*this, "shpTargetDot"};
    ui::Label lblNW{*this, "lblNW"};
    ui::Label lblNE{*this, "lblNE"};
    ui::Label lblSW{*this, "lblSW"};
    ui::Label lblSE{*this, "lblSE"};
    ui::Frame fraTwkRange{*this, "fraTwkRange"};
    ui::OptionButton opt500{*this, "opt500", &fraTwkRange};
    ui::OptionButton opt1000{*this, "opt1000", &fraTwkRange};
    // "Force Ground Attack": a bombing group without a ship or airbase target still attacks its point 2.
    ui::CheckBox chkForceGAttack{*this, "chkForceGAttack"};

    // ---- "Exclude From G/Attack": a ticked group takes no part in the ground attack ----
    ui::Frame fraExclude{*this, "fraExclude"};
    ui::CheckBox chkExcludeAIGrp1{*this, "chkExcludeAIGrp1", &fraExclude};
    ui::CheckBox chkExcludeAIGrp2{*this, "chkExcludeAIGrp2", &fraExclude};
    ui::CheckBox chkExcludeAIGrp3{*this, "chkExcludeAIGrp3", &fraExclude};
    ui::CheckBox chkExcludeAIGrp4{*this, "chkExcludeAIGrp4", &fraExclude};
    ui::Line linExclude{*this, "linExclude", &fraExclude};
    ui::CheckBox chkExcludePlyrGrp1{*this, "chkExcludePlyrGrp1", &fraExclude};
    ui::CheckBox chkExcludePlyrGrp2{*this, "chkExcludePlyrGrp2", &fraExclude};
    ui::CheckBox chkExcludePlyrGrp3{*this, "chkExcludePlyrGrp3", &fraExclude};
    ui::CheckBox chkExcludePlyrGrp4{*this, "chkExcludePlyrGrp4", &fraExclude};

    // ---- "Force Assigned Attack" (Multiple Waypoints only): the groups that attack the airbase or the
    // anchored ships at their bomb point whatever else they do ----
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

    // Done hides the dialog.
    ui::Image imgDone{*this, "imgDone"};
    ui::Label lblDone{*this, "lblDone"};

    // ---- The airbase options of a map with one airbase per side, enabled while "Populate Airbases" is
    // ticked. On a map with two variable bases each base has its own options dialog: the frame gives way to
    // the note beneath it while the pointer is over it ----
    ui::Label lblNoOptions{*this, "lblNoOptions"};
    ui::Frame fraAirBase{*this, "fraAirBase"};
    ui::Line linAirBase{*this, "linAirBase", &fraAirBase};
    ui::Label lblAISettings{*this, "lblAISettings", &fraAirBase};
    ui::Label lblPlyrSettings{*this, "lblPlyrSettings", &fraAirBase};
    ui::CheckBox chkVehiclesBlue{*this, "chkVehiclesBlue", &fraAirBase};
    ui::CheckBox chkVehiclesRed{*this, "chkVehiclesRed", &fraAirBase};
    ui::CheckBox chkCameraBlue{*this, "chkCameraBlue", &fraAirBase};
    ui::CheckBox chkCameraRed{*this, "chkCameraRed", &fraAirBase};
    ui::CheckBox chkSearchLightBlue{*this, "chkSearchLightBlue", &fraAirBase};
    ui::CheckBox chkSearchLightRed{*this, "chkSearchLightRed", &fraAirBase};
    ui::CheckBox chkAABlue{*this, "chkAABlue", &fraAirBase};
    ui::CheckBox chkAARed{*this, "chkAARed", &fraAirBase};
    ui::CheckBox chkAALightBlue{*this, "chkAALightBlue", &fraAirBase};
    ui::CheckBox chkAAHeavyBlue{*this, "chkAAHeavyBlue", &fraAirBase};
    ui::CheckBox chkAALightRed{*this, "chkAALightRed", &fraAirBase};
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
    ui::CheckBox chkTakeOffBlue{*this, "chkTakeOffBlue", &fraAirBase};
    ui::CheckBox chkTakeOffRed{*this, "chkTakeOffRed", &fraAirBase};
    ui::Label lblBlueGrpQty{*this, "lblBlueGrpQty", &fraAirBase};
    ui::ComboBox cboBlueGrpQty{*this, "cboBlueGrpQty", &fraAirBase};
    ui::Label lblRedGrpQty{*this, "lblRedGrpQty", &fraAirBase};
    ui::ComboBox cboRedGrpQty{*this, "cboRedGrpQty", &fraAirBase};
    ui::Label lblBluePlaneQty{*this, "lblBluePlaneQty", &fraAirBase};
    ui::ComboBox cboBluePlaneQty{*this, "cboBluePlaneQty", &fraAirBase};
    ui::Label lblRedPlaneQty{*this, "lblRedPlaneQty", &fraAirBase};
    ui::ComboBox cboRedPlaneQty{*this, "cboRedPlaneQty", &fraAirBase};
    ui::Label lblBlueType{*this, "lblBlueType", &fraAirBase};
    ui::ComboBox cboBlueType{*this, "cboBlueType", &fraAirBase};
    ui::Label lblRedType{*this, "lblRedType", &fraAirBase};
    ui::ComboBox cboRedType{*this, "cboRedType", &fraAirBase};
    ui::Label lblBlueWeapons{*this, "lblBlueWeapons", &fraAirBase};
    ui::ComboBox cboBlueWeapons{*this, "cboBlueWeapons", &fraAirBase};
    ui::Label lblRedWeapons{*this, "lblRedWeapons", &fraAirBase};
    ui::ComboBox cboRedWeapons{*this, "cboRedWeapons", &fraAirBase};

    // ---- The target vehicle columns of the side under attack: a row per column with its number, a shape
    // in that side's colour and its name, a click on which chooses another column; and the target ships
    // (the ship frame is never shown) ----
    ui::Frame fraGroundAttac{*this, "fraGroundAttac"};
    ui::Label lblPos1{*this, "lblPos1", &fraGroundAttac};
    ui::Label lblPos2{*this, "lblPos2", &fraGroundAttac};
    ui::Label lblPos3{*this, "lblPos3", &fraGroundAttac};
    ui::Label lblPos4{*this, "lblPos4", &fraGroundAttac};
    ui::Shape Shp1{*this, "Shp1", &fraGroundAttac};
    ui::Shape Shp2{*this, "Shp2", &fraGroundAttac};
    ui::Shape Shp3{*this, "Shp3", &fraGroundAttac};
    ui::Shape Shp4{*this, "Shp4", &fraGroundAttac};
    ui::Label lblCar1{*this, "lblCar1", &fraGroundAttac};
    ui::Label lblCar2{*this, "lblCar2", &fraGroundAttac};
    ui::Label lblCar3{*this, "lblCar3", &fraGroundAttac};
    ui::Label lblCar4{*this, "lblCar4", &fraGroundAttac};
    // The target ships of the side under attack, a row per ship slot: its number, a shape in that side's
    // colour, over it the mark of the flight groups that attack the ship (a click assigns groups to it),
    // and the ship's name (a click chooses another ship).
    ui::Frame fraAntiShip{*this, "fraAntiShip"};
    ui::Label lblShipRow1{*this, "lblShipRow1", &fraAntiShip};
    ui::Shape ShipShape1{*this, "ShipShape1", &fraAntiShip};
    ui::Label lblShp1{*this, "lblShp1", &fraAntiShip};
    ui::Label lblShip1{*this, "lblShip1", &fraAntiShip};
    ui::Label lblShipRow2{*this, "lblShipRow2", &fraAntiShip};
    ui::Shape ShipShape2{*this, "ShipShape2", &fraAntiShip};
    ui::Label lblShp2{*this, "lblShp2", &fraAntiShip};
    ui::Label lblShip2{*this, "lblShip2", &fraAntiShip};
    ui::Label lblShipRow3{*this, "lblShipRow3", &fraAntiShip};
    ui::Shape ShipShape3{*this, "ShipShape3", &fraAntiShip};
    ui::Label lblShp3{*this, "lblShp3", &fraAntiShip};
    ui::Label lblShip3{*this, "lblShip3", &fraAntiShip};
    ui::Label lblShipRow4{*this, "lblShipRow4", &fraAntiShip};
    ui::Shape ShipShape4{*this, "ShipShape4", &fraAntiShip};
    ui::Label lblShp4{*this, "lblShp4", &fraAntiShip};
    ui::Label lblShip4{*this, "lblShip4", &fraAntiShip};
    ui::Label lblShipRow5{*this, "lblShipRow5", &fraAntiShip};
    ui::Shape ShipShape5{*this, "ShipShape5", &fraAntiShip};
    ui::Label lblShp5{*this, "lblShp5", &fraAntiShip};
    ui::Label lblShip5{*this, "lblShip5", &fraAntiShip};
    ui::Label lblShipRow6{*this, "lblShipRow6", &fraAntiShip};
    ui::Shape ShipShape6{*this, "ShipShape6", &fraAntiShip};
    ui::Label lblShp6{*this, "lblShp6", &fraAntiShip};
    ui::Label lblShip6{*this, "lblShip6", &fraAntiShip};
    ui::Label lblShipRow7{*this, "lblShipRow7", &fraAntiShip};
    ui::Shape ShipShape7{*this, "ShipShape7", &fraAntiShip};
    ui::Label lblShp7{*this, "lblShp7", &fraAntiShip};
    ui::Label lblShip7{*this, "lblShip7", &fraAntiShip};
    ui::Label lblShipRow8{*this, "lblShipRow8", &fraAntiShip};
    ui::Shape ShipShape8{*this, "ShipShape8", &fraAntiShip};
    ui::Label lblShp8{*this, "lblShp8", &fraAntiShip};
    ui::Label lblShip8{*this, "lblShip8", &fraAntiShip};

    // The offsets in whole metres of the bomb point moved by the level-bombing tweak (east-west, then
    // north-south, both not negative, their signs told by the quadrant label that has a caption); empty
    // while no tweak is in force.
    ui::TextList lstFormPnts{"lstFormPnts"};
    // The centre of the tweak's dot (x, then y, in twips of the dialog).
    ui::TextList lstTweakAdjust{"lstTweakAdjust"};
    // From a press on the dot until the button is released or the tweak is reset.
    bool TargetDotDragging = false;

    // One side's airbase options: Blue is the Axis base, Red the Allied one.
    using AirbaseOptions = AirbaseControls;
    AirbaseOptions airbaseOptions(Army army);

    // The exclusion box of player group or AI group 1 to 4; null for another group number.
    ui::CheckBox* excludeBox(Side side, int group);
    // The forced-attack box of player group or AI group 1 to 4; null for another group number.
    ui::CheckBox* assignBox(Side side, int group);

    // The rows of the target columns 1 to 4.
    std::array<ui::Label*, 4> columnLabels() { return {&lblCar1, &lblCar2, &lblCar3, &lblCar4}; }
    std::array<ui::Shape*, 4> columnShapes() { return {&Shp1, &Shp2, &Shp3, &Shp4}; }

    // The rows of the target ships 1 to 8.
    std::array<ui::Shape*, 8> shipShapes() {
        return {&ShipShape1, &ShipShape2, &ShipShape3, &ShipShape4, &ShipShape5, &ShipShape6, &ShipShape7, &ShipShape8};
    }
    std::array<ui::Label*, 8> shipMarkLabels() {
        return {&lblShp1, &lblShp2, &lblShp3, &lblShp4, &lblShp5, &lblShp6, &lblShp7, &lblShp8};
    }
    std::array<ui::Label*, 8> shipNameLabels() {
        return {&lblShip1, &lblShip2, &lblShip3, &lblShip4, &lblShip5, &lblShip6, &lblShip7, &lblShip8};
    }

    // Whether the player flies for the red (Allied) side.
    bool PlayerIsRed() const;

    // Puts the level-bombing tweak back to the centre: no offsets, no moved bomb points.
    void ResetBombTweak();

protected:
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void setUpDesign();
    void setUpGroundObjects();
    void setUpTweak();
    void setUpExclusions();
    void setUpForcedAttacks();
    void setUpAirbases();
    void setUpAirbaseSide(Army army, int left);
    void setUpTargetColumns();
    void setUpTargetShips();
    void wireHandlers();

    void fraAirBase_MouseMove();
};

}  // namespace sortiva
