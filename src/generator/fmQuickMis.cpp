/*
 * Builds the quick-mission window and connects its controls to its handlers. The accessors turn a
 * side flag and a group number from 1 to 4 into that group's plane, plane-count, weapons, skill,
 * label or option control. wireHandlers uses these accessors to give every group's plane and count
 * boxes a handler keyed by side and group, while only group 1's skill and weapons boxes get
 * handlers. The constructor lays out the design before it wires the handlers.
 */
#include "generator/fmQuickMis.h"

#include "shell/flight_groups.h"
#include "shell/window_pictures.h"

namespace sortiva {

fmQuickMis::fmQuickMis(ui::Session& session) : ui::Form(session, "fmQuickMis") {
    setUpDesign();
    wireHandlers();
}

ui::ComboBox* fmQuickMis::planeCombo(bool player, int group) {
    return groupMember(player, group, {&cboPlyrPlane1, &cboPlyrPlane2, &cboPlyrPlane3, &cboPlyrPlane4},
                       {&cboAIPlane1, &cboAIPlane2, &cboAIPlane3, &cboAIPlane4});
}

ui::ComboBox* fmQuickMis::planeNumCombo(bool player, int group) {
    return groupMember(player, group,
                       {&cboPlyrPlaneNum1, &cboPlyrPlaneNum2, &cboPlyrPlaneNum3, &cboPlyrPlaneNum4},
                       {&cboAIPlaneNum1, &cboAIPlaneNum2, &cboAIPlaneNum3, &cboAIPlaneNum4});
}

ui::ComboBox* fmQuickMis::weaponsCombo(bool player, int group) {
    return groupMember(player, group,
                       {&cboPlyrWeapons1, &cboPlyrWeapons2, &cboPlyrWeapons3, &cboPlyrWeapons4},
                       {&cboAIWeapons1, &cboAIWeapons2, &cboAIWeapons3, &cboAIWeapons4});
}

ui::ComboBox* fmQuickMis::skillCombo(bool player, int group) {
    return groupMember(player, group, {&cboPlyrSkill1, &cboPlyrSkill2, &cboPlyrSkill3, &cboPlyrSkill4},
                       {&cboAISkill1, &cboAISkill2, &cboAISkill3, &cboAISkill4});
}

ui::Label* fmQuickMis::groupLabel(bool player, int group) {
    return groupMember(player, group, {&lblPlyrPlane1, &lblPlyrPlane2, &lblPlyrPlane3, &lblPlyrPlane4},
                       {&lblAIPlane1, &lblAIPlane2, &lblAIPlane3, &lblAIPlane4});
}

ui::OptionButton* fmQuickMis::playerOption(int group) {
    // Only the player side has option buttons, so the AI list passed here is empty.
    return groupMember<ui::OptionButton>(true, group, {&optPlyr1, &optPlyr2, &optPlyr3, &optPlyr4}, {});
}

void fmQuickMis::wireHandlers() {
    for (ui::Image* button : {&imgAddOpts, &imgAdvanced, &imgSkins, &imgEditor, &imgSaveAs, &imgCreate})
        SetUpPictureButton(*button, ButtonFace::Normal);
    SetUpPictureButton(imgExit, ButtonFace::Red);

    cboPlaneLists.Click = [this] { cboPlaneLists_Click(); };
    cboPlyrArmy.Click = [this] { cboPlyrArmy_Click(); };
    cboAIArmy.Click = [this] { cboAIArmy_Click(); };

    for (bool player : {true, false})
        for (int group = 1; group <= 4; ++group) {
            // Each closure captures its own side and group by value, so each of the sixteen boxes
            // reports its own group.
            planeCombo(player, group)->Click = [this, player, group] { PlaneChosen(player, group); };
            planeNumCombo(player, group)->Click = [this, player, group] { PlaneNumChosen(player, group); };
        }
    // Only group 1 leads: the skill and weapons of groups 2 to 4 have no handler.
    for (bool player : {true, false}) {
        // The accessor is passed as a member pointer, so one method serves both the skill boxes
        // and the weapons boxes.
        skillCombo(player, 1)->Click = [this, player] { CopyLeadIndex(player, &fmQuickMis::skillCombo); };
        weaponsCombo(player, 1)->Click = [this, player] { CopyLeadIndex(player, &fmQuickMis::weaponsCombo); };
    }
    cboWeather.Click = [this] { cboWeather_Click(); };
    cboIconSize.Click = [this] { cboIconSize_Click(); };
    cboDrawStyle.Click = [this] { cboDrawStyle_Click(); };

    chkPlyrTakeOff.Click = [this] { chkPlyrTakeOff_Click(); };
    chkAITakeOff.Click = [this] { chkAITakeOff_Click(); };

    // The map takes the keys from the first activation or the first mouse movement over the window.
    auto giveFocus = [this](int, int, double, double) { GiveMapFocus(); };
    // The handler ignores the mouse arguments; the same handler is attached to the window and to
    // three of its frames, because movement over a frame goes to that frame rather than to the
    // window.
    MouseMove = giveFocus;
    fraMap.MouseMove = giveFocus;
    fraMisType.MouseMove = giveFocus;
    fraPntOptions.MouseMove = giveFocus;

    imgCreate.Click = [this] { imgCreate_Click(); };
    imgExit.Click = [this] { imgExit_Click(); };
    mnuClose.Click = [this] { mnuClose_Click(); };
    mnuFR.Click = [this] { mnuFR_Click(); };
    mnuGB.Click = [this] { mnuGB_Click(); };
}

}  // namespace sortiva
