/*
 * Converts Qt's mouse buttons, modifiers, key codes and typed text into the toolkit's integer
 * codes, and turns a character code back into text. Button and modifier sets become bit masks
 * built flag by flag, so Qt flags with no toolkit bit drop out. Letter, digit and function-key
 * ranges map by offset, the other keys one by one, and anything unknown gives 0. Typed characters
 * pass through Windows-1252, so a key press carries one byte value.
 */
#include "desktop/input_codes.h"

#include "core/cp1252.h"
#include "ui/keys.h"
#include "ui/types.h"

namespace desktop {

int mouseButtonOf(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return ui::LeftButton;
        case Qt::RightButton:
            return ui::RightButton;
        case Qt::MiddleButton:
            return ui::MiddleButton;
        default:
            // Any other Qt button, such as an extra side button, has no toolkit value.
            return ui::NoButton;
    }
}

int mouseButtonsOf(Qt::MouseButtons buttons) {
    // Only the left, right and middle buttons set bits; other held buttons are ignored.
    int held = ui::NoButton;
    if (buttons & Qt::LeftButton) held |= ui::LeftButton;
    if (buttons & Qt::RightButton) held |= ui::RightButton;
    if (buttons & Qt::MiddleButton) held |= ui::MiddleButton;
    return held;
}

int shiftStateOf(Qt::KeyboardModifiers modifiers) {
    int shift = ui::NoShift;
    // Only Shift, Control and Alt carry over; any other modifier is left out.
    if (modifiers & Qt::ShiftModifier) shift |= ui::ShiftKey;
    if (modifiers & Qt::ControlModifier) shift |= ui::CtrlKey;
    if (modifiers & Qt::AltModifier) shift |= ui::AltKey;
    return shift;
}

int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers) {
    namespace k = ui::keys;
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Letters keep their order: Qt::Key_C is two past Qt::Key_A, so it gives k::A + 2.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return k::A + (qtKey - Qt::Key_A);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        constexpr int numpad0 = 96;
        // With the keypad modifier, keypad 3 gives 96 + 3 = 99; without it the same key gives
        // k::Digit0 + 3.
        return (keypad ? numpad0 : k::Digit0) + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return k::F1 + (qtKey - Qt::Key_F1);
    switch (qtKey) {
        case Qt::Key_Backspace:
            return k::Back;
        case Qt::Key_Tab:
        // Shift+Tab arrives as Backtab but reports as Tab; the Shift goes separately through
        // shiftStateOf.
        case Qt::Key_Backtab:
            return k::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return k::Return;
        case Qt::Key_Shift:
            return k::Shift;
        case Qt::Key_Control:
            return k::Control;
        case Qt::Key_Alt:
            return k::Menu;
        case Qt::Key_Escape:
            return k::Escape;
        case Qt::Key_Space:
            return k::Space;
        case Qt::Key_PageUp:
            return k::PageUp;
        case Qt::Key_PageDown:
            return k::PageDown;
        case Qt::Key_End:
            return k::End;
        case Qt::Key_Home:
            return k::Home;
        case Qt::Key_Left:
            return k::Left;
        case Qt::Key_Up:
            return k::Up;
        case Qt::Key_Right:
            return k::Right;
        case Qt::Key_Down:
            return k::Down;
        case Qt::Key_Insert:
            return k::Insert;
        case Qt::Key_Delete:
            return k::Delete;
        // Plus and minus have codes only on the keypad; on the main keys they give 0.
        case Qt::Key_Plus:
            return keypad ? k::Add : 0;
        case Qt::Key_Minus:
            return keypad ? k::Subtract : 0;
        default:
            return 0;
    }
}

int keyAsciiOf(const QString& typed) {
    if (typed.isEmpty()) return 0;
    // One typed character: the first code point (a surrogate pair stays whole).
    const QString first = typed.at(0).isHighSurrogate() ? typed.left(2) : typed.left(1);
    const std::string bytes = sortiva::core::utf8ToCp1252(first.toStdString());
    // The byte is read as unsigned so values above 127 stay positive; an empty conversion gives 0.
    return bytes.empty() ? 0 : int(static_cast<unsigned char>(bytes.front()));
}

QString textOfKeyAscii(int keyAscii) {
    // Only codes 1 to 255 have text; 0, negatives and larger values give an empty string.
    if (keyAscii <= 0 || keyAscii > 255) return {};
    const char byte = char(static_cast<unsigned char>(keyAscii));
    return QString::fromStdString(sortiva::core::cp1252ToUtf8(std::string_view(&byte, 1)));
}

}  // namespace desktop
