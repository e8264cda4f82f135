/*
 * Lays out and wires the quick mission's additional-options dialog. The constructor runs
 * setUpDesign, which places each frame and its controls by fixed twip positions and starts most of
 * them disabled, and only then runs wireHandlers. wireHandlers hands the clicks and mouse moves to
 * free functions that carry the rules (AntiAircraftClicked, WireAirbaseRules, TweakPress and
 * TweakMove, ChooseTargetColumn and the ship handlers). Form_Initialize fills the quantity and
 * target lists and puts the tweak at rest. Form_Load and Form_Activate translate the captions
 * again from the current language index. TargetDotDragging is the one flag shared between the
 * tweak's mouse handlers.
 */
#include "targets/fmAddOptions.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "generator/quick_mission_window/quick_mis_sv.h"
#include "shell/app.h"
#include "shell/countries.h"
#include "shell/flight_groups.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "targets/bomb_tweak.h"
#include "targets/column_choice.h"
#include "targets/ship_assignment.h"
#include "targets/ship_choice.h"

namespace sortiva {
namespace {

// A check box of the standard box height in the window font, so each call only needs its place,
// width, tag and caption.
void box(ui::CheckBox& check, int left, int top, int width, const std::string& tag,
         const std::string& caption) {
    designBox(check, left, top, width, style::boxHeight, style::windowFont, tag, caption);
}

// A list's caption, beside or above it.
void listCaption(ui::Label& label, int left, int top, const std::string& tag, const std::string& text) {
    designLabel(label, left, top, style::windowFont, ui::colours::white, tag, text);
}

// Clearing first means a second call leaves exactly these items and no duplicates. The index is
// set only after the items exist, so fill(planes, {"1","2","3","4"}, 3) ends with "4" chosen.
void fill(ui::ComboBox& combo, std::initializer_list<const char*> items, int selected) {
    combo.clear();
    for (const char* item : items)
        combo.addItem(item);
    combo.setListIndex(selected);
}

// The places of one half of the airbase frame, in twips of the frame from the half's left edge.
constexpr int airbaseHalf = 2340;
// Indexed 0 to 13 by setUpAirbaseSide: 0 is the heading, 1 to 4 the Vehicles, Camera, Search
// Lights and Anti Aircraft boxes, 5 Light and Heavy, 6 the gun frame (2040 plus its 900 height
// ends before 3060), 7 take-off, and 8 to 13 the traffic lists.
constexpr int airbaseRow[] = {270,  540,  840,  1140, 1440, 1740, 2040,
                              3060, 3360, 3720, 4110, 4320, 4710, 4920};

}  // namespace

// Layout comes before wiring, so values set during layout, such as opt500 being ticked, are set
// before any Click handler is attached.
fmAddOptions::fmAddOptions(ui::Session& session) : LastingWindow(session, "fmAddOptions") {
    setUpDesign();
    wireHandlers();
}

// Builds a fixed 11160 by 7500 twip dialog. The frames go in the three columns the class
// describes: ground objects and tweak on the left, exclusions and forced attack in the middle,
// airbase above vehicle columns on the right.
void fmAddOptions::setUpDesign() {
    setTag("|829");
    setCaption("Quick Mission Additional Options");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::windowFont,
                 11160, 7500);
    setControlBox(false);
    setUpGroundObjects();
    setUpTweak();
    setUpExclusions();
    setUpForcedAttacks();
    // The Done picture and its caption label are separate controls; the label sits inside the
    // picture at an offset.
    designButton(imgDone, 3600, 6810);
    designButtonCaption(lblDone, 4155, 6960, 1200, ui::Alignment::Left, "|116", "Apply");
    setUpAirbases();

    // Starts just below the airbase frame, whose top of 60 and height of 5340 end it at 5400.
    designFrame(fraGroundAttac, 6300, 5520, 4740, 1620, "|815",
                "Vehicles To Attack (Click descriptions for assignments)");
    fraGroundAttac.setEnabled(false);
    setUpTargetColumns();
    // Below the window's visible area and never shown.
    designFrame(fraAntiShip, 120, 7800, 7410, 1635, "",
                "Ships To Attack - (Click icons/ship descriptions to specify attack assignments)");
    fraAntiShip.setBackColor(ui::rgb(0, 64, 64));
    fraAntiShip.setEnabled(false);
    fraAntiShip.setVisible(false);
    setUpTargetShips();
}

// Eight ship rows: k 0 to 3 form the left column and k 4 to 7 the right one, 3645 twips over, each
// 360 below the last. For example, k = 5 gives a top of 600, the number at 3765, the shape at 3885
// and the name at 4245.
void fmAddOptions::setUpTargetShips() {
    const std::array<ui::Label*, 8> numbers{&lblShipRow1, &lblShipRow2, &lblShipRow3, &lblShipRow4,
                                            &lblShipRow5, &lblShipRow6, &lblShipRow7, &lblShipRow8};
    // The right column stands three pixels further right than the left one's longest ship name reaches.
    for (std::size_t k = 0; k < 8; ++k) {
        const int left = k < 4 ? 0 : 3645;
        const int top = 240 + int(k % 4) * 360;
        designLabel(*numbers[k], 120 + left, top, style::windowFont, ui::colours::white, "", std::to_string(k + 1));
        // Auto-size is turned off first, so the move's 120 by 195 size holds whatever the caption.
        numbers[k]->setAutoSize(false);
        numbers[k]->move(120 + left, top, 120, 195);
        ui::Shape& shape = *shipShapes()[k];
        shape.move(240 + left, top, 255, 195);
        shape.setShape(ui::Shape::Kind::Rectangle);
        shape.setBorderColor(ui::colours::white);
        shape.setFillStyle(ui::Shape::FillStyle::Solid);
        shape.setFillColor(ui::colours::red);
        // The mark label covers the shape's exact rectangle, centred, so its text sits on the
        // coloured shape and its clicks land there.
        ui::Label& mark = *shipMarkLabels()[k];
        designLabel(mark, 240 + left, top, style::boldFont, ui::colours::white, "", "");
        mark.setAutoSize(false);
        mark.setAlignment(ui::Alignment::Center);
        mark.move(240 + left, top, 255, 195);
        // Unlike the marks, the name labels keep auto-size on and grow with the ship's name.
        designLabel(*shipNameLabels()[k], 600 + left, top, ui::Font{"Arial", 8.25}, ui::colours::white, "", "");
        shipNameLabels()[k]->setAutoSize(true);
    }
}

// Four column rows 315 twips apart from 300; k = 2 gives a top of 930. The shape sits 15 lower and
// is 165 high, so it lines up within the 225-high text row.
void fmAddOptions::setUpTargetColumns() {
    const std::array<ui::Label*, 4> numbers{&lblPos1, &lblPos2, &lblPos3, &lblPos4};
    for (std::size_t k = 0; k < 4; ++k) {
        const int top = 300 + int(k) * 315;
        designLabel(*numbers[k], 120, top, style::windowFont, ui::colours::white, "", std::to_string(k + 1));
        ui::Shape& shape = *columnShapes()[k];
        shape.move(360, top + 15, 300, 165);
        shape.setShape(ui::Shape::Kind::Rectangle);
        shape.setFillStyle(ui::Shape::FillStyle::Solid);
        shape.setFillColor(ui::colours::red);
        designLabel(*columnLabels()[k], 780, top, style::windowFont, ui::colours::white, "caption", "");
        // A fixed row that a click anywhere along it reaches, whatever the name's length.
        columnLabels()[k]->setAutoSize(false);
        columnLabels()[k]->move(780, top, 3840, 225);
    }
}

// The AI and player Light and Heavy boxes carry the same tags, 823 and 824. All four start
// disabled, and the whole frame starts disabled too.
void fmAddOptions::setUpGroundObjects() {
    designFrame(fraGroundObjs, 120, 60, 3300, 2280, "|820", "Ground Objects (Bombing)");
    box(chkAISearchLights, 120, 270, 3060, "value|821", "Search Lights For AI Groups");
    box(chkAIAntiAircraft, 120, 570, 3060, "value|822", "AI Anti Aircraft Fire");
    box(chkAILightAA, 360, 870, 1200, "value|823", "Light");
    box(chkAIHeavyAA, 1560, 870, 1200, "value|824", "Heavy");
    box(chkPlyrSearchLights, 120, 1290, 3060, "value|831", "Search Lights For Player Groups");
    box(chkPlyrAntiAircraft, 120, 1590, 3060, "value|825", "Player Anti aircraft Fire");
    box(chkPlyrLightAA, 360, 1890, 1200, "value|823", "Light");
    box(chkPlyrHeavyAA, 1560, 1890, 1200, "value|824", "Heavy");
    for (ui::CheckBox* choice : {&chkAILightAA, &chkAIHeavyAA, &chkPlyrLightAA, &chkPlyrHeavyAA})
        choice->setEnabled(false);
    fraGroundObjs.setEnabled(false);
}

// The target square is 2130 by 2065 at 480, 3300. The axes cross at TweakCentreX and TweakCentreY
// plus 5, and the dot starts as a 150-twip square at 1470, 4260.
void fmAddOptions::setUpTweak() {
    designLabel(lblLevelBomb, 480, 2580, style::boldFont, ui::colours::white, "|826",
                "Level Bombing Target Tweak (m)");
    Shape1.move(480, 3300, 2130, 2065);
    Shape1.setBorderColor(ui::colours::red);
    Shape1.setFillStyle(ui::Shape::FillStyle::Solid);
    Shape1.setFillColor(ui::colours::black);
    constexpr ui::Colour paleYellow = 12648447;
    linVer.setPoints(TweakCentreX, 3330, TweakCentreX, 5370);
    linHor.setPoints(525, TweakCentreY + 5, 2580, TweakCentreY + 5);
    for (ui::Line* axis : {&linVer, &linHor})
        axis->setBorderColor(paleYellow);
    // The guides from the axes to the dot show from the first press on the dot.
    for (ui::Line* guide : {&linMoveVer, &linMoveHor}) {
        guide->setBorderColor(ui::colours::white);
        guide->setLineStyle(ui::DrawStyle::Dot);
        guide->setVisible(false);
    }
    shpTargetDot.move(1470, 4260, 150, 150);
    shpTargetDot.setShape(ui::Shape::Kind::Square);
    shpTargetDot.setBorderColor(paleYellow);
    shpTargetDot.setFillStyle(ui::Shape::FillStyle::Solid);
    shpTargetDot.setFillColor(ui::colours::red);
    // The north labels sit above the square at 3045 and the south ones below it at 5430; they
    // start with no caption.
    const std::pair<ui::Label*, std::pair<int, int>> quadrants[] = {
        {&lblNW, {975, 3045}}, {&lblNE, {2025, 3045}}, {&lblSW, {990, 5430}}, {&lblSE, {2055, 5430}}};
    for (const auto& [label, at] : quadrants) {
        designLabel(*label, at.first, at.second, style::windowFont, paleYellow, "", "");
        label->setAlignment(ui::Alignment::Center);
    }

    designFrame(fraTwkRange, 120, 5760, 3300, 660, "|827", "Tweak Range");
    designBox(opt500, 240, 270, 1200, style::boxHeight, style::windowFont, "value", "500 m");
    designBox(opt1000, 1560, 270, 1200, style::boxHeight, style::windowFont, "value", "1000 m");
    // 500 m is the range in force at start; the range frame, like Force Ground Attack, starts
    // disabled.
    opt500.setValue(true);
    fraTwkRange.setEnabled(false);
    box(chkForceGAttack, 120, 6540, 3300, "value|828", "Force Ground Attack");
    chkForceGAttack.setEnabled(false);
}

// at counts 0 to 7 over AI groups 1 to 4 and then player groups 1 to 4, choosing both the tag
// number and the top. For example, player group 2 gives at = 5, the tag "value|806" and a top of
// 2460. The larger gap from 1500 to 2040 leaves room for the divider at 1920.
void fmAddOptions::setUpExclusions() {
    designFrame(fraExclude, 3540, 60, 2640, 3720, "|800", "Exclude From G/Attack");
    const int tops[] = {240, 660, 1080, 1500, 2040, 2460, 2880, 3300};
    int at = 0;
    for (Side side : {Side::AI, Side::Player})
        for (int group = 1; group <= 4; ++group, ++at) {
            const std::string number = std::to_string(801 + at);
            const std::string text =
                (side == Side::AI ? "AI Group " : "Player Group ") + std::to_string(group);
            box(*excludeBox(side, group), 180, tops[at], 2340, "value|" + number, text);
        }
    linExclude.setPoints(120, 1920, 2520, 1920);
    linExclude.setBorderColor(ui::colours::white);
}

// Each side's four boxes form a two-by-two grid. Group 3 goes to 120, top + 300 and group 4 to
// 1380, top + 300, with the caption at top + 630 and the list at top + 840. The AI boxes' tag is
// plain "value", while the player boxes take 704 to 707.
void fmAddOptions::setUpForcedAttacks() {
    designFrame(fraForceAssign, 3540, 3900, 2640, 2760, "|809", "Force Assigned Attack");
    for (Side side : {Side::AI, Side::Player}) {
        const int top = side == Side::AI ? 270 : 1500;
        for (int group = 1; group <= 4; ++group) {
            const bool ai = side == Side::AI;
            const std::string tag = ai ? "value" : "value|" + std::to_string(703 + group);
            const std::string text = (ai ? "AI Grp " : "Player ") + std::to_string(group);
            ui::CheckBox& assign = *assignBox(side, group);
            box(assign, 120 + (group - 1) % 2 * 1260, top + (group - 1) / 2 * 300, 1200, tag, text);
            assign.setEnabled(false);
        }
        ui::Label& label = side == Side::AI ? lblAITarget : lblPlyrTarget;
        ui::ComboBox& target = side == Side::AI ? cboAITarget : cboPlyrTarget;
        listCaption(label, 120, top + 630, side == Side::AI ? "|810" : "|830",
                    side == Side::AI ? "AI Target" : "Player Target");
        designCombo(target, 120, top + 840, 2400, "text|812");
        label.setEnabled(false);
        target.setEnabled(false);
    }
}

// The note is placed first, in the frame's own rectangle; its caption is set only in
// fraAirBase_MouseMove.
void fmAddOptions::setUpAirbases() {
    // Beneath the frame, in its place and size; it shows while the frame is hidden.
    lblNoOptions.setTag("1052");
    lblNoOptions.setTransparent(true);
    lblNoOptions.setWordWrap(true);
    lblNoOptions.setAlignment(ui::Alignment::Center);
    lblNoOptions.setForeColor(ui::colours::white);
    lblNoOptions.setFont({"Tahoma", 18, true});
    lblNoOptions.move(6300, 60, 4740, 5340);

    designFrame(fraAirBase, 6300, 60, 4740, 5340, "|660", "Airbase Options");
    // The divider stands at 2370. The Axis half starts at 120 and the Allied half at 2490, and
    // each is 2160 wide.
    linAirBase.setPoints(airbaseHalf + 30, 240, airbaseHalf + 30, 5220);
    linAirBase.setBorderColor(ui::colours::white);
    setUpAirbaseSide(Army::Axis, 120);
    setUpAirbaseSide(Army::Allied, airbaseHalf + 150);
    fraAirBase.setEnabled(false);
}

// airbaseOptions gathers this army's controls; the six gun boxes come as pointers, hence the
// dereferences below.
void fmAddOptions::setUpAirbaseSide(Army army, int left) {
    const AirbaseOptions side = airbaseOptions(army);
    const bool blue = army == Army::Axis;
    constexpr int width = airbaseHalf - 180;
    designLabel(side.heading, left, airbaseRow[0], style::boldFont, ArmyColour(army), blue ? "|662" : "|663",
                blue ? "Blue Airbase" : "Red Airbase");
    box(side.vehicles, left, airbaseRow[1], width, "value|471", "Vehicles");
    box(side.camera, left, airbaseRow[2], width, "value|640", "Camera");
    box(side.searchLights, left, airbaseRow[3], width, "value|641", "Search Lights");
    box(side.antiAircraft, left, airbaseRow[4], width, "value|642", "Anti Aircraft Fire");
    box(side.light, left + 240, airbaseRow[5], 960, "value|643", "Light");
    box(side.heavy, left + 1200, airbaseRow[5], 960, "value|644", "Heavy");
    designFrame(side.gunFrame, left, airbaseRow[6], width, 900, "|645", "AA Quantity");
    // Three guns to a row inside the gun frame. Gun index 4 goes to 90 + 690 = 780 across and 570
    // down, relative to that frame.
    for (int gun = 0; gun < 6; ++gun)
        box(*side.guns[std::size_t(gun)], 90 + gun % 3 * 690, 270 + gun / 3 * 300, 660, "value",
            "AA " + std::to_string(gun + 1));
    // No anti-aircraft fire at first, so its choices are shut.
    for (ui::Control* shut : std::initializer_list<ui::Control*>{&side.light, &side.heavy, &side.gunFrame})
        shut->setEnabled(false);
    // The guns are disabled one by one as well as through their frame.
    for (ui::CheckBox* gun : side.guns)
        gun->setEnabled(false);

    box(side.takeOff, left, airbaseRow[7], width, "value|646", "Aircraft Taking Off");
    // The captions sit 45 twips lower than their lists so the text lines up with the list's text.
    listCaption(side.groupQuantityLabel, left, airbaseRow[8] + 45, "|647", "Grp Qty");
    designCombo(side.groupQuantity, left + 1200, airbaseRow[8], 960, "text");
    listCaption(side.planeQuantityLabel, left, airbaseRow[9] + 45, "|648", "Planes");
    designCombo(side.planeQuantity, left + 1200, airbaseRow[9], 960, "text");
    listCaption(side.typeLabel, left, airbaseRow[10], "|649", "Type");
    designCombo(side.type, left, airbaseRow[11], width, "text");
    listCaption(side.weaponsLabel, left, airbaseRow[12], "|134", "Weapons");
    designCombo(side.weapons, left, airbaseRow[13], width, "text");
    // The traffic flights are offered once they are asked for.
    for (ui::Control* traffic : std::initializer_list<ui::Control*>{
             &side.groupQuantityLabel, &side.groupQuantity, &side.planeQuantityLabel, &side.planeQuantity,
             &side.typeLabel, &side.type, &side.weaponsLabel, &side.weapons})
        traffic->setEnabled(false);
}

void fmAddOptions::wireHandlers() {
    // Each side's Anti Aircraft box drives only its own Light and Heavy pair through the shared
    // AntiAircraftClicked.
    chkAIAntiAircraft.Click = [this] {
        AntiAircraftClicked(chkAIAntiAircraft, chkAILightAA, chkAIHeavyAA, nullptr, {});
    };
    chkPlyrAntiAircraft.Click = [this] {
        AntiAircraftClicked(chkPlyrAntiAircraft, chkPlyrLightAA, chkPlyrHeavyAA, nullptr, {});
    };
    WireLightOrHeavy(chkAILightAA, chkAIHeavyAA);
    WireLightOrHeavy(chkPlyrLightAA, chkPlyrHeavyAA);
    for (Army army : {Army::Axis, Army::Allied})
        WireAirbaseRules(airbaseOptions(army), [army]() -> std::optional<Army> { return army; });
    fraAirBase.MouseMove = [this](int, int, double, double) { fraAirBase_MouseMove(); };

    // The target tweak: the window's own mouse, and its range.
    MouseDown = [this](int, int, double x, double y) { TweakPress(*this, x, y); };
    MouseMove = [this](int button, int shift, double x, double y) { TweakMove(*this, button, shift, x, y); };
    // Any release clears the flag, whatever the button or position.
    MouseUp = [this](int, int, double, double) { TargetDotDragging = false; };
    // Both range choices reset the tweak, so changing the range discards any offsets already set.
    opt500.Click = [this] { ResetBombTweak(); };
    opt1000.Click = [this] { ResetBombTweak(); };

    for (int k = 0; k < 4; ++k) {
        ui::Label& label = *columnLabels()[std::size_t(k)];
        // The label is a member of the dialog, so capturing it by reference holds for the dialog's
        // life. k is captured by value, so each row keeps its own 0-based index.
        label.Click = [&label, k] { ChooseTargetColumn(label, k); };
    }

    for (int k = 0; k < 8; ++k) {
        ui::Label& mark = *shipMarkLabels()[std::size_t(k)];
        // Ship marks report 1-based slots (k + 1), while ship names, below, pass the 0-based k.
        mark.Click = [k] { ShipMarkClicked(k + 1); };
        mark.MouseMove = [&mark, k](int, int, double, double) { SortShipIconLabels(mark, k + 1); };
        shipNameLabels()[std::size_t(k)]->Click = [k] { ChooseTargetShip(k); };
    }
    for (Side side : {Side::Player, Side::AI})
        for (int group = 1; group <= 4; ++group)
            excludeBox(side, group)->Click = [side, group] { ExclusionBoxClicked(side, group); };

    SetUpPictureButton(imgDone, ButtonFace::Normal);
    // Done only hides the dialog, so every setting stays in its controls for later reads.
    imgDone.Click = [this] { hide(); };
}

// The group count defaults to "1", the plane count to "4" (index 3) and both forced-attack targets
// to "Airbase". Translation runs after the lists are filled.
void fmAddOptions::Form_Initialize() {
    TweakRestState(*this);
    for (ui::ComboBox* groups : {&cboBlueGrpQty, &cboRedGrpQty})
        fill(*groups, {"1", "2"}, 0);
    for (ui::ComboBox* planes : {&cboBluePlaneQty, &cboRedPlaneQty})
        fill(*planes, {"1", "2", "3", "4"}, 3);
    for (ui::ComboBox* target : {&cboAITarget, &cboPlyrTarget})
        fill(*target, {"Airbase", "Anchored Ships"}, 0);
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmAddOptions::Form_Load() {
    // The language index is read on each call, so a change of language shows the next time the
    // form loads.
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmAddOptions::Form_Activate() {
    // Each showing brings both forced-attack targets back to the airbase.
    TranslateForm(*this, modVar().LanguageIndex);
    // Each showing refreshes both sides' weapon lists for the type currently shown.
    for (Army army : {Army::Axis, Army::Allied})
        OfferWeaponsOfShownType(airbaseOptions(army));
}

// On a map with two variable bases each base has a dialog of its own: the pointer over the airbase frame
// uncovers the note that says so.
void fmAddOptions::fraAirBase_MouseMove() {
    // On other maps the frame stays in place. Once hidden here, nothing in this method shows it
    // again.
    if (!quickMisSV().MultiVariableBaseMap) return;
    fraAirBase.setVisible(false);
    lblNoOptions.setCaption(UIString(1052));
}

// Axis gets the Blue controls and the lblAISettings heading; any other army gets the Red set with
// lblPlyrSettings.
fmAddOptions::AirbaseOptions fmAddOptions::airbaseOptions(Army army) {
    if (army == Army::Axis)
        return {lblAISettings,
                chkCameraBlue,
                chkVehiclesBlue,
                chkSearchLightBlue,
                chkAABlue,
                chkAALightBlue,
                chkAAHeavyBlue,
                fraBlueAAQty,
                {&chkBlueGun1, &chkBlueGun2, &chkBlueGun3, &chkBlueGun4, &chkBlueGun5, &chkBlueGun6},
                chkTakeOffBlue,
                lblBlueGrpQty,
                cboBlueGrpQty,
                lblBluePlaneQty,
                cboBluePlaneQty,
                lblBlueType,
                cboBlueType,
                lblBlueWeapons,
                cboBlueWeapons};
    return {lblPlyrSettings,
            chkCameraRed,
            chkVehiclesRed,
            chkSearchLightRed,
            chkAARed,
            chkAALightRed,
            chkAAHeavyRed,
            fraRedAAQty,
            {&chkRedGun1, &chkRedGun2, &chkRedGun3, &chkRedGun4, &chkRedGun5, &chkRedGun6},
            chkTakeOffRed,
            lblRedGrpQty,
            cboRedGrpQty,
            lblRedPlaneQty,
            cboRedPlaneQty,
            lblRedType,
            cboRedType,
            lblRedWeapons,
            cboRedWeapons};
}

ui::CheckBox* fmAddOptions::excludeBox(Side side, int group) {
    // The player list is given before the AI list.
    return groupMember<ui::CheckBox>(
        side, group, {&chkExcludePlyrGrp1, &chkExcludePlyrGrp2, &chkExcludePlyrGrp3, &chkExcludePlyrGrp4},
        {&chkExcludeAIGrp1, &chkExcludeAIGrp2, &chkExcludeAIGrp3, &chkExcludeAIGrp4});
}

ui::CheckBox* fmAddOptions::assignBox(Side side, int group) {
    return groupMember<ui::CheckBox>(side, group,
                                     {&chkPlyrAssign1, &chkPlyrAssign2, &chkPlyrAssign3, &chkPlyrAssign4},
                                     {&chkAIAssign1, &chkAIAssign2, &chkAIAssign3, &chkAIAssign4});
}

bool fmAddOptions::PlayerIsRed() const {
    // Red and Allied are one side here, so this only forwards the call.
    return PlayerIsAllied();
}

void fmAddOptions::ResetBombTweak() {
    // The sortiva:: qualifier calls the free function that takes the dialog, not this member
    // again.
    sortiva::ResetBombTweak(*this);
}

}  // namespace sortiva
