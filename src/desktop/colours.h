#pragma once

#include <QColor>
#include <QPalette>

#include "ui/types.h"

namespace desktop {

// The Qt colour of a toolkit colour; system colours (high bit set) are resolved to the application's
// palette.
QColor toQColor(ui::Colour colour);

// The Qt pen style of a toolkit line style.
Qt::PenStyle toPenStyle(ui::DrawStyle style);

// The palette role that stands for a system colour, by its index (the low byte).
QPalette::ColorRole systemColourRole(int index);

// Sets a widget palette's role to a toolkit colour. Only the active and inactive groups change, so that
// disabled widgets keep the style's grey.
// Sets a role in the active and inactive groups, and in the disabled group too when asked (backgrounds
// keep their colour when a control is disabled; texts take the disabled grey).
void setPaletteColour(QPalette& palette, QPalette::ColorRole role, ui::Colour colour, bool alsoWhenDisabled);

}  // namespace desktop
