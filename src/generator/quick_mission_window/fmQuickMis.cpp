/*
 * Connects the quick-mission window's controls to their handlers and maps a side, and a group
 * number where one is needed, to the control that holds that choice. The constructor lays out the
 * controls first and then wires them. Wiring sets each control's event callback to a lambda that
 * captures this, so every handler runs on this window. Handlers that are the same for both sides
 * and all four groups are wired in loops, and each lambda carries its side and group. wireHandlers
 * also loads the route-map icons and then creates routeMap.
 */
#include "generator/quick_mission_window/fmQuickMis.h"

#include "generator/airbases/airbase_icons.h"
#include "generator/map_choice/map_attack_kinds.h"
#include "generator/map_choice/waypoint_mode_settings.h"
#include "generator/mission/mission_assembly.h"
#include "generator/route_map/route_map.h"

#include "shell/flight_groups.h"
#include "shell/window_pictures.h"

namespace sortiva {

// Layout comes before wiring. wireHandlers is also where routeMap is created, so routeMap stays
// null while setUpDesign runs.
fmQuickMis::fmQuickMis(ui::Session& session) : ui::Form(session, "fmQuickMis") {
    setUpDesign();
    wireHandlers();
}

// Defined here, where route_map.h makes RouteMap a complete type, because the unique_ptr member
// needs that type to destroy it.
fmQuickMis::~fmQuickMis() = default;

// Rebuilds the mission from the whole window's current choices by handing the window to
// AssembleQuickMission.
void fmQuickMis::CreateQuickMisFileList() {
    AssembleQuickMission(*this);
}

// The group accessors pass groupMember the player's controls and the AI's controls, each listed
// for groups 1 to 4. The wiring loops below call them with groups 1 to 4.
ui::ComboBox* fmQuickMis::planeCombo(Side side, int group) {
    return groupMember(side, group, {&cboPlyrPlane1, &cboPlyrPlane2, &cboPlyrPlane3, &cboPlyrPlane4},
                       {&cboAIPlane1, &cboAIPlane2, &cboAIPlane3, &cboAIPlane4});
}

ui::ComboBox* fmQuickMis::planeNumCombo(Side side, int group) {
    return groupMember(side, group,
                       {&cboPlyrPlaneNum1, &cboPlyrPlaneNum2, &cboPlyrPlaneNum3, &cboPlyrPlaneNum4},
                       {&cboAIPlaneNum1, &cboAIPlaneNum2, &cboAIPlaneNum3, &cboAIPlaneNum4});
}

ui::ComboBox* fmQuickMis::weaponsCombo(Side side, int group) {
    return groupMember(side, group, {&cboPlyrWeapons1, &cboPlyrWeapons2, &cboPlyrWeapons3, &cboPlyrWeapons4},
                       {&cboAIWeapons1, &cboAIWeapons2, &cboAIWeapons3, &cboAIWeapons4});
}

ui::ComboBox* fmQuickMis::skillCombo(Side side, int group) {
    return groupMember(side, group, {&cboPlyrSkill1, &cboPlyrSkill2, &cboPlyrSkill3, &cboPlyrSkill4},
                       {&cboAISkill1, &cboAISkill2, &cboAISkill3, &cboAISkill4});
}

ui::Label* fmQuickMis::groupLabel(Side side, int group) {
    return groupMember(side, group, {&lblPlyrPlane1, &lblPlyrPlane2, &lblPlyrPlane3, &lblPlyrPlane4},
                       {&lblAIPlane1, &lblAIPlane2, &lblAIPlane3, &lblAIPlane4});
}

// Only the player has "Player" options, so the AI list is empty and the side is always
// Side::Player.
ui::OptionButton* fmQuickMis::playerOption(int group) {
    return groupMember<ui::OptionButton>(Side::Player, group, {&optPlyr1, &optPlyr2, &optPlyr3, &optPlyr4},
                                         {});
}

// The side accessors return the AI control for any side that is not Side::Player.
ui::ComboBox& fmQuickMis::altitudeCombo(Side side) {
    return side == Side::Player ? cboPlyrAltitude : cboAIAltitude;
}

ui::ComboBox& fmQuickMis::attackAltCombo(Side side) {
    return side == Side::Player ? cboPlyrAttackAlt : cboAIAttackAlt;
}

ui::ComboBox& fmQuickMis::armyCombo(Side side) {
    return side == Side::Player ? cboPlyrArmy : cboAIArmy;
}

ui::ComboBox& fmQuickMis::fuelCombo(Side side) {
    return side == Side::Player ? cboPlyrFuel : cboAIFuel;
}

ui::CheckBox& fmQuickMis::takeOffBox(Side side) {
    return side == Side::Player ? chkPlyrTakeOff : chkAITakeOff;
}

ui::CheckBox& fmQuickMis::bombBox(Side side) {
    return side == Side::Player ? chkPlyrBomb : chkAIBomb;
}

ui::TextList& fmQuickMis::flyPoints(Side side) {
    return side == Side::Player ? lstFlyPnts : lstFlyPntsAI;
}

ui::TextList& fmQuickMis::pictureX(Side side) {
    return side == Side::Player ? lstX : lstXAI;
}

ui::TextList& fmQuickMis::pictureY(Side side) {
    return side == Side::Player ? lstY : lstYAI;
}

ui::TextList& fmQuickMis::navalPoints(Side side) {
    return side == Side::Player ? lstNavalPnts : lstNavalPntsAI;
}

ui::TextList& fmQuickMis::navalX(Side side) {
    return side == Side::Player ? lstNavalX : lstNavalXAI;
}

ui::TextList& fmQuickMis::navalY(Side side) {
    return side == Side::Player ? lstNavalY : lstNavalYAI;
}

void fmQuickMis::wireHandlers() {
    // Six picture buttons get the normal face. Exit is set up on its own with the red face.
    for (ui::Image* button : {&imgAddOpts, &imgAdvanced, &imgSkins, &imgEditor, &imgSaveAs, &imgCreate})
        SetUpPictureButton(*button, ButtonFace::Normal);
    SetUpPictureButton(imgExit, ButtonFace::Red);
    // The route map's icons are loaded before the RouteMap is created further down.
    LoadRouteMapIcons(*this);

    cboPlaneLists.Click = [this] { cboPlaneLists_Click(); };
    cboPlyrArmy.Click = [this] { cboPlyrArmy_Click(); };
    cboAIArmy.Click = [this] { cboAIArmy_Click(); };

    // Every aircraft choice and aircraft-count choice of both sides has a handler. Each handler is
    // told its own side and group.
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group) {
            planeCombo(side, group)->Click = [this, side, group] { PlaneChosen(side, group); };
            planeNumCombo(side, group)->Click = [this, side, group] { PlaneNumChosen(side, group); };
        }
    // Only group 1 leads: the skill and weapons of groups 2 to 4 have no handler.
    for (Side side : BothSides) {
        // CopyLeadIndex receives the accessor as a member-function pointer, so one handler serves
        // both the skill and the weapons columns of group 1.
        skillCombo(side, 1)->Click = [this, side] { CopyLeadIndex(side, &fmQuickMis::skillCombo); };
        weaponsCombo(side, 1)->Click = [this, side] { CopyLeadIndex(side, &fmQuickMis::weaponsCombo); };
    }
    cboWeather.Click = [this] { cboWeather_Click(); };
    cboIconSize.Click = [this] { cboIconSize_Click(); };
    cboDrawStyle.Click = [this] { cboDrawStyle_Click(); };

    // Waypoint modes and attack kinds go to free functions that are given the window and the
    // button used. Each attack kind reacts both to the mouse press and to the click.
    for (ui::OptionButton* mode : {&optUnion, &optIndividual, &optMultiple})
        mode->Click = [this, mode] { WaypointModeChosen(*this, *mode); };
    for (ui::OptionButton* kind : {&optAirToAir, &optGroundAttack, &optAntiShip, &optCarrier}) {
        kind->MouseDown = [this, kind](int, int, double, double) { AttackKindPressed(*this, *kind); };
        kind->Click = [this, kind] { AttackKindChosen(*this, *kind); };
    }
    for (int group = 1; group <= 4; ++group)
        playerOption(group)->Click = [this, group] { PlayerGroupChosen(group); };

    chkPlyrBomb.Click = [this] { chkPlyrBomb_Click(); };
    chkAIBomb.Click = [this] { chkAIBomb_Click(); };
    // Both bomb boxes also share one mouse-up handler, in addition to their own Click handlers.
    for (ui::CheckBox* bomb : {&chkPlyrBomb, &chkAIBomb})
        bomb->MouseUp = [this](int, int, double, double) { BombBoxReleased(); };
    chkPlyrMeetAltitude.MouseUp = [this](int, int, double, double) { chkPlyrMeetAltitude_MouseUp(); };
    chkAirbase.Click = [this] { chkAirbase_Click(); };
    chkShipping.Click = [this] { chkShipping_Click(); };
    // Each attack box passes itself first and the other box second, so one handler serves both
    // boxes.
    chkAttackAirBase.Click = [this] { AttackBoxClicked(chkAttackAirBase, chkAttackShips); };
    chkAttackShips.Click = [this] { AttackBoxClicked(chkAttackShips, chkAttackAirBase); };
    chkPlyrTakeOff.Click = [this] { chkPlyrTakeOff_Click(); };
    chkAITakeOff.Click = [this] { chkAITakeOff_Click(); };
    chkUseAdvanced.Click = [this] { chkUseAdvanced_Click(); };
    chkEditLink.Click = [this] { chkEditLink_Click(); };
    chkUseTemplate.Click = [this] { chkUseTemplate_Click(); };

    // The map list opens from the map's name, and from anywhere in the window with Ctrl+M.
    lblMapName.Click = [this] { lblMapName_Click(); };
    // With key preview on, Form_KeyDown sees each key before the control that has the focus.
    setKeyPreview(true);
    KeyDown = [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); };

    // The map takes the keys from the first activation or the first mouse movement over the window.
    auto giveFocus = [this](int, int, double, double) { GiveMapFocus(); };
    // The same focus lambda is copied to the form and to three of its frames, so moving the mouse
    // over any of them calls GiveMapFocus.
    MouseMove = giveFocus;
    fraMap.MouseMove = giveFocus;
    fraMisType.MouseMove = giveFocus;
    fraPntOptions.MouseMove = giveFocus;

    // Until this line routeMap is null. Nothing run earlier by the constructor may use it.
    routeMap = std::make_unique<RouteMap>(*this);

    // The picture buttons and menu items each get their own handler. These are wired after the
    // route map exists.
    imgCreate.Click = [this] { imgCreate_Click(); };
    imgSaveAs.Click = [this] { imgSaveAs_Click(); };
    mnuLookForMods.Click = [this] { mnuLookForMods_Click(); };
    mnuAIFlyable.Click = [this] { mnuAIFlyable_Click(); };
    imgEditor.Click = [this] { imgEditor_Click(); };
    imgSkins.Click = [this] { imgSkins_Click(); };
    imgAddOpts.Click = [this] { imgAddOpts_Click(); };
    imgAdvanced.Click = [this] { imgAdvanced_Click(); };
    lblAttackTeam.Click = [this] { lblAttackTeam_Click(); };
    mnuSelector.Click = [this] { mnuSelector_Click(); };
    mnuImpTmplate.Click = [this] { mnuImpTmplate_Click(); };
    mnuTemplateProps.Click = [this] { mnuTemplateProps_Click(); };
    imgExit.Click = [this] { imgExit_Click(); };
    mnuClose.Click = [this] { mnuClose_Click(); };
    mnuSave.Click = [this] { mnuSave_Click(); };
    mnuOpen.Click = [this] { mnuOpen_Click(); };
    mnuSampleFiles.Click = [this] { mnuSampleFiles_Click(); };
    mnuFR.Click = [this] { mnuFR_Click(); };
    mnuGB.Click = [this] { mnuGB_Click(); };
}

}  // namespace sortiva
