// The design of the quick-mission window: its regions, every control's place, caption, tag, colours and
// initial state. Nothing here runs a handler: the handlers are wired afterwards.
#include <string>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

// The Create Mission caption's colour; it replaces the white that designButton gives every
// caption.
constexpr ui::Colour createGreen = ui::rgb(0, 192, 0);
constexpr ui::Colour mapBackground = ui::rgb(192, 192, 192);
constexpr ui::Colour mapPen = ui::rgb(0, 64, 0);
using style::boldFont;
using style::windowFont;

// A caption over or beside a list: light grey on the window's grey, sized to its text.
void designLabel(ui::Label& label, int left, int top, const std::string& tag, const std::string& caption) {
    // The qualified name is needed: inside this namespace the local designLabel hides the shared
    // one, and an unqualified call with seven arguments would not compile.
    sortiva::designLabel(label, left, top, windowFont, ui::colours::lightGrey, tag, caption);
}

// A check box or option button of one line.
template <class Box>
void designBox(Box& box, int left, int top, int width, const std::string& tag, const std::string& caption) {
    // Every box gets the one style::boxHeight and the window font, so only the width changes
    // between boxes.
    sortiva::designBox(box, left, top, width, style::boxHeight, windowFont, tag, caption);
}

// A picture button and its caption, which stands to its right, level with the button's middle. The caption
// breaks into a second line when the language makes it longer than `captionWidth`.
void designButton(ui::Image& button, ui::Label& caption, int left, int top, int captionWidth,
                  const std::string& tag, const std::string& text) {
    sortiva::designButton(button, left, top);
    caption.setTransparent(true);
    caption.setForeColor(ui::colours::white);
    caption.setFont(boldFont);
    caption.setWordWrap(true);
    // The caption starts 45 past the button's right edge and 180 below its top; its 390 height
    // leaves room for the wrapped second line.
    caption.move(left + style::buttonWidth + 45, top + 180, captionWidth, 390);
    caption.setTag(tag);
    caption.setCaption(text);
}

// Used for controls that start inactive; some are turned on later by handlers, such as the Editor
// and Save Mission buttons after Create Mission.
void disable(std::initializer_list<ui::Control*> controls) {
    for (ui::Control* control : controls)
        control->setEnabled(false);
}

}  // namespace

void fmQuickMis::setUpDesign() {
    setTag("|400");
    setCaption("Sortiva - Quick Mission");
    move(0, 0, 14940, 10395);
    // A fixed dialog with no control box, so the window is left only through its own Close button
    // and menu.
    setBorderStyle(ui::BorderStyle::FixedDialog);
    setControlBox(false);
    setStartPosition(ui::StartPosition::CenterScreen);
    setBackColor(ui::colours::darkGrey);
    setForeColor(ui::colours::lightGrey);
    setFont(windowFont);

    designPointOptions();
    designAttackScenarios();
    designMap();
    designEnvironment();
    designCommands();
    // The same layout serves both sides; the player's frame sits at top 3180 and the AI's at 6780.
    designFlightGroups(Side::Player);
    designFlightGroups(Side::AI);
    designMenus();

    // Never shown.
    fraNavSup.setVisible(false);
    fraNavSup.setBorder(false);
    picNavSup.setBorder(false);
}

void fmQuickMis::designPointOptions() {
    // The coordinates of the controls that follow are measured inside this frame: left 120 sits
    // 120 in from the frame's edge, not the window's.
    designFrame(fraPntOptions, 60, 60, 5655, 1605, "|450", "Waypoint Selection Options");
    designBox(optUnion, 120, 255, 2040, "value|451", "Union Waypoints");
    designBox(optIndividual, 120, 495, 2040, "value|452", "Individual Waypoints");
    designBox(optMultiple, 120, 735, 2040, "value|453", "Multiple Waypoints");
    // Union is the first choice; PlaneNumChosen then counts the routes as complete when lstFlyPnts
    // alone holds 3 entries.
    optUnion.setValue(true);
    designLabel(lblAttackPos, 120, 1020, "|454", "Attack Position");
    // Left empty here; PopulateAttackPosCombo fills it with three entries and selects the third.
    designCombo(cboAttackPos, 120, 1230, 1800, "index|456");

    designBox(chkPlyrBomb, 2280, 255, 3240, "value|464", "Player Bomb Point 2");
    designBox(chkAIBomb, 2280, 495, 3240, "value|465", "AI Bomb Point 2");
    designBox(chkNaval, 2280, 735, 3240, "value|463", "Naval Waypoints");
    designBox(chkAirbase, 2280, 1005, 2100, "value|466", "Populate Airbases");
    // Both Attack boxes carry the same tag, "value|468", one for the airbase row and one for the
    // shipping row.
    designBox(chkAttackAirBase, 4440, 1005, 1080, "value|468", "Attack");
    designBox(chkShipping, 2280, 1260, 2100, "value|467", "Anchored Shipping");
    designBox(chkAttackShips, 4440, 1260, 1080, "value|468", "Attack");
    // Populate Airbases and Anchored Shipping stay enabled; the bomb, naval and both Attack boxes
    // start inactive.
    disable({&chkPlyrBomb, &chkAIBomb, &chkNaval, &chkAttackAirBase, &chkAttackShips});
}

void fmQuickMis::designAttackScenarios() {
    designFrame(fraMisType, 5820, 60, 2235, 1605, "|469", "Attack Scenarios");
    designBox(optAirToAir, 120, 255, 1995, "value|470", "Air To Air");
    designBox(optGroundAttack, 120, 495, 1995, "value|471", "Vehicles");
    optAirToAir.setValue(true);
    // Laid out but never shown.
    designBox(optAntiShip, 120, 735, 255, "", "Shipping");
    designBox(optCarrier, 405, 735, 255, "", "Carrier Fleet");
    optAntiShip.setVisible(false);
    optCarrier.setVisible(false);

    // The attacking side, shown for the attack kinds that have one: its colour behind its caption.
    shpTeam.move(90, 750, 2055, 270);
    shpTeam.setFilled(true);
    shpTeam.setFillColor(ui::colours::red);
    shpTeam.setBorderColor(ui::colours::white);
    shpTeam.setVisible(false);
    lblAttackTeam.setTransparent(true);
    lblAttackTeam.setForeColor(ui::colours::white);
    lblAttackTeam.setFont(boldFont);
    lblAttackTeam.setAlignment(ui::Alignment::Center);
    lblAttackTeam.move(90, 780, 2055, 210);
    lblAttackTeam.setTag("|472");
    // Clicking this caption calls SwitchAttackingSide.
    lblAttackTeam.setCaption("Attacking Army");
    lblAttackTeam.setVisible(false);

    designButton(imgAddOpts, lblAddOpts, 120, 1005, 1350, "|473", "Options...");
    // Disabling the frame also disables everything placed in it, the Options button included.
    fraMisType.setEnabled(false);
}

void fmQuickMis::designMap() {
    lblMapName.setTransparent(true);
    lblMapName.setForeColor(ui::colours::white);
    lblMapName.setFont(boldFont);
    lblMapName.setAlignment(ui::Alignment::Center);
    lblMapName.setAutoSize(true);
    // Auto-sized, so the map name grows to the right of left 3900; the two rules at height 1785
    // stop at 3800 and start at 4100, either side of it.
    lblMapName.move(3900, 1680);
    lblMapName.setToolTipText("Click for active map list");
    for (ui::Line* line : {&linLeftMapName, &linRightMapName}) {
        line->setBorderColor(ui::colours::lightGrey);
        line->setBorderWidth(1);
    }
    linLeftMapName.setPoints(120, 1785, 3800, 1785);
    linRightMapName.setPoints(4100, 1785, 7995, 1785);

    // The frame ends at 1920 + 8325 = 10245, inside the window's 10395 height; the picture inside
    // it is 30 shorter.
    fraMap.move(120, 1920, 7875, 8325);
    fraMap.setBorder(false);
    fraMap.setBackColor(ui::colours::darkGrey);
    picMap.move(0, 0, 7875, 8295);
    picMap.setBorder(false);
    // Grey where no map picture covers it.
    picMap.setBackColor(mapBackground);
    // The overlay's standing pen and fill: dark green, two pixels wide, solid.
    picMap.setForeColor(mapPen);
    picMap.setDrawWidth(2);
    // This matches the draw-style list's first entry: cboDrawStyle_Click sets solid fill exactly
    // when index 0 is chosen.
    picMap.setFillSolid(true);
    picMap.setFillColor(mapPen);
    lblLoading.setTransparent(true);
    lblLoading.setForeColor(ui::colours::white);
    lblLoading.setFont(ui::Font{"Tahoma", 9.75, true});
    lblLoading.setAlignment(ui::Alignment::Center);
    // A left of 1920 and a width of 4035 put the caption's middle at about 3937, half the map
    // picture's 7875 width.
    lblLoading.move(1920, 3960, 4035, 255);
    lblLoading.setCaption("Loading Mission Template ...");
    lblLoading.setVisible(false);
}

void fmQuickMis::designEnvironment() {
    designFrame(fraEnvironment, 8160, 90, 4785, 855, "|10", "Environment");
    designLabel(lblHour, 120, 225, "|11", "Hours");
    // The hour and minute lists are filled later by PopulateHourCombo and PopulateMinsCombo.
    designCombo(cboHour, 120, 435, 690, "index");
    designLabel(lblMins, 930, 225, "|12", "Mins");
    designCombo(cboMins, 930, 435, 690, "index");
    designLabel(lblWeather, 1740, 225, "|13", "Weather");
    designCombo(cboWeather, 1740, 435, 1380, "index|31");
    designLabel(lblCloudHeight, 3240, 225, "|14", "Cloud Height");
    // cboWeather_Click disables this list and its caption whenever the clear-weather entry is
    // chosen.
    designCombo(cboCloudHeight, 3240, 435, 1185, "index");
}

// The area right of the map and below the environment: the lists of the whole mission, the option boxes
// and the commands, with a column of picture buttons along the right edge.
void fmQuickMis::designCommands() {
    designLabel(lblPlaneLists, 8220, 1005, "|476", "Plane/Map List");
    // Its index decides the aircraft catalogue, and index 1 also trims the army lists in
    // PopulatePlayerArmyCombos and PopulateAIAlliedArmyCombos.
    designCombo(cboPlaneLists, 8220, 1215, 1650, "index|481");
    designLabel(lblIconSize, 9960, 1005, "|522", "Icon Size");
    // cboIconSize_Click passes the chosen index to the route map as the icon size.
    designCombo(cboIconSize, 9960, 1215, 1200, "index|525");
    designLabel(lblDrawStyle, 11430, 1005, "|523", "Icon Draw Style");
    designCombo(cboDrawStyle, 11430, 1215, 1395, "index|532");
    designLabel(lblGrouping, 8220, 1605, "|477", "Flight Grouping");
    designCombo(cboGrouping, 8220, 1815, 1335, "index|489");
    designLabel(lblAltAboveLead, 10440, 1605, "|478", "Grp 4 Above Lead");
    designCombo(cboAltAboveLead, 10440, 1815, 1095, "index");

    designBox(chkUseAdvanced, 8220, 2235, 3120, "value|520", "Advanced Flight Group Settings");
    // MatchLeadPlane, PlaneNumChosen and CopyLeadIndex all return early unless this box is ticked.
    designBox(chkMatchLeadFlight, 8220, 2490, 3120, "|521", "Match Lead Flight Selections");
    designBox(chkEditLink, 8220, 2745, 1560, "|580", "Link to Editor");
    // Ticked by default; imgCreate_Click opens the editor after writing the mission when this is
    // ticked and the player does not fly the composite aircraft.
    chkEditLink.setValue(1);
    designBox(chkUseTemplate, 9840, 2745, 1500, "", "Use Template");
    // imgCreate_Click applies the template armies only when this is ticked, so while it stays
    // disabled that step is skipped.
    chkUseTemplate.setEnabled(false);

    // Close shares top 2505 with Create Mission, so the two captions line up.
    designButton(imgExit, lblClose, 11385, 2505, 900, "|60", "Close");
    constexpr int column = 12960;
    // The caption starts at column + buttonWidth + 45, so this width makes it end at 14910, 30
    // short of the window's 14940 width.
    constexpr int captionWidth = 14910 - column - style::buttonWidth - 45;
    // The column's buttons are 600 apart: tops 105, 705, 1305, 1905 and 2505.
    designButton(imgAdvanced, lblAdvanced, column, 105, captionWidth, "|585", "Advanced...");
    designButton(imgSkins, lblSkins, column, 705, captionWidth, "|586", "Skins...");
    designButton(imgEditor, lblEditor, column, 1305, captionWidth, "|581", "Editor...");
    designButton(imgSaveAs, lblSaveAs, column, 1905, captionWidth, "|582", "Save Mission");
    designButton(imgCreate, lblCreate, column, 2505, captionWidth, "|583", "Create Mission");
    lblCreate.setForeColor(createGreen);
    lblCreate.setFont(ui::Font{"Tahoma", 8.25, true, true});
    // imgCreate_Click enables Save Mission after a successful write, and Editor only when the
    // composite aircraft is not chosen; nothing here enables Advanced.
    disable({&imgAdvanced, &lblAdvanced, &imgEditor, &lblEditor, &imgSaveAs, &lblSaveAs});
}

// One side's flight groups: a header row of the side's lists with their captions, a row of option boxes,
// the column headings, then one row per group: its caption (and, for the player, the option that puts
// the player in it), aircraft, weapons, number of planes and skill.
void fmQuickMis::designFlightGroups(Side side) {
    const bool player = side == Side::Player;
    ui::Frame& frame = player ? fraPlayerFlightGroup : fraAIFlightGroup;
    designFrame(frame, 8160, player ? 3180 : 6780, 6735, 3555, player ? "|537" : "|616",
                player ? "Player Flight Groups" : "AI Flight Groups");

    ui::Label& altitudeLabel = player ? lblPlyrAltitude : lblAIAltitude;
    ui::Label& attackAltLabel = player ? lblPlyrAttackAlt : lblAIAttackAlt;
    ui::Label& armyLabel = player ? lblPlyrArmy : lblAIArmy;
    ui::Label& fuelLabel = player ? lblPlyrFuel : lblAIFuel;
    // Taken once, because the same list is both designed and disabled below.
    ui::ComboBox& attackAlt = attackAltCombo(side);
    designLabel(altitudeLabel, 120, 225, "|538", "Start Altitude");
    designCombo(altitudeCombo(side), 120, 435, 960, "index");
    designLabel(attackAltLabel, 1680, 225, "|539", "Attack Altitude");
    designCombo(attackAlt, 1680, 435, 960, "index");
    designLabel(armyLabel, 3240, 225, "|540", "Select Army");
    designCombo(armyCombo(side), 3240, 435, 1500, player ? "index|546" : "index");
    designLabel(fuelLabel, 4860, 225, "|129", "Fuel");
    designCombo(fuelCombo(side), 4860, 435, 825, "index");
    disable({&attackAltLabel, &attackAlt});

    // Only the player has Meet AI Altitude; PlaneNumChosen clears it when the AI side is left with
    // no planes.
    if (player) {
        designBox(chkPlyrMeetAltitude, 120, 825, 2760, "value|587", "Meet AI Altitude");
        designBox(chkPlyrTakeOff, 3240, 825, 2400, "value|588", "Player Take Off");
        chkPlyrTakeOff.setEnabled(false);
    } else {
        designBox(chkAITakeOff, 3240, 825, 2400, "value|597", "AI Take Off");
        chkAITakeOff.setEnabled(false);
    }

    constexpr int planeLeft = 1500, weaponsLeft = 3420, countLeft = 4980, skillLeft = 5580;
    designLabel(player ? lblPlyrWeapons : lblAIWeapons, weaponsLeft, 1110, "|595", "Select Weapons");
    designLabel(player ? lblPlyrPlaneNum : lblAIPlaneNum, countLeft, 1110, "|596", "Planes");
    designLabel(player ? lblPlyrSkill : lblAISkill, skillLeft, 1110, "|128", "Skill");

    for (int group = 1; group <= 4; ++group) {
        // Rows are 555 apart, with tops 1335, 1890, 2445 and 3000; each row's lists sit 75 lower.
        const int top = 1335 + (group - 1) * 555;
        const std::string number = std::to_string(group);
        ui::Label& caption = *groupLabel(side, group);
        // The AI caption is lowered by 135 because the AI rows have no Player option under the
        // caption. The tags run from 590 for group 1 to 593 for group 4.
        designLabel(caption, 120, player ? top : top + 135, "|" + std::to_string(589 + group),
                    "Group " + number);
        caption.setForeColor(ui::colours::white);
        // All four Player options share the tag "value|594".
        if (player) designBox(*playerOption(group), 120, top + 210, 1320, "value|594", "Player");
        // Only the aircraft lists are tagged "text"; the others in the row are tagged "index".
        designCombo(*planeCombo(side, group), planeLeft, top + 75, 1860, "text");
        designCombo(*weaponsCombo(side, group), weaponsLeft, top + 75, 1500, "index");
        designCombo(*planeNumCombo(side, group), countLeft, top + 75, 510, "index");
        designCombo(*skillCombo(side, group), skillLeft, top + 75, 1095, "index|49");
    }
    // The player starts in group 1, which PopulatePlaneNumCombos gives one plane, in keeping with
    // the rule that the player's group is never empty.
    if (player) optPlyr1.setValue(true);
}

// Menu captions that are numbers are string-table entries, put in by the translation.
void fmQuickMis::designMenus() {
    // mnuClose below uses 60, the same number as the Close button's tag.
    mnuFile.setCaption("401");
    mnuSave.setCaption("402");
    mnuOpen.setCaption("403");
    mnuSampleFiles.setCaption("404");
    mnuLanguage.setCaption("Language");
    mnuLanguage.setVisible(false);
    mnuGB.setCaption("English");
    mnuFR.setCaption("Français");
    mnuClose.setCaption("60");
    mnuTools.setCaption("1167");
    mnuSelector.setCaption("1168");
    mnuTemplates.setCaption("Mission Templates");
    mnuImpTmplate.setCaption("Import...");
    mnuTemplateProps.setCaption("Properties...");
    // Template properties start unavailable, though Import is enabled.
    mnuTemplateProps.setEnabled(false);
    mnuModTools.setCaption("Mod Tools");
    mnuAIFlyable.setCaption("Set AI Flyables...");
    mnuLookForMods.setCaption("Add New Mod Aircraft...");
    mnuWayPnts.setCaption("Waypoints");
    // Hiding the Waypoints menu hides the items placed under it from the menu bar as well, though
    // their captions are still set.
    mnuWayPnts.setVisible(false);
    mnuAdd.setCaption("406");
    mnuDelete.setCaption("407");
    mnuDeleteAll.setCaption("408");
    // A caption of "-" makes this entry a separator line rather than a command.
    mnuSep.setCaption("-");
    mnuAttackPnt.setCaption("409");
    mnuClearPnt.setCaption("410");
    mnuSep2.setCaption("-");
    mnuEdit.setCaption("411");
    mnuProperties.setCaption("412");
    mnuShowProps.setCaption("Properties");
    mnuShowProps.setVisible(false);
    mnuTogLanding.setCaption("414");
}

}  // namespace sortiva
