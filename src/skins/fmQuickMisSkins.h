#pragma once

#include "generator/side.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The quick-mission skins window. This is its beginning: the Active options of the player and AI
// flight groups with each group's plane label (the class code of the group's aircraft as last passed to
// the window), and the Group Skin List of each group (items 0 to 3 the markings of planes 1 to 4,
// "True" or "False"; items 4 to 7 their skin file names, "default" where none is chosen), the skin file
// list of the active group's aircraft with its preview and the note shown in its place. The plane boxes,
// the choice of a skin and the group activation are still to come.
class fmQuickMisSkins : public ui::Form {
public:
    explicit fmQuickMisSkins(ui::Session& session);

    ui::Frame fraPlyrGroup{*this, "fraPlyrGroup"};
    ui::Label lblPlyrPlane1{*this, "lblPlyrPlane1", &fraPlyrGroup};
    ui::OptionButton optPlyr1Active{*this, "optPlyr1Active", &fraPlyrGroup};
    ui::Label lblPlyrPlane2{*this, "lblPlyrPlane2", &fraPlyrGroup};
    ui::OptionButton optPlyr2Active{*this, "optPlyr2Active", &fraPlyrGroup};
    ui::Label lblPlyrPlane3{*this, "lblPlyrPlane3", &fraPlyrGroup};
    ui::OptionButton optPlyr3Active{*this, "optPlyr3Active", &fraPlyrGroup};
    ui::Label lblPlyrPlane4{*this, "lblPlyrPlane4", &fraPlyrGroup};
    ui::OptionButton optPlyr4Active{*this, "optPlyr4Active", &fraPlyrGroup};
    ui::Frame fraAIGroup{*this, "fraAIGroup"};
    ui::Label lblAIPlane1{*this, "lblAIPlane1", &fraAIGroup};
    ui::OptionButton optAI1Active{*this, "optAI1Active", &fraAIGroup};
    ui::Label lblAIPlane2{*this, "lblAIPlane2", &fraAIGroup};
    ui::OptionButton optAI2Active{*this, "optAI2Active", &fraAIGroup};
    ui::Label lblAIPlane3{*this, "lblAIPlane3", &fraAIGroup};
    ui::OptionButton optAI3Active{*this, "optAI3Active", &fraAIGroup};
    ui::Label lblAIPlane4{*this, "lblAIPlane4", &fraAIGroup};
    ui::OptionButton optAI4Active{*this, "optAI4Active", &fraAIGroup};

    // The skin pictures of the active group's aircraft, the preview and the note shown instead.
    ui::FileListBox filSkins{*this, "filSkins"};
    ui::Image imgSkins{*this, "imgSkins"};
    ui::Label lblNoSkin{*this, "lblNoSkin"};

    // The Group Skin Lists.
    ui::TextList lstSkinPlyr1{"lstSkinPlyr1"};
    ui::TextList lstSkinPlyr2{"lstSkinPlyr2"};
    ui::TextList lstSkinPlyr3{"lstSkinPlyr3"};
    ui::TextList lstSkinPlyr4{"lstSkinPlyr4"};
    ui::TextList lstSkinAI1{"lstSkinAI1"};
    ui::TextList lstSkinAI2{"lstSkinAI2"};
    ui::TextList lstSkinAI3{"lstSkinAI3"};
    ui::TextList lstSkinAI4{"lstSkinAI4"};

    // Every Group Skin List back to markings on and no skin for all four planes.
    void InitialiseSkinLists();

    // The controls of player group or AI group 1 to 4; null for another group number.
    ui::OptionButton* groupOption(Side side, int group);
    ui::Label* groupPlaneLabel(Side side, int group);
    ui::TextList* groupSkinList(Side side, int group);

protected:
    void Form_Load() override;
    // The title bar's close hides the window: its skin lists stay for the next time.
    void Form_QueryUnload(int& cancel, ui::UnloadMode mode) override;
};

}  // namespace sortiva
