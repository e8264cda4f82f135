#pragma once

#include "shell/lasting_window.h"
#include "ui/controls.h"

namespace sortiva {

// "Ship Attack Assignment": the flight groups of the attacking side that may attack, each with a check
// box, above the ship each group attacks now and the target ship being assigned. Apply gives the ticked
// groups that ship; Close leaves everything as it was. Shown modally over the additional options by a
// click on a target ship's mark; it keeps its English texts in every language and lasts the whole run.
class fmShipAttackAssign : public LastingWindow {
public:
    explicit fmShipAttackAssign(ui::Session& session);

    ui::Shape Shape1{*this, "Shape1"};
    ui::Label lblAttackingTeam{*this, "lblAttackingTeam"};
    ui::Label lblAttackGroup{*this, "lblAttackGroup"};
    ui::Shape shpGroupFrame{*this, "shpGroupFrame"};
    ui::ListBox lstAttackGroup{*this, "lstAttackGroup"};
    ui::Shape shpAssignmentFrame{*this, "shpAssignmentFrame"};
    ui::Label lblCurAssignments{*this, "lblCurAssignments"};
    ui::Label lblGroup1{*this, "lblGroup1"};
    ui::Label lblGrp1Ship{*this, "lblGrp1Ship"};
    ui::Label lblGroup2{*this, "lblGroup2"};
    ui::Label lblGrp2Ship{*this, "lblGrp2Ship"};
    ui::Label lblGroup3{*this, "lblGroup3"};
    ui::Label lblGrp3Ship{*this, "lblGrp3Ship"};
    ui::Label lblGroup4{*this, "lblGroup4"};
    ui::Label lblGrp4Ship{*this, "lblGrp4Ship"};
    ui::Shape shpShipFrame{*this, "shpShipFrame"};
    ui::Label lblTargetShipPos{*this, "lblTargetShipPos"};
    ui::Label lblShipPos{*this, "lblShipPos"};
    ui::Label lblTargetShipDesc{*this, "lblTargetShipDesc"};
    ui::Label lblShipDesc{*this, "lblShipDesc"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgExit{*this, "imgExit"};
    ui::Label lblClose{*this, "lblClose"};

    // The label of group 1 to 4's current ship.
    ui::Label& groupShipLabel(int group);
};

}  // namespace sortiva
