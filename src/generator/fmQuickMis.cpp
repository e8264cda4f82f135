#include "generator/fmQuickMis.h"

namespace sortiva {

fmQuickMis::fmQuickMis(ui::Session& session) : ui::Form(session, "fmQuickMis") {
    setTag("|400");
    setCaption("Sortiva - Quick Mission");
    move(0, 0, 14940, 10395);
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::lightGrey);

    for (ui::Control* control : controls())
        if (auto* combo = dynamic_cast<ui::ComboBox*>(control))
            combo->setStyle(ui::ComboBox::Style::DropDownList);
    optAntiShip.setVisible(false);
    optCarrier.setVisible(false);
    lblAttackTeam.setVisible(false);
    shpTeam.setVisible(false);
    lblLoading.setVisible(false);
    fraNavSup.setVisible(false);
    mnuLanguage.setVisible(false);
}

namespace {
template <class Combo>
Combo* groupControl(bool player, int group, std::initializer_list<Combo*> playerCombos,
                    std::initializer_list<Combo*> aiCombos) {
    if (group < 1 || group > 4) return nullptr;
    return (player ? playerCombos : aiCombos).begin()[group - 1];
}
}  // namespace

ui::ComboBox* fmQuickMis::planeCombo(bool player, int group) {
    return groupControl(player, group, {&cboPlyrPlane1, &cboPlyrPlane2, &cboPlyrPlane3, &cboPlyrPlane4},
                        {&cboAIPlane1, &cboAIPlane2, &cboAIPlane3, &cboAIPlane4});
}

ui::ComboBox* fmQuickMis::planeNumCombo(bool player, int group) {
    return groupControl(player, group,
                        {&cboPlyrPlaneNum1, &cboPlyrPlaneNum2, &cboPlyrPlaneNum3, &cboPlyrPlaneNum4},
                        {&cboAIPlaneNum1, &cboAIPlaneNum2, &cboAIPlaneNum3, &cboAIPlaneNum4});
}

ui::ComboBox* fmQuickMis::weaponsCombo(bool player, int group) {
    return groupControl(player, group,
                        {&cboPlyrWeapons1, &cboPlyrWeapons2, &cboPlyrWeapons3, &cboPlyrWeapons4},
                        {&cboAIWeapons1, &cboAIWeapons2, &cboAIWeapons3, &cboAIWeapons4});
}

ui::ComboBox* fmQuickMis::skillCombo(bool player, int group) {
    return groupControl(player, group, {&cboPlyrSkill1, &cboPlyrSkill2, &cboPlyrSkill3, &cboPlyrSkill4},
                        {&cboAISkill1, &cboAISkill2, &cboAISkill3, &cboAISkill4});
}

}  // namespace sortiva
