#include "skins/fmQuickMisSkins.h"

#include "shell/flight_groups.h"
#include "shell/window_style.h"
#include "skins/skin_lists.h"

namespace sortiva {

fmQuickMisSkins::fmQuickMisSkins(ui::Session& session) : ui::Form(session, "fmQuickMisSkins") {
    setCaption("Quick Mission Skin Selection");
    move(0, 0, 12675, 8190);
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::darkGrey);

    fraPlyrGroup.setCaption("Player Flight Groups");
    fraPlyrGroup.move(120, 120, 3615, 2175);
    fraAIGroup.setCaption("AI Flight Groups");
    fraAIGroup.move(120, 2415, 3615, 2175);
    for (Side side : BothSides) {
        ui::Frame& frame = side == Side::Player ? fraPlyrGroup : fraAIGroup;
        frame.setBackColor(ui::colours::darkGrey);
        frame.setForeColor(ui::colours::white);
        for (int group = 1; group <= 4; ++group) {
            ui::OptionButton& option = *groupOption(side, group);
            option.setCaption("        Active");
            option.move(2400, 240 + (group - 1) * 480, 1155, 255);
            option.setBackColor(ui::colours::darkGrey);
            option.setForeColor(ui::colours::white);
            ui::Label& plane = *groupPlaneLabel(side, group);
            plane.move(120, 240 + (group - 1) * 480, 2160, 255);
            plane.setBackColor(ui::colours::darkGrey);
            plane.setForeColor(ui::colours::white);
        }
    }
    optPlyr1Active.setValue(true);

    filSkins.setPattern("*.bmp");
    filSkins.move(3855, 120, 2715, 4470);
    filSkins.setBackColor(ui::colours::black);
    filSkins.setForeColor(ui::colours::white);
    filSkins.setFont(style::comboFont);
    imgSkins.move(6690, 120, 5865, 4470);
    imgSkins.setStretch(true);
    imgSkins.setBorder(true);
    lblNoSkin.setCaption("No Skins Selected For This Flight Group");
    lblNoSkin.move(6690, 2190, 5865, 255);
    lblNoSkin.setAlignment(ui::Alignment::Center);
    lblNoSkin.setTransparent(true);
    lblNoSkin.setForeColor(ui::colours::white);
    lblNoSkin.setFont(style::boldFont);
    lblNoSkin.setVisible(false);
}

void fmQuickMisSkins::Form_Load() {
    InitialiseSkinLists();
}

void fmQuickMisSkins::InitialiseSkinLists() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            SetDefaultSkinList(*groupSkinList(side, group));
}

ui::OptionButton* fmQuickMisSkins::groupOption(Side side, int group) {
    return groupMember<ui::OptionButton>(side, group,
                                         {&optPlyr1Active, &optPlyr2Active, &optPlyr3Active, &optPlyr4Active},
                                         {&optAI1Active, &optAI2Active, &optAI3Active, &optAI4Active});
}

ui::Label* fmQuickMisSkins::groupPlaneLabel(Side side, int group) {
    return groupMember<ui::Label>(side, group,
                                  {&lblPlyrPlane1, &lblPlyrPlane2, &lblPlyrPlane3, &lblPlyrPlane4},
                                  {&lblAIPlane1, &lblAIPlane2, &lblAIPlane3, &lblAIPlane4});
}

ui::TextList* fmQuickMisSkins::groupSkinList(Side side, int group) {
    return groupMember<ui::TextList>(side, group,
                                     {&lstSkinPlyr1, &lstSkinPlyr2, &lstSkinPlyr3, &lstSkinPlyr4},
                                     {&lstSkinAI1, &lstSkinAI2, &lstSkinAI3, &lstSkinAI4});
}

void fmQuickMisSkins::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode);
}

}  // namespace sortiva
