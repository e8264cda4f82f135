#include "targets/fmAddOptions.h"

#include <initializer_list>
#include <utility>

#include "shell/flight_groups.h"

namespace sortiva {

fmAddOptions::fmAddOptions(ui::Session& session) : ui::Form(session, "fmAddOptions") {
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::white);
    move(0, 0, 6600, 1200);

    // Choose-only lists, disabled until their side's traffic flights are asked for.
    for (ui::ComboBox* combo : {&cboBlueType, &cboRedType}) {
        combo->setStyle(ui::ComboBox::Style::DropDownList);
        combo->setEnabled(false);
        combo->setBackColor(ui::colours::black);
        combo->setForeColor(ui::colours::white);
    }
    cboBlueType.move(120, 360, 3000, 315);
    cboRedType.move(3480, 360, 3000, 315);

    // Cleared and disabled until a bomb point is chosen.
    chkForceGAttack.setCaption("Force Ground Attack");
    chkForceGAttack.setEnabled(false);
    chkForceGAttack.move(2520, 840, 2400, 255);
    fraExclude.setCaption("Exclude From G/Attack");
    fraExclude.move(120, 840, 2280, 3720);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&chkForceGAttack, &fraExclude}) {
        control->setBackColor(ui::colours::darkGrey);
        control->setForeColor(ui::colours::white);
    }
    const char* excludeCaptions[] = {"AI Group 1",     "AI Group 2",     "AI Group 3",     "AI Group 4",
                                     "Player Group 1", "Player Group 2", "Player Group 3", "Player Group 4"};
    const int excludeTops[] = {240, 660, 1080, 1500, 2040, 2460, 2880, 3300};
    ui::CheckBox* excludeBoxes[] = {&chkExcludeAIGrp1,   &chkExcludeAIGrp2,   &chkExcludeAIGrp3,
                                    &chkExcludeAIGrp4,   &chkExcludePlyrGrp1, &chkExcludePlyrGrp2,
                                    &chkExcludePlyrGrp3, &chkExcludePlyrGrp4};
    for (int box = 0; box < 8; ++box) {
        excludeBoxes[box]->setCaption(excludeCaptions[box]);
        excludeBoxes[box]->move(180, excludeTops[box], 1800, 255);
        excludeBoxes[box]->setBackColor(ui::colours::darkGrey);
        excludeBoxes[box]->setForeColor(ui::colours::white);
    }

    // The airbase options read by the mission assembly.
    const std::pair<ui::CheckBox*, const char*> baseBoxes[] = {{&chkTakeOffBlue, "Aircraft Taking Off"},
                                                               {&chkTakeOffRed, "Aircraft Taking Off"},
                                                               {&chkVehiclesBlue, "Vehicles"},
                                                               {&chkVehiclesRed, "Vehicles"},
                                                               {&chkCameraBlue, "Camera"},
                                                               {&chkCameraRed, "Camera"}};
    for (int box = 0; box < 6; ++box) {
        ui::CheckBox& check = *baseBoxes[box].first;
        check.setCaption(baseBoxes[box].second);
        check.move(box % 2 == 0 ? 5040 : 7560, 840 + 420 * (box / 2), 2400, 255);
        check.setBackColor(ui::colours::darkGrey);
        check.setForeColor(ui::colours::white);
    }
    for (ui::ComboBox* quantity : {&cboBlueGrpQty, &cboRedGrpQty}) {
        quantity->setStyle(ui::ComboBox::Style::DropDownList);
        quantity->addItem("1");
        quantity->addItem("2");
        quantity->setListIndex(0);
        quantity->setBackColor(ui::colours::black);
        quantity->setForeColor(ui::colours::white);
    }
    cboBlueGrpQty.move(5040, 2160, 600, 315);
    cboRedGrpQty.move(7560, 2160, 600, 315);
}

ui::CheckBox* fmAddOptions::excludeBox(Side side, int group) {
    return groupMember<ui::CheckBox>(
        side, group, {&chkExcludePlyrGrp1, &chkExcludePlyrGrp2, &chkExcludePlyrGrp3, &chkExcludePlyrGrp4},
        {&chkExcludeAIGrp1, &chkExcludeAIGrp2, &chkExcludeAIGrp3, &chkExcludeAIGrp4});
}

}  // namespace sortiva
