/*
 * Lays out the ship attack dialog in code: a filled box naming the attacking army, a checked list
 * of flight groups, four group labels each paired with a label for that group's current ship, the
 * target ship's position and description, and Apply and Close picture buttons. The window holds no
 * logic of its own. Apply runs ApplyShipAssignment, which reads the checked list and the ship
 * position label. ShipMarkClicked fills the list and labels before showing the dialog.
 * groupShipLabel maps groups 1 to 4 to their ship labels.
 */
#include "targets/fmShipAttackAssign.h"

#include <array>

#include "shell/window_pictures.h"
#include "shell/window_style.h"
#include "targets/ship_assignment.h"

namespace sortiva {
namespace {

// Text colour of the four current-ship labels, setting them apart from the white group captions.
constexpr ui::Colour paleYellow = ui::rgb(255, 255, 192);

// A white label with an empty tag at the given place, in the given font.
void text(ui::Label& label, int left, int top, const ui::Font& font, const std::string& caption) {
    designLabel(label, left, top, font, ui::colours::white, "", caption);
}

// An unfilled white rectangle that frames a group of controls.
void outline(ui::Shape& shape, int left, int top, int width, int height) {
    shape.move(left, top, width, height);
    shape.setShape(ui::Shape::Kind::Rectangle);
    shape.setBorderColor(ui::colours::white);
}

}  // namespace

fmShipAttackAssign::fmShipAttackAssign(ui::Session& session) : LastingWindow(session, "fmShipAttackAssign") {
    setCaption("Ship Attack Assignment");
    designDialog(*this, ui::BorderStyle::FixedSingle, ui::StartPosition::CenterScreen, style::windowFont, 4410,
                 4230);
    setControlBox(false);

    // Starts filled red; ShipMarkClicked replaces the fill with the attacking army's colour before
    // each showing.
    Shape1.move(60, 120, 1095, 1155);
    Shape1.setShape(ui::Shape::Kind::Rectangle);
    Shape1.setFillStyle(ui::Shape::FillStyle::Solid);
    Shape1.setFillColor(ui::colours::red);
    designLabel(lblAttackingTeam, 120, 420, ui::Font{"Tahoma", 9.75, true}, ui::colours::white, "",
                "Attacking Army");
    // Auto-size is turned off and the label is resized after designLabel, so the caption wraps and
    // centres inside the 945-wide area over the box.
    lblAttackingTeam.setAutoSize(false);
    lblAttackingTeam.setWordWrap(true);
    lblAttackingTeam.setAlignment(ui::Alignment::Center);
    lblAttackingTeam.move(120, 420, 945, 480);

    text(lblAttackGroup, 1260, 15, style::windowFont, "Select Attacking Flight Groups");
    outline(shpGroupFrame, 1260, 240, 3075, 1035);
    lstAttackGroup.move(1320, 300, 2985, 930);
    // Check boxes let several groups receive the same ship in one Apply.
    lstAttackGroup.setCheckBoxes(true);
    lstAttackGroup.setFont(style::boldFont);
    lstAttackGroup.setBackColor(ui::rgb(0, 64, 64));
    lstAttackGroup.setForeColor(ui::colours::white);

    outline(shpAssignmentFrame, 60, 1440, 4275, 735);
    text(lblCurAssignments, 180, 1330, style::boldFont, " Current Aircraft Assignments ");
    // Opaque with its own background, so the caption sits over the frame's top edge instead of
    // showing the border through it.
    lblCurAssignments.setTransparent(false);
    lblCurAssignments.setBackColor(ui::rgb(0, 0, 64));
    // Two columns of two: groups 1 and 2 on the left at 150, groups 3 and 4 on the right at 2250.
    const std::array<std::pair<int, int>, 4> places{{{150, 1560}, {150, 1860}, {2250, 1560}, {2250, 1860}}};
    const std::array<ui::Label*, 4> groups{&lblGroup1, &lblGroup2, &lblGroup3, &lblGroup4};
    for (int group = 1; group <= 4; ++group) {
        // Example: group 3 takes places[2] = (2250, 1560), so its ship label lands at left 2250 +
        // 1230 = 3480.
        const auto [left, top] = places[std::size_t(group - 1)];
        text(*groups[std::size_t(group - 1)], left, top, style::windowFont,
             "Group " + std::to_string(group) + " Attack");
        designLabel(groupShipLabel(group), left + 1230, top, style::boldFont, paleYellow, "", "");
    }

    outline(shpShipFrame, 60, 2280, 4275, 1215);
    text(lblTargetShipPos, 180, 2340, style::windowFont, "Target Ship Position");
    designLabel(lblShipPos, 480, 2580, ui::Font{"Tahoma", 12, true}, ui::colours::white, "", "");
    // Fixed width with centred text, so "Ship n" stays in the middle of the frame whatever its
    // length.
    lblShipPos.setAutoSize(false);
    lblShipPos.setAlignment(ui::Alignment::Center);
    lblShipPos.move(480, 2580, 3375, 300);
    text(lblTargetShipDesc, 180, 2940, style::windowFont, "Target Ship Description");
    text(lblShipDesc, 180, 3180, style::boldFont, "");

    designButton(imgApply, 1020, 3600);
    text(lblApply, 1620, 3780, style::boldFont, "Apply");
    designButton(imgExit, 2520, 3600);
    text(lblClose, 3090, 3750, style::boldFont, "Close");
    // Apply gets the normal face and Close the red one.
    SetUpPictureButton(imgApply, ButtonFace::Normal);
    SetUpPictureButton(imgExit, ButtonFace::Red);
    // Apply does not hide the dialog itself; ApplyShipAssignment hides it only when at least one
    // group was ticked.
    imgApply.Click = [] { ApplyShipAssignment(); };
    // Close hides the dialog without touching any assignment.
    imgExit.Click = [this] { hide(); };
}

// group must be 1 to 4: index group - 1 picks the label, so group 1 gives lblGrp1Ship.
ui::Label& fmShipAttackAssign::groupShipLabel(int group) {
    const std::array<ui::Label*, 4> labels{&lblGrp1Ship, &lblGrp2Ship, &lblGrp3Ship, &lblGrp4Ship};
    return *labels[std::size_t(group - 1)];
}

}  // namespace sortiva
