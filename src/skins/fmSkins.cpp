/*
 * Builds the mission editor's skins window: the constructor lays out every control first and only
 * then connects their events to the handlers in fmSkins_handlers.cpp. Each plane's frame and its
 * three boxes are reached by plane number through the four lookups at the end, which the layout
 * loop, the wiring loop and the handlers all share. Unloading clears the main shell's
 * SkinWindowOpen flag. Close unloads the window and brings the main window forward again when it
 * is visible.
 */
#include "skins/fmSkins.h"

#include <initializer_list>

#include "shell/app.h"
#include "shell/fmSortiva.h"
#include "shell/language.h"
#include "shell/main_sv.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "skins/full_size_previews.h"
#include "skins/plane_boxes.h"
#include "skins/skin_file_views.h"
#include "skins/skin_lists.h"

namespace sortiva {
namespace {

// Frames sit 105 twips apart, so frame N starts at 120 + (N - 1) * 2805. Frame 4 therefore spans
// 8535 to 11235, which is inside the 11400-wide window.
constexpr int planeFrameWidth = 2700;
// The lower half starts here: the mode options are at this top, the plane frames 375 below, and
// the apply-all boxes and buttons 1680 to 2010 below.
constexpr int lowerTop = 4740;

}  // namespace

fmSkins::fmSkins(ui::Session& session) : ui::Form(session, "fmSkins") {
    setUpDesign();
    wireHandlers();
}

void fmSkins::setUpDesign() {
    // The tag carries the string-table entry of the caption, as for the other translated windows.
    setTag("|630");
    setCaption("Select Desired Skin");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::windowFont, 11400,
                 7200);
    setControlBox(false);
    setMinMaxButtons(false);

    designLabel(lblSelSkin, 120, 120, style::boldFont, ui::colours::white, "|604", "Select Skin File");
    designSkinFileList(filSkins, 120, 3870);
    designSkinPreview(FraSkinPic, imgSkins, lblNoSkin, 4110, 7170, 1537);

    designBox(optAllAircraft, 120, lowerTop, 2400, 255, style::boldFont, "value|605", "One Skin For All");
    designBox(optIndividual, 2640, lowerTop, 2400, 255, style::boldFont, "value|606", "Individual Skins");
    // One Skin For All is the starting mode, so the frames start in the designed colour and no
    // plane is picked.
    optAllAircraft.setValue(true);
    const char* frameCaptions[] = {"Aircraft 1 Skin Appearance", "Aircraft 2  Skin Appearance",
                                   "Aircraft 3  Skin Appearance", "Aircraft 4  Skin Appearance"};
    // Each frame's caption entry is 606 + plane, so plane 1 gets "|607" and plane 4 gets "|610".
    for (int plane = 1; plane <= 4; ++plane) {
        ui::Frame& frame = *planeFrame(plane);
        designFrame(frame, 120 + (plane - 1) * (planeFrameWidth + 105), lowerTop + 375, planeFrameWidth, 1215,
                    "|" + std::to_string(606 + plane), frameCaptions[plane - 1]);
        frame.setForeColor(designedFrame);
        const int boxWidth = planeFrameWidth - 360;
        designBox(*markingsBox(plane), 240, 300, boxWidth, style::boxHeight, style::windowFont, "|611",
                  "Markings On");
        designBox(*useSkinBox(plane), 240, 585, boxWidth, style::boxHeight, style::windowFont, "|612", "Use Skin");
        // Every plane starts with Use Skin ticked.
        useSkinBox(plane)->setValue(1);
        designBox(*defaultBox(plane), 240, 870, boxWidth, style::boxHeight, style::windowFont, "|634", "Default");
    }
    designBox(chkApplyAllMks, 120, lowerTop + 1710, 3000, style::boxHeight, style::boldFont, "|613",
              "Markings To All Planes");
    designBox(chkApplyAllSKins, 120, lowerTop + 2010, 3000, style::boxHeight, style::boldFont, "|614",
              "Skins To All Planes");
    designButton(imgApply, 3600, lowerTop + 1680);
    designButtonCaption(lblApply, 4155, lowerTop + 1830, 2400, ui::Alignment::Left, "|631", "Apply Selections");
    designButton(imgClose, 8820, lowerTop + 1680);
    designButtonCaption(lblOk, 9375, lowerTop + 1830, 1800, ui::Alignment::Left, "|60", "Close");
}

void fmSkins::wireHandlers() {
    filSkins.Click = [this] { filSkins_Click(); };
    // The preview opens modally over this window and copies the picture that imgSkins holds when
    // it loads.
    imgSkins.DblClick = [this] { app().form<fmLargeSkin>().showModal(this); };
    for (int plane = 1; plane <= 4; ++plane) {
        planeFrame(plane)->Click = [this, plane] { fraPlane_Click(plane); };
        useSkinBox(plane)->Click = [this, plane] { ckkPlnSkin_Click(plane); };
        defaultBox(plane)->Click = [this, plane] { chkDefault_Click(plane); };
        // Ticking a markings box only updates the apply-all box; no line changes until Apply.
        markingsBox(plane)->Click = [this] { SyncEditorApplyAllMarkings(); };
    }
    optIndividual.Click = [this] { optIndividual_Click(); };
    optAllAircraft.Click = [this] { optAllAircraft_Click(); };
    chkApplyAllMks.Click = [this] { chkApplyAllMks_Click(); };
    chkApplyAllSKins.Click = [this] { chkApplyAllSKins_Click(); };
    // Apply writes on the press, with any button; the faces follow the mouse.
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    imgApply.MouseDown = [this](int, int, double, double) { ApplySelections(); };
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgClose.Click = [this] { imgClose_Click(); };
}

void fmSkins::Form_Activate() {
    // The translation runs on every activation, so a language change shows the next time the
    // window comes forward.
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmSkins::Form_Unload(int&) {
    mainSV().SkinWindowOpen = false;
}

void fmSkins::imgClose_Click() {
    unload();
    // The main window takes the focus again.
    fmSortiva& main = app().form<fmSortiva>();
    // The main window is shown only when it is already visible, so a hidden main window stays
    // hidden.
    if (main.visible()) main.show();
}

ui::Frame* fmSkins::planeFrame(int plane) {
    // The planes are listed in order, so plane N picks the Nth member.
    return PlaneMember<ui::Frame>(plane, {&fraPlane1, &fraPlane2, &fraPlane3, &fraPlane4});
}

ui::CheckBox* fmSkins::useSkinBox(int plane) {
    return PlaneMember<ui::CheckBox>(plane, {&ckkPln1Skin, &ckkPln2Skin, &ckkPln3Skin, &ckkPln4Skin});
}

ui::CheckBox* fmSkins::markingsBox(int plane) {
    return PlaneMember<ui::CheckBox>(plane, {&chkMarkings1, &chkMarkings2, &chkMarkings3, &chkMarkings4});
}

ui::CheckBox* fmSkins::defaultBox(int plane) {
    return PlaneMember<ui::CheckBox>(plane, {&chkDefault1, &chkDefault2, &chkDefault3, &chkDefault4});
}

}  // namespace sortiva
