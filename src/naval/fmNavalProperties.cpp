/*
 * Builds and runs the carrier fleet editor window. The constructor lays out the controls, creates
 * each army's ship-type pop-up entries and wires events to handlers. Form_Initialize widens the
 * water picture's units, fills the rate-of-fire list and starts both fleets with their lead
 * carrier. Which fleet and which groups the handlers act on is read back from lblTeam's colour and
 * caption.
 */
#include "naval/fmNavalProperties.h"

#include "core/numbers.h"
#include "naval/fleet_classes.h"
#include "naval/fleet_settings.h"
#include "naval/fleet_ships.h"
#include "naval/ship_catalogue.h"
#include "naval/ship_menus.h"
#include "shell/digit_boxes.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

constexpr ui::Colour paleGrey = 14737632, waterInk = 4210688;
// The water picture's drawing units are its twips widened by this factor.
constexpr double waterScale = 1.2;

// The caption a ship type is designed with: its string number where the string table translates it.
std::string DesignedCaption(Army army, std::string_view code) {
    // The first type with a matching code gives the caption; a type with a string number gets that
    // number as its caption text, and a code found in no type gives an empty caption.
    for (const ShipType& type : ShipTypes(army))
        if (type.code == code)
            return type.captionString != 0 ? std::to_string(type.captionString) : std::string(type.caption);
    return {};
}

}  // namespace

fmNavalProperties::fmNavalProperties(ui::Session& session) : ui::Form(session, "fmNavalProperties") {
    designControls();
    designShipMenus();
    // Handlers are wired last, after every control they refer to exists.
    wireHandlers();
}

void fmNavalProperties::designControls() {
    designDialog(*this, ui::BorderStyle::FixedToolWindow, ui::StartPosition::CenterScreen, style::windowFont,
                 14325, 8895);
    setControlBox(false);
    setMinMaxButtons(false);
    setTag("|342");
    setCaption("Carrier Fleet Properties");

    picWater.move(50, 50, 14235, 8175);
    picWater.setBorder(false);
    picWater.setBackColor(paleGrey);
    picWater.setForeColor(waterInk);
    picWater.setFillColor(ui::colours::white);
    picWater.setFont(ui::Font{"Arial", 8.25, true});
    picWater.setAutoRedraw(true);
    picWater.setPicture(DesignPicture("NavalWater.png"));
    picWater.setMouseIcon(DesignPicture("FleetPointer.png"));

    designFrame(fraTakeOff, 60, 8220, 2055, 615, "|330", "Take Off Location");
    designBox(optAirbaseTakeOff, 180, 240, 915, 255, style::windowFont, "|332", "Airbase");
    designBox(optCarrierTakeOff, 1080, 240, 795, 255, style::windowFont, "|333", "Carrier");
    designFrame(fraLanding, 2220, 8220, 1995, 615, "|331", "Landing Location");
    designBox(optAirbaseLand, 180, 240, 915, 255, style::windowFont, "|332", "Airbase");
    designBox(optCarrierLand, 1140, 240, 795, 255, style::windowFont, "|333", "Carrier");
    optAirbaseTakeOff.setValue(true);
    optAirbaseLand.setValue(true);

    designButtonCaption(lblApply, 4380, 8430, 735, ui::Alignment::Right, "|116", "Apply");
    designButton(imgApply, 5160, 8280);
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    lblTeam.move(5820, 8280, 2940, 555);
    lblTeam.setAutoSize(false);
    lblTeam.setBorder(true);
    lblTeam.setAlignment(ui::Alignment::Center);
    lblTeam.setBackColor(paleGrey);
    lblTeam.setFont(ui::Font{"Tahoma", 20.25, true});
    // Stays "XXXX" until the shown fleet is named; ShownFleetArmy and PlayerFleetShown read this
    // label's colour and caption.
    lblTeam.setCaption("XXXX");
    designButton(imgExit, 8940, 8280);
    SetUpPictureButton(imgExit, ButtonFace::Red);
    designLabel(lblClose, 9510, 8430, style::boldFont, ui::colours::white, "|60", "Close");

    designBox(chkShowGrid, 10260, 8280, 855, 255, style::windowFont, "|334", "Grid");
    designBox(chkShipLabels, 10260, 8580, 855, 255, style::windowFont, "|335", "Labels");
    // "Plane Icons" needs 1140 twips on one line in the design font; the speed and the rate of fire
    // move right to make room, and the rate-of-fire list narrows to stay in the window.
    designBox(chkPlaneIcons, 11160, 8280, 1140, 555, style::windowFont, "|336", "Plane Icons");
    chkShipLabels.setValue(1);
    chkPlaneIcons.setValue(1);

    designLabel(lbSpeed, 12330, 8280, style::windowFont, ui::colours::white, "|319", "Speed");
    // Up to the rate of fire's label, so that a longer translation does not run into it.
    lbSpeed.setAutoSize(false);
    lbSpeed.move(12330, 8280, 600, 255);
    txtSpeed.move(12330, 8520, 495, 315);
    designWhiteOnBlack(txtSpeed, style::boldFont);
    // Two characters and the KeyPress filter keep the speed within 0 to 99 before
    // LimitedFleetSpeed caps it at 63.
    txtSpeed.setMaxLength(2);
    txtSpeed.setText("31");
    designLabel(lblROF, 12930, 8280, style::windowFont, ui::colours::white, "|340", "Weapons R.O.F");
    designCombo(cboROF, 12930, 8520, 1350);

    picPlyrRed = DesignPicture("PlyrRed.png");
    picPlyrBlue = DesignPicture("PlyrBlue.png");
    picAIRed = DesignPicture("AIRed.png");
    picAIBlue = DesignPicture("AIBlue.png");
}

void fmNavalProperties::designShipMenus() {
    for (ui::Menu* popup : {&mnuAxisShip, &mnuAlliedShip, &mnuRemPlaneAssign}) popup->setVisible(false);
    mnuDelete.setCaption("338");
    menDelete.setCaption("338");
    mnuRemAssign.setCaption("337");
    for (const Army army : {Army::Axis, Army::Allied}) {
        ui::Menu& popup = army == Army::Axis ? mnuAxisShip : mnuAlliedShip;
        const std::string side = army == Army::Axis ? "Axis" : "Allied";
        // Each army's pop-up gets a separator first, then one entry per row of ShipMenuEntries, in
        // order; rows with an empty code become further separators.
        shipEntries_.emplace_back(*this, "mnu" + side + "DeleteSep", &popup).setCaption("-");
        for (const ShipMenuEntry& entry : ShipMenuEntries(army)) {
            // The Click handler below keeps a reference to item, so each entry must stay at its
            // address for the window's life.
            ui::Menu& item = shipEntries_.emplace_back(*this, std::string(entry.name), &popup);
            if (entry.code.empty()) {
                item.setCaption("-");
                continue;
            }
            item.setCaption(DesignedCaption(army, entry.code));
            item.Click = [this, &item] {
                // The caption is read at click time, so SortMenuChoice gets whatever text the
                // entry shows then, after any translation.
                editing.ShipMenuPicked = true;
                SortMenuChoice(item.caption());
            };
        }
    }
}

void fmNavalProperties::wireHandlers() {
    for (ui::CheckBox* box : {&chkShowGrid, &chkShipLabels, &chkPlaneIcons})
        box->Click = [this] { DrawShipIcons(""); };
    txtSpeed.KeyPress = [](int& keyAscii) {
        // Setting keyAscii to 0 drops the typed character; e.g. "a" is dropped, while "5" and
        // Backspace pass.
        if (!IsSpeedKey(keyAscii)) keyAscii = 0;
    };
    txtSpeed.KeyUp = [this](int&, int) {
        const std::string limited = LimitedFleetSpeed(txtSpeed.text());
        // The text is only set when the limit changed it, e.g. "70" becomes "63" while "45" is
        // left untouched.
        if (limited != txtSpeed.text()) txtSpeed.setText(limited);
    };
    // A pasted or dropped speed: digits only, as the keys take them, and limited at once.
    KeepToDigits(txtSpeed, lbSpeed, LimitedFleetSpeed);
    imgApply.Click = [this] { imgApply_Click(); };
    imgExit.Click = [this] { imgExit_Click(); };
    // Both delete entries act on the ship index stored at the last press.
    mnuDelete.Click = [this] { DeleteShip(editing.PickIndex); };
    menDelete.Click = [this] { DeleteShip(editing.PickIndex); };
    mnuRemAssign.Click = [this] { mnuRemAssign_Click(); };
    // The options act when the mouse lets go of them; a choice by the keyboard waits for Apply.
    optAirbaseLand.MouseUp = [this](int, int, double, double) { optAirbaseLand_MouseUp(); };
    optAirbaseTakeOff.MouseUp = [this](int, int, double, double) { optAirbaseTakeOff_MouseUp(); };
    optCarrierLand.MouseUp = [this](int, int, double, double) { optCarrier_MouseUp(optCarrierLand); };
    optCarrierTakeOff.MouseUp = [this](int, int, double, double) { optCarrier_MouseUp(optCarrierTakeOff); };
    // A double click shows no pop-up of its own; it only suppresses the ship pop-up of the next
    // right release.
    picWater.DblClick = [this] { editing.NoShipMenu = true; };
    picWater.MouseDown = [this](int button, int, double x, double y) {
        picWater_MouseDown(button, float(x), float(y));
    };
    picWater.MouseUp = [this](int button, int, double x, double y) { picWater_MouseUp(button, float(x), float(y)); };
    picWater.MouseMove = [this](int button, int, double x, double y) {
        picWater_MouseMove(button, float(x), float(y));
    };
}

void fmNavalProperties::Form_Initialize() {
    // Each call widens the units by another fifth, so this must run once; e.g. a 14235-twip-wide
    // picture becomes 17082 units wide.
    picWater.setScaleWidth(picWater.scaleWidth() * waterScale);
    picWater.setScaleHeight(picWater.scaleHeight() * waterScale);
    editing.NewShipArmed = false;
    cboROF.clear();
    // Strings 362 to 365 fill the four entries in the order of the rate-of-fire codes 1, 33, 66
    // and 100, and entry 1 (code 33) is preselected.
    for (int rate = 362; rate <= 365; ++rate)
        cboROF.addItem(UIString(rate));
    cboROF.setListIndex(1);
    // Each fleet list gets its lead carrier, and the class arrays are refilled straight away so
    // that slot 0 holds each generic carrier's class.
    lstAlliedNavalProp.addItem(LeadCarrierEntry(Army::Allied));
    lstAxisNavalProp.addItem(LeadCarrierEntry(Army::Axis));
    RefillFleetClasses(lstAlliedNavalProp, lstAxisNavalProp);
}

void fmNavalProperties::Form_Activate() {
    DrawAllNaval();
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmNavalProperties::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    // The window manager's close hides the editor as Close does: its fleets stay.
    hideOnUserClose(cancel, mode, [this] { imgExit_Click(); });
}

Army fmNavalProperties::ShownFleetArmy() const {
    return lblTeam.foreColor() == alliedFleetColour ? Army::Allied : Army::Axis;
}

bool fmNavalProperties::PlayerFleetShown() const {
    // Compares against the current translation of string 420, so the player's fleet is recognised
    // only when the caption was set from UIString(420).
    return lblTeam.caption() == UIString(420);
}

ui::TextList& fmNavalProperties::FleetList(Army army) {
    return army == Army::Allied ? lstAlliedNavalProp : lstAxisNavalProp;
}

ui::TextList& fmNavalProperties::ShownFleet() {
    return FleetList(ShownFleetArmy());
}

// lstPlyrPlanes and lstAIPlanes serve as own and other groups for the player's fleet;
// lstAIPlanesAINavy and lstPlyrPlanesAINavy serve otherwise.
ui::TextList& fmNavalProperties::ShownOwnGroups() {
    return PlayerFleetShown() ? lstPlyrPlanes : lstAIPlanesAINavy;
}

ui::TextList& fmNavalProperties::ShownOtherGroups() {
    return PlayerFleetShown() ? lstAIPlanes : lstPlyrPlanesAINavy;
}

}  // namespace sortiva
