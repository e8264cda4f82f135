/*
 * The quick-mission skin selection window. The constructor first lays out every control, then
 * connects the handlers. The window holds two frames of four group rows, one for the player's side
 * and one for the AI's, a skin file list with a preview, a choice between one skin for all planes
 * and individual skins, and four plane frames, each with a markings box and a use-skin box. The
 * accessor methods turn a side and group number, or a plane number, into the matching member
 * control, so the layout and the wiring can loop over them. Form_Load calls InitialiseSkinLists,
 * and Form_Activate translates the window on every activation. loadPreview and showPreview share
 * PreviewUnreadable, so a picture that failed to load stays hidden.
 */
#include "skins/fmQuickMisSkins.h"

#include <initializer_list>
#include <string>

#include "shell/flight_groups.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "skins/full_size_skin_link.h"
#include "skins/plane_boxes.h"
#include "skins/skin_file_views.h"
#include "skins/skin_lists.h"

namespace sortiva {
namespace {

// Used for the "Group" and "Plane ID:" captions.
constexpr ui::Colour paleYellow = 0xC0FFFF;
constexpr int groupFrameWidth = 4200;
// Rows 465 twips apart from 300: groups 1 to 4 start at 300, 765, 1230 and 1695 within their
// frame.
constexpr int groupRowHeight = 465;
constexpr int planeFrameWidth = 3030;
// Top of the lower part, just below the AI frame, which ends at 2415 + 2175 = 4590.
constexpr int lowerTop = 4740;

void designCaption(ui::Label& label, int left, int top, int width, ui::Colour colour, const std::string& tag,
                   const std::string& caption) {
    // Unlike designLabel, the size here is fixed at width x 255, so the text never resizes the
    // caption.
    label.move(left, top, width, 255);
    label.setTransparent(true);
    label.setFont(style::windowFont);
    label.setForeColor(colour);
    label.setTag(tag);
    label.setCaption(caption);
}

}  // namespace

fmQuickMisSkins::fmQuickMisSkins(ui::Session& session) : LastingWindow(session, "fmQuickMisSkins") {
    // The layout comes first, so any event raised by the setValue calls in setUpDesign finds no
    // handler of this window yet.
    setUpDesign();
    wireHandlers();
}

void fmQuickMisSkins::setUpDesign() {
    setTag("|600");
    setCaption("Quick Mission Skin Selection");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::windowFont, 12675,
                 7185);
    // This overrides the white fore colour that designDialog just set.
    setForeColor(ui::colours::darkGrey);
    setControlBox(false);
    setMinMaxButtons(false);

    designFrame(fraPlyrGroup, 120, 120, groupFrameWidth, 2175, "|601", "Player Flight Groups");
    designFrame(fraAIGroup, 120, 2415, groupFrameWidth, 2175, "|616", "AI Flight Groups");
    ui::Label* const groupTitles[2][4] = {{&lblPlyrGrp1, &lblPlyrGrp2, &lblPlyrGrp3, &lblPlyrGrp4},
                                          {&lblAIGrp1, &lblAIGrp2, &lblAIGrp3, &lblAIGrp4}};
    ui::Label* const planeCaptions[2][4] = {
        {&lblCaptionPlyr1, &lblCaptionPlyr2, &lblCaptionPlyr3, &lblCaptionPlyr4},
        {&lblCaptionAI1, &lblCaptionAI2, &lblCaptionAI3, &lblCaptionAI4}};
    for (Side side : BothSides) {
        // Row 0 of the two control tables is the player's side, row 1 the AI's.
        const int set = side == Side::Player ? 0 : 1;
        for (int group = 1; group <= 4; ++group) {
            const int top = 300 + (group - 1) * groupRowHeight;
            const std::string number = std::to_string(group);
            // Group tags run from "|590" to "|593": group 3 gets "|592".
            designCaption(*groupTitles[set][group - 1], 120, top, 720, paleYellow,
                          "|" + std::to_string(589 + group), "Group " + number);
            designCaption(*planeCaptions[set][group - 1], 855, top, 765, paleYellow, "|602",
                          "Plane ID:");
            designCaption(*groupPlaneLabel(side, group), 1635, top, 1290, ui::colours::white, "",
                          "Plane " + number);
            // Placed 15 twips above the row's captions, with the caption text kept as given.
            designBox(*groupOption(side, group), 2940, top - 15, 1200, 255, style::windowFont, "value|603",
                      "        Active");
        }
    }
    // Player group 1 starts as the active group.
    optPlyr1Active.setValue(true);

    designCaption(lblSelSkin, 4440, 120, 2610, ui::colours::white, "|604", "Select Skin File");
    lblSelSkin.setFont(style::boldFont);
    designSkinFileList(filSkins, 4440, 2610);
    designSkinPreview(FraSkinPic, imgSkins, lblNoSkin, 7170, 5385, 645);

    designBox(optAllAircraft, 120, lowerTop, 2400, 255, style::boldFont, "value|605", "One Skin For All");
    designBox(optIndividual, 2640, lowerTop, 2400, 255, style::boldFont, "value|606", "Individual Skins");
    optAllAircraft.setValue(true);
    const char* frameCaptions[] = {"Aircraft 1 Skin Appearance", "Aircraft 2  Skin Appearance",
                                   "Aircraft 3  Skin Appearance", "Aircraft 4  Skin Appearance"};
    for (int plane = 1; plane <= 4; ++plane) {
        ui::Frame& frame = *planeFrame(plane);
        // Frames start 3135 twips apart: planes 1 to 4 start at 120, 3255, 6390 and 9525, so plane
        // 4 ends at 12555, inside the 12675-twip window.
        designFrame(frame, 120 + (plane - 1) * (planeFrameWidth + 105), lowerTop + 375, planeFrameWidth, 1035,
                    "|" + std::to_string(606 + plane), frameCaptions[plane - 1]);
        // The box coordinates are inside the frame; each box is 360 twips narrower than its frame.
        designBox(*markingsBox(plane), 240, 315, planeFrameWidth - 360, style::boxHeight, style::windowFont,
                  "value|611", "Markings On");
        // Markings start on for all four planes.
        markingsBox(plane)->setValue(1);
        designBox(*useSkinBox(plane), 240, 645, planeFrameWidth - 360, style::boxHeight, style::windowFont,
                  "value|612", "Use Skin");
    }
    designBox(chkApplyAllMks, 120, lowerTop + 1560, 3000, style::boxHeight, style::boldFont, "value|613",
              "Markings To All Planes");
    chkApplyAllMks.setValue(1);
    designBox(chkApplyAllSKins, 120, lowerTop + 1860, 3000, style::boxHeight, style::boldFont, "value|614",
              "Skins To All Planes");
    designButton(imgClose, 10560, lowerTop + 1560);
    designButtonCaption(lblOk, 11115, lowerTop + 1710, 1440, ui::Alignment::Left, "|116", "Done");
}

void fmQuickMisSkins::wireHandlers() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            groupOption(side, group)->Click = [this, side, group] { ActivateGroup(side, group); };
    for (int plane = 1; plane <= 4; ++plane) {
        // The markings boxes are kept in step only in "One Skin For All" mode; in individual mode
        // each box stands alone.
        markingsBox(plane)->Click = [this] {
            if (optAllAircraft.value()) SyncApplyAllMarkings();
        };
        // The MouseUp handler receives the plane number of the box that was released.
        markingsBox(plane)->MouseUp = [this, plane](int, int, double, double) { chkMarkings_MouseUp(plane); };
        useSkinBox(plane)->Click = [this] {
            if (optAllAircraft.value()) SyncApplyAllSkins();
        };
        useSkinBox(plane)->MouseUp = [this, plane](int, int, double, double) { chkPlnSkin_MouseUp(plane); };
        planeFrame(plane)->Click = [this, plane] { fraPlane_Click(plane); };
    }
    chkApplyAllMks.Click = [this] { chkApplyAllMks_Click(); };
    chkApplyAllSKins.Click = [this] { chkApplyAllSKins_Click(); };
    filSkins.Click = [this] { filSkins_Click(); };
    // Records whether "One Skin For All" was already chosen before this press changes it;
    // optAllAircraft_MouseUp can then compare the states before and after.
    optAllAircraft.MouseDown = [this](int, int, double, double) { AllAircraftWasSet = optAllAircraft.value(); };
    optAllAircraft.MouseUp = [this](int, int, double, double) { optAllAircraft_MouseUp(); };
    optIndividual.Click = [this] { optIndividual_Click(); };
    // The pressed and released faces are connected handlers, so the Click assignment below leaves
    // them in place.
    SetUpPictureButton(imgClose, ButtonFace::Normal);
    // The window is hidden, not destroyed, so its state remains for the next showing.
    imgClose.Click = [this] { hide(); };
    imgSkins.DblClick = [this] { ShowFullSizeSkin(*this); };
}

void fmQuickMisSkins::Form_Load() {
    InitialiseSkinLists();
}

void fmQuickMisSkins::Form_Activate() {
    // Translating on each activation picks up a language change made while the window was hidden.
    TranslateForm(*this, modVar().LanguageIndex);
}

ui::OptionButton* fmQuickMisSkins::groupOption(Side side, int group) {
    // Both sides' four option buttons, in group order, are passed to groupMember, which chooses by
    // side and group.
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

ui::Frame* fmQuickMisSkins::planeFrame(int plane) {
    return PlaneMember<ui::Frame>(plane, {&fraPlane1, &fraPlane2, &fraPlane3, &fraPlane4});
}

ui::CheckBox* fmQuickMisSkins::markingsBox(int plane) {
    return PlaneMember<ui::CheckBox>(plane, {&chkMarkings1, &chkMarkings2, &chkMarkings3, &chkMarkings4});
}

ui::CheckBox* fmQuickMisSkins::useSkinBox(int plane) {
    return PlaneMember<ui::CheckBox>(plane, {&chkPln1Skin, &chkPln2Skin, &chkPln3Skin, &chkPln4Skin});
}

void fmQuickMisSkins::showPreview(bool picture) {
    // The image is shown only when a picture is wanted and the last load succeeded; otherwise the
    // no-skin caption takes its place.
    const bool shown = picture && !PreviewUnreadable;
    imgSkins.setVisible(shown);
    lblNoSkin.setVisible(!shown);
}

bool fmQuickMisSkins::loadPreview(const std::string& path) {
    const ui::Picture picture = LoadPictureFile(path);
    // A missing or unreadable file gives a null picture, which marks the preview unreadable.
    PreviewUnreadable = picture.isNull();
    imgSkins.setPicture(picture);
    // A failed load hides a visible image, but a good load never shows a hidden one; that takes a
    // call to showPreview(true).
    if (PreviewUnreadable && imgSkins.visible()) showPreview(false);
    return !PreviewUnreadable;
}

}  // namespace sortiva
