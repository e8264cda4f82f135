/*
 * Checks how the Qt backend turns input into the forms kit's codes: a Qt key with its modifiers
 * becomes a virtual key code, typed text becomes one Windows-1252 code and that code turns back
 * into text, and Qt's mouse buttons and modifiers become the kit's button and shift flags. Each
 * key case is checked on its own, and a failure names the Qt key in hex.
 */
#include <gtest/gtest.h>

#include "desktop/input_codes.h"
#include "ui/keys.h"
#include "ui/types.h"

namespace desktop {
namespace {

// One Qt key, the modifiers it comes with, and the virtual key code it should give, or 0 where it
// has none.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int expected;
};

TEST(InputCodes, QtKeysBecomeVirtualKeyCodes) {
    namespace k = ui::keys;
    // Letters, digits and function keys count up from k::A, k::Digit0 and k::F1, and Shift does
    // not change a letter's code. The keypad gives its own codes for 7, plus and minus, while the
    // main row's minus and e acute give 0.
    const KeyCase cases[] = {
        {Qt::Key_A, {}, k::A},
        {Qt::Key_Z, Qt::ShiftModifier, k::A + 25},
        {Qt::Key_0, {}, k::Digit0},
        {Qt::Key_7, {}, k::Digit0 + 7},
        {Qt::Key_7, Qt::KeypadModifier, 96 + 7},
        {Qt::Key_F1, {}, k::F1},
        {Qt::Key_F12, {}, k::F1 + 11},
        {Qt::Key_Return, {}, k::Return},
        {Qt::Key_Enter, Qt::KeypadModifier, k::Return},
        {Qt::Key_Escape, {}, k::Escape},
        {Qt::Key_Tab, {}, k::Tab},
        {Qt::Key_Backspace, {}, k::Back},
        {Qt::Key_Delete, {}, k::Delete},
        {Qt::Key_Insert, {}, k::Insert},
        {Qt::Key_Home, {}, k::Home},
        {Qt::Key_End, {}, k::End},
        {Qt::Key_PageUp, {}, k::PageUp},
        {Qt::Key_PageDown, {}, k::PageDown},
        {Qt::Key_Left, {}, k::Left},
        {Qt::Key_Up, {}, k::Up},
        {Qt::Key_Right, {}, k::Right},
        {Qt::Key_Down, {}, k::Down},
        {Qt::Key_Space, {}, k::Space},
        {Qt::Key_Shift, Qt::ShiftModifier, k::Shift},
        {Qt::Key_Control, Qt::ControlModifier, k::Control},
        {Qt::Key_Alt, Qt::AltModifier, k::Menu},
        {Qt::Key_Plus, Qt::KeypadModifier, k::Add},
        {Qt::Key_Minus, Qt::KeypadModifier, k::Subtract},
        {Qt::Key_Minus, {}, 0},
        {Qt::Key_Eacute, {}, 0},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(virtualKeyOf(c.qtKey, c.modifiers), c.expected) << "Qt key 0x" << std::hex << c.qtKey;
}

// Each character gives one code: the euro sign and the OE ligature map to codes below 0xA0, a
// character outside the code page gives '?', and an empty string gives 0.
TEST(InputCodes, TypedCharactersBecomeWindows1252Codes) {
    EXPECT_EQ(keyAsciiOf(QStringLiteral("a")), 'a');
    EXPECT_EQ(keyAsciiOf(QStringLiteral("\r")), 13);
    EXPECT_EQ(keyAsciiOf(QStringLiteral("\x1b")), 27);
    EXPECT_EQ(keyAsciiOf(QString(QChar(0x20AC))), 0x80);  // euro sign
    EXPECT_EQ(keyAsciiOf(QString(QChar(0x00E9))), 0xE9);  // e acute
    EXPECT_EQ(keyAsciiOf(QString(QChar(0x0152))), 0x8C);  // OE ligature
    EXPECT_EQ(keyAsciiOf(QString(QChar(0x03A9))), '?');   // omega has no code
    EXPECT_EQ(keyAsciiOf(QString()), 0);
    // And back, for a handler that changes the character.
    EXPECT_EQ(textOfKeyAscii(0x80), QString(QChar(0x20AC)));
    EXPECT_EQ(textOfKeyAscii('A'), QStringLiteral("A"));
    // Code 0 turns back into empty text, not into a NUL character.
    EXPECT_EQ(textOfKeyAscii(0), QString());
}

TEST(InputCodes, ButtonsAndModifiersTakeTheToolkitsValues) {
    EXPECT_EQ(mouseButtonOf(Qt::LeftButton), ui::LeftButton);
    EXPECT_EQ(mouseButtonOf(Qt::RightButton), ui::RightButton);
    EXPECT_EQ(mouseButtonOf(Qt::MiddleButton), ui::MiddleButton);
    // Any button beyond left, right and middle becomes NoButton.
    EXPECT_EQ(mouseButtonOf(Qt::BackButton), ui::NoButton);
    EXPECT_EQ(mouseButtonsOf(Qt::LeftButton | Qt::RightButton), ui::LeftButton | ui::RightButton);
    EXPECT_EQ(shiftStateOf(Qt::ShiftModifier | Qt::AltModifier), ui::ShiftKey | ui::AltKey);
    // The keypad modifier adds nothing to the shift state.
    EXPECT_EQ(shiftStateOf(Qt::ControlModifier | Qt::KeypadModifier), ui::CtrlKey);
}

}  // namespace
}  // namespace desktop
