#pragma once

#include <QString>
#include <Qt>

// Qt's input values in the toolkit's terms: buttons, shift state, key codes and typed characters.
namespace desktop {

// ui::MouseButton of one Qt button (0 for others), and the ui::MouseButton bits of held buttons.
int mouseButtonOf(Qt::MouseButton button);
int mouseButtonsOf(Qt::MouseButtons buttons);
// ui::ShiftState bits of the modifiers.
int shiftStateOf(Qt::KeyboardModifiers modifiers);

// The platform's virtual-key code of a Qt key (see ui/keys.h), 0 for keys without one.
int virtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

// The character code a key press types, as its Windows-1252 value: control characters as they are,
// a character without a Windows-1252 value as '?', 0 when the key types nothing.
int keyAsciiOf(const QString& typed);
// The text of a character code, the inverse of keyAsciiOf.
QString textOfKeyAscii(int keyAscii);

}  // namespace desktop
