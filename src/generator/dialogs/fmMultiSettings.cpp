/*
 * Lays out and runs a point-settings window of four columns, one per group, each with an altitude
 * and a speed drop-down combo, plus two chain check boxes, a Follow Points box and two label
 * buttons. The combos are filled from the fixed choice lists on initialize, and the window is
 * translated on every activation. When a row's chain box is ticked, choosing a value in one column
 * spreads it across the row. Apply first validates all eight texts, then requires an edited point
 * on the quick-mission window's route map, and only then calls SetMultiArrays; Close only hides
 * the window.
 */
#include "generator/dialogs/fmMultiSettings.h"

#include <array>
#include <optional>
#include <string>

#include "generator/quick_mission_window/fmQuickMis.h"
#include "generator/dialogs/point_settings.h"
#include "generator/route_map/point_records.h"
#include "generator/route_map/route_map.h"
#include "shell/app.h"
#include "shell/language.h"
#include "shell/message_boxes.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

constexpr ui::Colour yellow = 0x00FFFF;
// The four columns, the two rows of boxes and the label buttons' normal places (twips).
constexpr std::array<int, 4> columnLefts{60, 1260, 2460, 3660};
// The row tops and the box width are shared by the combos, the chain boxes and the bracket lines,
// so moving a row means the brackets follow from these values alone.
constexpr int boxWidth = 975, altitudeTop = 540, speedTop = 1440;
constexpr int applyLeft = 1740, closeLeft = 2820, buttonTop = 1830, pressedShift = 15;
constexpr int chainLeft = 4740, chainSize = 255;
// Strings: the warning of an Apply that has no point to store into.
constexpr int noPointTitle = 1311, noPointText = 1312;

}  // namespace

fmMultiSettings::fmMultiSettings(ui::Session& session) : LastingWindow(session, "fmMultiSettings") {
    setTag("|317");
    setCaption("Edit Point Settings");
    move(0, 0, 5070, 2115);
    setBorderStyle(ui::BorderStyle::FixedToolWindow);
    setControlBox(false);
    setBackColor(ui::colours::darkGrey);
    setFont(style::windowFont);

    // Each array is indexed by column, so Label1, Label3 and Label5 are the altitude captions of
    // groups 2 to 4, and Label2, Label4 and Label6 their speed captions.
    ui::Label* groupLabels[] = {&lblGrp1, &lblGrp2, &lblGrp3, &lblGrp4};
    ui::Label* altitudeLabels[] = {&lblGrp1Alt, &Label1, &Label3, &Label5};
    ui::Label* speedLabels[] = {&lblGrp1Spd, &Label2, &Label4, &Label6};
    for (int g = 1; g <= 4; ++g) {
        const std::size_t column = std::size_t(g - 1);
        const int left = columnLefts[column];
        // Group g's tag is "|" plus 309+g, so group 1 gets "|310" and group 4 "|313"; all four
        // altitude captions share "|318" and all speed captions "|319".
        designLabel(*groupLabels[column], left, 60, style::boldFont, yellow, "|" + std::to_string(309 + g),
                    "Group " + std::to_string(g));
        designLabel(*altitudeLabels[column], left, 300, style::windowFont, ui::colours::white, "|318", "Altitude");
        designLabel(*speedLabels[column], left, 1200, style::windowFont, ui::colours::white, "|319", "Speed");
        designCombo(altitudeBox(g), left, altitudeTop, boxWidth);
        designCombo(speedBox(g), left, speedTop, boxWidth);
        altitudeBox(g).setStyle(ui::ComboBox::Style::DropDownCombo);
        speedBox(g).setStyle(ui::ComboBox::Style::DropDownCombo);
    }
    // The chain boxes have no caption and sit 30 twips below their row's combo top; designLines
    // uses that offset for the riser's end.
    designBox(chklLinkPlyr, chainLeft, altitudeTop + 30, chainSize, chainSize, style::windowFont, "", "");
    // Holds a string number until Form_Activate, after translating, puts the string itself here.
    chklLinkPlyr.setToolTipText("315");
    designBox(chklLinkAI, chainLeft, speedTop + 30, chainSize, chainSize, style::windowFont, "", "");
    chklLinkAI.setToolTipText("316");
    designBox(chkFollow, 60, buttonTop, 1560, 255, style::windowFont, "|314", "Follow Points");
    designLabel(lblApply, applyLeft, buttonTop, style::boldFont, ui::colours::white, "|116", "Apply");
    designLabel(lblClose, closeLeft, buttonTop, style::boldFont, ui::colours::white, "|60", "Close");
    designLines();
    wireHandlers();
}

// Brackets under each row join the four boxes to the row's chain box on the right.
void fmMultiSettings::designLines() {
    ui::Line* lines[] = {&Line1, &Line2, &Line3, &Line4,  &Line5,  &Line6,
                         &Line7, &Line8, &Line9, &Line10, &Line11, &Line12};
    // Per row: the y just under the combos, the y of the horizontal bracket, and the bottom of the
    // chain box (row top + 30 + 255).
    const struct {
        int rowBottom, bracket, chainBottom;
    } rows[] = {{altitudeTop + style::comboHeight, 960, altitudeTop + 30 + chainSize},
                {speedTop + style::comboHeight, 1800, speedTop + 30 + chainSize}};
    // first is the centre of column 1 (60 + 975/2 = 547 with integer division) and riser the
    // centre of the chain boxes (4740 + 255/2 = 4867).
    const int first = columnLefts[0] + boxWidth / 2, riser = chainLeft + chainSize / 2;
    std::size_t next = 0;
    // Each row takes six lines: four drops from the box centres to the bracket, the bracket from
    // column 1's centre to the riser, and the riser; for the altitude row it runs from 960 up to
    // the chain box bottom at 825. Two rows use exactly the twelve lines, which next walks in
    // order.
    for (const auto& row : rows) {
        for (const int left : columnLefts)
            lines[next++]->setPoints(left + boxWidth / 2, row.rowBottom, left + boxWidth / 2, row.bracket);
        lines[next++]->setPoints(first, row.bracket, riser, row.bracket);
        lines[next++]->setPoints(riser, row.bracket, riser, row.chainBottom);
    }
    for (ui::Line* line : lines)
        line->setBorderColor(ui::colours::white);
}

void fmMultiSettings::wireHandlers() {
    for (int g = 1; g <= 4; ++g) {
        ui::ComboBox& altitude = altitudeBox(g);
        altitude.Click = [this, g] { AltitudeChosen(g); };
        // The filter sees the box's text before the key is added, so the five-character limit
        // counts the text as it stood.
        altitude.KeyPress = [&altitude](int& keyAscii) { FilterAltitudeKey(altitude.text(), keyAscii); };
        // Speed boxes get only the click handler; their typed keys pass unfiltered.
        speedBox(g).Click = [this, g] { SpeedChosen(g); };
    }
    // The label buttons' pressed look: 15 twips right and down until the mouse moves over the background.
    lblApply.MouseDown = [this](int, int, double, double) {
        lblApply.move(applyLeft + pressedShift, buttonTop + pressedShift);
    };
    lblClose.MouseDown = [this](int, int, double, double) {
        lblClose.move(closeLeft + pressedShift, buttonTop + pressedShift);
    };
    // Any mouse move over the window background puts both labels back, so a press released off the
    // label does not leave it shifted.
    MouseMove = [this](int, int, double, double) {
        lblApply.move(applyLeft, buttonTop);
        lblClose.move(closeLeft, buttonTop);
    };
    lblApply.Click = [this] { lblApply_Click(); };
    lblClose.Click = [this] { lblClose_Click(); };
}

// Each Populate clears a box before adding, so a repeated call does not double the items.
void fmMultiSettings::Form_Initialize() {
    PopulateAltCombos();
    PopulateSpeedCombos();
}

// Translates on each activation, then replaces the chain boxes' tooltips, which the constructor
// set to string numbers, with those strings.
void fmMultiSettings::Form_Activate() {
    TranslateForm(*this, modVar().LanguageIndex);
    // The chain boxes name what they do rather than a string number.
    chklLinkPlyr.setToolTipText(UIString(315));
    chklLinkAI.setToolTipText(UIString(316));
}

ui::ComboBox& fmMultiSettings::altitudeBox(int group) {
    ui::ComboBox* boxes[] = {&cboGrp1Alt, &cboGrp2Alt, &cboGrp3Alt, &cboGrp4Alt};
    // group must lie in 1 to 4; it maps to index group - 1.
    return *boxes[group - 1];
}

ui::ComboBox& fmMultiSettings::speedBox(int group) {
    ui::ComboBox* boxes[] = {&cboGrp1Spd, &cboGrp2Spd, &cboGrp3Spd, &cboGrp4Spd};
    return *boxes[group - 1];
}

PointSettingTexts fmMultiSettings::texts() {
    PointSettingTexts texts;
    for (int g = 1; g <= 4; ++g) {
        // Index g - 1 holds group g's text, with altitudes and speeds in separate arrays.
        texts.altitudes[std::size_t(g - 1)] = altitudeBox(g).text();
        texts.speeds[std::size_t(g - 1)] = speedBox(g).text();
    }
    return texts;
}

void fmMultiSettings::showTexts(const PointSettingTexts& texts) {
    for (int g = 1; g <= 4; ++g) {
        altitudeBox(g).setText(texts.altitudes[std::size_t(g - 1)]);
        speedBox(g).setText(texts.speeds[std::size_t(g - 1)]);
    }
}

void fmMultiSettings::PopulateAltCombos() {
    for (int g = 1; g <= 4; ++g) {
        altitudeBox(g).clear();
        for (const std::string_view altitude : PointAltitudeChoices)
            altitudeBox(g).addItem(std::string(altitude));
    }
}

void fmMultiSettings::PopulateSpeedCombos() {
    for (int g = 1; g <= 4; ++g) {
        speedBox(g).clear();
        for (const std::string_view speed : PointSpeedChoices)
            speedBox(g).addItem(std::string(speed));
    }
}

void fmMultiSettings::SetCommonSpeed(std::string& Speed) {
    for (int g = 1; g <= 4; ++g)
        speedBox(g).setText(Speed);
}

void fmMultiSettings::AltitudeChosen(int group) {
    // With the player chain box unticked, a choice stays in its own column; when it is ticked, the
    // chosen altitude is copied to the three other groups.
    if (!chklLinkPlyr.ticked()) return;
    const std::string altitude = altitudeBox(group).text();
    for (int g = 1; g <= 4; ++g)
        if (g != group) altitudeBox(g).setText(altitude);
}

void fmMultiSettings::SpeedChosen(int group) {
    // With the AI chain box ticked, all four speed boxes, the chosen one included, take the chosen
    // text through SetCommonSpeed.
    if (!chklLinkAI.ticked()) return;
    std::string speed = speedBox(group).text();
    SetCommonSpeed(speed);
}

// Nothing is stored unless every field is taken and the route map names a point to store into.
void fmMultiSettings::lblApply_Click() {
    // The label returns from its pressed place first, so the early returns below also leave it
    // unpressed.
    lblApply.move(applyLeft, buttonTop);
    // The first refused field, altitudes before speeds, produces a single warning and ends the
    // Apply.
    if (const std::optional<PointSettingField> refused = RefusedPointSetting(texts())) {
        const PointSettingWarning warning = RefusalWarning(*refused);
        Warn(warning.title, warning.text);
        return;
    }
    fmQuickMis& quickMission = app().form<fmQuickMis>();
    // Texts that pass still need a point on the route map to receive them.
    if (!quickMission.routeMap->EditedPointExists()) {
        Warn(UIString(noPointTitle), UIString(noPointText));
        return;
    }
    quickMission.SetMultiArrays();
}

void fmMultiSettings::lblClose_Click() {
    // As in Apply, the label leaves its pressed place before the window hides; hiding keeps every
    // box and tick for the next opening.
    lblClose.move(closeLeft, buttonTop);
    hide();
}

}  // namespace sortiva
