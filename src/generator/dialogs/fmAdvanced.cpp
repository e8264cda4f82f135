/*
 * Builds the advanced options window and wires its input. The constructor fills `heightPlaces_`
 * before `setUpDesign` and `wireHandlers` run, because the formation frames and the High/Low image
 * clicks both index it. `setUpDesign` lays out the assignment picture, the AI frame, the player
 * frame and the Apply button. Each group icon's mouse-up is handed to `ReleaseOnGroup` together
 * with `pending_`, which holds a first click until the target's click arrives; the arrows are
 * redrawn only when that call reports a change. `Form_Initialize` resets captions, speeds, targets
 * and `pending_`, and `Form_Activate` redraws every arrow.
 */
#include "generator/dialogs/fmAdvanced.h"

#include "shell/flight_groups.h"
#include "shell/language.h"
#include "shell/quick_mission_display.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

// The fill colours go to the crossed squares; the text colours go to the plane captions, the group
// titles and each side's heading, so the two sides read apart.
constexpr ui::Colour playerFill = ui::colours::red;
constexpr ui::Colour aiFill = ui::rgb(0, 255, 0);
constexpr ui::Colour playerText = 0x144BDE;
constexpr ui::Colour aiText = 0x80FF80;

// A group's place on the assignment picture: its click area, crossed square and plane caption.
struct GroupPlace {
    // The icon width is 480 for most groups but 555 for AI 1 to 3, so the title centring below
    // follows each group's own width.
    int iconLeft, iconTop, iconWidth;
    int shapeLeft, shapeTop;
    int planeLeft, planeTop;
};

void placeGroup(ui::Label& icon, ui::Shape& shape, ui::Label& plane, ui::Label& title, const GroupPlace& at,
                ui::Colour fill, ui::Colour text, const std::string& titleTag, const std::string& titleText) {
    // The click area is always 480 twips high whatever its width.
    icon.move(at.iconLeft, at.iconTop, at.iconWidth, 480);
    icon.setTransparent(true);
    shape.move(at.shapeLeft, at.shapeTop, 555, 555);
    shape.setShape(ui::Shape::Kind::Square);
    shape.setBorderColor(ui::colours::white);
    shape.setBorderWidth(2);
    shape.setFillColor(fill);
    shape.setFillStyle(ui::Shape::FillStyle::DiagonalCross);
    // The crossed square starts hidden.
    shape.setVisible(false);
    plane.move(at.planeLeft, at.planeTop, 1200, 195);
    plane.setAutoSize(true);
    plane.setTransparent(true);
    plane.setFont(style::boldFont);
    plane.setForeColor(text);
    plane.setCaption("XXXX");
    // The title stands centred over the icon.
    designButtonCaption(title, at.iconLeft + at.iconWidth / 2 - 600, at.iconTop - 255, 1200, ui::Alignment::Center,
                        titleTag, titleText);
    title.setForeColor(text);
}

// A text of the picture that wraps within its box.
void placeText(ui::Label& label, int left, int top, int width, int height, const ui::Font& font, ui::Colour colour,
               const std::string& tag) {
    label.setTransparent(true);
    label.setWordWrap(true);
    label.setForeColor(colour);
    label.setFont(font);
    label.move(left, top, width, height);
    label.setTag(tag);
}

// The places of a formation frame, in twips inside the frame: three columns, two rows.
constexpr int leftColumn = 180;
constexpr int centreColumn = 2077;
constexpr int rightColumn = 3975;
constexpr int topRow = 300;
constexpr int bottomRow = 1200;
constexpr int iconSize = 480;

void placeIcon(ui::Image& image, ui::Label& label, int left, int top, const ui::Picture& picture,
               const std::string& tag, const std::string& caption) {
    image.move(left, top, iconSize, iconSize);
    image.setPicture(picture);
    // The 960-wide caption starts 480 left of the icon's centre, so it is centred under the icon,
    // 15 twips below its bottom edge.
    designButtonCaption(label, left + iconSize / 2 - 480, top + iconSize + 15, 960, ui::Alignment::Center, tag,
                        caption);
}

}  // namespace

// `heightPlaces_` must hold its control pointers before `setUpDesign`, because
// `setUpFormationFrame` picks entries by index: 0 and 1 are player 2 and 3, 2 and 3 are AI 2 and
// 3.
fmAdvanced::fmAdvanced(ui::Session& session)
    : LastingWindow(session, "fmAdvanced"),
      heightPlaces_{{&imgPlyr2High, &imgPlyr2Low, &lblPlyrGrp2High, &lblPlyrGrp2Low},
                    {&imgPlyr3High, &imgPlyr3Low, &lblPlyrGrp3High, &lblPlyrGrp3Low},
                    {&imgAI2High, &imgAI2Low, &lblAIGrp2High, &lblAIGrp2Low},
                    {&imgAI3High, &imgAI3Low, &lblAIGrp3High, &lblAIGrp3Low}} {
    setUpDesign();
    wireHandlers();
}

void fmAdvanced::setUpDesign() {
    setTag("|717");
    setCaption("Advanced Options");
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::CenterScreen, style::boldFont, 9600,
                 8655);
    setControlBox(false);

    setUpAssignmentPicture();
    // The separator sits at 5475, between the picture's bottom edge (30 + 5415 = 5445) and the
    // frames' top (5520).
    linSeparator.setPoints(30, 5475, 9555, 5475);
    linSeparator.setBorderColor(ui::colours::white);
    // The AI frame goes at left 60 and the player frame at left 4860, both 4635 wide, so they sit
    // side by side under the separator.
    setUpFormationFrame(Side::AI);
    setUpFormationFrame(Side::Player);

    designButton(imgExit, 4215, 8025);
    designButtonCaption(lblClose, 4770, 8175, 1020, ui::Alignment::Left, "|116", "Apply");
}

void fmAdvanced::setUpAssignmentPicture() {
    picAttackAssign.move(30, 30, 9525, 5415);
    picAttackAssign.setBackColor(ui::colours::black);
    picAttackAssign.setPicture(DesignPicture("AttackAssign.png"));

    // Player groups 2, 1 and 3 stand in one column at x 5737 (tops 990, 2520, 3960), with player 4
    // further right at 7747. The AI groups mirror this at x 2730, with AI 4 at 997.
    placeGroup(lblPlyr1, ShapePlyr1, lblPlyrPlane1, LblTitlePlay1, {5737, 2520, 480, 5700, 2475, 5767, 3090},
               playerFill, playerText, "|704", "Player 1");
    placeGroup(lblPlyr2, ShapePlyr2, lblPlyrPlane2, LblTitlePlay2, {5737, 990, 480, 5700, 945, 5767, 1560},
               playerFill, playerText, "|705", "Player 2");
    placeGroup(lblPlyr3, ShapePlyr3, lblPlyrPlane3, LblTitlePlay3, {5737, 3960, 480, 5700, 3945, 5767, 4560},
               playerFill, playerText, "|706", "Player 3");
    placeGroup(lblPlyr4, ShapePlyr4, lblPlyrPlane4, LblTitlePlay4, {7747, 3330, 480, 7710, 3285, 7777, 3900},
               playerFill, playerText, "|707", "Player 4");
    placeGroup(lblAI1, ShapeAI1, lblAIPlane1, LblTitleAI1, {2730, 2520, 555, 2730, 2475, 2797, 3090}, aiFill,
               aiText, "|700", "AI 1");
    placeGroup(lblAI2, ShapeAI2, lblAIPlane2, LblTitleAI2, {2730, 960, 555, 2730, 945, 2797, 1560}, aiFill, aiText,
               "|701", "AI 2");
    placeGroup(lblAI3, ShapeAI3, lblAIPlane3, LblTitleAI3, {2730, 3960, 555, 2730, 3945, 2797, 4560}, aiFill,
               aiText, "|702", "AI 3");
    placeGroup(lblAI4, ShapeAI4, lblAIPlane4, LblTitleAI4, {997, 3330, 480, 960, 3285, 1027, 3900}, aiFill, aiText,
               "|703", "AI 4");
    // Each icon's caption becomes its side tag plus its number, the same text `groupIcon_MouseUp`
    // builds as the group's id. `Form_Initialize` later clears these captions again.
    for (int group = 1; group <= 4; ++group)
        for (Side side : BothSides)
            groupIcon(side, group)->setCaption(std::string(SideTag(side)) + std::to_string(group));

    const ui::Font titleFont{"Tahoma", 9.75, true};
    placeText(LblTitle, 3300, 105, 2955, 270, titleFont, ui::colours::white, "|708");
    LblTitle.setAlignment(ui::Alignment::Center);
    LblTitle.setCaption("Attack Assignments");
    placeText(LblGrpAI, 120, 105, 2400, 270, titleFont, aiText, "|709");
    LblGrpAI.setCaption("AI Groups");
    placeText(LblGrpPlay, 6840, 105, 2520, 270, titleFont, playerText, "|712");
    LblGrpPlay.setCaption("Player Groups");
    placeText(LblInfoIA, 120, 435, 2400, 1320, style::windowFont, ui::colours::white, "|710");
    LblInfoIA.setCaption("To choose an AI group's target, click the AI group's icon, then the icon of the group "
                         "it attacks.");
    placeText(LblInfoPlay, 6840, 435, 2520, 1320, style::windowFont, ui::colours::white, "|713");
    LblInfoPlay.setCaption("To choose a player group's target, click the player group's icon, then the icon of "
                           "the group it attacks.");
    placeText(LblNoteAI, 120, 4860, 2400, 420, style::windowFont, ui::colours::lightGrey, "|711");
    LblNoteAI.setCaption("Shift + click on a group removes its assignment.");
    // Both notes share tag "|711" because they carry the same text.
    placeText(LblNotePlay, 6840, 4860, 2520, 420, style::windowFont, ui::colours::lightGrey, "|711");
    LblNotePlay.setCaption("Shift + click on a group removes its assignment.");
}

void fmAdvanced::setUpFormationFrame(Side side) {
    const bool player = side == Side::Player;
    ui::Frame& frame = player ? fraPlyrAtlts : fraAIAtlts;
    if (player)
        designFrame(frame, 4860, 5520, 4635, 2445, "|715", "Player Groups Formation");
    else
        designFrame(frame, 60, 5520, 4635, 2445, "|714", "AI Groups Formation");

    // Player frame: group 2 on the left, group 3 on the right; the AI frame the other way round.
    const std::string tag(SideTag(side));
    const ui::Picture high = DesignPicture(tag + "GroupHigh.png");
    const ui::Picture low = DesignPicture(tag + "GroupLow.png");
    const ui::Picture lead = DesignPicture(tag + "Group.png");
    // Entries 0 and 1 belong to the player side and entries 2 and 3 to the AI side, matching the
    // order of the constructor's initialiser.
    const HeightPlaces& group2 = heightPlaces_[player ? 0 : 2];
    const HeightPlaces& group3 = heightPlaces_[player ? 1 : 3];
    const HeightPlaces& left = player ? group2 : group3;
    const HeightPlaces& right = player ? group3 : group2;
    // The group's tag and caption are told apart by address, so the mirrored left and right
    // entries still get "Group 2" or "Group 3" correctly.
    const auto groupTag = [&](const HeightPlaces& places) { return &places == &group2 ? "|311" : "|312"; };
    const auto groupText = [&](const HeightPlaces& places) { return &places == &group2 ? "Group 2" : "Group 3"; };
    for (const auto& [places, column] : {std::pair{&left, leftColumn}, std::pair{&right, rightColumn}}) {
        placeIcon(*places->high, *places->highLabel, column, topRow, high, groupTag(*places), groupText(*places));
        placeIcon(*places->low, *places->lowLabel, column, bottomRow, low, groupTag(*places), groupText(*places));
        // Level with the lead until the user moves the group up.
        places->high->setTag("visible");
        places->low->setTag("visible");
        places->high->setVisible(false);
        places->highLabel->setVisible(false);
    }
    // Groups 4 and 1 share the lead picture and the centre column, with group 4 on the top row and
    // group 1 on the bottom row.
    placeIcon(player ? imgPlyrGrp4 : imgAIGrp4, player ? lblPlyrGrp4 : lblAIGrp4, centreColumn, topRow, lead,
              "|313", "Group 4");
    placeIcon(player ? imgPlyrGrp1 : imgAIGrp1, player ? lblPlyrGrp1 : lblAIGrp1, centreColumn, bottomRow, lead,
              "|310", "Group 1");

    // The height above the lead on the vertical dimension line between the rows, the spacing on the
    // horizontal one between the left column and the centre.
    ui::Line& altitudeLine = player ? linPlyrAlt : linAIAlt;
    // The line runs at x 2820 from 300 + 240 = 540 to 1200 + 240 = 1440, joining the centres of
    // the two rows.
    altitudeLine.setPoints(2820, topRow + iconSize / 2, 2820, bottomRow + iconSize / 2);
    ui::Line& spacingLine = player ? linPlyrSpace : linAISpace;
    spacingLine.setPoints(leftColumn + iconSize + 180, 1005, centreColumn - 60, 1005);
    for (ui::Line* line : {&altitudeLine, &spacingLine})
        line->setBorderColor(ui::colours::white);
    ui::Label& height = player ? lblPlyrAlt : lblAIAlt;
    designButtonCaption(height, 2880, 870, 1035, ui::Alignment::Left, "caption", "50 metres");
    ui::Label& spacing = player ? lblPlyrSpace : lblAISpace;
    // The label spans the spacing line: it starts at 180 + 480 + 180 = 840 and is 2077 - 180 - 480
    // - 240 = 1177 wide, ending at 2017, where the line ends (2077 - 60).
    designButtonCaption(spacing, leftColumn + iconSize + 180, 735, centreColumn - leftColumn - iconSize - 240,
                        ui::Alignment::Center, "caption|491", "Tight");

    designLabel(player ? lblPlyrSpeed : lblAISpeed, 1110, 2055, style::boldFont, ui::colours::white, "|132",
                "Speed (Km/h)");
    designCombo(player ? cboPlyrSpeed : cboAISpeed, 2520, 1995, 1080, "text");
}

void fmAdvanced::wireHandlers() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            groupIcon(side, group)->MouseUp = [this, side, group](int, int shift, double, double) {
                groupIcon_MouseUp(side, group, shift);
            };
    // Moving over the window's own background or a frame's forgets a first click.
    const auto forget = [this](int, int, double, double) { pending_ = {}; };
    MouseMove = forget;
    fraAIAtlts.MouseMove = forget;
    fraPlyrAtlts.MouseMove = forget;

    // Each click steps the caption to the next height. When `NextAltitudeVariance` returns
    // nothing, the caption stays as it is.
    for (ui::Label* height : {&lblPlyrAlt, &lblAIAlt})
        height->Click = [height] {
            if (auto next = NextAltitudeVariance(height->caption())) height->setCaption(*next);
        };
    for (ui::Label* spacing : {&lblPlyrSpace, &lblAISpace})
        spacing->Click = [spacing] {
            if (auto next = NextSpacing(spacing->caption())) spacing->setCaption(*next);
        };
    for (const HeightPlaces& places : heightPlaces_)
        for (ui::Image* image : {places.high, places.low})
            image->Click = [this, image] { ClickHeightImage(heightPlaces_, *image); };

    SetUpPictureButton(imgExit, ButtonFace::Normal);
    // Apply only hides the window. The window lasts, so its controls keep the chosen values for
    // whatever reads them later.
    imgExit.Click = [this] { hide(); };
}

// This clears the icon captions set at design time.
void fmAdvanced::Form_Initialize() {
    for (Side side : BothSides)
        for (int group = 1; group <= 4; ++group)
            groupIcon(side, group)->setCaption("");
    for (ui::ComboBox* speed : {&cboAISpeed, &cboPlyrSpeed}) {
        speed->clear();
        // The loop fills seven speeds, 200 to 500 in steps of 50; list index 3 selects "350".
        for (int kmh = 200; kmh <= 500; kmh += 50)
            speed->addItem(std::to_string(kmh));
        speed->setListIndex(3);
    }
    // The target lists are reset before `pending_` is cleared, so no half-made assignment survives
    // a reinitialisation.
    InitialiseTargetLists();
    pending_ = {};
}

void fmAdvanced::Form_Load() {
    TranslateForm(*this, modVar().LanguageIndex);
}

void fmAdvanced::Form_Activate() {
    // The drawing is kept by the picture; it is made again whenever the window comes up, as the groups'
    // planes may have changed meanwhile.
    DrawArrowsToTarget();
}

void fmAdvanced::InitialiseTargetLists() {
    // Targets are reset before the group display is refreshed.
    ResetAdvancedTargets();
    ShowAdvancedGroupPlanes();
}

void fmAdvanced::DrawArrowsToTarget() {
    // The qualified name calls the free function rather than this member, which would otherwise
    // call itself.
    sortiva::DrawArrowsToTarget(*this);
}

void fmAdvanced::groupIcon_MouseUp(Side side, int group, int shift) {
    // For example, player group 2 gives its side tag followed by "2"; this is the id that the
    // target lists hold.
    const std::string id = std::string(SideTag(side)) + std::to_string(group);
    // The arrows are redrawn only when `ReleaseOnGroup` reports that something changed.
    if (ReleaseOnGroup(pending_, *targetList(side, group), id, shift)) DrawArrowsToTarget();
}

ui::Label* fmAdvanced::labelBeside(const ui::Control& image) {
    return LabelBesideHeightImage(heightPlaces_, image);
}

// Player groups come first and AI groups second in each call; any group number outside 1 to 4
// gives null, as the header says.
ui::Label* fmAdvanced::groupIcon(Side side, int group) {
    return groupMember<ui::Label>(side, group, {&lblPlyr1, &lblPlyr2, &lblPlyr3, &lblPlyr4},
                                  {&lblAI1, &lblAI2, &lblAI3, &lblAI4});
}

ui::Shape* fmAdvanced::groupShape(Side side, int group) {
    return groupMember<ui::Shape>(side, group, {&ShapePlyr1, &ShapePlyr2, &ShapePlyr3, &ShapePlyr4},
                                  {&ShapeAI1, &ShapeAI2, &ShapeAI3, &ShapeAI4});
}

ui::Label* fmAdvanced::groupPlaneLabel(Side side, int group) {
    return groupMember<ui::Label>(side, group,
                                  {&lblPlyrPlane1, &lblPlyrPlane2, &lblPlyrPlane3, &lblPlyrPlane4},
                                  {&lblAIPlane1, &lblAIPlane2, &lblAIPlane3, &lblAIPlane4});
}

ui::TextList* fmAdvanced::targetList(Side side, int group) {
    return groupMember<ui::TextList>(side, group,
                                     {&lstPlyr1Target, &lstPlyr2Target, &lstPlyr3Target, &lstPlyr4Target},
                                     {&lstAI1Target, &lstAI2Target, &lstAI3Target, &lstAI4Target});
}

}  // namespace sortiva
