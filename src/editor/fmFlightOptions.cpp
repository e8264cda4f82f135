/*
 * Lays out the All Flights dialog and connects each control's events to the editor functions that
 * show and change flights, so the form itself holds no editing rules. Captions carry tags such as
 * "|120", which names the string-table entry for "All Flights", and TranslateForm is called with
 * the language index. Form_Initialize fills the choice lists once, and then the form is
 * translated. Load and Activate translate it again, and Activate then shows once more the flight
 * selected in the active list. A close by the window manager is turned into the Close command.
 */
#include "editor/fmFlightOptions.h"

#include "editor/editor_lists.h"
#include "editor/flight_options_commands.h"
#include "editor/flight_options_display.h"
#include "editor/waypoint_editing.h"
#include "shell/digit_boxes.h"
#include "shell/language.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

// A light yellow, used for the player-flight note and the Aliases label.
constexpr ui::Colour noteYellow = ui::rgb(255, 255, 192);

// Each list gets white-on-black colours in the combo font before it is moved into place.
void designList(ui::ListBox& list, int left, int top, int width, int height) {
    designWhiteOnBlack(list, style::comboFont);
    list.move(left, top, width, height);
}

// A heading over a narrow list or box, on up to two lines.
void designHeading(ui::Label& label, int left, int top, int width, const std::string& tag,
                   const std::string& caption) {
    designLabel(label, left, top, style::windowFont, ui::colours::white, tag, caption);
    label.setAutoSize(false);
    label.setWordWrap(true);
    // The height is 390 whatever the caption, while the width is the caller's, so word wrap breaks
    // the text inside that width.
    label.move(left, top, width, 390);
}

void designBox(ui::TextBox& box, int left, int top, int width, int maxLength) {
    box.move(left, top, width, style::comboHeight);
    // The maximum length caps how many characters can be typed: 5 for the altitude box and 3 for
    // the speed box, as set below.
    box.setMaxLength(maxLength);
    box.setBackColor(ui::colours::white);
    box.setForeColor(ui::colours::black);
    box.setFont(style::comboFont);
}

}  // namespace

fmFlightOptions::fmFlightOptions(ui::Session& session) : ui::Form(session, "fmFlightOptions") {
    setUpDesign();
    wireHandlers();
}

void fmFlightOptions::setUpDesign() {
    setCaption("All Flights");
    setTag("|120");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::Manual, style::windowFont, 7470,
                 6195);
    setControlBox(false);

    const ui::Font& label = style::boldFont;
    const ui::Colour white = ui::colours::white;
    designLabel(lblAllFLightsFly, 120, 60, label, white, "|122", "All Flights  Flyable");
    designLabel(lblAllFLightsNonFly, 2580, 60, label, white, "|121", "All Flights Non Flyable");
    // Both flight lists show check boxes, because the Apply and Change Planes commands act on the
    // checked flights.
    for (ui::ListBox* list : {&lstAllFlightsFly, &lstAllFlightsNonFly})
        list->setCheckBoxes(true);
    designList(lstAllFlightsFly, 90, 300, 2445, 1740);
    designList(lstAllFlightsNonFly, 2580, 300, 2445, 1740);
    // The non-flyable list starts disabled, and a click on its label runs UseNonFlyableList.
    lstAllFlightsNonFly.setEnabled(false);

    designFrame(fraSelFlightOpts, 90, 2220, 4935, 3255, "|126", "Selected Aircraft Flight Settings");
    // No tag and no caption are given, so the note's text is left empty here.
    designLabel(lblShowPilotFlight, 120, 270, ui::Font{"Tahoma", 12, true}, noteYellow, {}, {});
    lblShowPilotFlight.setAutoSize(false);
    lblShowPilotFlight.setAlignment(ui::Alignment::Center);
    // The size is set after auto-size is turned off, so the fixed width is kept and the text is
    // centred across the frame.
    lblShowPilotFlight.move(120, 270, 4695, 285);
    // The position label reads "Flight Position:  (16)" for the player's flight (in French "Position en
    // Vol :  (16)"): the Fuel, Skill and Planes columns stand far enough right for it to end before Fuel.
    designLabel(lblFlightPos, 120, 600, label, white, "|130", "Position");
    designCombo(cboFlightPos, 120, 840, 1245, "|42");
    designLabel(lblFuel, 2055, 600, label, white, "|129", "Fuel");
    designCombo(cboFuel, 1965, 840, 915);
    designLabel(lblSkill, 2985, 600, label, white, "|128", "Skill");
    designCombo(cboSkill, 2955, 840, 1215, "|49");
    designLabel(lblPlanes, 4275, 600, label, white, "|127", "Planes");
    designCombo(cboPlanes, 4245, 840, 585);
    designLabel(lblWeapons, 120, 1230, label, white, "|134", "Weapons");
    designCombo(cboWeapons, 120, 1500, 4665);
    designButton(imgApply, 150, 1950);
    designLabel(lblApply, 720, 2100, label, white, "|135", "Apply Changes To Selected Flight Groups");
    designButton(imgFlyInGroup, 1980, 2580);
    designLabel(lblPilotThisGroup, 120, 2730, label, white, "|136", "Fly in this group");
    lblPilotThisGroup.setAutoSize(false);
    lblPilotThisGroup.setAlignment(ui::Alignment::Right);
    lblPilotThisGroup.move(120, 2730, 1800, 240);
    // Fly in this group and its label both start disabled.
    for (ui::Control* control : std::initializer_list<ui::Control*>{&imgFlyInGroup, &lblPilotThisGroup})
        control->setEnabled(false);
    designButton(imgChangePlane, 2580, 2580);
    designLabel(lblChangePlane, 3150, 2730, label, white, "|137", "Change Planes");

    designFrame(fraWayPoints, 5070, 210, 2325, 4455, "|125", "Waypoints");
    designHeading(lblAltitudes, 90, 240, 1035, "|123", "Altitudes (m)");
    designList(lstAltitudes, 90, 660, 1035, 2700);
    designHeading(lblSpeeds, 1200, 240, 1035, "|124", "Speeds (Km/h)");
    designList(lstSpeeds, 1200, 660, 1035, 2700);
    designHeading(lblSelAltitude, 90, 3450, 1035, "|131", "Altitude (m)");
    // Five digits for an altitude in metres and three for a speed in km/h.
    designBox(txtSelAltitude, 90, 3870, 1035, 5);
    designHeading(lblSpeed, 1200, 3450, 1035, "|132", "Speed (Km/h)");
    designBox(txtSpeed, 1200, 3870, 1035, 3);
    designFrame(fraWayStats, 5070, 4710, 2325, 765, "|133", "Way Point Stats");
    designLabel(lblWayStats, 120, 330, ui::Font{"Tahoma", 9.75, true}, white, {}, {});
    lblWayStats.setAutoSize(false);
    lblWayStats.setAlignment(ui::Alignment::Center);
    lblWayStats.move(120, 330, 2085, 300);

    designButton(imgSaveMis, 90, 5580);
    designLabel(lblUpdateMission, 630, 5730, label, white, "|139", "Update Mission");
    designButton(imgSkins, 3360, 5580);
    designLabel(lblSkins, 3900, 5730, label, white, "|138", "Skins...");
    designButton(imgClose, 6120, 5580);
    designLabel(lblOk, 6660, 5730, label, white, "|60", "Close");
    designButton(imgAliases, 4380, 6660);
    designLabel(lblAliases, 4920, 6840, label, noteYellow, {}, "Aliases...");
}

void fmFlightOptions::wireHandlers() {
    for (ui::Image* button :
         {&imgApply, &imgFlyInGroup, &imgChangePlane, &imgSaveMis, &imgSkins, &imgAliases})
        SetUpPictureButton(*button, ButtonFace::Normal);
    // Close alone gets the red button face.
    SetUpPictureButton(imgClose, ButtonFace::Red);

    // A click in either flight list shows the clicked flight from that list.
    lstAllFlightsFly.Click = [this] { ShowFlyableFlight(*this); };
    lstAllFlightsNonFly.Click = [this] { ShowNonFlyableFlight(*this); };
    lblAllFLightsFly.Click = [this] { UseFlyableList(*this); };
    lblAllFLightsNonFly.Click = [this] { UseNonFlyableList(*this); };
    cboFlightPos.Click = [this] { ShowPositionChoice(*this); };
    cboPlanes.Click = [this] { ShowPlanesChoice(*this); };

    imgApply.Click = [this] { ApplyChangesCommand(*this); };
    imgFlyInGroup.Click = [this] { FlyInThisGroup(*this); };
    imgChangePlane.Click = [this] { ChangePlanesCommand(*this); };
    // These two commands take no form, so their handlers capture nothing.
    imgSaveMis.Click = [] { UpdateMissionCommand(); };
    imgSkins.Click = [this] { SkinsCommand(*this); };
    imgClose.Click = [this] { CloseFlightOptions(*this); };
    imgAliases.Click = [] { AliasesCommand(); };

    for (ui::ListBox* list : {&lstAltitudes, &lstSpeeds})
        list->Click = [this, list] { WaypointChosen(*this, *list); };
    for (ui::TextBox* box : {&txtSelAltitude, &txtSpeed}) {
        // The key is passed by reference, so the filter can change it before the box receives it.
        box->KeyPress = [this](int& key) { FilterWaypointKey(*this, key); };
        // Each key release passes the box's current text to WaypointBoxEdited.
        box->KeyUp = [this, box](int&, int) { WaypointBoxEdited(*this, *box); };
        // A pasted or dropped value, which no key release follows, is taken as a typed one.
        box->UserEdited = [this, box] { WaypointBoxEdited(*this, *box); };
    }
    // A pasted or dropped altitude or speed: digits only, as the keys take them.
    KeepToDigits(txtSelAltitude, lblSelAltitude);
    KeepToDigits(txtSpeed, lblSpeed);
}

void fmFlightOptions::Form_Initialize() {
    // The lists are filled only once, since Close hides the dialog and a later opening keeps its
    // choices.
    PopulateFlightPosList(cboFlightPos);
    PopulateGenericWeapons(cboWeapons);
    PopulateFuelList(cboFuel);
    PopulateSkillList(cboSkill);
    PopulatePlaneCountList(cboPlanes);
    // Translation runs after the lists are filled, so their translated entries replace the ones
    // just added.
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmFlightOptions::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

// The translation puts back the window's title and the first entries of its translated lists, so the
// shown flight is shown again after it.
// A close by the window manager is the Close command: the main window gets its editing lists back.
void fmFlightOptions::Form_QueryUnload(int& cancel, ui::UnloadMode mode) {
    hideOnUserClose(cancel, mode, [this] { CloseFlightOptions(*this); });
}

void fmFlightOptions::Form_Activate() {
    TranslateForm(*this, modVar().LanguageIndex);
    // The current flight is shown again only when a list is active and a row in it is selected;
    // otherwise the panels keep what they show.
    if (const auto kind = ActiveFlightKind(*this); kind && FlightList(*this, *kind).listIndex() >= 0)
        ShowCurrentFlight(*this, *kind);
}

}  // namespace sortiva
