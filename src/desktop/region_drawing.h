#pragma once

#include <QPoint>

class QImage;
class QPainter;
class QRect;
class QRegion;

namespace desktop {

// Draws an image into the part of a widget that a paint event asks for, one rectangle of the event's
// region at a time: `target` is where the whole image goes (stretched to it when its size differs). Qt's
// raster engine copies an image straight into a rectangle, but spreads an image clipped by a region of
// many rectangles (a picture beneath other controls) over worker threads, and the first such paint starts
// them: more work than the copy itself.
void drawImageInRegion(QPainter& painter, const QRect& target, const QImage& image, const QRegion& region);

}  // namespace desktop
