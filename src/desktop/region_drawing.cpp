/*
 * Draws an image into a paint region, clipping to one of its rectangles at a time.
 */
#include "desktop/region_drawing.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QRegion>

namespace desktop {

void drawImageInRegion(QPainter& painter, const QRect& target, const QImage& image, const QRegion& region) {
    const bool natural = target.size() == image.size();
    painter.save();
    for (const QRect& part : region) {
        const QRect covered = part & target;
        if (covered.isEmpty()) continue;
        painter.setClipRect(covered);
        // At natural size only the covered source part is copied; otherwise the whole stretched
        // image is drawn under the clip.
        if (natural)
            painter.drawImage(covered.topLeft(), image, covered.translated(-target.topLeft()));
        else
            painter.drawImage(target, image);
    }
    painter.restore();
}

}  // namespace desktop
