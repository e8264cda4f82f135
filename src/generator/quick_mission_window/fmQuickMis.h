#pragma once

#include <memory>
#include <string>

#include "generator/side.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/picture.h"
#include "ui/line_store.h"
#include "ui/platform.h"
#include "ui/text_list.h"

namespace sortiva {

class RouteMap;

// The quick-mission window: every choice of the generator lives in its controls and hidden lists. It is
// created once, during the main window's creation, and afterwards only shown and hidden.
//
// The window holds its controls, its handlers and its form-level state; its files are split by purpose:
// the design (fmQuickMis_design.cpp), creation, load and the commands that close it
// (fmQuickMis_startup.cpp), the choice lists (fmQuickMis_lists.cpp), the army rules
// (fmQuickMis_armies.cpp), the flight-group handlers and the player's group (fmQuickMis_groups.cpp), the
// option boxes (fmQuickMis_options.cpp), the map list's opening (fmQuickMis_map.cpp), Create Mission
// (fmQuickMis_create.cpp), Save Mission and the mod aircraft lookup (fmQuickMis_save.cpp), the mission
// templates (fmQuickMis_template.cpp), the parameter files (fmQuickMis_parameters.cpp), a point's settings
// stored (fmQuickMis_multi_arrays.cpp) and the other commands (fmQuickMis_commands.cpp). The route map is a
// class of its own (generator/route_map/); the waypoint modes and the attack kinds are handled by the map
// choice's modules (generator/map_choice/waypoint_mode_settings.h, map_attack_kinds.h); the mission's
// assembly, writers and files are modules of generator/mission/ and generator/flight_groups/.
class fmQuickMis : public ui::Form {
public:
    explicit fmQuickMis(ui::Session& session);
    ~fmQuickMis() override;

    // Waypoint selection options.
    ui::Frame fraPntOptions{*this, "fraPntOptions"};
    ui::OptionButton optUnion{*this, "optUnion", &fraPntOptions};
    ui::OptionButton optIndividual{*this, "optIndividual", &fraPntOptions};
    ui::OptionButton optMultiple{*this, "optMultiple", &fraPntOptions};
    ui::Label lblAttackPos{*this, "lblAttackPos", &fraPntOptions};
    ui::ComboBox cboAttackPos{*this, "cboAttackPos", &fraPntOptions};
    ui::CheckBox chkPlyrBomb{*this, "chkPlyrBomb", &fraPntOptions};
    ui::CheckBox chkAIBomb{*this, "chkAIBomb", &fraPntOptions};
    ui::CheckBox chkNaval{*this, "chkNaval", &fraPntOptions};
    ui::CheckBox chkAirbase{*this, "chkAirbase", &fraPntOptions};
    ui::CheckBox chkAttackAirBase{*this, "chkAttackAirBase", &fraPntOptions};
    ui::CheckBox chkShipping{*this, "chkShipping", &fraPntOptions};
    ui::CheckBox chkAttackShips{*this, "chkAttackShips", &fraPntOptions};

    // Attack scenarios.
    ui::Frame fraMisType{*this, "fraMisType"};
    ui::OptionButton optAirToAir{*this, "optAirToAir", &fraMisType};
    ui::OptionButton optGroundAttack{*this, "optGroundAttack", &fraMisType};
    ui::OptionButton optAntiShip{*this, "optAntiShip", &fraMisType};
    ui::OptionButton optCarrier{*this, "optCarrier", &fraMisType};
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
    ui::Label lblHour{*this, "lblHour", &fraEnvironment};
    ui::ComboBox cboHour{*this, "cboHour", &fraEnvironment};
    ui::Label lblMins{*this, "lblMins", &fraEnvironment};
    ui::ComboBox cboMins{*this, "cboMins", &fraEnvironment};
    ui::Label lblWeather{*this, "lblWeather", &fraEnvironment};
    ui::ComboBox cboWeather{*this, "cboWeather", &fraEnvironment};
    ui::Label lblCloudHeight{*this, "lblCloudHeight", &fraEnvironment};
    ui::ComboBox cboCloudHeight{*this, "cboCloudHeight", &fraEnvironment};

    // Plane list, grouping, options and the commands.
    ui::Label lblPlaneLists{*this, "lblPlaneLists"};
    ui::ComboBox cboPlaneLists{*this, "cboPlaneLists"};
    ui::Label lblGrouping{*this, "lblGrouping"};
    ui::ComboBox cboGrouping{*this, "cboGrouping"};
    ui::Label lblAltAboveLead{*this, "lblAltAboveLead"};
    ui::ComboBox cboAltAboveLead{*this, "cboAltAboveLead"};
    ui::Label lblIconSize{*this, "lblIconSize"};
    ui::ComboBox cboIconSize{*this, "cboIconSize"};
    ui::Label lblDrawStyle{*this, "lblDrawStyle"};
    ui::ComboBox cboDrawStyle{*this, "cboDrawStyle"};
    ui::CheckBox chkUseAdvanced{*this, "chkUseAdvanced"};
    ui::CheckBox chkMatchLeadFlight{*this, "chkMatchLeadFlight"};
    ui::CheckBox chkEditLink{*this, "chkEditLink"};
    ui::CheckBox chkUseTemplate{*this, "chkUseTemplate"};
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

    // Player flight groups: the header row, the column headings, then one row per group.
    ui::Frame fraPlayerFlightGroup{*this, "fraPlayerFlightGroup"};
    ui::Label lblPlyrAltitude{*this, "lblPlyrAltitude", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrAltitude{*this, "cboPlyrAltitude", &fraPlayerFlightGroup};
    ui::Label lblPlyrAttackAlt{*this, "lblPlyrAttackAlt", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrAttackAlt{*this, "cboPlyrAttackAlt", &fraPlayerFlightGroup};
    ui::Label lblPlyrArmy{*this, "lblPlyrArmy", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrArmy{*this, "cboPlyrArmy", &fraPlayerFlightGroup};
    ui::Label lblPlyrFuel{*this, "lblPlyrFuel", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrFuel{*this, "cboPlyrFuel", &fraPlayerFlightGroup};
    ui::CheckBox chkPlyrMeetAltitude{*this, "chkPlyrMeetAltitude", &fraPlayerFlightGroup};
    ui::CheckBox chkPlyrTakeOff{*this, "chkPlyrTakeOff", &fraPlayerFlightGroup};
    ui::Label lblPlyrWeapons{*this, "lblPlyrWeapons", &fraPlayerFlightGroup};
    ui::Label lblPlyrPlaneNum{*this, "lblPlyrPlaneNum", &fraPlayerFlightGroup};
    ui::Label lblPlyrSkill{*this, "lblPlyrSkill", &fraPlayerFlightGroup};
    ui::Label lblPlyrPlane1{*this, "lblPlyrPlane1", &fraPlayerFlightGroup};
    ui::OptionButton optPlyr1{*this, "optPlyr1", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlane1{*this, "cboPlyrPlane1", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrWeapons1{*this, "cboPlyrWeapons1", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlaneNum1{*this, "cboPlyrPlaneNum1", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrSkill1{*this, "cboPlyrSkill1", &fraPlayerFlightGroup};
    ui::Label lblPlyrPlane2{*this, "lblPlyrPlane2", &fraPlayerFlightGroup};
    ui::OptionButton optPlyr2{*this, "optPlyr2", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlane2{*this, "cboPlyrPlane2", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrWeapons2{*this, "cboPlyrWeapons2", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlaneNum2{*this, "cboPlyrPlaneNum2", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrSkill2{*this, "cboPlyrSkill2", &fraPlayerFlightGroup};
    ui::Label lblPlyrPlane3{*this, "lblPlyrPlane3", &fraPlayerFlightGroup};
    ui::OptionButton optPlyr3{*this, "optPlyr3", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlane3{*this, "cboPlyrPlane3", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrWeapons3{*this, "cboPlyrWeapons3", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlaneNum3{*this, "cboPlyrPlaneNum3", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrSkill3{*this, "cboPlyrSkill3", &fraPlayerFlightGroup};
    ui::Label lblPlyrPlane4{*this, "lblPlyrPlane4", &fraPlayerFlightGroup};
    ui::OptionButton optPlyr4{*this, "optPlyr4", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlane4{*this, "cboPlyrPlane4", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrWeapons4{*this, "cboPlyrWeapons4", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrPlaneNum4{*this, "cboPlyrPlaneNum4", &fraPlayerFlightGroup};
    ui::ComboBox cboPlyrSkill4{*this, "cboPlyrSkill4", &fraPlayerFlightGroup};

    // AI flight groups, laid out as the player's without the "Player" options and the meet-altitude box.
    ui::Frame fraAIFlightGroup{*this, "fraAIFlightGroup"};
    ui::Label lblAIAltitude{*this, "lblAIAltitude", &fraAIFlightGroup};
    ui::ComboBox cboAIAltitude{*this, "cboAIAltitude", &fraAIFlightGroup};
    ui::Label lblAIAttackAlt{*this, "lblAIAttackAlt", &fraAIFlightGroup};
    ui::ComboBox cboAIAttackAlt{*this, "cboAIAttackAlt", &fraAIFlightGroup};
    ui::Label lblAIArmy{*this, "lblAIArmy", &fraAIFlightGroup};
    ui::ComboBox cboAIArmy{*this, "cboAIArmy", &fraAIFlightGroup};
    ui::Label lblAIFuel{*this, "lblAIFuel", &fraAIFlightGroup};
    ui::ComboBox cboAIFuel{*this, "cboAIFuel", &fraAIFlightGroup};
    ui::CheckBox chkAITakeOff{*this, "chkAITakeOff", &fraAIFlightGroup};
    ui::Label lblAIWeapons{*this, "lblAIWeapons", &fraAIFlightGroup};
    ui::Label lblAIPlaneNum{*this, "lblAIPlaneNum", &fraAIFlightGroup};
    ui::Label lblAISkill{*this, "lblAISkill", &fraAIFlightGroup};
    ui::Label lblAIPlane1{*this, "lblAIPlane1", &fraAIFlightGroup};
    ui::ComboBox cboAIPlane1{*this, "cboAIPlane1", &fraAIFlightGroup};
    ui::ComboBox cboAIWeapons1{*this, "cboAIWeapons1", &fraAIFlightGroup};
    ui::ComboBox cboAIPlaneNum1{*this, "cboAIPlaneNum1", &fraAIFlightGroup};
    ui::ComboBox cboAISkill1{*this, "cboAISkill1", &fraAIFlightGroup};
    ui::Label lblAIPlane2{*this, "lblAIPlane2", &fraAIFlightGroup};
    ui::ComboBox cboAIPlane2{*this, "cboAIPlane2", &fraAIFlightGroup};
    ui::ComboBox cboAIWeapons2{*this, "cboAIWeapons2", &fraAIFlightGroup};
    ui::ComboBox cboAIPlaneNum2{*this, "cboAIPlaneNum2", &fraAIFlightGroup};
    ui::ComboBox cboAISkill2{*this, "cboAISkill2", &fraAIFlightGroup};
    ui::Label lblAIPlane3{*this, "lblAIPlane3", &fraAIFlightGroup};
    ui::ComboBox cboAIPlane3{*this, "cboAIPlane3", &fraAIFlightGroup};
    ui::ComboBox cboAIWeapons3{*this, "cboAIWeapons3", &fraAIFlightGroup};
    ui::ComboBox cboAIPlaneNum3{*this, "cboAIPlaneNum3", &fraAIFlightGroup};
    ui::ComboBox cboAISkill3{*this, "cboAISkill3", &fraAIFlightGroup};
    ui::Label lblAIPlane4{*this, "lblAIPlane4", &fraAIFlightGroup};
    ui::ComboBox cboAIPlane4{*this, "cboAIPlane4", &fraAIFlightGroup};
    ui::ComboBox cboAIWeapons4{*this, "cboAIWeapons4", &fraAIFlightGroup};
    ui::ComboBox cboAIPlaneNum4{*this, "cboAIPlaneNum4", &fraAIFlightGroup};
    ui::ComboBox cboAISkill4{*this, "cboAISkill4", &fraAIFlightGroup};

    // Never shown: the naval-support picture, whose pixels the fleet editor's water test reads.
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
    // The route map's pop-up menus: the waypoint menu of a route point and the carrier menu of a fleet.
    ui::Menu mnuWayPnts{*this, "mnuWayPnts"};
    ui::Menu mnuAdd{*this, "mnuAdd", &mnuWayPnts};
    ui::Menu mnuDelete{*this, "mnuDelete", &mnuWayPnts};
    ui::Menu mnuDeleteAll{*this, "mnuDeleteAll", &mnuWayPnts};
    ui::Menu mnuSep{*this, "mnuSep", &mnuWayPnts};
    ui::Menu mnuAttackPnt{*this, "mnuAttackPnt", &mnuWayPnts};
    ui::Menu mnuClearPnt{*this, "mnuClearPnt", &mnuWayPnts};
    ui::Menu mnuSep2{*this, "mnuSep2", &mnuWayPnts};
    ui::Menu mnuEdit{*this, "mnuEdit", &mnuWayPnts};
    ui::Menu mnuProperties{*this, "mnuProperties", &mnuWayPnts};
    ui::Menu mnuShowProps{*this, "mnuShowProps"};
    ui::Menu mnuTogLanding{*this, "mnuTogLanding", &mnuShowProps};

    // Hidden lists: the aircraft catalogues (sorted) and the Mission Line Store.
    ui::TextList lstAllPlanes{"lstAllPlanes", true};
    ui::TextList lstAlliedFlyable{"lstAlliedFlyable", true};
    ui::TextList lstAxisFlyable{"lstAxisFlyable", true};
    ui::LineStore lstQuickMisFile{"lstQuickMisFile"};
    // The routes of the player and the AI in picture units and in metres, the bomb points moved by the
    // tweak of the additional options, and the fleet routes in picture units and in metres: one item per
    // point.
    ui::TextList lstX{"lstX"};
    ui::TextList lstY{"lstY"};
    ui::TextList lstXAI{"lstXAI"};
    ui::TextList lstYAI{"lstYAI"};
    ui::TextList lstFlyPnts{"lstFlyPnts"};
    ui::TextList lstFlyPntsAI{"lstFlyPntsAI"};
    ui::TextList lstFlyPntsTwk{"lstFlyPntsTwk"};
    ui::TextList lstFlyPntsAITwk{"lstFlyPntsAITwk"};
    ui::TextList lstNavalX{"lstNavalX"};
    ui::TextList lstNavalY{"lstNavalY"};
    ui::TextList lstNavalXAI{"lstNavalXAI"};
    ui::TextList lstNavalYAI{"lstNavalYAI"};
    ui::TextList lstNavalPnts{"lstNavalPnts"};
    ui::TextList lstNavalPntsAI{"lstNavalPntsAI"};

    // The route map's icon and cursor pictures: the airbase icons and the take-off and landing marks
    // (loaded with the window), the cursors.
    ui::Picture picTakeOff;
    ui::Picture picLand;
    ui::Picture picRedPlane;
    ui::Picture picBluePlane;
    ui::Picture picMseCross;
    ui::Picture picMseEdit;

    // The file dialogs of the parameter files and of the template import.
    ui::FileDialogRequest DialogSave;
    ui::FileDialogRequest DialogOpen;
    ui::FileDialogRequest DialogOpenSample;
    ui::FileDialogRequest DialogOpenTmplate;

    // Where the map picture stood when the window was made (twips).
    int MapInitialLeft = 0;
    int MapInitialTop = 0;
    // The route map on picMap, with its editing state; made when the handlers are wired.
    std::unique_ptr<RouteMap> routeMap;
    // The player's side after the last choice of player group 1's aircraft: "Allied", "Axis" or empty.
    std::string LastPlyrSide;

    // The controls of player group or AI group 1 to 4; null for another group number.
    ui::ComboBox* planeCombo(Side side, int group);
    ui::ComboBox* planeNumCombo(Side side, int group);
    ui::ComboBox* weaponsCombo(Side side, int group);
    ui::ComboBox* skillCombo(Side side, int group);
    ui::Label* groupLabel(Side side, int group);
    // The controls of a side's flight-group frame.
    ui::ComboBox& altitudeCombo(Side side);
    ui::ComboBox& attackAltCombo(Side side);
    ui::ComboBox& armyCombo(Side side);
    ui::ComboBox& fuelCombo(Side side);
    ui::CheckBox& takeOffBox(Side side);
    ui::CheckBox& bombBox(Side side);
    // A side's route in metres (lstFlyPnts, lstFlyPntsAI) and in picture units, and its fleet route in
    // metres and in picture units.
    ui::TextList& flyPoints(Side side);
    ui::TextList& pictureX(Side side);
    ui::TextList& pictureY(Side side);
    ui::TextList& navalPoints(Side side);
    ui::TextList& navalX(Side side);
    ui::TextList& navalY(Side side);
    // The "Player" option of player group 1 to 4.
    ui::OptionButton* playerOption(int group);

    // ---- Choice lists ----
    void PopulateHourCombo();
    void PopulateMinsCombo();
    void PopulateAttackPosCombo();
    void PopulatePlaneNumCombos();
    void PopulateSkillCombos();
    void PopulateFuelCombos();
    void PopulateAltitudeCombos();
    void PopulateGroupCombo();
    // Fills the plane-list choice of this window and of the main window and selects their first entries.
    void PopulatePlaneListCombo();
    void PopulateAboveLeadCombo();
    void PopulateDrawStyleCombo();
    void PopulatePlayerArmyCombos();
    void PopulateAIAxisArmyCombos();
    void PopulateAIAlliedArmyCombos();
    // The eight plane lists from the catalogue of the chosen plane list, each with its first aircraft.
    void PopulateQuickMisCombos();
    // One side's four plane lists with the catalogue of the plane list All: group 1 filled (the player's
    // with the composite aircraft), groups 2 to 4 emptied and given its entries. Nothing is chosen.
    void FillAllPlanesCombos(Side side);

    // ---- Armies ----
    // Whether an army is not one of the Axis armies; a blank text counts as Allied.
    bool IsAlliedNation(const std::string& army) const;
    // Gives the AI the army of AI group 1's aircraft.
    void SortAIArmies();

    // ---- Mission ----
    // Rebuilds the Mission Line Store from the current choices (AssembleQuickMission).
    void CreateQuickMisFileList();

    // ---- Multiple Waypoints ----
    // Stores the eight texts of the point settings dialog as the records of the route point the route map
    // names (StorePointSettings).
    void SetMultiArrays();

protected:
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;

private:
    void setUpDesign();
    void designPointOptions();
    void designAttackScenarios();
    void designMap();
    void designEnvironment();
    void designCommands();
    void designFlightGroups(Side side);
    void designMenus();
    void wireHandlers();

    // Start-up.
    void ReadSettings();
    void GiveMapFocus();
    void WidenFrenchLayout();
    void imgExit_Click();
    void mnuClose_Click();
    void mnuFR_Click();
    void mnuGB_Click();
    // Create Mission: checks the request, assembles and writes the mission.
    void imgCreate_Click();
    // Save Mission: the save dialog, modal.
    void imgSaveAs_Click();
    // Add New Mod Aircraft...: the aircraft of the simulator's list that the catalogue does not know.
    void mnuLookForMods_Click();
    void mnuAIFlyable_Click();
    // The parameter files (fmQuickMis_parameters.cpp).
    void mnuSave_Click();
    void mnuOpen_Click();
    void mnuSampleFiles_Click();
    // The other commands (fmQuickMis_commands.cpp).
    void imgEditor_Click();
    void imgSkins_Click();
    void imgAddOpts_Click();
    void imgAdvanced_Click();
    void lblAttackTeam_Click();
    void mnuSelector_Click();
    void CloseQuickMission();

    // Armies and plane list.
    void cboPlyrArmy_Click();
    void cboAIArmy_Click();
    void cboPlaneLists_Click();
    // Chooses an army in an army list, the list's own entry for "Romania" included; false when the
    // list does not offer it.
    bool ChooseArmy(ui::ComboBox& armies, const std::string& army);

    // Flight groups.
    void PlaneChosen(Side side, int group);
    void PlayerLeadPlaneChosen(const std::string& classCode);
    void MatchLeadPlane(Side side, const std::string& classCode);
    void MarkModAircraft(Side side, int group, const std::string& classCode);
    void PlaneNumChosen(Side side, int group);
    void CopyLeadIndex(Side side, ui::ComboBox* (fmQuickMis::*member)(Side, int));
    void cboWeather_Click();
    void cboIconSize_Click();
    void cboDrawStyle_Click();

    // The map list, opened by the map's name or its key.
    void lblMapName_Click();
    void Form_KeyDown(int& keyCode, int shift);

    // The player's group.
    void PlayerGroupChosen(int group);

    // Option boxes.
    void chkPlyrBomb_Click();
    void chkAIBomb_Click();
    void BombBoxReleased();
    void chkPlyrMeetAltitude_MouseUp();
    void chkAirbase_Click();
    void chkShipping_Click();
    void AttackBoxClicked(ui::CheckBox& box, ui::CheckBox& other);
    void chkPlyrTakeOff_Click();
    void chkAITakeOff_Click();
    void chkUseAdvanced_Click();
    void chkEditLink_Click();
    void chkUseTemplate_Click();

    // Mission templates (fmQuickMis_template.cpp): the import and the template dialog.
    void mnuImpTmplate_Click();
    void mnuTemplateProps_Click();

    // picMap has had the keyboard focus once.
    bool MapFocusGiven = false;
    // Runs of the plane-list handler before start-up completed.
    int PlaneListStartCalls = 0;
};

}  // namespace sortiva
