/*
 * Builds the distance dialog's controls in code and wires their events. Key presses let only
 * digits and backspace into the box, and each key release caps the value at 1000. Apply raises a
 * value below 100 to 100 and then hides the dialog.
 */
#include "naval/fmNavalSpacing.h"

#include "core/numbers.h"
#include "shell/shared_routines.h"
#include "shell/window_pictures.h"
#include "shell/window_style.h"

namespace sortiva {
namespace {

// The Apply label's resting place and how far it moves while pressed: a press shifts it 15 right
// and 15 down, and lblApply_Click puts it back, so it looks like a button being pushed.
constexpr int applyLeft = 360, applyTop = 620, pressedShift = 15;
constexpr double longest = 1000, shortest = 100;

}  // namespace

fmNavalSpacing::fmNavalSpacing(ui::Session& session) : ui::Form(session, "fmNavalSpacing") {
    designDialog(*this, ui::BorderStyle::FixedDialog, ui::StartPosition::WindowsDefault, style::windowFont, 1215, 885);
    setControlBox(false);
    setMinMaxButtons(false);
    lblDistance.setAutoSize(false);
    lblDistance.move(60, 60, 1095, 195);
    lblDistance.setTransparent(true);
    lblDistance.setForeColor(ui::colours::white);
    lblDistance.setFont(style::windowFont);
    lblDistance.setCaption("Enter Distance");
    txtDistance.move(60, 300, 1095, 285);
    txtDistance.setMaxLength(4);
    txtDistance.setBackColor(ui::colours::darkGrey);
    txtDistance.setForeColor(ui::colours::white);
    txtDistance.setFont(ui::Font{"Arial", 8.25});
    designLabel(lblApply, applyLeft, applyTop, style::boldFont, ui::colours::white, "", "Apply");
    lblApply.setAlignment(ui::Alignment::Center);
    lblApply.setMouseIcon(DesignPicture("FleetPointer.png"));

    // No title bar: the window is moved from its background and its label.
    MouseDown = [this](int, int, double, double) { startDrag(); };
    lblDistance.MouseDown = [this](int, int, double, double) { startDrag(); };
    txtDistance.KeyPress = [](int& keyAscii) {
        if (!IsDigitOrBackspace(std::int16_t(keyAscii))) keyAscii = 0;
    };
    txtDistance.KeyUp = [this](int&, int) {
        // The check runs on key release, when the typed digit is already in the text: typing 5000
        // sets the text back to 1000.
        if (core::valueOf(txtDistance.text()) > longest) txtDistance.setText("1000");
    };
    lblApply.MouseDown = [this](int, int, double, double) {
        lblApply.move(applyLeft + pressedShift, applyTop + pressedShift);
    };
    lblApply.Click = [this] { lblApply_Click(); };
}

void fmNavalSpacing::lblApply_Click() {
    lblApply.move(applyLeft, applyTop);
    // The label returns to its resting place before the check, and a value such as 40 becomes 100
    // before the dialog hides.
    if (core::valueOf(txtDistance.text()) < shortest) txtDistance.setText("100");
    hide();
}

}  // namespace sortiva
