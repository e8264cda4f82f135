#pragma once

#include <QPainter>

#include "ui/picture_box.h"

namespace desktop {

// Draws one recorded operation of a picture box on a painter whose device is the box's inner area,
// one pixel for every 15 twips. The pen modes are raster operations: XOR and invert undo themselves
// when drawn twice, which needs a device that supports them (QImage in RGB32 or ARGB32_Premultiplied).
void drawOperation(QPainter& painter, const ui::DrawOp& op, const ui::PictureBox& box);

}  // namespace desktop
