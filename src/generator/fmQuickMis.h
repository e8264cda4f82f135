/*
 * Declares the quick-mission window: each control is a member built from the window, its name and,
 * when it sits inside another control, a pointer to that parent. Four hidden text lists hold the
 * aircraft catalogues and the Mission Line Store. The assembly and the group-1 writers read the
 * controls' states (mode buttons, attack position, check boxes, plane counts, the team shape's
 * colour) to choose which lines go into the store. The output then writes the store to the
 * single-mission folder, followed by filtered template lines when a template is ticked.
 */
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The quick-mission window: every choice of the generator lives in its controls and hidden lists.
class fmQuickMis : public ui::Form {
public:
    explicit fmQuickMis(ui::Session& session);

    // Waypoint selection options.
    ui::Frame fraPntOptions{*this, "fraPntOptions"};
    // Members are constructed in declaration order, so each frame, picture box or menu is declared
    // above the controls that name it as parent; moving a child above its parent would hand its
    // constructor a parent not yet constructed.
    ui::OptionButton optUnion{*this, "optUnion", &fraPntOptions};
    ui::OptionButton optIndividual{*this, "optIndividual", &fraPntOptions};
    // Ticked, the assembly runs the SetMulti writers for all eight groups instead of SetPlayer and
    // SetAI; otherwise optUnion gives a group 1 its Union waypoints and anything else its
    // Individual ones.
    ui::OptionButton optMultiple{*this, "optMultiple", &fraPntOptions};
    ui::Label lblAttackPos{*this, "lblAttackPos", &fraPntOptions};
    // In the Union mode its text is matched against UI strings 459, 457 and 458 in that order; a
    // text matching none of them gives group 1 of either side no waypoints between its header and
    // landing.
    ui::ComboBox cboAttackPos{*this, "cboAttackPos", &fraPntOptions};
    ui::CheckBox chkPlyrBomb{*this, "chkPlyrBomb", &fraPntOptions};
    ui::CheckBox chkAIBomb{*this, "chkAIBomb", &fraPntOptions};
    ui::CheckBox chkNaval{*this, "chkNaval", &fraPntOptions};
    ui::CheckBox chkAirbase{*this, "chkAirbase", &fraPntOptions};
    // With chkAttackShips, this makes a bomb-point group attack a static object at point 2 and
    // drops the air target from its middle waypoint; ships are checked before airbases.
    ui::CheckBox chkAttackAirBase{*this, "chkAttackAirBase", &fraPntOptions};
    ui::CheckBox chkShipping{*this, "chkShipping", &fraPntOptions};
    ui::CheckBox chkAttackShips{*this, "chkAttackShips", &fraPntOptions};

    // Attack scenarios.
    ui::Frame fraMisType{*this, "fraMisType"};
    ui::OptionButton optAirToAir{*this, "optAirToAir", &fraMisType};
    // In the Individual mode this and optAntiShip make group 1 attack vehicle columns or ships
    // only when shpTeam's fill colour is its own side's; otherwise the group flies its route.
    ui::OptionButton optGroundAttack{*this, "optGroundAttack", &fraMisType};
    ui::OptionButton optAntiShip{*this, "optAntiShip", &fraMisType};
    ui::OptionButton optCarrier{*this, "optCarrier", &fraMisType};
    // Its fill colour names the attacking side, red Allied and blue Axis; without variable bases,
    // red also sends a vehicle attack at chief 20 and blue at chief 30.
    ui::Shape shpTeam{*this, "shpTeam", &fraMisType};
    ui::Label lblAttackTeam{*this, "lblAttackTeam", &fraMisType};
    ui::Image imgAddOpts{*this, "imgAddOpts", &fraMisType};
    ui::Label lblAddOpts{*this, "lblAddOpts", &fraMisType};

    // The map.
    ui::Label lblMapName{*this, "lblMapName"};
    ui::Line linLeftMapName{*this, "linLeftMapName"};
    ui::Line linRightMapName{*this, "linRightMapName"};
    ui::Frame fraMap{*this, "fraMap"};
    ui::PictureBox picMap{*this, "picMap", &fraMap};
    ui::Label lblLoading{*this, "lblLoading", &picMap};

    // Environment.
    ui::Frame fraEnvironment{*this, "fraEnvironment"};
    ui::ComboBox cboHour{*this, "cboHour", &fraEnvironment};
    ui::ComboBox cboMins{*this, "cboMins", &fraEnvironment};
    ui::ComboBox cboWeather{*this, "cboWeather", &fraEnvironment};
    ui::ComboBox cboCloudHeight{*this, "cboCloudHeight", &fraEnvironment};

    // Plane list, grouping, options and commands.
    ui::ComboBox cboPlaneLists{*this, "cboPlaneLists"};
    ui::ComboBox cboGrouping{*this, "cboGrouping"};
    ui::ComboBox cboAltAboveLead{*this, "cboAltAboveLead"};
    ui::CheckBox chkUseAdvanced{*this, "chkUseAdvanced"};
    ui::CheckBox chkMatchLeadFlight{*this, "chkMatchLeadFlight"};
    ui::ComboBox cboIconSize{*this, "cboIconSize"};
    ui::ComboBox cboDrawStyle{*this, "cboDrawStyle"};
    ui::Image imgAdvanced{*this, "imgAdvanced"};
    ui::Label lblAdvanced{*this, "lblAdvanced"};
    ui::Image imgSkins{*this, "imgSkins"};
    ui::Label lblSkins{*this, "lblSkins"};
    ui::Image imgEditor{*this, "imgEditor"};
    ui::Label lblEditor{*this, "lblEditor"};
    ui::Image imgSaveAs{*this, "imgSaveAs"};
    ui::Label lblSaveAs{*this, "lblSaveAs"};
    ui::Image imgCreate{*this, "imgCreate"};
    ui::Label lblCreate{*this, "lblCreate"};
    ui::Image imgExit{*this, "imgExit"};
    ui::Label lblClose{*this, "lblClose"};
    ui::CheckBox chkEditLink{*this, "chkEditLink"};
    // Ticked, the assembly stops before the closing sections, and the written file gets the
    // template's lines after the store, minus blank ones and the [NStationary] header the store
    // already ends with.
    ui::CheckBox chkUseTemplate{*this, "chkUseTemplate"};

    // Player flight groups.
    ui::Frame fraPlayerFlightGroup{*this, "fraPlayerFlightGroup"};
    ui::ComboBox cboPlyrAltitude{*this, "cboPlyrAltitude", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrAttackAlt{*this, "cboPlyrAttackAlt", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrArmy{*this, "cboPlyrArmy", &fraPlayerFlightGroup};
    ui::Label lblPlyrFuel{*this, "lblPlyrFuel", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrFuel{*this, "cboPlyrFuel", &fraPlayerFlightGroup};
    // Ticked, the player's group 1 flies its middle and point-2 waypoints at the AI group's
    // altitude instead of its own, both in the Union mode (head-to-head or enemy in front) and in
    // plain route flights.
    ui::CheckBox chkPlyrMeetAltitude{*this, "chkPlyrMeetAltitude", &fraPlayerFlightGroup};
    ui::CheckBox chkPlyrTakeOff{*this, "chkPlyrTakeOff", &fraPlayerFlightGroup};
    ui::OptionButton optPlyr1{*this, "optPlyr1", &fraPlayerFlightGroup};
    ui::OptionButton optPlyr2{*this, "optPlyr2", &fraPlayerFlightGroup};
    ui::OptionButton optPlyr3{*this, "optPlyr3", &fraPlayerFlightGroup};
    ui::OptionButton optPlyr4{*this, "optPlyr4", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlane1{*this, "cboPlyrPlane1", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlane2{*this, "cboPlyrPlane2", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlane3{*this, "cboPlyrPlane3", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlane4{*this, "cboPlyrPlane4", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrWeapons1{*this, "cboPlyrWeapons1", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrWeapons2{*this, "cboPlyrWeapons2", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrWeapons3{*this, "cboPlyrWeapons3", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrWeapons4{*this, "cboPlyrWeapons4", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlaneNum1{*this, "cboPlyrPlaneNum1", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlaneNum2{*this, "cboPlyrPlaneNum2", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlaneNum3{*this, "cboPlyrPlaneNum3", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlaneNum4{*this, "cboPlyrPlaneNum4", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrSkill1{*this, "cboPlyrSkill1", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrSkill2{*this, "cboPlyrSkill2", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrSkill3{*this, "cboPlyrSkill3", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrSkill4{*this, "cboPlyrSkill4", &fraPlayerFlightGroup};

    // AI flight groups.
    ui::Frame fraAIFlightGroup{*this, "fraAIFlightGroup"};
    ui::ComboBox cboAIAltitude{*this, "cboAIAltitude", &fraAIFlightGroup};
    ui::ComboBox cboAIAttackAlt{*this, "cboAIAttackAlt", &fraAIFlightGroup};
    // Its text, through IsAlliedNation, decides whether the AI is Axis; a bomb-point group attacks
    // the other side's ship or airbase object, so this also sets the player's target.
    ui::ComboBox cboAIArmy{*this, "cboAIArmy", &fraAIFlightGroup};
    ui::Label lblAIFuel{*this, "lblAIFuel", &fraAIFlightGroup};
    ui::ComboBox cboAIFuel{*this, "cboAIFuel", &fraAIFlightGroup};
    ui::CheckBox chkAITakeOff{*this, "chkAITakeOff", &fraAIFlightGroup};
    ui::ComboBox cboAIPlane1{*this, "cboAIPlane1", &fraAIFlightGroup};
    ui::ComboBox cboAIPlane2{*this, "cboAIPlane2", &fraAIFlightGroup};
    ui::ComboBox cboAIPlane3{*this, "cboAIPlane3", &fraAIFlightGroup};
    ui::ComboBox cboAIPlane4{*this, "cboAIPlane4", &fraAIFlightGroup};
    ui::ComboBox cboAIWeapons1{*this, "cboAIWeapons1", &fraAIFlightGroup};
    ui::ComboBox cboAIWeapons2{*this, "cboAIWeapons2", &fraAIFlightGroup};
    ui::ComboBox cboAIWeapons3{*this, "cboAIWeapons3", &fraAIFlightGroup};
    ui::ComboBox cboAIWeapons4{*this, "cboAIWeapons4", &fraAIFlightGroup};
    // Index 0 means no planes: NoAIPlanes is true only when all four AI count combos sit at index
    // 0, and a group-1 writer writes nothing when its count's index is 0 or below.
    ui::ComboBox cboAIPlaneNum1{*this, "cboAIPlaneNum1", &fraAIFlightGroup};
    ui::ComboBox cboAIPlaneNum2{*this, "cboAIPlaneNum2", &fraAIFlightGroup};
    ui::ComboBox cboAIPlaneNum3{*this, "cboAIPlaneNum3", &fraAIFlightGroup};
    ui::ComboBox cboAIPlaneNum4{*this, "cboAIPlaneNum4", &fraAIFlightGroup};
    ui::ComboBox cboAISkill1{*this, "cboAISkill1", &fraAIFlightGroup};
    ui::ComboBox cboAISkill2{*this, "cboAISkill2", &fraAIFlightGroup};
    ui::ComboBox cboAISkill3{*this, "cboAISkill3", &fraAIFlightGroup};
    ui::ComboBox cboAISkill4{*this, "cboAISkill4", &fraAIFlightGroup};

    // Never shown: the naval-support picture.
    ui::Frame fraNavSup{*this, "fraNavSup"};
    ui::PictureBox picNavSup{*this, "picNavSup", &fraNavSup};

    // Menus.
    ui::Menu mnuFile{*this, "mnuFile"};
    ui::Menu mnuSave{*this, "mnuSave", &mnuFile};
    ui::Menu mnuOpen{*this, "mnuOpen", &mnuFile};
    ui::Menu mnuSampleFiles{*this, "mnuSampleFiles", &mnuFile};
    ui::Menu mnuLanguage{*this, "mnuLanguage", &mnuFile};
    ui::Menu mnuGB{*this, "mnuGB", &mnuLanguage};
    ui::Menu mnuFR{*this, "mnuFR", &mnuLanguage};
    ui::Menu mnuClose{*this, "mnuClose", &mnuFile};
    ui::Menu mnuTools{*this, "mnuTools"};
    ui::Menu mnuSelector{*this, "mnuSelector", &mnuTools};
    ui::Menu mnuTemplates{*this, "mnuTemplates", &mnuTools};
    ui::Menu mnuImpTmplate{*this, "mnuImpTmplate", &mnuTemplates};
    ui::Menu mnuTemplateProps{*this, "mnuTemplateProps", &mnuTemplates};
    ui::Menu mnuModTools{*this, "mnuModTools"};
    ui::Menu mnuAIFlyable{*this, "mnuAIFlyable", &mnuModTools};
    ui::Menu mnuLookForMods{*this, "mnuLookForMods", &mnuModTools};

    // Hidden lists: the aircraft catalogues (sorted) and the Mission Line Store.
    ui::TextList lstAllPlanes{"lstAllPlanes", true};
    ui::TextList lstAlliedFlyable{"lstAlliedFlyable", true};
    ui::TextList lstAxisFlyable{"lstAxisFlyable", true};
    // The Mission Line Store: emptied and refilled in fixed section order by each assembly, then
    // written line by line as the mission file, so each writer's lines land where it is called in
    // that order.
    ui::TextList lstQuickMisFile{"lstQuickMisFile"};

    // The plane combos of the eight groups, player groups 1 to 4 then AI groups 1 to 4.
    ui::ComboBox* planeCombo(bool player, int group);
    ui::ComboBox* planeNumCombo(bool player, int group);
    ui::ComboBox* weaponsCombo(bool player, int group);
    ui::ComboBox* skillCombo(bool player, int group);

    // Fills the plane-list choice and selects its first entry.
    void PopulatePlaneListCombo();
    // Reads a quick-mission parameter file into the window and its option windows.
    void OpenSortivaFromFile(const std::string& path);

protected:
    void Form_Load() override;
};

}  // namespace sortiva
