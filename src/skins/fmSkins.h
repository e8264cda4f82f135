#pragma once

#include <array>
#include <string>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/text_list.h"

namespace sortiva {

// The mission editor's skins window: the skins and markings of the four planes of one flight of the open
// mission. The All Flights dialog fills it for its shown flight (editor/skins_window_link.h) and shows it
// beside itself; Apply Selections writes the flight's skin and markings lines into the open mission
// (WriteGroupSkins of editor/flight_skins.h), Close unloads it. In One Skin For All mode every plane that
// uses a skin gets the file chosen in the list; in Individual Skins mode each plane gets its own line of
// lstSkins, and the picked plane (its frame light green, the others red) takes the file chosen.
class fmSkins : public ui::Form {
public:
    explicit fmSkins(ui::Session& session);

    ui::Label lblSelSkin{*this, "lblSelSkin"};
    ui::FileListBox filSkins{*this, "filSkins"};
    ui::Frame FraSkinPic{*this, "FraSkinPic"};
    ui::Image imgSkins{*this, "imgSkins", &FraSkinPic};
    ui::Label lblNoSkin{*this, "lblNoSkin", &FraSkinPic};
    ui::OptionButton optAllAircraft{*this, "optAllAircraft"};
    ui::OptionButton optIndividual{*this, "optIndividual"};
    ui::Frame fraPlane1{*this, "fraPlane1"};
    ui::CheckBox chkMarkings1{*this, "chkMarkings1", &fraPlane1};
    ui::CheckBox ckkPln1Skin{*this, "ckkPln1Skin", &fraPlane1};
    ui::CheckBox chkDefault1{*this, "chkDefault1", &fraPlane1};
    ui::Frame fraPlane2{*this, "fraPlane2"};
    ui::CheckBox chkMarkings2{*this, "chkMarkings2", &fraPlane2};
    ui::CheckBox ckkPln2Skin{*this, "ckkPln2Skin", &fraPlane2};
    ui::CheckBox chkDefault2{*this, "chkDefault2", &fraPlane2};
    ui::Frame fraPlane3{*this, "fraPlane3"};
    ui::CheckBox chkMarkings3{*this, "chkMarkings3", &fraPlane3};
    ui::CheckBox ckkPln3Skin{*this, "ckkPln3Skin", &fraPlane3};
    ui::CheckBox chkDefault3{*this, "chkDefault3", &fraPlane3};
    ui::Frame fraPlane4{*this, "fraPlane4"};
    ui::CheckBox chkMarkings4{*this, "chkMarkings4", &fraPlane4};
    ui::CheckBox ckkPln4Skin{*this, "ckkPln4Skin", &fraPlane4};
    ui::CheckBox chkDefault4{*this, "chkDefault4", &fraPlane4};
    ui::CheckBox chkApplyAllMks{*this, "chkApplyAllMks"};
    ui::CheckBox chkApplyAllSKins{*this, "chkApplyAllSKins"};
    ui::Image imgApply{*this, "imgApply"};
    ui::Label lblApply{*this, "lblApply"};
    ui::Image imgClose{*this, "imgClose"};
    ui::Label lblOk{*this, "lblOk"};

    // The flight's four skin lines, item N for plane N+1: its line as the mission has it, or the
    // placeholder "  skin  " for a plane without one.
    ui::TextList lstSkins{"lstSkins"};

    // The frame colours: as designed, after One Skin For All, and of the picked plane and the others in
    // Individual Skins mode.
    static constexpr ui::Colour designedFrame = 0xFFFFFF;
    static constexpr ui::Colour oneForAllFrame = 0xC0FFFF;
    static constexpr ui::Colour pickedPlane = 0x80FF80;
    static constexpr ui::Colour otherPlane = 0xFF;

    // The flight whose lines Apply rewrites (its group name in the mission).
    std::string group;

    // The controls of plane 1 to 4; null for another number.
    ui::Frame* planeFrame(int plane);
    ui::CheckBox* useSkinBox(int plane);
    ui::CheckBox* markingsBox(int plane);
    ui::CheckBox* defaultBox(int plane);

    // The line of plane 1 to 4; the placeholder where lstSkins holds no item for it.
    std::string SkinLine(int plane) const;

    // The selected file into the picked plane's line, in Individual Skins mode, when that plane uses a
    // skin.
    void StoreSelectedSkinLine();
    void SyncEditorApplyAllMarkings();
    void SyncEditorApplyAllSkins();
    // Apply Selections: the flight's skin and markings lines rewritten from the window.
    void ApplySelections();

protected:
    void Form_Activate() override;
    void Form_Unload(int& cancel) override;

private:
    void setUpDesign();
    void wireHandlers();

    void filSkins_Click();
    void fraPlane_Click(int plane);
    void optIndividual_Click();
    void optAllAircraft_Click();
    void ckkPlnSkin_Click(int plane);
    void chkDefault_Click(int plane);
    void chkApplyAllMks_Click();
    void chkApplyAllSKins_Click();
    void imgClose_Click();
};

}  // namespace sortiva
