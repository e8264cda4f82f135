#pragma once

#include "generator/side.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The advanced-options window of the quick mission. This is its beginning: the attack-assignment
// picture with the eight group icons, their crossed squares and plane captions, the eight attack target
// lists (item 0 names the group the group attacks), and each side's formation and speed settings with
// their start values, as the mission assembly reads them. Its click handling, arrows, the rest of the
// formation frames and its section of the parameter file are still to come.
class fmAdvanced : public ui::Form {
public:
    explicit fmAdvanced(ui::Session& session);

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

    // Attack Target Lists, in the order the window saves them.
    ui::TextList lstPlyr4Target{"lstPlyr4Target"};
    ui::TextList lstPlyr3Target{"lstPlyr3Target"};
    ui::TextList lstPlyr2Target{"lstPlyr2Target"};
    ui::TextList lstPlyr1Target{"lstPlyr1Target"};
    ui::TextList lstAI4Target{"lstAI4Target"};
    ui::TextList lstAI3Target{"lstAI3Target"};
    ui::TextList lstAI2Target{"lstAI2Target"};
    ui::TextList lstAI1Target{"lstAI1Target"};

    // Each side's formation and speed: the height of groups 2 to 4 above the lead ("50 metres" to
    // "1000 metres"), the spacing (strings 490 to 494), whether group 2 and group 3 fly at that height
    // (their High image visible) or level with the lead, and the cruise speed in km/h.
    ui::Frame fraAIAtlts{*this, "fraAIAtlts"};
    ui::Label lblAIAlt{*this, "lblAIAlt", &fraAIAtlts};
    ui::Label lblAISpace{*this, "lblAISpace", &fraAIAtlts};
    ui::Image imgAI2High{*this, "imgAI2High", &fraAIAtlts};
    ui::Image imgAI3High{*this, "imgAI3High", &fraAIAtlts};
    ui::ComboBox cboAISpeed{*this, "cboAISpeed", &fraAIAtlts};
    ui::Frame fraPlyrAtlts{*this, "fraPlyrAtlts"};
    ui::Label lblPlyrAlt{*this, "lblPlyrAlt", &fraPlyrAtlts};
    ui::Label lblPlyrSpace{*this, "lblPlyrSpace", &fraPlyrAtlts};
    ui::Image imgPlyr2High{*this, "imgPlyr2High", &fraPlyrAtlts};
    ui::Image imgPlyr3High{*this, "imgPlyr3High", &fraPlyrAtlts};
    ui::ComboBox cboPlyrSpeed{*this, "cboPlyrSpeed", &fraPlyrAtlts};

    // The default attack assignments, then the group display.
    void InitialiseTargetLists();

    // The controls of player group or AI group 1 to 4; null for another group number.
    ui::Label* groupIcon(Side side, int group);
    ui::Shape* groupShape(Side side, int group);
    ui::Label* groupPlaneLabel(Side side, int group);
    ui::TextList* targetList(Side side, int group);

protected:
    void Form_Initialize() override;
    void Form_Load() override;
};

}  // namespace sortiva
