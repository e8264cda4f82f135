#pragma once

#include <QRect>

#include "ui/form.h"

class QPainter;
class QPalette;

namespace desktop {

// How a form's border style, caption and control box shape its window. A bordered window has a title bar
// when it has a caption or a control box. A bordered window without one is still bordered, but the window
// system draws a border only together with a title bar: such a window is frameless to the window system
// and draws its border itself around its inner area.

bool HasTitleBar(const ui::Form& form);

// The width in pixels of the border the window draws itself; 0 where the window system draws the frame
// or the window has no border.
int DrawnBorderWidth(const ui::Form& form);

// Paints that border inside `outer`, the window's whole rectangle: a dialog's raised frame, a sizable
// window's thick frame, or a single line.
void PaintDrawnBorder(QPainter& painter, const QRect& outer, const ui::Form& form, const QPalette& palette);

}  // namespace desktop
