#pragma once

#include "generator/side.h"
#include "shell/lasting_window.h"
#include "ui/controls.h"
#include "ui/text_list.h"

namespace sortiva {

// The quick-mission skins window: for each plane of each of the eight flight groups a skin picture of the
// aircraft's skin folder and a markings switch, kept in the group's Group Skin List (skins/skin_lists.h),
// which the flight-group writers turn into the group's skin and markings lines. One group is edited at a
// time, the active one; in One Skin For All mode the chosen file goes to every plane whose Use Skin box is
// ticked, in Individual Skins mode to the highlighted plane alone (its frame light green, the others red).
// The window lasts the whole run: closing it only hides it.
class fmQuickMisSkins : public LastingWindow {
public:
    explicit fmQuickMisSkins(ui::Session& session);

    ui::Frame fraPlyrGroup{*this, "fraPlyrGroup"};
    ui::Label lblPlyrGrp1{*this, "lblPlyrGrp1", &fraPlyrGroup};
    ui::Label lblCaptionPlyr1{*this, "lblCaptionPlyr1", &fraPlyrGroup};
    ui::Label lblPlyrPlane1{*this, "lblPlyrPlane1", &fraPlyrGroup};
    ui::OptionButton optPlyr1Active{*this, "optPlyr1Active", &fraPlyrGroup};
    ui::Label lblPlyrGrp2{*this, "lblPlyrGrp2", &fraPlyrGroup};
    ui::Label lblCaptionPlyr2{*this, "lblCaptionPlyr2", &fraPlyrGroup};
    ui::Label lblPlyrPlane2{*this, "lblPlyrPlane2", &fraPlyrGroup};
    ui::OptionButton optPlyr2Active{*this, "optPlyr2Active", &fraPlyrGroup};
    ui::Label lblPlyrGrp3{*this, "lblPlyrGrp3", &fraPlyrGroup};
    ui::Label lblCaptionPlyr3{*this, "lblCaptionPlyr3", &fraPlyrGroup};
    ui::Label lblPlyrPlane3{*this, "lblPlyrPlane3", &fraPlyrGroup};
    ui::OptionButton optPlyr3Active{*this, "optPlyr3Active", &fraPlyrGroup};
    ui::Label lblPlyrGrp4{*this, "lblPlyrGrp4", &fraPlyrGroup};
    ui::Label lblCaptionPlyr4{*this, "lblCaptionPlyr4", &fraPlyrGroup};
    ui::Label lblPlyrPlane4{*this, "lblPlyrPlane4", &fraPlyrGroup};
    ui::OptionButton optPlyr4Active{*this, "optPlyr4Active", &fraPlyrGroup};
    ui::Frame fraAIGroup{*this, "fraAIGroup"};
    ui::Label lblAIGrp1{*this, "lblAIGrp1", &fraAIGroup};
    ui::Label lblCaptionAI1{*this, "lblCaptionAI1", &fraAIGroup};
    ui::Label lblAIPlane1{*this, "lblAIPlane1", &fraAIGroup};
    ui::OptionButton optAI1Active{*this, "optAI1Active", &fraAIGroup};
    ui::Label lblAIGrp2{*this, "lblAIGrp2", &fraAIGroup};
    ui::Label lblCaptionAI2{*this, "lblCaptionAI2", &fraAIGroup};
    ui::Label lblAIPlane2{*this, "lblAIPlane2", &fraAIGroup};
    ui::OptionButton optAI2Active{*this, "optAI2Active", &fraAIGroup};
    ui::Label lblAIGrp3{*this, "lblAIGrp3", &fraAIGroup};
    ui::Label lblCaptionAI3{*this, "lblCaptionAI3", &fraAIGroup};
    ui::Label lblAIPlane3{*this, "lblAIPlane3", &fraAIGroup};
    ui::OptionButton optAI3Active{*this, "optAI3Active", &fraAIGroup};
    ui::Label lblAIGrp4{*this, "lblAIGrp4", &fraAIGroup};
    ui::Label lblCaptionAI4{*this, "lblCaptionAI4", &fraAIGroup};
    ui::Label lblAIPlane4{*this, "lblAIPlane4", &fraAIGroup};
    ui::OptionButton optAI4Active{*this, "optAI4Active", &fraAIGroup};

    // The skin pictures of the active group's aircraft, the preview and the notice shown instead.
    ui::Label lblSelSkin{*this, "lblSelSkin"};
    ui::FileListBox filSkins{*this, "filSkins"};
    ui::Frame FraSkinPic{*this, "FraSkinPic"};
    ui::Image imgSkins{*this, "imgSkins", &FraSkinPic};
    ui::Label lblNoSkin{*this, "lblNoSkin", &FraSkinPic};

    // The mode, the four planes and the apply-all boxes.
    ui::OptionButton optAllAircraft{*this, "optAllAircraft"};
    ui::OptionButton optIndividual{*this, "optIndividual"};
    ui::Frame fraPlane1{*this, "fraPlane1"};
    ui::CheckBox chkMarkings1{*this, "chkMarkings1", &fraPlane1};
    ui::CheckBox chkPln1Skin{*this, "chkPln1Skin", &fraPlane1};
    ui::Frame fraPlane2{*this, "fraPlane2"};
    ui::CheckBox chkMarkings2{*this, "chkMarkings2", &fraPlane2};
    ui::CheckBox chkPln2Skin{*this, "chkPln2Skin", &fraPlane2};
    ui::Frame fraPlane3{*this, "fraPlane3"};
    ui::CheckBox chkMarkings3{*this, "chkMarkings3", &fraPlane3};
    ui::CheckBox chkPln3Skin{*this, "chkPln3Skin", &fraPlane3};
    ui::Frame fraPlane4{*this, "fraPlane4"};
    ui::CheckBox chkMarkings4{*this, "chkMarkings4", &fraPlane4};
    ui::CheckBox chkPln4Skin{*this, "chkPln4Skin", &fraPlane4};
    ui::CheckBox chkApplyAllMks{*this, "chkApplyAllMks"};
    ui::CheckBox chkApplyAllSKins{*this, "chkApplyAllSKins"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblOk{*this, "lblOk"};

    // The Group Skin Lists.
    ui::TextList lstSkinPlyr1{"lstSkinPlyr1"};
    ui::TextList lstSkinPlyr2{"lstSkinPlyr2"};
    ui::TextList lstSkinPlyr3{"lstSkinPlyr3"};
    ui::TextList lstSkinPlyr4{"lstSkinPlyr4"};
    ui::TextList lstSkinAI1{"lstSkinAI1"};
    ui::TextList lstSkinAI2{"lstSkinAI2"};
    ui::TextList lstSkinAI3{"lstSkinAI3"};
    ui::TextList lstSkinAI4{"lstSkinAI4"};
    // The scratch list of the comparison of a group's skins: after it, the group's assigned skins.
    ui::TextList lstCompare{"lstCompare"};

    // The frame colours that tell the highlighted plane of Individual Skins mode.
    static constexpr ui::Colour highlightedPlane = 0x80FF80;
    static constexpr ui::Colour otherPlane = 0xFF;
    static constexpr ui::Colour returnedToOneForAll = 0xC0FFFF;

    // The group lists and their state (skin_list_procedures.cpp).
    // Every Group Skin List back to markings on and no skin for all four planes.
    void InitialiseSkinLists();
    // Every Group Skin List that does not hold its eight items (a parameter file without them, or a
    // damaged one) back to its initial values, and then the active group shown again, also when its
    // showing was put off while the file was read; true when any list was repaired.
    bool RepairSkinLists();
    // The list of the active group (the first Active option set, player groups first); null when none is.
    ui::TextList* GetActiveGroupList();
    // The Use Skin boxes, then the Markings On boxes, from a group's list.
    void SetChkBoxVals(const ui::ItemList& skinList);
    void SetMarkingsChkBoxVals(const ui::ItemList& skinList);
    // Selects the skin of the group's first skinned plane in the file list, when the list shows it.
    void ProcessActiveSkins(const ui::ItemList& skinList);
    // Whether a group's assigned skins are all one file (AllSkinsAlike), with those skins left in
    // lstCompare, scratch space that is saved with the lists but means nothing between two comparisons.
    bool CompareGroupSkins(const ui::ItemList& skinList);
    // Only the boxes of the highlighted plane enabled; nothing changes when no plane is highlighted.
    void SortSkinFrames();
    // All eight plane boxes enabled.
    void EnableSkinControls();
    // The skins of every group back to "default"; the markings stay. Nothing while a file is loading.
    void ResetSkinDefaults();
    // The highlighted plane, 1 to 4; 0 when no frame is light green.
    int HighlightedPlane();

    // The assignments from the boxes and the file list (skin_assignment.cpp).
    void AssignOneForAll();
    void AssignIndividualSkins();
    void AssignMarkings();

    // Deselects the Active options of one set; clearing an option runs nothing.
    void SetAIActiveFalse();
    void SetPlyrActiveFalse();

    // The controls of player group or AI group 1 to 4, and of plane 1 to 4; null for another number.
    ui::OptionButton* groupOption(Side side, int group);
    ui::Label* groupPlaneLabel(Side side, int group);
    ui::TextList* groupSkinList(Side side, int group);
    ui::Frame* planeFrame(int plane);
    ui::CheckBox* markingsBox(int plane);
    ui::CheckBox* useSkinBox(int plane);

    // The preview shows the picture (true) or the notice. A skin file that could not be read as a picture
    // shows the notice in its place.
    void showPreview(bool picture);
    // Loads a skin file into the preview; false when it is not a readable picture.
    bool loadPreview(const std::string& path);
    // The last skin file loaded into the preview could not be read as a picture: the notice stands in
    // for it.
    bool PreviewUnreadable = false;
    // A group option was set while a parameter file was read, before the file's lines had filled the
    // group's list: the group is shown at the end of the reading (RepairSkinLists).
    bool GroupShowingPutOff = false;

protected:
    void Form_Load() override;
    void Form_Activate() override;

private:
    void setUpDesign();
    void wireHandlers();

    // The handlers (skin_window_handlers.cpp and group_activation.cpp).
    void ActivateGroup(Side side, int group);
    void ActivateFirstSelectedGroup();
    void SyncApplyAllMarkings();
    void SyncApplyAllSkins();
    void chkApplyAllMks_Click();
    void chkApplyAllSKins_Click();
    void chkMarkings_MouseUp(int plane);
    void chkPlnSkin_MouseUp(int plane);
    void filSkins_Click();
    void fraPlane_Click(int plane);
    void optAllAircraft_MouseUp();
    void optIndividual_Click();

    bool AllAircraftWasSet = false;
};

}  // namespace sortiva
