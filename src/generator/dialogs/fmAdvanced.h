#pragma once

#include <string>

#include "generator/dialogs/advanced_options.h"
#include "generator/side.h"
#include "shell/lasting_window.h"
#include "ui/controls.h"
#include "ui/text_list.h"

namespace sortiva {

// The advanced options of the quick mission: the air-to-air attack assignments of the eight flight groups,
// shown as arrows on a picture of their icons, and each side's formation (height of groups 2 to 4 above
// the lead, spacing, whether groups 2 and 3 fly up or level) and cruise speed. Its controls are the store
// that the mission assembly and the route map read; the parameter file saves them in "[fmAdvanced]".
class fmAdvanced : public LastingWindow {
public:
    explicit fmAdvanced(ui::Session& session);

    // The attack-assignment picture: a click area over each group's icon, the crossed square of a group
    // without planes, the group's aircraft and title, and the texts that tell how to assign.
    ui::PictureBox picAttackAssign{*this, "picAttackAssign"};
    ui::Label lblPlyr1{*this, "lblPlyr1", &picAttackAssign};
    ui::Label lblPlyr2{*this, "lblPlyr2", &picAttackAssign};
    ui::Label lblPlyr3{*this, "lblPlyr3", &picAttackAssign};
    ui::Label lblPlyr4{*this, "lblPlyr4", &picAttackAssign};
    ui::Label lblAI1{*this, "lblAI1", &picAttackAssign};
    ui::Label lblAI2{*this, "lblAI2", &picAttackAssign};
    ui::Label lblAI3{*this, "lblAI3", &picAttackAssign};
    ui::Label lblAI4{*this, "lblAI4", &picAttackAssign};
    ui::Shape ShapePlyr1{*this, "ShapePlyr1", &picAttackAssign};
    ui::Shape ShapePlyr2{*this, "ShapePlyr2", &picAttackAssign};
    ui::Shape ShapePlyr3{*this, "ShapePlyr3", &picAttackAssign};
    ui::Shape ShapePlyr4{*this, "ShapePlyr4", &picAttackAssign};
    ui::Shape ShapeAI1{*this, "ShapeAI1", &picAttackAssign};
    ui::Shape ShapeAI2{*this, "ShapeAI2", &picAttackAssign};
    ui::Shape ShapeAI3{*this, "ShapeAI3", &picAttackAssign};
    ui::Shape ShapeAI4{*this, "ShapeAI4", &picAttackAssign};
    ui::Label lblPlyrPlane1{*this, "lblPlyrPlane1", &picAttackAssign};
    ui::Label lblPlyrPlane2{*this, "lblPlyrPlane2", &picAttackAssign};
    ui::Label lblPlyrPlane3{*this, "lblPlyrPlane3", &picAttackAssign};
    ui::Label lblPlyrPlane4{*this, "lblPlyrPlane4", &picAttackAssign};
    ui::Label lblAIPlane1{*this, "lblAIPlane1", &picAttackAssign};
    ui::Label lblAIPlane2{*this, "lblAIPlane2", &picAttackAssign};
    ui::Label lblAIPlane3{*this, "lblAIPlane3", &picAttackAssign};
    ui::Label lblAIPlane4{*this, "lblAIPlane4", &picAttackAssign};
    ui::Label LblTitlePlay1{*this, "LblTitlePlay1", &picAttackAssign};
    ui::Label LblTitlePlay2{*this, "LblTitlePlay2", &picAttackAssign};
    ui::Label LblTitlePlay3{*this, "LblTitlePlay3", &picAttackAssign};
    ui::Label LblTitlePlay4{*this, "LblTitlePlay4", &picAttackAssign};
    ui::Label LblTitleAI1{*this, "LblTitleAI1", &picAttackAssign};
    ui::Label LblTitleAI2{*this, "LblTitleAI2", &picAttackAssign};
    ui::Label LblTitleAI3{*this, "LblTitleAI3", &picAttackAssign};
    ui::Label LblTitleAI4{*this, "LblTitleAI4", &picAttackAssign};
    ui::Label LblTitle{*this, "LblTitle", &picAttackAssign};
    ui::Label LblGrpAI{*this, "LblGrpAI", &picAttackAssign};
    ui::Label LblGrpPlay{*this, "LblGrpPlay", &picAttackAssign};
    ui::Label LblInfoIA{*this, "LblInfoIA", &picAttackAssign};
    ui::Label LblInfoPlay{*this, "LblInfoPlay", &picAttackAssign};
    ui::Label LblNoteAI{*this, "LblNoteAI", &picAttackAssign};
    ui::Label LblNotePlay{*this, "LblNotePlay", &picAttackAssign};
    ui::Line linSeparator{*this, "linSeparator"};

    // Each side's formation: group 1 at the bottom centre, group 4 at the top centre, groups 2 and 3 at
    // the sides with a High and a Low place each (one of the pair shows), the height above the lead
    // ("50 metres" to "1000 metres") on the vertical dimension line, the spacing (strings 490 to 494) on
    // the horizontal one, and the cruise speed in km/h.
    ui::Frame fraAIAtlts{*this, "fraAIAtlts"};
    ui::Image imgAI2Low{*this, "imgAI2Low", &fraAIAtlts};
    ui::Image imgAI2High{*this, "imgAI2High", &fraAIAtlts};
    ui::Image imgAI3Low{*this, "imgAI3Low", &fraAIAtlts};
    ui::Image imgAI3High{*this, "imgAI3High", &fraAIAtlts};
    ui::Image imgAIGrp1{*this, "imgAIGrp1", &fraAIAtlts};
    ui::Image imgAIGrp4{*this, "imgAIGrp4", &fraAIAtlts};
    ui::Label lblAIGrp1{*this, "lblAIGrp1", &fraAIAtlts};
    ui::Label lblAIGrp4{*this, "lblAIGrp4", &fraAIAtlts};
    ui::Label lblAIGrp2High{*this, "lblAIGrp2High", &fraAIAtlts};
    ui::Label lblAIGrp2Low{*this, "lblAIGrp2Low", &fraAIAtlts};
    ui::Label lblAIGrp3High{*this, "lblAIGrp3High", &fraAIAtlts};
    ui::Label lblAIGrp3Low{*this, "lblAIGrp3Low", &fraAIAtlts};
    ui::Line linAIAlt{*this, "linAIAlt", &fraAIAtlts};
    ui::Line linAISpace{*this, "linAISpace", &fraAIAtlts};
    ui::Label lblAIAlt{*this, "lblAIAlt", &fraAIAtlts};
    ui::Label lblAISpace{*this, "lblAISpace", &fraAIAtlts};
    ui::Label lblAISpeed{*this, "lblAISpeed", &fraAIAtlts};
    ui::ComboBox cboAISpeed{*this, "cboAISpeed", &fraAIAtlts};
    ui::Frame fraPlyrAtlts{*this, "fraPlyrAtlts"};
    ui::Image imgPlyr2High{*this, "imgPlyr2High", &fraPlyrAtlts};
    ui::Image imgPlyr2Low{*this, "imgPlyr2Low", &fraPlyrAtlts};
    ui::Image imgPlyr3High{*this, "imgPlyr3High", &fraPlyrAtlts};
    ui::Image imgPlyr3Low{*this, "imgPlyr3Low", &fraPlyrAtlts};
    ui::Image imgPlyrGrp1{*this, "imgPlyrGrp1", &fraPlyrAtlts};
    ui::Image imgPlyrGrp4{*this, "imgPlyrGrp4", &fraPlyrAtlts};
    ui::Label lblPlyrGrp1{*this, "lblPlyrGrp1", &fraPlyrAtlts};
    ui::Label lblPlyrGrp4{*this, "lblPlyrGrp4", &fraPlyrAtlts};
    ui::Label lblPlyrGrp2High{*this, "lblPlyrGrp2High", &fraPlyrAtlts};
    ui::Label lblPlyrGrp2Low{*this, "lblPlyrGrp2Low", &fraPlyrAtlts};
    ui::Label lblPlyrGrp3High{*this, "lblPlyrGrp3High", &fraPlyrAtlts};
    ui::Label lblPlyrGrp3Low{*this, "lblPlyrGrp3Low", &fraPlyrAtlts};
    ui::Line linPlyrAlt{*this, "linPlyrAlt", &fraPlyrAtlts};
    ui::Line linPlyrSpace{*this, "linPlyrSpace", &fraPlyrAtlts};
    ui::Label lblPlyrAlt{*this, "lblPlyrAlt", &fraPlyrAtlts};
    ui::Label lblPlyrSpace{*this, "lblPlyrSpace", &fraPlyrAtlts};
    ui::Label lblPlyrSpeed{*this, "lblPlyrSpeed", &fraPlyrAtlts};
    ui::ComboBox cboPlyrSpeed{*this, "cboPlyrSpeed", &fraPlyrAtlts};

    ui::Image imgExit{*this, "imgExit"};
    ui::Label lblClose{*this, "lblClose"};

    // Attack Target Lists, in the order the window saves them.
    ui::TextList lstPlyr4Target{"lstPlyr4Target"};
    ui::TextList lstPlyr3Target{"lstPlyr3Target"};
    ui::TextList lstPlyr2Target{"lstPlyr2Target"};
    ui::TextList lstPlyr1Target{"lstPlyr1Target"};
    ui::TextList lstAI4Target{"lstAI4Target"};
    ui::TextList lstAI3Target{"lstAI3Target"};
    ui::TextList lstAI2Target{"lstAI2Target"};
    ui::TextList lstAI1Target{"lstAI1Target"};

    // The default attack assignments, then the group display.
    void InitialiseTargetLists();
    // Draws the arrows of every assignment afresh.
    void DrawArrowsToTarget();

    // The controls of player group or AI group 1 to 4; null for another group number.
    ui::Label* groupIcon(Side side, int group);
    ui::Shape* groupShape(Side side, int group);
    ui::Label* groupPlaneLabel(Side side, int group);
    ui::TextList* targetList(Side side, int group);

    // The label that stands beside a High or Low image and shows with it; null for any other control.
    ui::Label* labelBeside(const ui::Control& image);

protected:
    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    // Each group's High and Low places of the formation frames: player 2, player 3, AI 2, AI 3.
    HeightPlaces heightPlaces_[4];

    void setUpDesign();
    void setUpAssignmentPicture();
    void setUpFormationFrame(Side side);
    void wireHandlers();

    void groupIcon_MouseUp(Side side, int group, int shift);

    // A first click on a group's icon waits here for the click on its target.
    PendingAttacker pending_;
};

}  // namespace sortiva
