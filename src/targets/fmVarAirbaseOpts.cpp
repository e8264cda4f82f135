/*
 * Builds the airbase options window and wires it. setUpDesign lays out every control and leaves
 * all dependent controls disabled. wireHandlers hands the controls, bundled by airbaseControls, to
 * WireAirbaseRules together with EditedBaseOwner, and sets up the two buttons. Form_Initialize
 * refills the two quantity combos, and Form_Activate translates the window each time it is
 * activated. Apply runs SaveVarAirbaseOpts and then hides the window; Close only hides it.
 */
#include "targets/fmVarAirbaseOpts.h"

#include <initializer_list>
#include <string>

#include "shell/app.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "targets/variable_airbase_options.h"

namespace sortiva {
namespace {

// Left edge and width shared by every full-width row. The window is these plus a 120 margin on the
// right: 4080 in all.
constexpr int columnLeft = 120;
constexpr int columnWidth = 3840;

// Every check box shares one height and the window font; only place, width, tag and caption vary.
void box(ui::CheckBox& check, int left, int top, int width, const std::string& tag,
         const std::string& caption) {
    designBox(check, left, top, width, style::boxHeight, style::windowFont, tag, caption);
}

// List captions all start at the column's left edge, in white.
void listCaption(ui::Label& label, int top, const std::string& tag, const std::string& text) {
    designLabel(label, columnLeft, top, style::windowFont, ui::colours::white, tag, text);
}

}  // namespace

fmVarAirbaseOpts::fmVarAirbaseOpts(ui::Session& session) : LastingWindow(session, "fmVarAirbaseOpts") {
    setUpDesign();
    wireHandlers();
}

void fmVarAirbaseOpts::setUpDesign() {
    setTag("|660");
    setCaption("Airbase Options");
    // Wide enough for the title bar's caption beside the window manager's buttons.
    designDialog(*this, ui::BorderStyle::FixedToolWindow, ui::StartPosition::Manual, style::windowFont,
                 columnLeft + columnWidth + 120, 6060);
    setControlBox(false);
    setMinMaxButtons(false);

    lblAirbase.move(columnLeft, 120, columnWidth, 315);
    lblAirbase.setBorder(true);
    lblAirbase.setBackColor(14737632);
    lblAirbase.setForeColor(ui::colours::black);
    lblAirbase.setFont(style::boldFont);
    lblAirbase.setAlignment(ui::Alignment::Center);
    lblAirbase.setCaption("Airbase");

    box(chkVehicles, columnLeft, 540, columnWidth, "|471", "Vehicles");
    box(chkCamera, columnLeft, 840, columnWidth, "|640", "Camera");
    box(chkSearchLight, columnLeft, 1140, columnWidth, "|641", "Search Lights");
    box(chkAA, columnLeft, 1440, columnWidth, "|642", "Anti Aircraft Fire");
    box(chkAALight, columnLeft + 240, 1740, 1080, "|643", "Light");
    box(chkAAHeavy, columnLeft + 1920, 1740, 1080, "|644", "Heavy");
    designFrame(fraAADensity, columnLeft, 2040, columnWidth, 900, "|645", "AA Quantity");
    // The bundle's guns hold the six gun boxes in order, so the loop below can place them by
    // index.
    const AirbaseControls base = airbaseControls();
    // Three boxes per row inside the frame, measured from the frame because the guns are its
    // children. Example: gun 4 ("AA 5") lands at left 120 + 1 * 1240 = 1360 and top 270 + 1 * 300
    // = 570.
    for (int gun = 0; gun < 6; ++gun)
        box(*base.guns[std::size_t(gun)], 120 + gun % 3 * 1240, 270 + gun / 3 * 300, 900, "value",
            "AA " + std::to_string(gun + 1));
    // Light, Heavy, the density frame and each gun start disabled; opening them is left to the
    // rules wired in wireHandlers.
    for (ui::Control* shut : std::initializer_list<ui::Control*>{&chkAALight, &chkAAHeavy, &fraAADensity})
        shut->setEnabled(false);
    for (ui::CheckBox* gun : base.guns)
        gun->setEnabled(false);

    box(chkTakeOff, columnLeft, 3060, columnWidth, "|646", "Aircraft Taking Off");
    listCaption(lblGrpQty, 3405, "|647", "Grp Qty");
    // The quantity combos end at the column's right edge: left 120 + 3840 - 1080 = 2880.
    designCombo(cboGrpQty, columnLeft + columnWidth - 1080, 3360, 1080, "text");
    listCaption(lblPlaneQty, 3765, "|648", "Planes");
    designCombo(cboPlaneQty, columnLeft + columnWidth - 1080, 3720, 1080, "text");
    listCaption(lblType, 4110, "|649", "Type");
    designCombo(cboType, columnLeft, 4320, columnWidth, "text");
    listCaption(lblWeapons, 4710, "|134", "Weapons");
    designCombo(cboWeapons, columnLeft, 4920, columnWidth, "text");
    // All take-off controls start disabled as well, like the defence boxes.
    for (ui::Control* traffic :
         std::initializer_list<ui::Control*>{&lblGrpQty, &cboGrpQty, &lblPlaneQty, &cboPlaneQty, &lblType,
                                             &cboType, &lblWeapons, &cboWeapons})
        traffic->setEnabled(false);

    designButton(imgOk, columnLeft + 360, 5400);
    designButtonCaption(lblDone, columnLeft + 915, 5550, 900, ui::Alignment::Left, "|116", "Apply");
    designButton(imgClose, columnLeft + 2160, 5400);
    designButtonCaption(lblCancel, columnLeft + 2715, 5550, 840, ui::Alignment::Left, "|60", "Close");
    // Top 6300 is past the window's height of 6060.
    box(chkRetainPlane, columnLeft, 6300, 4200, "|650", "Retain Plane Type For This AirBase");
}

void fmVarAirbaseOpts::wireHandlers() {
    // The rules get the same controls as the window, plus EditedBaseOwner.
    WireAirbaseRules(airbaseControls(), EditedBaseOwner);
    SetUpPictureButton(imgOk, ButtonFace::Normal);
    SetUpPictureButton(imgClose, ButtonFace::Red);
    imgOk.Click = [this] {
        // The options are saved before hiding, so the string holds the boxes exactly as they stood
        // when Apply was clicked.
        SaveVarAirbaseOpts();
        hide();
    };
    imgClose.Click = [this] { hide(); };
}

void fmVarAirbaseOpts::Form_Initialize() {
    // Clearing first keeps a repeated initialisation from doubling the entries.
    cboGrpQty.clear();
    for (const char* groups : {"1", "2"})
        cboGrpQty.addItem(groups);
    cboGrpQty.setListIndex(0);
    cboPlaneQty.clear();
    for (const char* planes : {"1", "2", "3", "4"})
        cboPlaneQty.addItem(planes);
    // Defaults: index 0 selects one group, and index 3 selects "4" planes.
    cboPlaneQty.setListIndex(3);
}

void fmVarAirbaseOpts::Form_Activate() {
    // Translation runs on every activation rather than once at initialisation.
    TranslateForm(*this, modVar().LanguageIndex);
}

AirbaseControls fmVarAirbaseOpts::airbaseControls() {
    // The order must follow AirbaseControls' members: Camera comes before Vehicles here, unlike
    // the layout.
    return {lblAirbase,     chkCamera,    chkVehicles,
            chkSearchLight, chkAA,        chkAALight,
            chkAAHeavy,     fraAADensity, {&chkGun1, &chkGun2, &chkGun3, &chkGun4, &chkGun5, &chkGun6},
            chkTakeOff,     lblGrpQty,    cboGrpQty,
            lblPlaneQty,    cboPlaneQty,  lblType,
            cboType,        lblWeapons,   cboWeapons};
}

}  // namespace sortiva
